#include "support/KelTestSupport.h"

#include "app/CConsumerUser.h"
#include "app/CEditUser.h"
#include "app/CProjectUser.h"
#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"
#include "tools/CToolMgr.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the items of a page: writes one row into a table without a
// key, where a second save of the same item would show as a second row.
class RowItem : public CArrangeItem
{
public:
    void save(QSqlQuery* query) override
    {
        // With no key on the table, OR REPLACE finds no conflict and each call adds a row, so a
        // store that left the page's old rows in place would show up as duplicates.
        query->prepare("INSERT OR REPLACE INTO CArrangeText (TEXT_ID, TEXT_X, TEXT_Y, TEXT_Text, TEXT_SCENEID) "
                       "VALUES (?, ?, ?, ?, ?)");
        query->addBindValue(m_nItemId);
        query->addBindValue(x());
        query->addBindValue(y());
        query->addBindValue(QStringLiteral("row"));
        // The cast is unchecked: the item must already sit in a CArrangeScene when it is saved.
        query->addBindValue(static_cast<CArrangeScene*>(scene())->m_nSceneId);
        query->exec();
    }
};

// Logs the calls in place of the mode's own work, so no window is needed. The log is borrowed, and
// sharing one list between several modes makes the order across them visible.
template <class Mode>
class Recording : public Mode
{
public:
    explicit Recording(QStringList* log)
        : m_log(log)
    {
    }
    void activate() override { m_log->append(QStringLiteral("activate %1").arg(this->modeId())); }
    void deactivate() override { m_log->append(QStringLiteral("deactivate %1").arg(this->modeId())); }
    QStringList* m_log;
};

// Returns the first two columns of each result row, so a query has to select two. A failed open or
// query gives an empty list.
QList<QVariantList> rows(const QString& path, const QString& sql)
{
    QList<QVariantList> out;
    {
        // The handle and the query stay inside this block because removeDatabase expects no live
        // object on the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(sql);
            while (q.next())
                out.append({q.value(0), q.value(1)});
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("check");
    return out;
}

} // namespace

class TestUserMgr : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initGlobals(m_programDir);
    }

    void startsInSceneLayout()
    {
        CUserMgr mgr;
        // Holds for the shared manager below only because Qt Test runs the slots in declaration
        // order, before any test that switches modes.
        QCOMPARE(mgr.currentMode(), 1);
        QCOMPARE(g_pUserMgr->currentMode(), 1);
    }

    void switchOrderAndSameModeDoesNothing()
    {
        QStringList log;
        CUserMgr mgr;
        Recording<CConsumerUser> control(&log);
        Recording<CProjectUser> layout(&log);
        Recording<CEditUser> edit(&log);
        mgr.m_pConsumerUser = &control;
        mgr.m_pProjectUser = &layout;
        mgr.m_pEditUser = &edit;
        // The current mode has to be replaced too, as it is the one that gets the first
        // deactivate.
        mgr.m_pCurrentUser = &layout;
        mgr.switchMode(1);
        mgr.switchMode(7); // any other value is scene layout
        QVERIFY(log.isEmpty());
        mgr.switchMode(2);
        mgr.switchMode(0);
        mgr.switchMode(-3);
        // Three real switches give six entries, the old mode leaving before the new one enters; -3
        // ends in mode 1 just as 7 did.
        QCOMPARE(log, (QStringList{"deactivate 1", "activate 2", "deactivate 2", "activate 0", "deactivate 0",
                                   "activate 1"}));
        QCOMPARE(mgr.currentMode(), 1);
    }

    void modesSelectTheirTools()
    {
        MainWindow window;
        g_pMainWindow = &window;
        window.show();
        QSignalSpy tools(g_pToolMgr, &CToolMgr::si_setTool);
        g_pUserMgr->switchMode(2);
        g_pUserMgr->switchMode(0);
        g_pUserMgr->switchMode(1);
        QCOMPARE(tools.size(), 3);
        QCOMPARE(tools.at(0).at(0).toInt(), 6);
        QCOMPARE(tools.at(1).at(0).toInt(), 5);
        QCOMPARE(tools.at(2).at(0).toInt(), 0);
        // isVisible is true only inside a shown window, hence the show call above.
        QVERIFY(window.sceneTabWidget()->isVisible());
        QVERIFY(!window.meetingTabWidget()->isVisible());
        g_pMainWindow = nullptr;
    }

    void leavingLayoutStoresPageWithoutDuplicates()
    {
        const QString installDb = g_strInstallDir + "Install.db";
        QFile::remove(installDb);
        MainWindow window;
        g_pMainWindow = &window;
        window.show();
        CArrangeView* layout = window.sceneTabWidget()->addScene("hall");
        CArrangeView* page = window.meetingTabWidget()->addScene("page");
        const int layoutId = layout->arrangeScene()->m_nSceneId;
        auto* a = new RowItem;
        a->setPos(10, 20);
        layout->arrangeScene()->addItem(a);
        auto* onPage = new RowItem;
        // An item on the meeting page: its row would appear below if the switch stored the wrong
        // tabs.
        page->arrangeScene()->addItem(onPage);

        g_pUserMgr->switchMode(2); // layout -> edit: stores the layout page
        g_pUserMgr->switchMode(0); // edit -> control: stores nothing
        QCOMPARE(rows(installDb, "SELECT TEXT_ID, TEXT_SCENEID FROM CArrangeText"),
                 (QList<QVariantList>{{a->m_nItemId, layoutId}}));

        // A second round after an edit replaces the page's rows.
        g_pUserMgr->switchMode(1);
        a->setPos(30, 40);
        auto* b = new RowItem;
        layout->arrangeScene()->addItem(b);
        g_pUserMgr->switchMode(2);
        // The row of the first item moves from x 10 to 30 instead of appearing twice, and the new
        // item sits at the default 0.
        QCOMPARE(rows(installDb, "SELECT TEXT_ID, TEXT_X FROM CArrangeText ORDER BY TEXT_ID"),
                 (QList<QVariantList>{{a->m_nItemId, 30.0}, {b->m_nItemId, 0.0}}));
        // The scene's own row is not written here.
        QCOMPARE(rows(installDb, "SELECT COUNT(*), 0 FROM CArrangeScene").first().first().toInt(), 0);
        g_pUserMgr->switchMode(1);
        g_pMainWindow = nullptr;
    }

    void failedStoreKeepsOldRowsAndReports()
    {
        const QString installDb = g_strInstallDir + "Install.db";
        QFile::remove(installDb);
        {
            CDatabaseProject db(installDb);
            // Seeds an old row for scene 999, the id given to the page below, so the store
            // concerns this very row.
            QVERIFY(db.exec("INSERT INTO CArrangeText (TEXT_ID, TEXT_SCENEID) VALUES (1, ?)", {999}));
            QVERIFY(db.commit());
        }
        MainWindow window;
        g_pMainWindow = &window;
        window.show();
        CArrangeView* layout = window.sceneTabWidget()->addScene("hall");
        layout->arrangeScene()->m_nSceneId = 999;
        layout->arrangeScene()->addItem(new RowItem);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "trigger");
            db.setDatabaseName(installDb);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Each insert now aborts, so the row (1, 999) survives only if the failed store leaves
            // no partial change behind.
            QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON CArrangeText BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
            db.close();
        }
        QSqlDatabase::removeDatabase("trigger");
        QStringList reports;
        auto previous = setErrorReportHandler([&](const QString& t, const QString& m) { reports.append(t + m); });
        g_pUserMgr->switchMode(2);
        // The handler captures the local list by reference and must be replaced before the list
        // goes out of scope.
        setErrorReportHandler(previous);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().contains("disk full"));
        QCOMPARE(g_pUserMgr->currentMode(), 2); // the mode still changes
        QCOMPARE(rows(installDb, "SELECT TEXT_ID, TEXT_SCENEID FROM CArrangeText"),
                 (QList<QVariantList>{{1, 999}}));
        g_pUserMgr->switchMode(1);
        g_pMainWindow = nullptr;
    }

    void noLayoutPageStoresNothing()
    {
        const QString installDb = g_strInstallDir + "Install.db";
        // This also discards the refusing trigger, which the test before left in the file.
        QFile::remove(installDb);
        MainWindow window;
        g_pMainWindow = &window;
        window.show();
        g_pUserMgr->switchMode(2);
        QVERIFY(!QFile::exists(installDb));
        g_pUserMgr->switchMode(1);
        g_pMainWindow = nullptr;
    }

private:
    // Lives as long as the test object, so the folder outlasts all the tests and is deleted with
    // it.
    QTemporaryDir m_programDir;
};

QTEST_MAIN(TestUserMgr)
#include "tst_usermgr.moc"
