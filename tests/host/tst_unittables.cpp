// The per-unit tables: microphone, tea, type, permissions and name cards.

#include "support/KelTestSupport.h"
#include "support/TestHelpers.h"

#include "app/CProjectionExpandScreen.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "host/CMicOpt.h"
#include "host/CTeaOpt.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "host/CUnitTypeOpt.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The tests work on the global tables and on one window with its scene. Seats added to that scene
// stay there for later tests, so the tests use different unit ids, and no test may add seat 1500.
class TestUnitTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void outOfRangeIdsGiveFixedValues();
    void exclusiveOpenClosesTheOthers();
    void microphoneOverlayFollowsReports();
    void reportForASeatTheSceneLacksRepaintsNothing();
    void mirrorSceneIsUpdatedToo();
    void teaOverlayFollowsRequests();
    void unitTypeIsStored();
    void permissionsSaveOnlyWhatDiffers();
    void permissionsLoadSkipsBadIds();
    void nameCardsRoundTrip();
    void nullQueryDoesNothing();

private:
    CArrangeSeat* seatWithId(CArrangeScene* scene, int id);
    QSqlDatabase openProjectDb(const QString& name);

    QTemporaryDir m_dir;
    MainWindow* m_pWindow = nullptr;
    CArrangeScene* m_pScene = nullptr;
};

// The order matters: the globals exist before the host settings are loaded, the ini file is
// written before it is read, and the project is loaded before the current scene is fetched. The
// cast gives null for a missing scene or one of another type, which fails the set-up and keeps the
// tests from running.
void TestUnitTables::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initGlobals(m_dir);
    KelTest::writeLoopbackHostIni(m_dir.path(), "127.0.0.4");
    g_pHost->loadSettings();
    m_pWindow = new MainWindow;
    g_pMainWindow = m_pWindow;
    m_pWindow->loadInstallProject();
    m_pScene = qobject_cast<CArrangeScene*>(currentScene());
    QVERIFY(m_pScene);
}

void TestUnitTables::cleanupTestCase()
{
    // The global pointer is cleared first, so nothing that runs during the window's destruction
    // can reach the window through it.
    g_pMainWindow = nullptr;
    delete m_pWindow;
}

// Resets the tables between tests. The tea table is not among them, so a test that leaves a tea
// request has to take it back itself.
void TestUnitTables::init()
{
    g_pMicOpt->sl_closeAll();
    g_pUnitTypeOpt->clearAll();
    g_pUnitEnableOpt->enableAll();
    g_pUnitDataOpt->clear();
}

// Returns the scene's seat for the id, or adds one at x = 60 * id (seat 21 at 1260) and registers
// the id through the scene, so that seatById() finds it the next time.
CArrangeSeat* TestUnitTables::seatWithId(CArrangeScene* scene, int id)
{
    if (CArrangeSeat* seat = scene->seatById(id))
        return seat;
    CArrangeSeat* seat = scene->addSeat(QPointF(60 * id, 0));
    scene->setSeatId(id, seat);
    return seat;
}

// The name serves both as connection name and as file name: "enable" opens enable.db in the
// temporary folder. On failure the returned database is not open and has no tables.
QSqlDatabase TestUnitTables::openProjectDb(const QString& name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(m_dir.path() + "/" + name + ".db");
    if (!db.open())
        return db;
    // The tables as the project database makes them.
    KelTest::createProjectTables(db, {QStringLiteral("CUnitEnableOpt"), QStringLiteral("CUnitDataOpt")});
    return db;
}

// Unit ids run from 1 to 3999. Outside that range a write is dropped and a read gives a fixed
// answer: 1 for the microphone, 0 for tea and type, false for permissions and an empty name. Id
// 3999 is checked as the last one that works.
void TestUnitTables::outOfRangeIdsGiveFixedValues()
{
    g_pMicOpt->sl_addOneMic(0, MIC_OPEN);
    g_pMicOpt->sl_addOneMic(4000, MIC_OPEN);
    QCOMPARE(g_pMicOpt->micState(0), 1);
    QCOMPARE(g_pMicOpt->micState(4000), 1);
    QCOMPARE(g_pMicOpt->micState(-3), 1);
    g_pTeaOpt->sl_addOneTea(4000, TEA_REQUESTED);
    QCOMPARE(g_pTeaOpt->teaState(4000), 0);
    g_pUnitTypeOpt->sl_addOneUnitType(4000, 7);
    QCOMPARE(g_pUnitTypeOpt->unitType(4000), uchar(0));
    QVERIFY(!g_pUnitEnableOpt->isMicEnabled(4000));
    QVERIFY(!g_pUnitEnableOpt->isUnitEnabled(0));
    QVERIFY(g_pUnitEnableOpt->isMicEnabled(3999));
    g_pUnitDataOpt->setName(4000, "x");
    QVERIFY(g_pUnitDataOpt->name(4000).isEmpty());
}

void TestUnitTables::exclusiveOpenClosesTheOthers()
{
    g_pMicOpt->sl_addOneMic(5, MIC_OPEN);
    g_pMicOpt->sl_addOneMic(6, MIC_OPEN);
    g_pMicOpt->sl_addOneMic(7, MIC_WAITING);
    // Unit 9 is opened like 5 and 6 but has type 0x03, set before the exclusive open. It stays
    // open (0) while they are closed (1). Unit 7 was waiting and keeps its 2.
    g_pUnitTypeOpt->sl_addOneUnitType(9, 0x03);
    g_pMicOpt->sl_addOneMic(9, MIC_OPEN);
    g_pMicOpt->sl_addOneMic(8, MIC_OPEN_EXCLUSIVE);
    QCOMPARE(g_pMicOpt->micState(5), 1);
    QCOMPARE(g_pMicOpt->micState(6), 1);
    QCOMPARE(g_pMicOpt->micState(7), 2);
    QCOMPARE(g_pMicOpt->micState(9), 0);
    QCOMPARE(g_pMicOpt->micState(8), 0);
}

// The reports go through the host's signals, so the connections to the table are tested along with
// it.
void TestUnitTables::microphoneOverlayFollowsReports()
{
    CArrangeSeat* seat = seatWithId(m_pScene, 21);
    QVERIFY(!seat->m_bMicOverlay);
    emit g_pHost->si_AddOneMic(21, MIC_OPEN);
    QVERIFY(seat->m_bMicOverlay);
    emit g_pHost->si_AddOneMic(21, MIC_WAITING); // other states leave the mark
    QVERIFY(seat->m_bMicOverlay);
    emit g_pHost->si_AddOneMic(21, MIC_CLOSED);
    QVERIFY(!seat->m_bMicOverlay);
    emit g_pHost->si_AddOneMic(21, MIC_OPEN);
    emit g_pHost->si_AddOneMic(21, MIC_OPEN_EXCLUSIVE);
    // An exclusive open removes the seat's mark, although the state it stores is the same 0 as for
    // a plain open.
    QVERIFY(!seat->m_bMicOverlay);
    QCOMPARE(g_pMicOpt->micState(21), 0);
    // Closing all changes the states, not the marks.
    emit g_pHost->si_AddOneMic(21, MIC_OPEN);
    emit g_pHost->si_HostConf();
    QCOMPARE(g_pMicOpt->micState(21), 1);
    QVERIFY(seat->m_bMicOverlay);
}

void TestUnitTables::reportForASeatTheSceneLacksRepaintsNothing()
{
    CArrangeSeat* other = seatWithId(m_pScene, 22);
    QVERIFY(!m_pScene->seatById(1500));
    g_pMicOpt->sl_addOneMic(1500, MIC_OPEN);
    // The state is stored even though no seat can show it.
    QCOMPARE(g_pMicOpt->micState(1500), 0);
    QVERIFY(!other->m_bMicOverlay);
    // Shows that seat 22 does react to its own report, so the unmarked check above means
    // something.
    g_pMicOpt->sl_addOneMic(22, MIC_OPEN);
    QVERIFY(other->m_bMicOverlay);
}

void TestUnitTables::mirrorSceneIsUpdatedToo()
{
    CArrangeView mirrorView;
    auto* mirror = qobject_cast<CArrangeScene*>(mirrorView.scene());
    QVERIFY(mirror);
    CArrangeSeat* here = seatWithId(m_pScene, 23);
    CArrangeSeat* there = seatWithId(mirror, 23);
    // From here on a report updates the current scene first and then the mirror, as long as the
    // current scene has the seat.
    g_pProjectionScreen->setShownScene(mirror);
    g_pTeaOpt->sl_addOneTea(23, TEA_REQUESTED);
    QVERIFY(here->m_bTeaOverlay);
    QVERIFY(there->m_bTeaOverlay);
    // A current scene without the seat stops the walk before the mirror.
    CArrangeSeat* onlyThere = seatWithId(mirror, 24);
    g_pMicOpt->sl_addOneMic(24, MIC_OPEN);
    QVERIFY(!onlyThere->m_bMicOverlay);
    QCOMPARE(g_pMicOpt->micState(24), 0);
    // The projection screen must let go of the mirror scene before mirrorView is destroyed at the
    // end of this function.
    g_pProjectionScreen->setShownScene(nullptr);
    g_pTeaOpt->sl_addOneTea(23, TEA_NONE);
}

void TestUnitTables::teaOverlayFollowsRequests()
{
    CArrangeSeat* seat = seatWithId(m_pScene, 12);
    emit g_pHost->si_AddOneTea(12, TEA_REQUESTED);
    QCOMPARE(g_pTeaOpt->teaState(12), 1);
    QVERIFY(seat->m_bTeaOverlay);
    // A withdrawn request and no request both clear the mark, but the table keeps them apart as 2
    // and 0.
    emit g_pHost->si_AddOneTea(12, TEA_WITHDRAWN);
    QCOMPARE(g_pTeaOpt->teaState(12), 2);
    QVERIFY(!seat->m_bTeaOverlay);
    // Sets the mark again, so that TEA_NONE has something to clear.
    g_pTeaOpt->sl_addOneTea(12, TEA_REQUESTED);
    g_pTeaOpt->sl_addOneTea(12, TEA_NONE);
    QVERIFY(!seat->m_bTeaOverlay);
    QCOMPARE(g_pTeaOpt->teaState(12), 0);
}

// Bit 0 is read from the stored type byte: 0x41 has it set, 0x02 does not. Id 3999 is the highest
// the table accepts.
void TestUnitTables::unitTypeIsStored()
{
    emit g_pHost->si_AddOneType(3999, U_CHAR(0x41));
    QCOMPARE(g_pUnitTypeOpt->unitType(3999), uchar(0x41));
    QVERIFY(g_pUnitTypeOpt->typeBit0(3999));
    emit g_pHost->si_AddOneType(3998, U_CHAR(0x02));
    QVERIFY(!g_pUnitTypeOpt->typeBit0(3998));
    g_pUnitTypeOpt->clearAll();
    QCOMPARE(g_pUnitTypeOpt->unitType(3999), uchar(0));
}

void TestUnitTables::permissionsSaveOnlyWhatDiffers()
{
    {
        QSqlDatabase db = openProjectDb("enable");
        QVERIFY(db.isOpen());
        QSqlQuery q(db);
        g_pUnitEnableOpt->save(&q);
        QVERIFY(q.exec("SELECT COUNT(*) FROM CUnitEnableOpt") && q.next());
        // With every permission granted there is nothing to store, so the table stays empty.
        QCOMPARE(q.value(0).toInt(), 0);

        g_pUnitEnableOpt->setMicEnabled(3, false);
        g_pUnitEnableOpt->save(&q);
        QVERIFY(q.exec("SELECT CUE_ID, CUE_All, CUE_Sign, CUE_Vote, CUE_Tea, CUE_Mic FROM CUnitEnableOpt"));
        QVERIFY(q.next());
        QList<int> row;
        for (int i = 0; i < 6; ++i)
            row << q.value(i).toInt();
        // One withdrawn permission writes the unit's whole row, in column order: id 3, four
        // granted, microphone 0.
        QCOMPARE(row, (QList<int>{3, 1, 1, 1, 1, 0}));
        QVERIFY(!q.next());

        g_pUnitEnableOpt->setUnitEnabled(4, false);
        g_pUnitEnableOpt->setSignEnabled(4, false);
        // Empties the table, so that what is loaded below comes from the next save alone.
        q.exec("DELETE FROM CUnitEnableOpt");
        g_pUnitEnableOpt->save(&q);
        // Grants everything in memory again; without this the checks below would pass even if
        // load() did nothing.
        g_pUnitEnableOpt->enableAll();
        g_pUnitEnableOpt->load(&q);
        QVERIFY(!g_pUnitEnableOpt->isMicEnabled(3));
        QVERIFY(g_pUnitEnableOpt->isSignEnabled(3));
        QVERIFY(!g_pUnitEnableOpt->isUnitEnabled(4));
        QVERIFY(!g_pUnitEnableOpt->isSignEnabled(4));
        // Switching unit 4 off as a whole leaves its single permissions as they were: only sign,
        // withdrawn separately, reads false.
        QVERIFY(g_pUnitEnableOpt->isVoteEnabled(4));
        QVERIFY(g_pUnitEnableOpt->isTeaEnabled(4));
        db.close();
    }
    // removeDatabase() needs every database and query object on the connection to be gone, which
    // is why they live in the inner block.
    QSqlDatabase::removeDatabase("enable");
}

void TestUnitTables::permissionsLoadSkipsBadIds()
{
    {
        QSqlDatabase db = openProjectDb("badids");
        QSqlQuery q(db);
        QVERIFY(q.exec("INSERT INTO CUnitEnableOpt VALUES (0, 0, 0, 0, 0, 0)"));
        QVERIFY(q.exec("INSERT INTO CUnitEnableOpt VALUES (4000, 0, 0, 0, 0, 0)"));
        // The values follow the column order id, all, sign, vote, tea, microphone, so only the
        // vote of unit 3999 is withdrawn.
        QVERIFY(q.exec("INSERT INTO CUnitEnableOpt VALUES (3999, 1, 1, 0, 1, 1)"));
        g_pUnitEnableOpt->load(&q);
        QVERIFY(!g_pUnitEnableOpt->isVoteEnabled(3999));
        QVERIFY(g_pUnitEnableOpt->isMicEnabled(3999));
        // Entry 0 belongs to no unit and never changes, so saving writes no row for it.
        QVERIFY(q.exec("DELETE FROM CUnitEnableOpt"));
        g_pUnitEnableOpt->save(&q);
        QVERIFY(q.exec("SELECT CUE_ID FROM CUnitEnableOpt ORDER BY CUE_ID"));
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        // Had load() taken over the row for 4000, or stored it under another id, a second id could
        // appear here.
        QCOMPARE(ids, QList<int>{3999});
        db.close();
    }
    QSqlDatabase::removeDatabase("badids");
}

void TestUnitTables::nameCardsRoundTrip()
{
    {
        QSqlDatabase db = openProjectDb("data");
        QSqlQuery q(db);
        // The quote here and the SQL text below must come back unchanged, which fails if values
        // are pasted into the statement instead of being bound.
        g_pUnitDataOpt->setName(5, QStringLiteral("O'Brien"));
        g_pUnitDataOpt->setCareer(5, QString::fromUtf8("\u4E3B\u5E2D"));
        g_pUnitDataOpt->setOther(6, QStringLiteral("Row 2; DROP TABLE CUnitDataOpt;--"));
        g_pUnitDataOpt->setName(7, QString());
        g_pUnitDataOpt->save(&q);
        QVERIFY(q.exec("SELECT COUNT(*) FROM CUnitDataOpt") && q.next());
        // Units 5 and 6 each have a filled field and get a row; unit 7 has only an empty name and
        // gets none.
        QCOMPARE(q.value(0).toInt(), 2);
        g_pUnitDataOpt->clear();
        QVERIFY(g_pUnitDataOpt->name(5).isEmpty());
        g_pUnitDataOpt->load(&q);
        QCOMPARE(g_pUnitDataOpt->name(5), QStringLiteral("O'Brien"));
        QCOMPARE(g_pUnitDataOpt->career(5), QString::fromUtf8("\u4E3B\u5E2D"));
        // QString treats null and empty as equal, so this holds whichever of the two the load
        // leaves.
        QCOMPARE(g_pUnitDataOpt->other(5), QString());
        QCOMPARE(g_pUnitDataOpt->other(6), QStringLiteral("Row 2; DROP TABLE CUnitDataOpt;--"));
        db.close();
    }
    QSqlDatabase::removeDatabase("data");
}

// A null query makes save() and load() return without effect. In particular load() must not clear
// the cards first, or the name of unit 9 would be lost.
void TestUnitTables::nullQueryDoesNothing()
{
    g_pUnitDataOpt->setName(9, "kept");
    g_pUnitDataOpt->save(nullptr);
    g_pUnitDataOpt->load(nullptr);
    g_pUnitEnableOpt->save(nullptr);
    g_pUnitEnableOpt->load(nullptr);
    QCOMPARE(g_pUnitDataOpt->name(9), QString("kept"));
}

QTEST_MAIN(TestUnitTables)
#include "tst_unittables.moc"
