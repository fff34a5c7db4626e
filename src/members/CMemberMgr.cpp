/*
 * Keeps the members and their seats by passing calls on to one member store, and relays that
 * store's signals as its own. Members come in from the CMember table or from picture files the
 * operator picks, and go back to the table on saving. Loading sets the store to loading and works
 * in a batch, so views hear of the result once. Importing copies the pictures and asks the
 * operator before it changes a member, then reports in one notice.
 */
#include "members/CMemberMgr.h"

#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotoImport.h"
#include "members/MemberListModel.h"
#include "members/MemberPhotos.h"
#include "platform/prompts/Prompts.h"
#include "scene/RowWriter.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"

#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {

// Seat 0 stands for no seat and is refused here, as is the table size itself: with a size of 4000,
// 3999 is the last seat that passes.
bool inSeatRange(int seatId)
{
    return seatId >= 1 && seatId < CMemberMgr::kSeatTableSize;
}

// Stored IDs: integers 0 .. 2^31 - 2, so that the next ID still fits an int.
constexpr qint64 kMaxStoredId = qint64(std::numeric_limits<int>::max()) - 1;

// Turns a database value of varying type into an ID. The double 12.0 and the text " 12 " both give
// 12, while 12.5 and the text "12.0" are refused. On refusal id is left as it was, so callers must
// test the result.
bool storedId(const QVariant& value, int& id)
{
    // A null column counts as 0, so a member stored without a seat still loads.
    if (value.isNull()) {
        id = 0;
        return true;
    }
    qint64 v = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool ok = false;
        v = value.toLongLong(&ok);
        if (!ok)
            return false;
        break;
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        // The range is tested before the cast, because casting a double that does not fit a qint64
        // is undefined behaviour.
        if (!std::isfinite(d) || std::floor(d) != d || d < 0 || d > double(kMaxStoredId))
            return false;
        v = qint64(d);
        break;
    }
    case QMetaType::QString: {
        bool ok = false;
        v = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        break;
    }
    default:
        return false;
    }
    // Integers and texts get their range check here: 2147483646 passes, 2147483647 does not.
    if (v < 0 || v > kMaxStoredId)
        return false;
    id = int(v);
    return true;
}

}

// The public list is a reference into the store, so it shows each change at once. The store must
// stay declared before it in the class, since members are built in declaration order.
CMemberMgr::CMemberMgr(QObject* parent)
    : QObject(parent)
    , m_listMembers(m_store.list())
    , m_bShowName(false)
{
    connect(&m_store, &MemberStore::si_seatChanged, this, &CMemberMgr::si_seatMemberChanged);
    connect(&m_store, &MemberStore::si_seatsLoaded, this, &CMemberMgr::si_seatMembersLoaded);
    connect(&m_store, &MemberStore::si_listChanged, this, &CMemberMgr::si_membersChanged);
}

CMemberMgr::~CMemberMgr() = default;

MemberListModel* CMemberMgr::listModel()
{
    // The model is built on the first call; later calls return the same one.
    if (!m_pListModel)
        m_pListModel = new MemberListModel(&m_store, this);
    return m_pListModel;
}

CMember* CMemberMgr::memberBySeat(int seatId) const
{
    return m_store.bySeat(seatId);
}

void CMemberMgr::linkMember(int seatId, CMember* member)
{
    m_store.link(seatId, member);
}

CMember* CMemberMgr::memberById(int id) const
{
    return m_store.byId(id);
}

void CMemberMgr::linkMemberById(int seatId, int memberId)
{
    // An ID that finds no member must not reach linkMember: a null member there would free the
    // seat instead of leaving it alone.
    if (!inSeatRange(seatId))
        return;
    if (CMember* member = memberById(memberId))
        linkMember(seatId, member);
}

CMember* CMemberMgr::memberAt(int row) const
{
    return m_store.at(row);
}

CMember* CMemberMgr::createMember()
{
    return m_store.create();
}

void CMemberMgr::appendMembers(const QList<CMember*>& members)
{
    m_store.append(members);
}

void CMemberMgr::removeMembers(const QList<CMember*>& members)
{
    m_store.remove(members);
}

void CMemberMgr::memberChanged(CMember* member)
{
    m_store.touch({member});
}

void CMemberMgr::clear()
{
    CMemberAction::dropAll();
    m_store.clear();
    // Loading only ever raises this counter, so it has to be put back here for a new meeting to
    // number from the start.
    g_nMemberIdCounter = 1;
    // The list may have been empty already: the meeting changed all the same.
    emit si_membersChanged();
}

void CMemberMgr::saveAll(QSqlQuery* query)
{
    if (!query)
        return;
    // One statement for every row: a meeting may have thousands.
    RowWriter row(query, QStringLiteral("INSERT OR REPLACE INTO CMember (MB_ID, MB_Name, MB_Career, MB_PhotoName, "
                                        "MB_SeatID, MB_Other) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const CMember* m : m_listMembers) {
        // The values fill the placeholders by position, so their order must match the column list
        // above.
        row << m->m_nId << m->m_strName << m->m_strCareer << m->m_strPhotoName << m->m_nSeatId << m->m_strOther;
        if (!row.exec())
            return; // the failure is kept for the caller to see
    }
}

void CMemberMgr::loadAll(QSqlQuery* query)
{
    if (!query || !query->exec(QStringLiteral("SELECT MB_ID,MB_Name,MB_Career,MB_PhotoName,MB_SeatID,MB_Other "
                                              "FROM CMember")))
        return;
    // A whole meeting of bindings: the seats repaint once at the end, and
    // each builds its tooltip when the pointer first comes over it rather
    // than all of them now, each with a look for its member's photo file.
    // The list hears of them as one batch.
    MemberStore::Batch batch(m_store);
    // Must be paired with the call that ends loading below. A return added inside the loop would
    // leave the store in its loading state.
    m_store.setLoading(true);
    while (query->next()) {
        int id = 0;
        int seatId = 0;
        // One bad number drops the whole row, and loading goes on with the next. A whole number
        // outside the seat table, such as seat 5000, passes here, and the member then loads
        // without a seat.
        if (!storedId(query->value(0), id) || !storedId(query->value(4), seatId)) {
            qCWarning(lcDatabase) << "CMember row skipped: ID" << query->value(0) << "seat" << query->value(4)
                                  << "is not a whole number from 0 to" << kMaxStoredId;
            continue;
        }
        // Made directly rather than through createMember, which would give it a new ID instead of
        // the stored one.
        auto* m = new CMember(nullptr);
        m->m_nId = id;
        m->m_strName = query->value(1).toString();
        m->m_strCareer = query->value(2).toString();
        m->m_strPhotoName = query->value(3).toString();
        m->m_strOther = query->value(5).toString();
        m_store.append({m});
        // If two rows name the same seat, the later one gets it and the earlier member stays in
        // the list without a seat.
        linkMember(seatId, m);
        // Keeps the counter at the highest ID seen: from 1, rows with IDs 3, 7 and 5 leave it at
        // 7.
        g_nMemberIdCounter = qMax(g_nMemberIdCounter, id);
    }
    query->finish();
    m_store.setLoading(false);
}

int CMemberMgr::importPhotos(QList<CMember*>& added, QList<CMember*>* attached)
{
    const QStringList paths = Prompts::openFiles(
        nullptr, tr("Import Personal Picture"), Prompts::Place{QStringLiteral("photo")},
        tr("All Supported Files (*.bmp *.jpg *.png *.gif);;")
            + tr("BMP Files (*.bmp);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)"));
    if (paths.isEmpty())
        return 0;
    auto unreadable = [](const QString& path) {
        Prompts::warning(WindowHooks::window(), QString(),
                         path + tr("\nImage formats and file extension does not match the format can not be imported!"));
    };
    // Every picture is read and copied beside the window first; nothing
    // changes before the answer below, and a cancel keeps all as it was.
    MemberPhotoCopies copies;
    // Leads from a picture's path to its number among the copies, for the state check below and
    // for the import itself.
    QHash<QString, int> copyOf;
    for (const QString& path : paths)
        copyOf.insert(path, copies.add(path));
    if (!copies.run(WindowHooks::window(), tr("Import Personal Picture"))) {
        SceneNotices::tellOperator(tr("Import Personal Picture cancelled: the member list and the photo folder are "
                                      "as they were."));
        // A cancel still returns the number of files chosen; 0 means that none were picked.
        return int(paths.size());
    }
    // A file that is no picture is told at once, and is not asked about.
    QStringList pictures;
    int unread = 0;
    for (const QString& path : paths) {
        // Only unreadable files drop out here. A copy that failed in another way stays in the
        // plan.
        if (copies.state(copyOf.value(path)) == MemberPhotoCopies::State::Unreadable) {
            unreadable(path);
            ++unread;
        } else {
            pictures.append(path);
        }
    }
    const MemberPhotoImport::Plan plan = MemberPhotoImport::plan(pictures, m_listMembers);
    bool addUnmatched = false;
    if (!plan.unmatched.isEmpty()) {
        constexpr int kShown = 15;
        QStringList names;
        for (int i = 0; i < plan.unmatched.size() && i < kShown; ++i)
            names << QFileInfo(plan.unmatched.at(i)).fileName();
        // With 18 unmatched pictures, 15 names are listed and the last line counts the other 3.
        if (plan.unmatched.size() > kShown)
            names << tr("and %n more picture(s)", nullptr, int(plan.unmatched.size()) - kShown);
        Prompts::Box box;
        box.parent = WindowHooks::window();
        box.icon = QMessageBox::Question;
        box.title = tr("Import Personal Picture");
        box.text = tr("%n picture(s) match no member by name:", nullptr, int(plan.unmatched.size()))
            + QLatin1Char('\n') + names.join(QLatin1Char('\n'));
        box.informativeText = tr("Add them as new members named after their files?");
        box.buttons = {{tr("Add as New Members"), QMessageBox::YesRole}, {tr("Leave Them Out"), QMessageBox::NoRole}};
        // Button 1 leaves the pictures out, so Enter or Escape adds nobody; only an answer of 0
        // adds members.
        box.defaultButton = 1;
        box.escapeButton = 1;
        addUnmatched = Prompts::ask(box) == 0;
    }
    const MemberPhotoImport::Outcome outcome =
        MemberPhotoImport::apply(plan, addUnmatched, QStringLiteral("Add Member Photo"), copies, copyOf,
                                 WindowHooks::window(), tr("Import Personal Picture"));
    // The caller's lists are extended, not replaced.
    added += outcome.added;
    if (attached)
        *attached += outcome.attached;

    // Each outcome that occurred adds one sentence, and they are shown together as a single
    // notice.
    QStringList told;
    if (!outcome.attached.isEmpty())
        told << tr("Pictures given to %n member(s) and copied into the photo folder.", nullptr,
                   int(outcome.attached.size()));
    if (!outcome.added.isEmpty())
        told << tr("%n new member(s) made from pictures that match no member.", nullptr, int(outcome.added.size()));
    if (!addUnmatched && !plan.unmatched.isEmpty())
        told << tr("%n picture(s) match no member and were left out.", nullptr, int(plan.unmatched.size()));
    if (!plan.ambiguous.isEmpty())
        told << tr("%n picture(s) were left out: their name fits more than one member.", nullptr,
                   int(plan.ambiguous.size()));
    if (!plan.repeated.isEmpty())
        told << tr("%n picture(s) were left out: an earlier picture went to the same member.", nullptr,
                   int(plan.repeated.size()));
    if (!outcome.unwritten.isEmpty())
        told << tr("%n picture(s) could not be written into the photo folder: %1.", nullptr,
                   int(outcome.unwritten.size()))
                    .arg(outcome.writeError);
    if (unread > 0)
        told << tr("%n file(s) are no picture.", nullptr, unread);
    // Put in front so that the reasons follow it: if two pictures fit several members and nothing
    // else was chosen, this comes first and their count second.
    if (outcome.attached.isEmpty() && outcome.added.isEmpty())
        told.prepend(tr("No picture was imported."));
    SceneNotices::tellOperator(told.join(QLatin1Char(' ')));
    return int(paths.size());
}
