#include "meeting/CSignRecordList.h"

#include "meeting/CSignRecord.h"
#include "meeting/ResultRows.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

CSignRecordList::CSignRecordList() = default;
CSignRecordList::~CSignRecordList() = default;

void CSignRecordList::addRecord(const QString& title, const QString& time, int dueCount)
{
    current = new CSignRecord(title, time, dueCount);
    records.append(current);
}

void CSignRecordList::addName(const QString& name, bool arrived)
{
    if (!current)
        return;
    (arrived ? current->arrivedNames : current->absentNames).append(name);
}

void CSignRecordList::setSignedCount(int count)
{
    if (current)
        current->signedCount = count;
}

bool CSignRecordList::saveAll(QSqlQuery* query) const
{
    return saveNumbered(query, {QStringLiteral("CSignResult"), QStringLiteral("CSignDetail")});
}

void CSignRecordList::loadAll(QSqlQuery* query)
{
    if (!query)
        return;
    if (!query->exec(QStringLiteral("SELECT rowid, CSR_Time, CSR_Title, CSR_AllSign, CSR_Signed FROM CSignResult")))
        return;
    QList<CSignRecord*> loaded;
    QList<qint64> rowIds;
    QHash<QString, int> timeUses;
    while (query->next()) {
        auto* r = new CSignRecord(query->value(2).toString(), query->value(1).toString(), query->value(3).toInt());
        r->signedCount = query->value(4).toInt();
        loaded.append(r);
        rowIds.append(query->value(0).toLongLong());
        ++timeUses[r->time];
    }
    records.append(loaded);

    bool anyShared = false;
    for (int uses : qAsConst(timeUses))
        anyShared = anyShared || uses > 1;
    const bool interleaved = anyShared
        && ResultRows::rowsInterleaved(query, QStringLiteral("CSignResult"), QStringLiteral("CSignDetail"));

    QSet<QString> done;
    for (int i = 0; i < loaded.size(); ++i) {
        CSignRecord* r = loaded[i];
        if (timeUses.value(r->time) < 2 || !interleaved) {
            r->loadArrived(query);
            r->loadAbsent(query);
            continue;
        }
        if (done.contains(r->time))
            continue;
        done.insert(r->time);

        // Several records share this time text: give each the rows it wrote.
        QList<CSignRecord*> group;
        QList<qint64> groupRowIds;
        for (int j = i; j < loaded.size(); ++j) {
            if (loaded[j]->time == r->time) {
                group.append(loaded[j]);
                groupRowIds.append(rowIds[j]);
            }
        }
        QList<qint64> detailRowIds;
        QStringList names;
        QList<int> states;
        query->prepare(QStringLiteral(
            "SELECT rowid, CSD_Name, CSD_SignState FROM CSignDetail WHERE CSD_Time = ? ORDER BY rowid"));
        query->addBindValue(r->time);
        if (query->exec()) {
            while (query->next()) {
                detailRowIds.append(query->value(0).toLongLong());
                names.append(query->value(1).toString());
                states.append(query->value(2).toInt());
            }
        }
        const QList<QList<int>> parts = ResultRows::splitDetailRows(groupRowIds, rowIds, detailRowIds);
        for (int g = 0; g < group.size(); ++g) {
            if (parts.isEmpty()) {
                group[g]->loadArrived(query);
                group[g]->loadAbsent(query);
                continue;
            }
            for (int row : parts[g]) {
                if (states[row] == 1)
                    group[g]->arrivedNames.append(names[row]);
            }
            for (int row : parts[g]) {
                if (states[row] == 0)
                    group[g]->absentNames.append(names[row]);
            }
        }
    }
}
