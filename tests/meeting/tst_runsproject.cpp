// Result records and run buttons saved with the meeting project and read
// back by its load.
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QTemporaryDir>
#include <QtTest>

// The global record lists and one page are filled, saved and cleared, then read into a second
// project object. The values compared at the end therefore come from the file and not from memory.
class TestRunsProject : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        MeetingTest::resetMeetingState();
    }

    void recordsAndButtonsSurviveSaveAndLoad()
    {
        MainWindow window;
        g_pMainWindow = &window;
        window.loadMeetingProject();
        CMem_OneProject* project = window.meetingProject();
        QVERIFY(project);
        // The double quotes here, and the percent signs and apostrophes in the texts below, have
        // to come back from the database unchanged.
        CArrangeScene* page = project->newPage(QStringLiteral("Vote \"page\""), PAGE_VOTE);
        QVERIFY(page);
        auto* sign = new CArrangeSign;
        sign->m_nType = 1;
        sign->m_nCustomNum = 9;
        sign->m_strJumpView = QStringLiteral("50% 'data'");
        auto* elect = new CArrangeElect;
        elect->setPos(150, 60);
        page->addItem(sign);
        page->addItem(elect);
        // The load creates new objects, so the ids are noted now to find the same two buttons
        // again.
        const int signId = sign->m_nItemId;
        const int electId = elect->m_nItemId;

        const QString t = QStringLiteral("2026-10-10 10:10:10");
        g_pSignResults->addRecord(page->m_strName, t, 3);
        // With true the name goes to arrivedNames, with false to absentNames, as the checks after
        // the load show.
        g_pSignResults->addName(QString::fromUtf8("张三"), true);
        g_pSignResults->addName(QStringLiteral("O'Neil"), false);
        g_pSignResults->setSignedCount(1);
        g_pSignResults->clearCurrent();
        g_pVoteResults->addRecord(page->m_strName, t, 1, false, 2);
        g_pVoteResults->addName(QStringLiteral("100%"), 4);
        g_pVoteResults->setKeyName(4, QString::fromUtf8("候选人4"));
        g_pVoteResults->setKeyCount(4, 1);
        g_pVoteResults->setVotedCount(1);
        g_pVoteResults->clearCurrent();
        // Same page, time and arguments as the record before. The load must still give two
        // records, and the second must not pick up the first one's name.
        g_pVoteResults->addRecord(page->m_strName, t, 1, false, 2); // same second, still open
        QVERIFY(project->save());

        g_pSignResults->clear();
        g_pVoteResults->clear();
        CMem_OneProject loaded;
        {
            // The inner block ends the database object's life as soon as the load is done.
            CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
            loaded.loadFrom(db, nullptr);
        }
        QCOMPARE(g_pSignResults->records.size(), 1);
        const CSignRecord* s = g_pSignResults->records[0];
        QCOMPARE(s->title, QStringLiteral("Vote \"page\""));
        QCOMPARE(s->arrivedNames, QStringList{QString::fromUtf8("张三")});
        QCOMPARE(s->absentNames, QStringList{"O'Neil"});
        QCOMPARE(g_pVoteResults->records.size(), 2);
        const CVoteRecord* v = g_pVoteResults->records[0];
        // Keys count from 1 and the lists from 0, so the name added under key 4 is found in list
        // 3.
        QCOMPARE(v->voterNames[3], QStringList{"100%"});
        QCOMPARE(v->keyName4, QString::fromUtf8("候选人4"));
        QVERIFY(g_pVoteResults->records[1]->voterNames[3].isEmpty());

        CArrangeSign* sign2 = nullptr;
        CArrangeElect* elect2 = nullptr;
        // Searches whatever pages were loaded; a button that is not found leaves its pointer null
        // for the checks below.
        for (CArrangeView* view : loaded.m_pageList) {
            for (QGraphicsItem* gi : view->arrangeScene()->items()) {
                if (auto* b = dynamic_cast<CArrangeSign*>(gi); b && b->m_nItemId == signId)
                    sign2 = b;
                if (auto* b = dynamic_cast<CArrangeElect*>(gi); b && b->m_nItemId == electId)
                    elect2 = b;
            }
        }
        QVERIFY(sign2);
        QVERIFY(elect2);
        QCOMPARE(sign2->m_nType, 1);
        QCOMPARE(sign2->m_nCustomNum, 9);
        QCOMPARE(sign2->m_strJumpView, QStringLiteral("50% 'data'"));
        QCOMPARE(elect2->pos(), QPointF(150, 60));
        g_pSignResults->clear();
        g_pVoteResults->clear();
        // The window is a local that dies when this function returns, so the global must not keep
        // its address.
        g_pMainWindow = nullptr;
    }
};

QTEST_MAIN(TestRunsProject)
#include "tst_runsproject.moc"
