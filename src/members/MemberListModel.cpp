/*
 * Shows a MemberStore's list to item views as flat rows of member keys. m_keys holds the order
 * shown and m_rows the row of each key; members are looked up in the store by key when needed, so
 * no member pointer is kept. The store's signals drive inserted, removed and changed, which report
 * small edits as they are and fall back to reset when the edit is scattered or the order no longer
 * matches.
 */
#include "members/MemberListModel.h"

#include "members/MemberStore.h"
#include "scene/DisplayText.h"

#include <QSet>
#include <QSize>

#include <algorithm>

namespace {

// Ascending rows as runs of (first, last).
QList<QPair<int, int>> runsOf(QList<int> rows)
{
    // Rows 7, 2, 3, 4 become the runs (2, 4) and (7, 7). The rows must be distinct, since a
    // repeated one would start a run of its own.
    std::sort(rows.begin(), rows.end());
    QList<QPair<int, int>> runs;
    for (int r : rows) {
        if (!runs.isEmpty() && runs.last().second + 1 == r)
            runs.last().second = r;
        else
            runs.append({r, r});
    }
    return runs;
}

}

// Takes the present list before connecting, so the signals only bring later changes. The store is
// not owned and is used by most lookups, so it must outlive the model.
MemberListModel::MemberListModel(MemberStore* store, QObject* parent)
    : QAbstractListModel(parent)
    , m_pStore(store)
{
    for (const CMember* m : store->list())
        m_keys.append(m->key());
    reindex();
    connect(store, &MemberStore::si_inserted, this, &MemberListModel::inserted);
    connect(store, &MemberStore::si_removed, this, &MemberListModel::removed);
    connect(store, &MemberStore::si_changed, this, &MemberListModel::changed);
}

int MemberListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

MemberKey MemberListModel::keyAt(int row) const
{
    // 0 stands for no key when the row is out of range.
    return row >= 0 && row < m_keys.size() ? m_keys.at(row) : 0;
}

CMember* MemberListModel::memberAt(int row) const
{
    return m_pStore->member(keyAt(row));
}

int MemberListModel::rowOfKey(MemberKey key) const
{
    return m_rows.value(key, -1);
}

QVariant MemberListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size())
        return QVariant();
    const CMember* member = memberAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // A row can outlast its member until the store's signal arrives, so a missing member gives
        // empty text.
        return member ? displayText(member->m_strName) : QString();
    case Qt::SizeHintRole:
        // The icon is 90 x 120; the other 20 leave room for the name under it.
        return QSize(90, 140);
    case KeyRole:
        return QVariant::fromValue(keyAt(index.row()));
    case PhotoNameRole:
        return member ? member->m_strPhotoName : QString();
    default:
        return QVariant();
    }
}

// Makes m_rows the inverse of m_keys again. It has to run after each change to m_keys, or rowOfKey
// gives old rows.
void MemberListModel::reindex()
{
    m_rows.clear();
    m_rows.reserve(m_keys.size());
    for (int i = 0; i < m_keys.size(); ++i)
        m_rows.insert(m_keys.at(i), i);
}

bool MemberListModel::inStep() const
{
    const QList<CMember*>& list = m_pStore->list();
    if (list.size() != m_keys.size())
        return false;
    for (int i = 0; i < m_keys.size(); ++i)
        if (list.at(i)->key() != m_keys.at(i))
            return false;
    return true;
}

void MemberListModel::reset()
{
    beginResetModel();
    m_keys.clear();
    for (const CMember* m : m_pStore->list())
        m_keys.append(m->key());
    reindex();
    endResetModel();
    ++m_nChanges;
}

void MemberListModel::removed(const QList<MemberKey>& keys)
{
    QList<int> rows;
    for (MemberKey k : keys) {
        const int r = rowOfKey(k);
        // Keys that are not shown have no row and are passed over.
        if (r >= 0)
            rows.append(r);
    }
    if (rows.isEmpty())
        return;
    const QList<QPair<int, int>> runs = runsOf(rows);
    if (runs.size() > kMaxRuns) {
        reset();
        return;
    }
    // From the last run up, so the rows of the others stay where they are.
    for (int i = int(runs.size()) - 1; i >= 0; --i) {
        // With runs (2, 4) and (7, 7), row 7 goes first and then three rows from 2. The other way
        // round, row 7 would have become row 4 before its turn.
        beginRemoveRows(QModelIndex(), runs.at(i).first, runs.at(i).second);
        m_keys.remove(runs.at(i).first, runs.at(i).second - runs.at(i).first + 1);
        endRemoveRows();
        ++m_nChanges;
    }
    reindex();
}

void MemberListModel::inserted(const QList<MemberKey>& keys)
{
    const QSet<MemberKey> coming(keys.cbegin(), keys.cend());
    const QList<CMember*>& list = m_pStore->list();
    QList<int> rows;
    for (int i = 0; i < list.size(); ++i)
        if (coming.contains(list.at(i)->key()))
            rows.append(i);
    const QList<QPair<int, int>> runs = runsOf(rows);
    // The rows left must be the list without the new ones, in its order.
    bool aligned = runs.size() <= kMaxRuns && m_keys.size() + rows.size() == list.size();
    if (aligned) {
        int shown = 0;
        for (const CMember* m : list) {
            if (coming.contains(m->key()))
                continue;
            if (shown >= m_keys.size() || m_keys.at(shown) != m->key()) {
                aligned = false;
                break;
            }
            ++shown;
        }
    }
    if (!aligned) {
        reset();
        return;
    }
    // Rows are positions in the finished list, so runs go in from the first: with A, B shown and
    // A, X, B, Y in the store, X goes in at 1, and only then is 3 the end, where Y belongs.
    for (const auto& [first, last] : runs) {
        beginInsertRows(QModelIndex(), first, last);
        QList<MemberKey> run;
        run.reserve(last - first + 1);
        for (int r = first; r <= last; ++r)
            run.append(list.at(r)->key());
        // Opens the gap in one move with placeholder keys, which the copy then overwrites.
        m_keys.insert(first, run.size(), 0);
        std::copy(run.cbegin(), run.cend(), m_keys.begin() + first);
        endInsertRows();
        ++m_nChanges;
    }
    reindex();
}

void MemberListModel::changed(const QList<MemberKey>& keys)
{
    int first = -1;
    int last = -1;
    for (MemberKey k : keys) {
        const int r = rowOfKey(k);
        if (r < 0)
            continue;
        first = first < 0 ? r : qMin(first, r);
        last = qMax(last, r);
    }
    // A member that came back elsewhere in the same batch moved: the rows
    // are laid out anew.
    if (!inStep()) {
        reset();
        return;
    }
    // One signal spans the lowest to the highest changed row: changes in rows 3 and 9 also refresh
    // 4 to 8. If none of the keys is shown, first is still -1 and nothing is sent.
    if (first >= 0)
        emit dataChanged(index(first), index(last));
}
