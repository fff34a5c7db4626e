// A save whose emptying of the old rows fails: the meeting's save empties
// every table before it writes, the save on leaving scene layout deletes the
// page's old rows first. When a DELETE is refused, at the start or later on,
// and whether SQLite keeps the transaction or rolls it back by itself, the
// save asks SQLite for nothing more but the rollback, the file stays byte for
// byte as it was, and the operator is told that it was kept.
#include "support/DatabaseHooks.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using KelTest::fileBytes;
using KelTest::StatementLog;

class TestFailingSaveDelete : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;

    static QString meetingDb() { return g_strProjectDir + QStringLiteral("project.db"); }
    static QString layoutDb() { return g_strInstallDir + QStringLiteral("Install.db"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        MeetingTest::resetMeetingState();
        m_window = new MainWindow;
        g_pMainWindow = m_window;
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
        m_window->m_bTemplateAsked = true;

        // The meeting: a page of seats, members and a result.
        CArrangeScene* hall = m_window->meetingProject()->newPage(QStringLiteral("Hall"), PAGE_BLANK);
        QVERIFY(hall);
        for (int i = 1; i <= 5; ++i) {
            auto* seat = new CArrangeSeat;
            seat->m_nSeatId = i;
            seat->setPos(i * 40, 0);
            hall->addItem(seat);
            MeetingTest::addMember(i, QStringLiteral("Delegate %1").arg(i), i);
        }
        g_pSignResults->addRecord(QStringLiteral("Hall"), QStringLiteral("2030-01-01 08:00:00"), 5);
        g_pSignResults->addName(QStringLiteral("Delegate 1"), true);
        g_pSignResults->setSignedCount(1);
        g_pSignResults->clearCurrent();
        QVERIFY(m_window->meetingProject()->save());

        // The scene layout's page: seats and a chart, whose bars live in a
        // table of their own.
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_PROJECT));
        CArrangeScene* layout = qobject_cast<CArrangeScene*>(currentScene());
        QVERIFY(layout);
        for (int i = 1; i <= 3; ++i)
            layout->setSeatId(i, layout->addSeat(QPointF(i * 60, 0)));
        layout->addItem(new CArrangeColumn);
        g_pUserMgr->switchMode(USER_EDIT);
        g_pUserMgr->switchMode(USER_PROJECT);
        QVERIFY(KelTest::rowsOfFile(layoutDb(), QStringLiteral("SELECT count(*) FROM ColumnScene")).value(0).value(0).toInt()
                > 0);
        QCOMPARE(KelTest::rowsOfFile(layoutDb(), QStringLiteral("SELECT count(*) FROM CArrangeSeat")),
                 (QList<QVariantList>{{3}}));
    }

    void cleanupTestCase()
    {
        g_pMainWindow = nullptr;
        delete m_window;
    }

    void cleanup()
    {
        for (const QString& file : {meetingDb(), layoutDb()})
            QVERIFY(KelTest::execOnFile(file, {QStringLiteral("DROP TRIGGER IF EXISTS refuse")}));
    }

    void refusedDeleteLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("save");    // "meeting" or "layout"
        QTest::addColumn<QString>("trigger"); // BEFORE <what> ON <table>
        QTest::addColumn<QString>("raise");   // ABORT: the statement fails; ROLLBACK: SQLite ends the transaction
        QTest::addColumn<QString>("failing"); // the statement refused, as SQLite starts it
        for (const char* raise : {"ABORT", "ROLLBACK"}) {
            const QByteArray r(raise);
            QTest::newRow(("meeting, its first DELETE, " + r).constData())
                << "meeting" << "DELETE ON CArrangeSeat" << raise << "^DELETE FROM CArrangeSeat$";
            QTest::newRow(("meeting, a later DELETE, " + r).constData())
                << "meeting" << "DELETE ON CMember" << raise << "^DELETE FROM CMember$";
            QTest::newRow(("layout page, its first DELETE, " + r).constData())
                << "layout" << "DELETE ON ColumnScene" << raise << "^DELETE FROM ColumnScene WHERE";
            QTest::newRow(("layout page, a later DELETE, " + r).constData())
                << "layout" << "DELETE ON CArrangeSeat" << raise << "^DELETE FROM CArrangeSeat WHERE";
        }
        QTest::newRow("meeting, a later INSERT, ROLLBACK")
            << "meeting" << "INSERT ON CSignResult" << "ROLLBACK" << "^INSERT (OR REPLACE )?INTO CSignResult ";
        QTest::newRow("layout page, an INSERT after its DELETEs, ROLLBACK")
            << "layout" << "INSERT ON CArrangeSeat" << "ROLLBACK" << "^INSERT (OR REPLACE )?INTO CArrangeSeat ";
    }

    void refusedDeleteLeavesTheFileAsItWas()
    {
        QFETCH(QString, save);
        QFETCH(QString, trigger);
        QFETCH(QString, raise);
        QFETCH(QString, failing);
        const bool meeting = save == QLatin1String("meeting");
        const QString file = meeting ? meetingDb() : layoutDb();
        QVERIFY(KelTest::execOnFile(file, {QStringLiteral("CREATE TRIGGER refuse BEFORE %1 BEGIN "
                                                          "SELECT RAISE(%2, 'refused'); END")
                                                   .arg(trigger, raise)}));
        const QByteArray before = fileBytes(file);
        // Something to store, so that the save would change the file.
        CArrangeScene* page = meeting ? m_window->meetingProject()->m_pageList.last()->arrangeScene()
                                      : qobject_cast<CArrangeScene*>(currentScene());
        QVERIFY(page);
        auto* extra = new CArrangeRect;
        page->addItem(extra);

        KelTest::ReportCatcher catcher;
        {
            StatementLog log;
            if (meeting) {
                QVERIFY(!m_window->meetingProject()->save());
            } else {
                g_pUserMgr->switchMode(USER_EDIT);
                g_pUserMgr->switchMode(USER_PROJECT);
            }
        }
        QStringList run = StatementLog::s_statements;
        run.removeIf([](const QString& s) { return s.startsWith(QLatin1String("--")); });
        const QRegularExpression refused(failing);
        int at = -1;
        for (int i = 0; i < run.size() && at < 0; ++i) {
            if (refused.match(run.at(i)).hasMatch())
                at = i;
        }
        QVERIFY2(at >= 0, qPrintable(run.join('\n')));
        // Nothing more after it but the rollback, where SQLite did not do
        // that itself.
        const QStringList after = run.mid(at + 1);
        QVERIFY2(after.isEmpty() || after == QStringList{"ROLLBACK"}, qPrintable(after.join('\n')));
        QVERIFY(fileBytes(file) == before);
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("keeps its previous content"))
                     && catcher.reports.first().contains(QStringLiteral("refused")),
                 qPrintable(catcher.reports.first()));
        page->removeItem(extra);
        delete extra;
    }
};

QTEST_MAIN(TestFailingSaveDelete)
#include "tst_failingsavedelete.moc"
