// A save that fails part-way, as on a full disk, changes neither the working
// database nor the package, and the operator is told so only when it is true.
// The disk is made full by SQLite itself: the connection's page limit
// (PRAGMA max_page_count) is set just above the file's size, so SQLite raises
// SQLITE_FULL where a real disk would, rolling back the statement or the
// whole transaction as it does then.
#include "support/DatabaseHooks.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>


namespace {

using KelTest::fileBytes;
using KelTest::rowsOfFile;

int pageCountOf(const QString& path)
{
    const QList<QVariantList> r = rowsOfFile(path, QStringLiteral("PRAGMA page_count"));
    return r.isEmpty() ? -1 : r.first().first().toInt();
}

using KelTest::PageLimit;
using KelTest::StatementLog;

} // namespace

class TestFailingSave : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    QByteArray m_baseline;   // project.db of the small meeting
    QByteArray m_package;    // its package
    int m_neededPages = 0;   // what the grown meeting takes
    int m_failed = 0;
    int m_endedBySqlite = 0;
    static bool s_endedBySqlite;
    static QtMessageHandler s_logHandler;

    // The database code says in its log when SQLite ended the transaction.
    static void noteRollback(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QStringLiteral("rolled the transaction back by itself")))
            s_endedBySqlite = true;
        s_logHandler(type, context, message);
    }

    QString dbPath() const { return g_strProjectDir + QStringLiteral("project.db"); }
    QString packagePath() const { return m_dir.filePath(QStringLiteral("meeting.kel")); }

    // Puts the small meeting's files back, as they were before any save.
    void restoreBaseline()
    {
        QFile::remove(dbPath() + QStringLiteral("-journal"));
        QVERIFY(KelTest::writeFileBytes(dbPath(), m_baseline));
        QVERIFY(KelTest::writeFileBytes(packagePath(), m_package));
    }

    // Grows the meeting in every store a save writes, so that the save runs
    // out of room in any of them depending on the limit.
    void growMeeting(CMem_OneProject* project)
    {
        for (int i = 0; i < 600; ++i)
            MeetingTest::addMember(100 + i, QStringLiteral("Member %1 ").arg(i).repeated(6), 0);
        for (int r = 0; r < 4; ++r) {
            g_pSignResults->addRecord(QStringLiteral("Sign-in %1").arg(r), QStringLiteral("2030-01-0%1 09:00:00").arg(r + 1),
                                      600);
            for (int i = 0; i < 300; ++i)
                g_pSignResults->addName(QStringLiteral("Arrived %1 ").arg(i).repeated(4), i % 3 != 0);
            g_pSignResults->setSignedCount(200);
            g_pSignResults->clearCurrent();
            g_pVoteResults->addRecord(QStringLiteral("Vote %1").arg(r), QStringLiteral("2030-01-0%1 10:00:00").arg(r + 1),
                                      0, false, 600);
            for (int i = 0; i < 300; ++i)
                g_pVoteResults->addName(QStringLiteral("Voter %1 ").arg(i).repeated(4), i % 4);
            g_pVoteResults->clearCurrent();
        }
        for (int p = 0; p < 3; ++p) {
            CArrangeScene* page = project->newPage(QStringLiteral("Grown page %1").arg(p), PAGE_BLANK);
            QVERIFY(page);
            for (int i = 0; i < 150; ++i) {
                auto* text = new CArrangeStaticText;
                text->m_strText = QStringLiteral("Text %1 on page %2 ").arg(i).arg(p).repeated(5);
                text->setPos(i * 3, p * 7);
                page->addItem(text);
                auto* chart = new CArrangeColumn;
                chart->setPos(i, i);
                page->addItem(chart);
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        MeetingTest::resetMeetingState();
        MeetingTest::clearMembers();
        g_pSignResults->clear();
        g_pVoteResults->clear();
        m_window = new MainWindow;
        g_pMainWindow = m_window;
        m_window->loadMeetingProject();
        m_window->m_bTemplateAsked = true;
        CMem_OneProject* project = m_window->meetingProject();
        QVERIFY(project);

        // The small meeting, saved and packed: what every failed save must leave.
        CArrangeScene* hall = project->newPage(QStringLiteral("Hall"), PAGE_BLANK);
        QVERIFY(hall);
        for (int i = 1; i <= 10; ++i) {
            auto* seat = new CArrangeSeat;
            seat->m_nSeatId = i;
            seat->setPos(i * 40, 0);
            hall->addItem(seat);
            MeetingTest::addMember(i, QStringLiteral("Delegate %1").arg(i), i);
        }
        hall->addItem(new CArrangeRect);
        g_pSignResults->addRecord(QStringLiteral("Hall"), QStringLiteral("2030-01-01 08:00:00"), 10);
        g_pSignResults->addName(QStringLiteral("Delegate 1"), true);
        g_pSignResults->setSignedCount(1);
        g_pSignResults->clearCurrent();
        QVERIFY(project->save());
        m_window->m_strProjectFile = packagePath();
        QVERIFY(g_pZipFileMgr->save(g_strProjectDir, packagePath()));
        m_baseline = fileBytes(dbPath());
        m_package = fileBytes(packagePath());
        QVERIFY(!m_baseline.isEmpty());
        QVERIFY(!m_package.isEmpty());

        growMeeting(project);
        // What the grown meeting takes, from a save without a limit.
        QVERIFY(project->save());
        m_neededPages = pageCountOf(dbPath());
        restoreBaseline();
        QVERIFY(m_neededPages > pageCountOf(dbPath()) + 50);
    }

    void cleanupTestCase()
    {
        // The sweep reached every way a full disk ends a save.
        QVERIFY(m_failed >= 8);
        QVERIFY2(m_endedBySqlite > 0, "no level made SQLite roll the whole transaction back by itself");
        g_pMainWindow = nullptr;
        delete m_window;
    }

    // From no room to grow at all up to a few pages short of what the save
    // needs: each level runs out in another store (members, results, pages,
    // chart rows) and at another point of SQLite's own handling.
    void fullDiskLeavesFileAndPackageAsTheyWere_data()
    {
        QTest::addColumn<double>("share");
        for (double share : {0.0, 0.02, 0.1, 0.2, 0.3, 0.45, 0.6, 0.75, 0.9, 0.98})
            QTest::addRow("%.0f%% of the growth", share * 100) << share;
    }

    void fullDiskLeavesFileAndPackageAsTheyWere()
    {
        QFETCH(double, share);
        restoreBaseline();
        const int basePages = pageCountOf(dbPath());
        const int limit = basePages + int(share * (m_neededPages - basePages - 2));
        QVERIFY(limit < m_neededPages);

        KelTest::ReportCatcher catcher;
        s_endedBySqlite = false;
        s_logHandler = qInstallMessageHandler(noteRollback);
        {
            PageLimit pageLimit(limit);
            m_window->sl_clickToolEditSave();
        }
        qInstallMessageHandler(s_logHandler);
        if (s_endedBySqlite)
            ++m_endedBySqlite;
        ++m_failed;
        // No page stored twice, and the file byte for byte what it was, as
        // is the package.
        QVERIFY(rowsOfFile(dbPath(), QStringLiteral("SELECT SCENE_ID FROM CArrangeScene GROUP BY SCENE_ID "
                                                "HAVING count(*) > 1"))
                    .isEmpty());
        QVERIFY(fileBytes(dbPath()) == m_baseline);
        QVERIFY(fileBytes(packagePath()) == m_package);
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("keeps its previous content")),
                 qPrintable(catcher.reports.first()));
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("full")), qPrintable(catcher.reports.first()));
        // The save ended at its first failed step: the report names that one.
        QCOMPARE(catcher.reports.first().section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n')).size(), 1);
        QVERIFY(!QFile::exists(dbPath() + QStringLiteral("-journal")));
    }

    // With the room it needs the same save goes through and repacks.
    void enoughRoomStoresTheMeeting()
    {
        restoreBaseline();
        KelTest::ReportCatcher catcher;
        {
            PageLimit pageLimit(m_neededPages);
            m_window->sl_clickToolEditSave();
        }
        QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CMember")).value(0).value(0).toInt(), 610);
        QVERIFY(fileBytes(packagePath()) != m_package);
    }

    // A save stops at its first failed statement: when the file refuses
    // the rows of one store, SQLite is asked for nothing more but the
    // rollback (no later row of that store, no later store), and the
    // operator reads that one step.
    void saveStopsAtItsFirstFailedStatement_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("step");
        QTest::newRow("members") << "CMember" << "Writing the members";
        QTest::newRow("unit permissions") << "CUnitEnableOpt" << "Writing the unit permissions";
        QTest::newRow("unit texts") << "CUnitDataOpt" << "Writing the unit texts";
        QTest::newRow("sign-in results") << "CSignResult" << "Writing the sign-in results";
        QTest::newRow("sign-in names") << "CSignDetail" << "Writing the sign-in results";
        QTest::newRow("vote results") << "CVoteResult" << "Writing the vote results";
        QTest::newRow("vote names") << "CVoteDetail" << "Writing the vote results";
        QTest::newRow("a page") << "CArrangeScene" << "Writing the page";
        QTest::newRow("an item") << "CArrangeStaticText" << "Writing item";
    }

    void saveStopsAtItsFirstFailedStatement()
    {
        QFETCH(QString, table);
        QFETCH(QString, step);
        restoreBaseline();
        QVERIFY(KelTest::execOnFile(dbPath(), {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN "
                                                              "SELECT RAISE(ABORT, 'refused'); END")
                                                   .arg(table)}));
        // Rows for every store (the grown meeting has the rest), taken out
        // again so the other tests' sizes hold.
        g_pUnitEnableOpt->setMicEnabled(7, false);
        g_pUnitEnableOpt->setMicEnabled(8, false);
        g_pUnitDataOpt->setName(7, QStringLiteral("Seven"));
        g_pUnitDataOpt->setName(8, QStringLiteral("Eight"));
        const auto restore = qScopeGuard([] {
            g_pUnitEnableOpt->setMicEnabled(7, true);
            g_pUnitEnableOpt->setMicEnabled(8, true);
            g_pUnitDataOpt->setName(7, QString());
            g_pUnitDataOpt->setName(8, QString());
        });
        KelTest::ReportCatcher catcher;
        {
            StatementLog log;
            QVERIFY(!m_window->meetingProject()->save());
        }
        const QStringList& run = StatementLog::s_statements;
        auto firstInsertInto = [&run](const QString& name) {
            const QRegularExpression insert(QStringLiteral("^INSERT (OR REPLACE )?INTO %1 ").arg(name));
            for (int i = 0; i < run.size(); ++i) {
                if (insert.match(run.at(i)).hasMatch())
                    return i;
            }
            return -1;
        };
        const int failed = firstInsertInto(table);
        QVERIFY2(failed >= 0, qPrintable(run.mid(qMax(0, int(run.size()) - 5)).join('\n')));
        QStringList after = run.mid(failed + 1);
        after.removeIf([](const QString& s) { return s.startsWith(QLatin1String("--")); });
        QCOMPARE(after, QStringList{"ROLLBACK"});
        // Every store before the refused one was written.
        const QStringList stores{"CMember", "CUnitEnableOpt", "CUnitDataOpt", "CSignResult", "CVoteResult",
                                 "CArrangeScene"};
        for (const QString& store : stores) {
            if (table.startsWith(store.left(5)) || store == table)
                break;
            const int written = firstInsertInto(store);
            QVERIFY2(written >= 0 && written < failed, qPrintable(store));
        }
        QCOMPARE(catcher.reports.size(), 1);
        const QStringList reasons = catcher.reports.first().section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n'));
        QCOMPARE(reasons.size(), 1);
        QVERIFY2(reasons.first().startsWith(step) && reasons.first().contains(QStringLiteral("refused")),
                 qPrintable(reasons.first()));
        QVERIFY(fileBytes(dbPath()) != m_baseline); // the trigger is in it
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CMember")).value(0).value(0).toInt(), 10);
        restoreBaseline();
    }

    // SQLite rolls a transaction back by itself when a plain insert finds the
    // disk full; a statement run after that, as a saver that carries on would
    // run it, must not be stored on its own.
    void statementAfterSqliteRollbackIsNotStored()
    {
        const QString path = m_dir.filePath(QStringLiteral("guard.db"));
        {
            CDatabaseProject db(path);
            QVERIFY(db.exec(QStringLiteral("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (?, ?)"),
                            {3, QStringLiteral("page")}));
            QVERIFY(db.commit());
        }
        const QByteArray before = fileBytes(path);
        KelTest::ReportCatcher catcher;
        {
            PageLimit pageLimit(pageCountOf(path) + 1);
            CDatabaseProject db(path);
            QVERIFY(db.clearTables());
            bool full = false;
            for (int i = 0; i < 200 && !full; ++i) {
                full = !db.exec(QStringLiteral("INSERT INTO CMember (MB_ID, MB_Name) VALUES (?, ?)"),
                                {i, QString(400, QLatin1Char('x'))});
            }
            QVERIFY(full);
            QVERIFY(db.rolledBackBySqlite());
            // Nothing more runs through the object once it failed...
            QVERIFY(!db.exec(QStringLiteral("INSERT INTO CArrangeScene (SCENE_ID) VALUES (4)")));
            // ...and a saver's own statement on the shared query is not stored.
            db.query()->exec(QStringLiteral("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (3, 'again')"));
            QVERIFY(!db.commit());
        }
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY(catcher.reports.first().contains(QStringLiteral("keeps its previous content")));
        QCOMPARE(rowsOfFile(path, QStringLiteral("SELECT SCENE_ID, SCENE_Name FROM CArrangeScene")),
                 (QList<QVariantList>{{3, QStringLiteral("page")}}));
        QVERIFY(fileBytes(path) == before);
    }
};

bool TestFailingSave::s_endedBySqlite = false;
QtMessageHandler TestFailingSave::s_logHandler = nullptr;

QTEST_MAIN(TestFailingSave)
#include "tst_failingsave.moc"
