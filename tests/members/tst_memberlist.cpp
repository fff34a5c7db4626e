// The member list: seat binding, IDs, the project table, photo files.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CDlgAlterMember.h"
#include "members/MemberIcons.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolder.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// "A:5 B:0 C:5 | 5=A 7=- ..." for the members A, B, C and the given seats.
QString describe(const QList<CMember*>& members, const QList<int>& seats)
{
    // Prints both sides of a binding, the seat each member claims and the member the table gives
    // for each seat, so a disagreement shows in one string. "C:5 | 5=A" means C claims seat 5
    // while the table holds A there.
    QStringList parts;
    for (int i = 0; i < members.size(); ++i)
        parts << QStringLiteral("%1:%2").arg(QChar('A' + i)).arg(members.at(i)->m_nSeatId);
    QStringList table;
    for (int seat : seats) {
        const CMember* m = g_pMemberMgr->memberBySeat(seat);
        // indexOf() wants a non-const pointer, hence the cast. For an empty seat it gives -1,
        // which is never printed because the null check below picks "-" instead.
        const int index = int(members.indexOf(const_cast<CMember*>(m)));
        table << QStringLiteral("%1=%2").arg(seat).arg(m ? QString(QChar('A' + index)) : QStringLiteral("-"));
    }
    return parts.join(' ') + QStringLiteral(" | ") + table.join(' ');
}

// Writes PNG data whatever ending the path has, so a "keep.jpg" made here holds a PNG. The QVERIFY
// leaves only this helper: the failure is recorded, but the calling test runs on.
void writePng(const QString& path, const QColor& colour)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// The name a new photo of that base is placed under in the photo folder,
// as an import places it (a file written beside the folder, then moved in).
QString placedName(QString& base)
{
    // The path climbs out of the photo folder, so on Unix-like systems it resolves only while that
    // folder exists.
    const QString written = g_strPhotoDir + QStringLiteral("../placed.jpg");
    QFile file(written);
    // Four bytes are no readable picture, but the callers compare only names. The bracketed texts
    // returned on failure match no expected name, so the comparison that fails also prints the
    // reason.
    if (!file.open(QIODevice::WriteOnly) || file.write("jpeg") != 4)
        return QStringLiteral("(not written)");
    // Closed before the placing, so that the buffered bytes are on disk and no open handle stands
    // in the way of the move.
    file.close();
    QString name;
    int error = 0;
    // The base goes in by reference and comes back as the name really used: "ab" turns into
    // "ab(1)" when "ab.jpg" is taken. Callers check it as well as the file name.
    if (!PhotoFolder::instance().placeNew(written, base, &name, &error))
        return QStringLiteral("(not placed: %1)").arg(error);
    return name;
}

}

// Tests of the global member manager and the photo folder. Qt Test runs the private slots in the
// order declared and calls a slot once per row of its _data partner. The window, the temporary
// folder and the globals are shared by all tests; init() and cleanup() empty the member list
// around each one, but files put in the photo folder must be removed by the test that wrote them.
class TestMemberList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void binding_data();
    void binding();
    void bindingRepaintsOnlyShownScenes();
    void idsStartAtTwoAfterClear();
    void lookupsOutsideTheTable();
    void removeFreesTheSeat();
    void clearKeepsPhotoFiles();

    void databaseRoundTrip();
    void loadRaisesTheCounter();
    void loadSkipsRowsWithBadIds();
    void counterNeverOverflows();

    void importPicturesTwice();
    void importGarbageWarns();
    void photoNameFindsFileIgnoringCase();
    void deletionStaysInThePhotoFolder_data();
    void deletionStaysInThePhotoFolder();
    void photoNamesStayInThePhotoFolder_data();
    void photoNamesStayInThePhotoFolder();
    void baseNames_data();
    void baseNames();
    void freeTargets_data();
    void freeTargets();

private:
    // Opens a SQLite file in m_dir under the given connection name and makes sure the CMember
    // table exists. The caller must let go of the returned handle and its queries before it
    // removes the connection.
    QSqlDatabase openProjectDb(const QString& name);

    // Declared before m_win, so it is destroyed after the window that was built on it.
    QTemporaryDir m_dir;
    std::unique_ptr<KelTest::EditingWindow> m_win;
    // The text of each message box raised during the current test, in order; init() empties it.
    QStringList m_messages;
    // The box handler that was in place before init() put in the recording one; cleanup() gives it
    // back.
    Prompts::BoxHandler m_oldHandler;
};

void TestMemberList::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip all the test functions, so none runs without
    // a working folder.
    QVERIFY(m_dir.isValid());
    m_win = std::make_unique<KelTest::EditingWindow>(m_dir);
}

void TestMemberList::cleanupTestCase()
{
    // The members go while the window and its scene still exist.
    g_pMemberMgr->clear();
    m_win.reset();
}

void TestMemberList::init()
{
    // Clearing also sets the ID counter back, so the first member a test creates has ID 2. Several
    // expected values rely on that.
    g_pMemberMgr->clear();
    m_messages.clear();
    // Stands in for the user: each box is noted and answered with 0, the first answer, so no test
    // waits for a click. The lambda holds this object's pointer, so it must be taken out again in
    // cleanup().
    m_oldHandler = KelTest::answerBoxes([this](const QString&, const QString& text, const QStringList&) {
        m_messages << text;
        return 0;
    });
}

void TestMemberList::cleanup()
{
    Prompts::setBoxHandler(m_oldHandler);
    // Some tests set file handlers that capture their local variables by reference; such a handler
    // must not stay in use once the test has returned.
    KelTest::cancelFileChoosers();
    g_pMemberMgr->clear();
}

void TestMemberList::binding_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("who"); // member index, -1 none; for "id" the member ID
    QTest::addColumn<QString>("expected");
    // Start: A on 5, B on 7, C says seat 5 without the table holding it.
    const QString start = "A:5 B:7 C:5 | 5=A 7=B 9=- 12=-";
    // A moves from 5 to 7: seat 5 becomes empty, B is pushed out and falls to 0, and C keeps its
    // stale 5 because the table never held C there.
    QTest::newRow("onto an occupied seat") << "link" << 7 << 0 << "A:7 B:0 C:5 | 5=- 7=A 9=- 12=-";
    QTest::newRow("onto its own seat") << "link" << 5 << 0 << start;
    // Freeing goes by the table: A, whom it holds on seat 5, drops to 0, while C, who merely
    // claims 5, is left alone.
    QTest::newRow("free a seat") << "link" << 5 << -1 << "A:0 B:7 C:5 | 5=- 7=B 9=- 12=-";
    QTest::newRow("free a free seat") << "link" << 9 << -1 << start;
    // Seats run from 1 to 3999. Numbers outside that range change nothing, and the member keeps
    // the seat it had.
    QTest::newRow("seat 0") << "link" << 0 << 0 << start;
    QTest::newRow("seat 4000") << "link" << 4000 << 1 << start;
    QTest::newRow("negative seat") << "link" << -3 << 1 << start;
    // C claims seat 5, but the table has A there. Moving C to 9 may clear the old entry only if it
    // names C; clearing it by number alone would unseat A.
    QTest::newRow("stale seat evicts nobody") << "link" << 9 << 2 << "A:5 B:7 C:9 | 5=A 7=B 9=C 12=-";
    // In the "id" rows the third column is an ID, not an index: A, B and C have 2, 3 and 4, so 3
    // means B.
    QTest::newRow("card of B to 12") << "id" << 12 << 3 << "A:5 B:12 C:5 | 5=A 7=- 9=- 12=B";
    QTest::newRow("card of A onto B") << "id" << 7 << 2 << "A:7 B:0 C:5 | 5=- 7=A 9=- 12=-";
    QTest::newRow("card with unknown ID") << "id" << 12 << 99 << start;
    QTest::newRow("card with ID 0") << "id" << 12 << 0 << start;
    QTest::newRow("card from unit 4000") << "id" << 4000 << 3 << start;
    QTest::newRow("card from unit 0") << "id" << 0 << 3 << start;
}

void TestMemberList::binding()
{
    QFETCH(QString, operation);
    QFETCH(int, seat);
    QFETCH(int, who);
    QFETCH(QString, expected);
    CMember* a = g_pMemberMgr->createMember();
    CMember* b = g_pMemberMgr->createMember();
    CMember* c = g_pMemberMgr->createMember();
    // The "id" rows of the data name members by these numbers, so they are checked before anything
    // is linked.
    QCOMPARE(QList<int>({a->m_nId, b->m_nId, c->m_nId}), QList<int>({2, 3, 4}));
    g_pMemberMgr->linkMember(5, a);
    g_pMemberMgr->linkMember(7, b);
    // Set straight in the field, past linkMember(), so the table goes on giving seat 5 to A.
    c->m_nSeatId = 5; // as the spreadsheet import leaves it
    const QList<CMember*> members{a, b, c};
    const QList<int> seats{5, 7, 9, 12};
    // For "link" a negative index becomes a null member, which frees the seat. For "id" the number
    // is handed on as it is, so unknown IDs reach the manager.
    if (operation == "link")
        g_pMemberMgr->linkMember(seat, who < 0 ? nullptr : members.at(who));
    else
        g_pMemberMgr->linkMemberById(seat, who);
    QCOMPARE(describe(members, seats), expected);
}

void TestMemberList::bindingRepaintsOnlyShownScenes()
{
    CArrangeScene* shown = m_win->scene();
    CArrangeSeat* seat = shown->addSeat({50, 50});
    shown->setSeatId(21, seat);
    // A second view with a scene of its own that is not part of the window. Both scenes get a seat
    // numbered 21, so only the choice of scene can tell them apart.
    CArrangeView hidden;
    CArrangeSeat* other = hidden.arrangeScene()->addSeat({50, 50});
    hidden.arrangeScene()->setSeatId(21, other);
    // Gives the hidden seat its tooltip for the unbound state. If the link below refreshed this
    // scene too, the text would change and the later comparison would catch it.
    other->updateToolTip();
    const QString before = other->toolTip();
    CMember* m = g_pMemberMgr->createMember();
    m->m_strName = QStringLiteral("Shown Name");
    // The test never refreshes the shown seat itself; its new tooltip has to come from the link,
    // and later from the unlink.
    g_pMemberMgr->linkMember(21, m);
    QVERIFY(seat->toolTip().contains(QStringLiteral("Shown Name")));
    QCOMPARE(other->toolTip(), before);
    g_pMemberMgr->linkMember(21, nullptr);
    QVERIFY(!seat->toolTip().contains(QStringLiteral("Shown Name")));
    // Out of the page's seat table first: a later binding of seat 21 would
    // reach the deleted seat through it.
    shown->m_seats[21] = nullptr;
    // The window's scene serves the remaining tests, and photoNamesStayInThePhotoFolder() binds
    // seat 21 again.
    delete seat;
}

void TestMemberList::idsStartAtTwoAfterClear()
{
    // The counter holds the last ID given out, not the next one, so 1 leads to 2.
    QCOMPARE(g_nMemberIdCounter, 1);
    QCOMPARE(g_pMemberMgr->createMember()->m_nId, 2);
    QCOMPARE(g_pMemberMgr->createMember()->m_nId, 3);
    g_pMemberMgr->clear();
    QCOMPARE(g_pMemberMgr->createMember()->m_nId, 2);
}

void TestMemberList::lookupsOutsideTheTable()
{
    CMember* m = g_pMemberMgr->createMember();
    // 3999 is the highest valid seat and 4000 the first one beyond, so both sides of the upper
    // edge are tried.
    g_pMemberMgr->linkMember(3999, m);
    QCOMPARE(g_pMemberMgr->memberBySeat(3999), m);
    QCOMPARE(g_pMemberMgr->memberBySeat(0), nullptr);
    QCOMPARE(g_pMemberMgr->memberBySeat(4000), nullptr);
    QCOMPARE(g_pMemberMgr->memberBySeat(-1), nullptr);
    // memberAt() goes by position in the list, where 0 is the first member; with one member, 1 is
    // already past the end. Seats and IDs, in contrast, have no valid 0.
    QCOMPARE(g_pMemberMgr->memberAt(-1), nullptr);
    QCOMPARE(g_pMemberMgr->memberAt(1), nullptr);
    QCOMPARE(g_pMemberMgr->memberAt(0), m);
    QCOMPARE(g_pMemberMgr->memberById(0), nullptr);
    QCOMPARE(g_pMemberMgr->memberById(m->m_nId), m);
}

// A member taken out of the list ends, so no seat may name it any more.
void TestMemberList::removeFreesTheSeat()
{
    CMember* a = g_pMemberMgr->createMember();
    CMember* b = g_pMemberMgr->createMember();
    g_pMemberMgr->linkMember(8, a);
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching the dead pointer.
    QPointer<CMember> gone(a);
    // A null and a repeat are put in on purpose. After the first "a" is deleted the second is a
    // dangling pointer, so it must be neither followed nor deleted again.
    g_pMemberMgr->removeMembers({a, nullptr, a});
    QVERIFY(!gone);
    QCOMPARE(g_pMemberMgr->m_listMembers, QList<CMember*>({b}));
    QCOMPARE(g_pMemberMgr->memberBySeat(8), nullptr);
    // A member made outside joins at the end, once.
    auto* c = new CMember;
    // Appending hands the member to the list, and the null and the repeat must add no entry: a
    // member listed twice would be met twice when the list is emptied.
    g_pMemberMgr->appendMembers({nullptr, c, c});
    QCOMPARE(g_pMemberMgr->m_listMembers, QList<CMember*>({b, c}));
}

// Emptying the list touches no file: the photo folder is the photo
// object's, and the saved meeting may still name these photos.
void TestMemberList::clearKeepsPhotoFiles()
{
    // The stored name differs from the file only in case. As photo lookups ignore case, the member
    // really does refer to this file.
    writePng(g_strPhotoDir + "keep.jpg", Qt::red);
    CMember* m = g_pMemberMgr->createMember();
    m->m_strPhotoName = "keep.JPG";
    g_pMemberMgr->linkMember(4, m);
    g_pMemberMgr->clear();
    QVERIFY(QFile::exists(g_strPhotoDir + "keep.jpg"));
    QVERIFY(g_pMemberMgr->m_listMembers.isEmpty());
    QCOMPARE(g_pMemberMgr->memberBySeat(4), nullptr);
    QFile::remove(g_strPhotoDir + "keep.jpg");
}

QSqlDatabase TestMemberList::openProjectDb(const QString& name)
{
    // Each caller uses its own name, for the connection and for the database file, so the database
    // tests don't see each other's rows.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(m_dir.filePath(name + ".db"));
    db.open();
    QSqlQuery q(db);
    q.exec("CREATE TABLE IF NOT EXISTS CMember (MB_ID INTEGER PRIMARY KEY,MB_Name VCHAR, MB_Career VCHAR,"
           "MB_PhotoName VCHAR,MB_SeatID INTEGER,MB_Other VCHAR)");
    return db;
}

void TestMemberList::databaseRoundTrip()
{
    {
        // The inner block ends the database handle and the query before removeDatabase(); Qt
        // warns, and leaves the queries unusable, if a connection is removed while in use.
        QSqlDatabase db = openProjectDb("roundtrip");
        CMember* a = g_pMemberMgr->createMember();
        // The quote and the SQL in the name come back unchanged only if saving treats them as data
        // and not as part of the statement. The Chinese characters check the text encoding on the
        // same trip.
        a->m_strName = QString::fromUtf8("张三'; DROP TABLE CMember; --");
        a->m_strCareer = "Chair";
        a->m_strPhotoName = "a.JPG";
        a->m_strOther = "Row 1";
        g_pMemberMgr->linkMember(12, a);
        CMember* b = g_pMemberMgr->createMember();
        b->m_strName = "B";
        QSqlQuery q(db);
        g_pMemberMgr->saveAll(&q);
        // The list is emptied between saving and loading, so whatever is compared below can only
        // come from the database.
        g_pMemberMgr->clear();
        g_pMemberMgr->loadAll(&q);
    }
    QSqlDatabase::removeDatabase("roundtrip");
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 2);
    CMember* a = g_pMemberMgr->memberAt(0);
    QCOMPARE(a->m_nId, 2);
    QCOMPARE(a->m_strName, QString::fromUtf8("张三'; DROP TABLE CMember; --"));
    QCOMPARE(a->m_strCareer, QStringLiteral("Chair"));
    QCOMPARE(a->m_strPhotoName, QStringLiteral("a.JPG"));
    QCOMPARE(a->m_strOther, QStringLiteral("Row 1"));
    // The seat is checked in the table and not just in the member's field: loading has to rebuild
    // the binding.
    QCOMPARE(g_pMemberMgr->memberBySeat(12), a);
    QCOMPARE(g_pMemberMgr->memberAt(1)->m_nId, 3);
    QCOMPARE(g_pMemberMgr->memberAt(1)->m_nSeatId, 0);
    // The loaded IDs are 2 and 3, so the counter must stand at 3 for the next member to get 4.
    QCOMPARE(g_pMemberMgr->createMember()->m_nId, 4);
}

void TestMemberList::loadRaisesTheCounter()
{
    {
        QSqlDatabase db = openProjectDb("counter");
        QSqlQuery q(db);
        q.exec("DELETE FROM CMember");
        // Seat 4000 is past the table, yet the row is kept: the member loads with seat 0. This row
        // also has the highest ID and goes in first, so the result can't simply follow the order
        // of the inserts.
        q.exec("INSERT INTO CMember (MB_ID, MB_Name, MB_SeatID) VALUES (20, 'twenty', 4000)");
        q.exec("INSERT INTO CMember (MB_ID, MB_Name, MB_SeatID) VALUES (10, 'ten', 0)");
        q.exec("INSERT INTO CMember (MB_ID, MB_Name, MB_SeatID) VALUES (15, 'fifteen', 9)");
        // Shares seat 9 with the row before. ID 15 loads first and takes the seat, then 16 pushes
        // it out and 15 ends on 0.
        q.exec("INSERT INTO CMember (MB_ID, MB_Name, MB_SeatID) VALUES (16, 'sixteen', 9)");
        g_pMemberMgr->loadAll(&q);
    }
    QSqlDatabase::removeDatabase("counter");
    QStringList names;
    for (CMember* m : g_pMemberMgr->m_listMembers)
        names << QStringLiteral("%1:%2").arg(m->m_strName).arg(m->m_nSeatId);
    // Rows in ID order; a later row on the same seat takes it.
    QCOMPARE(names, QStringList({"ten:0", "fifteen:0", "sixteen:9", "twenty:0"}));
    QCOMPARE(g_pMemberMgr->memberBySeat(9)->m_strName, QStringLiteral("sixteen"));
    // The highest loaded ID is 20, so the next is 21; going by the last row inserted, 16, would
    // give an ID too low.
    QCOMPARE(g_pMemberMgr->createMember()->m_nId, 21);
}

void TestMemberList::loadSkipsRowsWithBadIds()
{
    {
        QSqlDatabase db = openProjectDb("bounds");
        QSqlQuery q(db);
        q.exec("DELETE FROM CMember");
        // The table's own ID column takes only integers; a copy made by hand
        // without the key shows what a damaged table may hold.
        q.exec("DROP TABLE CMember");
        // MB_ID and MB_SeatID have no type here, so SQLite stores text, fractions and nulls just
        // as they are bound.
        q.exec("CREATE TABLE CMember (MB_ID, MB_Name VCHAR, MB_Career VCHAR, MB_PhotoName VCHAR, MB_SeatID, "
               "MB_Other VCHAR)");
        // Pairs of ID and seat. Seven are refused: the IDs "abc", -1 and 2147483647, and the seats
        // 2.5, "x", -4 and 2147483647. A null seat counts as 0, the ID 3.0 as 3 and the seat "12"
        // as 12. The ID 2147483646 still passes, as it leaves the counter room for one more.
        const QList<QPair<QVariant, QVariant>> rows{
            {5, 1},          {"abc", 2},     {-1, 3},         {2147483647LL, 4}, {2147483646LL, 5},
            {6, 2.5},        {7, "x"},       {8, -4},         {9, 2147483647LL}, {10, QVariant()},
            {3.0, 6},        {11, "12"}};
        for (const auto& r : rows) {
            q.prepare("INSERT INTO CMember (MB_ID, MB_Name, MB_SeatID) VALUES (?, 'n', ?)");
            q.addBindValue(r.first);
            q.addBindValue(r.second);
            QVERIFY(q.exec());
        }
        // Each call expects one warning and swallows it, and Qt Test reports a failure if it never
        // comes. So at least seven rows must be reported, not dropped in silence.
        for (int i = 0; i < 7; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CMember row skipped"));
        g_pMemberMgr->loadAll(&q);
    }
    QSqlDatabase::removeDatabase("bounds");
    QStringList loaded;
    for (CMember* m : g_pMemberMgr->m_listMembers)
        loaded << QStringLiteral("%1@%2").arg(m->m_nId).arg(m->m_nSeatId);
    // Without the key the rows come in the order they were inserted, which is why 3 stands after
    // 10.
    QCOMPARE(loaded, QStringList({"5@1", "2147483646@5", "10@0", "3@6", "11@12"}));
}

void TestMemberList::counterNeverOverflows()
{
    // One below the limit: the first new member gets the largest int, and the second gets the same
    // number again, because the counter stops there. A further step would be signed overflow,
    // which C++ leaves undefined.
    g_nMemberIdCounter = std::numeric_limits<int>::max() - 1;
    QCOMPARE(g_pMemberMgr->createMember()->m_nId, std::numeric_limits<int>::max());
    QCOMPARE(g_pMemberMgr->createMember()->m_nId, std::numeric_limits<int>::max());
    QVERIFY(g_nMemberIdCounter > 0);
}

void TestMemberList::importPicturesTwice()
{
    // Two folders, because the point is two pictures with the same file name in one import.
    QDir().mkpath(m_dir.filePath("pictures/one"));
    QDir().mkpath(m_dir.filePath("pictures/two"));
    const QString first = m_dir.filePath("pictures/one/a.png");
    const QString second = m_dir.filePath("pictures/two/a.png");
    writePng(first, Qt::red);
    writePng(second, Qt::green);
    QStringList offered;
    Prompts::setFileHandler([&](const Prompts::FileQuestion& q) {
        // Each question adds three entries, so 0, 1 and 2 below are the caption, folder and filter
        // of the first one.
        offered << q.caption << q.dir << q.filter;
        return QStringList({first, second});
    });
    QList<CMember*> added;
    // The result counts the files chosen, not the members made: importGarbageWarns() gets 1 with
    // no member added, and 0 after a cancel.
    QCOMPARE(g_pMemberMgr->importPhotos(added), 2);
    QCOMPARE(offered.at(0), QStringLiteral("Import Personal Picture"));
    QCOMPARE(offered.at(1), KelTest::documentsFolder());
    QVERIFY(offered.at(2).startsWith("All Supported Files (*.bmp *.jpg *.png *.gif);;BMP Files (*.bmp)"));
    QCOMPARE(added.size(), 2);
    QCOMPARE(g_pMemberMgr->m_listMembers, added);
    QCOMPARE(added.at(0)->m_strName, QStringLiteral("a"));
    QCOMPARE(added.at(0)->m_strPhotoName, QStringLiteral("a.JPG"));
    // The second picture finds "a.jpg" taken and is placed as "a(1).jpg"; the member's name
    // follows the placed name, not the source file.
    QCOMPARE(added.at(1)->m_strName, QStringLiteral("a(1)"));
    QCOMPARE(added.at(1)->m_strPhotoName, QStringLiteral("a(1).JPG"));
    // The sources are PNG files, so a plain copy under the new name would be reported as "png".
    // The import has to convert them.
    QCOMPARE(QImageReader(g_strPhotoDir + "a.jpg").format(), QByteArray("jpeg"));
    QCOMPARE(QImageReader(g_strPhotoDir + "a(1).jpg").format(), QByteArray("jpeg"));
    // No member is named "a": the pictures were listed, and made members on
    // the first answer.
    QCOMPARE(m_messages, QStringList({"2 picture(s) match no member by name:\na.png\na.png"}));
    // Dropping the members leaves their photo files in the folder.
    g_pMemberMgr->clear();
    QVERIFY(QFile::exists(g_strPhotoDir + "a.jpg"));
    QVERIFY(QFile::exists(g_strPhotoDir + "a(1).jpg"));
    QFile::remove(g_strPhotoDir + "a.jpg");
    QFile::remove(g_strPhotoDir + "a(1).jpg");
    // The files were deleted behind the folder object's back. Without a new listing it could still
    // count their names as taken in a later test.
    PhotoFolder::instance().rescan();
}

void TestMemberList::importGarbageWarns()
{
    // The ending is an accepted one and only the content is wrong, so the refusal has to come from
    // reading the file.
    const QString garbage = m_dir.filePath("garbage.png");
    QFile f(garbage);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is no picture");
    f.close();
    Prompts::setFileHandler([&](const Prompts::FileQuestion&) { return QStringList({garbage}); });
    QList<CMember*> added;
    QCOMPARE(g_pMemberMgr->importPhotos(added), 1);
    QVERIFY(added.isEmpty());
    QVERIFY(g_pMemberMgr->m_listMembers.isEmpty());
    QCOMPARE(m_messages, QStringList({garbage + "\nImage formats and file extension does not match the format can "
                                                "not be imported!"}));
    // A refused picture must leave no file behind in the photo folder either.
    QVERIFY(!QFile::exists(g_strPhotoDir + "garbage.jpg"));
    // Cancelled: nothing at all.
    KelTest::cancelFileChoosers();
    QCOMPARE(g_pMemberMgr->importPhotos(added), 0);
}

void TestMemberList::photoNameFindsFileIgnoringCase()
{
    writePng(g_strPhotoDir + "Ab.jpg", Qt::blue);
    QCOMPARE(MemberPhotos::findPhotoFile("Ab.JPG"), g_strPhotoDir + "Ab.jpg");
    QCOMPARE(MemberPhotos::findPhotoFile("aB.jPg"), g_strPhotoDir + "Ab.jpg");
    // Only case is ignored. The ending still counts, so a PNG name doesn't find the JPEG file.
    QCOMPARE(MemberPhotos::findPhotoFile("Ab.png"), QString());
    // A photo copied in by hand under its exact name is found at once; one
    // of another case once the folder was listed again.
    QCOMPARE(MemberPhotos::findPhotoFile("zz.PNG"), QString());
    // Written after a failed lookup and with no rescan() in between, so an earlier miss must not
    // hide the new file.
    writePng(g_strPhotoDir + "zz.PNG", Qt::blue);
    QCOMPARE(MemberPhotos::findPhotoFile("zz.PNG"), g_strPhotoDir + "zz.PNG");
    QVERIFY(QFile::remove(g_strPhotoDir + "zz.PNG"));
    writePng(g_strPhotoDir + "ZZ.png", Qt::blue);
    PhotoFolder::instance().rescan();
    QCOMPARE(MemberPhotos::findPhotoFile("zz.PNG"), g_strPhotoDir + "ZZ.png");
    QVERIFY(QFile::remove(g_strPhotoDir + "ZZ.png"));
    // After a deletion the listing has to be renewed, or the lookup could still answer with the
    // lost file.
    PhotoFolder::instance().rescan();
    QCOMPARE(MemberPhotos::findPhotoFile("zz.PNG"), QString());
    CMember* m = g_pMemberMgr->createMember();
    m->m_strPhotoName = "Ab.JPG";
    g_pMemberMgr->linkMember(30, m);
    // A seat outside any scene is enough: with only its number set, photoPath() finds the member
    // bound to 30 and, through its photo name, the file.
    CArrangeSeat seat;
    seat.m_nSeatId = 30;
    QCOMPARE(seat.photoPath(), g_strPhotoDir + "Ab.jpg");
    // A new import of "ab.png" must not overwrite the existing "Ab.jpg".
    QString base = "ab";
    QCOMPARE(placedName(base), QStringLiteral("ab(1).jpg"));
    QCOMPARE(base, QStringLiteral("ab(1)"));
    QVERIFY(QFile::remove(g_strPhotoDir + "ab(1).jpg"));
    g_pMemberMgr->clear();
    QVERIFY(QFile::remove(g_strPhotoDir + "Ab.jpg"));
    PhotoFolder::instance().rescan();
}

void TestMemberList::deletionStaysInThePhotoFolder_data()
{
    QTest::addColumn<QString>("photoName");
    QTest::addColumn<QString>("outside"); // a file that must survive
    QTest::addColumn<bool>("link");
    // Each row pairs a stored photo name with a file outside the photo folder that the name may
    // lead to.
    QTest::newRow("parent folder") << "../x.jpg" << g_strProjectDir + "x.jpg" << false;
    // A backslash separates folders on Windows but is an ordinary character on Unix-like systems,
    // so this name means different files on each.
    QTest::newRow("backslash parent") << "..\\x.jpg" << g_strProjectDir + "x.jpg" << false;
    QTest::newRow("absolute name") << g_strProjectDir + "x.jpg" << g_strProjectDir + "x.jpg" << false;
    QTest::newRow("dot dot") << ".." << g_strProjectDir + "x.jpg" << false;
    QTest::newRow("link out") << "link.jpg" << g_strProjectDir + "x.jpg" << true;
}

void TestMemberList::deletionStaysInThePhotoFolder()
{
    QFETCH(QString, photoName);
    QFETCH(QString, outside);
    QFETCH(bool, link);
    writePng(outside, Qt::red);
    // Only the link row has a photo name that exists in the folder; the link itself points at the
    // outside file.
    if (link)
        QVERIFY(QFile::link(outside, g_strPhotoDir + photoName));
    CMember* m = g_pMemberMgr->createMember();
    m->m_strPhotoName = photoName;
    g_pMemberMgr->clear();
    QVERIFY(QFile::exists(outside));
    QVERIFY(QDir(g_strPhotoDir).exists());
    // Emptying the list touches no file at all, not even the link.
    if (link) {
        QVERIFY(QFileInfo(g_strPhotoDir + photoName).isSymLink());
        QFile::remove(g_strPhotoDir + photoName);
    }
    QFile::remove(outside);
}

void TestMemberList::photoNamesStayInThePhotoFolder_data()
{
    QTest::addColumn<QString>("photoName");
    QTest::addColumn<bool>("shown");
    QTest::newRow("a photo of the folder") << "in.png" << true;
    QTest::newRow("parent folder") << "../x.png" << false;
    QTest::newRow("parent folder, backslash") << "..\\x.png" << false;
    // Would end at an existing photo, but is refused all the same: a stored name has to be a plain
    // file name, not a path that happens to lead back.
    QTest::newRow("out and back in") << "sub/../in.png" << false;
    QTest::newRow("the parent itself") << ".." << false;
    QTest::newRow("the folder itself") << "." << false;
    QTest::newRow("absolute path") << g_strProjectDir + "x.png" << false;
}

// Every place that shows a member's photo takes it from the photo folder
// alone: the lookup, the browser's icon, the member dialog, the seat and
// its tooltip. A stored name that leads elsewhere shows no photo, though a
// picture lies where it leads.
void TestMemberList::photoNamesStayInThePhotoFolder()
{
    QFETCH(QString, photoName);
    QFETCH(bool, shown);
    // Real pictures lie both inside and outside, so a rejected name shows nothing because of the
    // check and not for want of a file.
    writePng(g_strPhotoDir + "in.png", Qt::green);
    writePng(g_strProjectDir + "x.png", Qt::red);
    // Where a backslash is an ordinary character, this makes a file inside the photo folder with
    // that literal name, and even that one must not be shown.
    writePng(g_strPhotoDir + "..\\x.png", Qt::red);
    CMember* member = g_pMemberMgr->createMember();
    member->m_strName = QStringLiteral("Shown");
    member->m_strPhotoName = photoName;
    g_pMemberMgr->linkMember(21, member);

    QCOMPARE(MemberPhotos::findPhotoFile(photoName), shown ? g_strPhotoDir + photoName : QString());
    QCOMPARE(MemberIcons::iconOf(member).isNull(), !shown);
    CDlgAlterMember dialog(0, nullptr);
    QCOMPARE(dialog.m_pPictureLabel->pixmap().isNull(), !shown);
    CArrangeSeat seat;
    seat.m_nSeatId = 21;
    const QString photo = seat.photoPath();
    // A seat never ends up without a picture: when the name is refused it takes the default from
    // the template folder, so the tooltip has an image source in every row.
    QCOMPARE(photo, shown ? g_strPhotoDir + photoName : g_strSeatTemplateDir + "defaultMember.png");
    seat.updateToolTip();
    QCOMPARE(seat.toolTip().contains(QStringLiteral("src='") + photo + QLatin1Char('\'')), true);

    g_pMemberMgr->clear();
    QVERIFY(QFile::exists(g_strProjectDir + "x.png"));
    QFile::remove(g_strProjectDir + "x.png");
    QFile::remove(g_strPhotoDir + "..\\x.png");
    QFile::remove(g_strPhotoDir + "in.png");
}

void TestMemberList::baseNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    // Only the last ending is cut off, so dots inside the name stay.
    QTest::newRow("unix") << "/a/b/photo.one.png" << "photo.one";
    // Both kinds of slash separate folders on every platform, even mixed in one path.
    QTest::newRow("windows") << "C:\\x/y\\pic.jpg" << "pic";
    // A name without a dot gives an empty base, not the whole name. The next row shows that a dot
    // in a folder's name doesn't count.
    QTest::newRow("no dot") << "/a/b/picture" << "";
    QTest::newRow("dot in folder only") << "/a.b/picture" << "";
}

void TestMemberList::baseNames()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QCOMPARE(MemberPhotos::baseName(path), base);
}

// Where an imported picture goes: its base name while that is free (in any
// case), else the first free "(n)" from 1 up.
void TestMemberList::freeTargets_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("target");
    QTest::newRow("free") << QStringList() << "ab";
    QTest::newRow("taken") << QStringList{"ab.jpg"} << "ab(1)";
    QTest::newRow("taken in another case") << QStringList{"AB.JPG"} << "ab(1)";
    QTest::newRow("taken twice") << QStringList{"ab.jpg", "ab(1).jpg"} << "ab(2)";
    // The number is the first free one, not the highest plus one: with "ab(2)" present, 1 is still
    // open.
    QTest::newRow("a gap") << QStringList{"ab.jpg", "ab(2).jpg"} << "ab(1)";
    QTest::newRow("only a numbered one") << QStringList{"ab(1).jpg"} << "ab";
    // The picture is placed as "ab.jpg", so an "ab.png" doesn't block the name.
    QTest::newRow("another ending") << QStringList{"ab.png"} << "ab";
}

void TestMemberList::freeTargets()
{
    QFETCH(QStringList, present);
    QFETCH(QString, target);
    // Starts each row with an empty folder, since any leftover "ab" file would shift the expected
    // number. The folder must be made again at once, as placedName() writes and places through it.
    QDir(g_strPhotoDir).removeRecursively();
    QVERIFY(QDir().mkpath(g_strPhotoDir));
    for (const QString& name : present)
        writePng(g_strPhotoDir + name, Qt::blue);
    // The files were written directly, so the folder has to list them before it can know which
    // names are taken.
    PhotoFolder::instance().rescan();
    QString base = QStringLiteral("ab");
    QCOMPARE(placedName(base), target + ".jpg");
    QCOMPARE(base, target);
    for (const QString& name : present)
        QFile::remove(g_strPhotoDir + name);
    QFile::remove(g_strPhotoDir + target + ".jpg");
}

// Builds a main() that sets up the Qt application and runs the class. The moc include after it is
// needed because a Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestMemberList)
#include "tst_memberlist.moc"
