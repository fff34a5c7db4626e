// Whole runs against the test conference host over real TCP on loopback:
// started from a run button in meeting control and from the host, shown on
// the seats and live items, and left as records that survive save and load.
// The test host listens on a loopback address of this test's own.

#include "host/HostLinkFixture.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CProjectionExpandScreen.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/CMem_OneProject.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/RunButtonKind.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunButtonState.h"
#include "meeting/StatisticsReports.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CFindData.h"
#include "scene/SceneNotices.h"
#include "scene/CTaskTab.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using KelTest::hex;
using KelTest::rows;
using KelTest::click;

const QString kAddress = KelTest::loopbackAddress(27);
// The link asks for the host state when it connects and on every started
// report; those requests are not the run's frames.
const QByteArray kStateRequest = QByteArray::fromHex("000600000300FCFC");

// Builds the five-byte frame the host sends as a report: FE, group, command, value, FC. The tests
// use group 02 for votes and 03 for sign-ins, with command 02 for started and 01 for stopped, so
// report(0x03, 0x01, 0x00) gives FE 03 01 00 FC and ends a sign-in.
QByteArray report(int g, int c, int v)
{
    QByteArray r(5, '\0');
    r[0] = char(0xFE);
    r[1] = char(g);
    r[2] = char(c);
    r[3] = char(v);
    r[4] = char(0xFC);
    return r;
}

// The text of a PDF as Poppler reads it, blanks simplified.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A tool that can't be started also ends here, and the empty text then fails the caller's
    // search.
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// What openpyxl reads in a workbook: the missing figure (the cell that
// begins with label) and how many name rows carry state in column G.
QString workbookFigures(const QString& file, const QString& label, const QString& state)
{
    // Prints three fields parted by bars: the first cell that begins with the label or a dash, the
    // number of matching cells in column G, and whether any cell speaks of a seat without a
    // member. One silent voter gives "Un-Vote: 1 per|1|False".
    const QString script = QStringLiteral(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "cells=[str(c.value) for row in ws.iter_rows() for c in row if c.value is not None]\n"
        "missing=[c for c in cells if c.startswith(sys.argv[2])]\n"
        "rows=sum(1 for c in ws['G'] if c.value==sys.argv[3])\n"
        "unlisted=any('without a member' in c for c in cells)\n"
        "print('%s|%d|%s'%(missing[0] if missing else '-',rows,unlisted))\n");
    QProcess p;
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    p.start(python, {"-c", script, file, label, state});
    // Returning the error output puts Python's own message into the failed comparison of the
    // caller.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}

// The window, its two pages and the host link are built once and shared by all tests, while init()
// puts members and run state back before each test and each data row. A test that adds an item to
// the shared result page has to delete it, since later tests depend on which buttons and live
// texts the page holds.
class TestRunsOverTcp : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    CTestHost m_host;
    CArrangeView* m_mainPage = nullptr;   // main seat page: seats and live items
    CArrangeView* m_resultPage = nullptr; // the run buttons' page

    // The frames the program wrote for the operation, up to a marker frame.
    QByteArray written(const std::function<void()>& op)
    {
        // Frames are joined in the order they were written with nothing between them, so one
        // compare checks content and order together. An operation that sends nothing but state
        // requests gives an empty array.
        QByteArray bytes;
        for (const QByteArray& f : HostLink::framesOf(m_host, op)) {
            if (f != kStateRequest)
                bytes += f;
        }
        return bytes;
    }

    // Usable only after initTestCase() has set the main page.
    CArrangeSeat* seat(int id) { return m_mainPage->arrangeScene()->seatById(id); }

    // Asks for a live figure by its kind number, as a live text would. In these tests 2 and 3 are
    // signed in and not signed in, 6 is not voted, and 7, 8 and 9 are the counts of keys 1, 2 and
    // 3.
    static int figure(int kind) { return CFindData(nullptr).findData(kind); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(HostLink::start(m_dir, m_host, kAddress));

        g_pMainWindow = new MainWindow;
        CTaskTab* pages = g_pMainWindow->meetingTabWidget();
        // The runs switch the seats of the meeting's main seat page, once a
        // meeting mode was entered: an empty project gives that page.
        g_pMainWindow->loadMeetingProject();
        g_pMainWindow->m_bTemplateAsked = true;
        // value(0) gives null for an empty list, so the check below reports a missing page instead
        // of reading past the end.
        m_mainPage = g_pMainWindow->meetingProject()->m_pageList.value(0);
        QVERIFY(m_mainPage);
        m_mainPage->arrangeScene()->m_strName = QStringLiteral("Main");
        pages->addTab(m_mainPage, QStringLiteral("Main"));
        // Six seats against the five members that init() adds: seat 6 stays without a member, and
        // several tests send reports from it.
        for (int id = 1; id <= 6; ++id) {
            CArrangeSeat* s = m_mainPage->arrangeScene()->addSeat(QPointF(id * 60, 0));
            m_mainPage->arrangeScene()->setSeatId(id, s);
        }
        // The quotes in the name are deliberate test data: the name becomes the title of each
        // button-started record and has to come back from SQL unchanged.
        m_resultPage = pages->addScene(QStringLiteral("Result 'page'"));
        m_resultPage->arrangeScene()->m_nPageKind = PAGE_VOTE;
        // The mirror shows the result page, so each report repaints both.
        g_pProjectionScreen->setShownScene(m_resultPage->arrangeScene());
    }

    void cleanupTestCase()
    {
        // The mirror lets go of the result page first, so it holds no pointer to a scene that goes
        // away with the main window.
        g_pProjectionScreen->setShownScene(nullptr);
        delete g_pMainWindow;
        g_pMainWindow = nullptr;
        g_pHost->m_socket.abort();
    }

    void init()
    {
        MeetingTest::resetMeetingState();
        // Member numbers and seat numbers agree here, so unit 3 in a report stands for Member 3.
        for (int id = 1; id <= 5; ++id)
            MeetingTest::addMember(id, QStringLiteral("Member %1").arg(id), id);
        // With simulated units on, the host answers a start or stop from a button with its own
        // report. runButtonFrames() turns this off, so it has to be set again for each test.
        m_host.setSimulateUnits(true);
        m_host.clearFrames();
    }

    void buttonStartedSignIn()
    {
        auto* sign = new CArrangeSign;
        m_resultPage->arrangeScene()->addItem(sign);
        // Type 0 makes every member due, which is why the start frame below carries 05.
        sign->m_nType = 0;
        // Start: the expected count (the five members) goes to the host.
        QCOMPARE(written([&] { click(sign); }), hex("00 06 00 03 02 05 FC FC"));
        // The flag follows the host's report, not the click, so it has to be waited for. The same
        // holds for the stop further down.
        QTRY_VERIFY_WITH_TIMEOUT(g_pSignOpt->running, 5000);
        // 2 marks a run started from a button; hostStartedSignIn() sees 1 for a run the host
        // started.
        QCOMPARE(g_pSignOpt->runState, 2);
        QCOMPARE(g_nRunningButtonId, sign->m_nItemId);
        QCOMPARE(seat(1)->m_nDisplayMode, int(SEAT_DISPLAY_SIGN));
        // The record is listed from the start of the run and is filled in when the run ends.
        QCOMPARE(g_pSignResults->records.size(), 1);
        QCOMPARE(g_pSignResults->records[0]->title, QStringLiteral("Result 'page'"));
        QCOMPARE(RunButton::currentPicture(RunButtonKind::sign(), sign->m_nItemId),
                 QStringLiteral(":/images/stopCheckinEx.svg"));

        // Units 1 and 3 count. Unit 6 has no member and the second report of unit 3 is a repeat,
        // so four reports leave a count of 2 and, of five due, 3 still missing.
        for (int id : {1, 3, 6, 3})
            QVERIFY(m_host.send(CTestHost::unitReport(0x03, id, 3)));
        QTRY_COMPARE_WITH_TIMEOUT(g_pSignOpt->signedCount, 2, 5000);
        QCOMPARE(figure(2), 2);
        QCOMPARE(figure(3), 3);

        // Stop: the flag stays until the host reports the stop.
        QCOMPARE(written([&] { click(sign); }), hex("00 06 00 03 01 00 FC FC"));
        QTRY_VERIFY_WITH_TIMEOUT(!g_pSignOpt->running, 5000);
        QCOMPARE(seat(1)->m_nDisplayMode, int(SEAT_DISPLAY_MIC));
        const CSignRecord* r = g_pSignResults->records[0];
        QCOMPARE(r->arrivedNames, (QStringList{"Member 1", "Member 3"}));
        QCOMPARE(r->absentNames, (QStringList{"Member 2", "Member 4", "Member 5"}));
        QCOMPARE(r->dueCount, 5);
        // Seat 6 holds no member: every member is due, so it is not among
        // the arrivals.
        QCOMPARE(r->signedCount, 2);
        QVERIFY(!g_pSignOpt->isSigned(6));
        // The finished record stays in the list; only the pointer to the running one is cleared.
        QVERIFY(!g_pSignResults->current);
        QCOMPARE(g_nRunningButtonId, -1);
        // Deleting the item also takes it off the shared page. The next test needs a page without
        // a sign-in button to get its host title.
        delete sign;
    }

    void hostStartedSignIn()
    {
        g_pSignOpt->sl_addOneSign(2); // left over from before the run
        // Type 1 is a custom number, so two are due although five members exist.
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = 2;
        QVERIFY(m_host.send(report(0x03, 0x02, 0x07)));
        QTRY_VERIFY_WITH_TIMEOUT(g_pSignOpt->running, 5000);
        QCOMPARE(g_pSignOpt->runState, 1);
        QCOMPARE(g_pSignOpt->signedCount, 0); // cleared by the host's start
        QCOMPARE(g_nRunningButtonId, -1);
        // Three units report for two places. The count stops at 2, and the record lists its names
        // in member order, not in order of arrival: Member 1 and Member 4 fill the two places and
        // Member 5, who came first, is left out.
        for (int id : {5, 4, 1})
            QVERIFY(m_host.send(CTestHost::unitReport(0x03, id, 3)));
        // Unit 1 was sent last and TCP keeps the order, so once it is marked all three reports
        // were handled. A wait for a count of 2 could end before the third.
        QTRY_VERIFY_WITH_TIMEOUT(g_pSignOpt->isSigned(1), 5000);
        QCOMPARE(g_pSignOpt->signedCount, 2);
        QVERIFY(m_host.send(report(0x03, 0x01, 0x00)));
        QTRY_VERIFY_WITH_TIMEOUT(!g_pSignOpt->running, 5000);
        QCOMPARE(g_pSignResults->records.size(), 1);
        const CSignRecord* r = g_pSignResults->records[0];
        // No page holds a sign-in button: the record says who started it.
        QCOMPARE(r->title, QStringLiteral("Started at the host"));
        QCOMPARE(r->dueCount, 2);
        QCOMPARE(r->arrivedNames, (QStringList{"Member 1", "Member 4"}));
        QVERIFY(r->absentNames.isEmpty());
    }

    void runButtonFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("firstValid");
        QTest::addColumn<QByteArray>("start");
        // A start is three frames: the counting rule, the vote mode (00 vote, 01 election, 02
        // rating) and the start itself. The last byte of the rule is 11 in the row that counts
        // signed-in members with the first vote valid, and 00 in the others, the election of type
        // 2 included.
        QTest::newRow("vote, every member") << 1 << 0 << false
                                            << hex("00 06 00 02 03 00 FC FC 00 06 00 02 00 00 FC FC 00 06 00 02 02 00 FC FC");
        QTest::newRow("vote, signed-in count") << 1 << 1 << true
                                               << hex("00 06 00 02 03 11 FC FC 00 06 00 02 00 00 FC FC 00 06 00 02 02 00 FC FC");
        QTest::newRow("election") << 2 << 2 << false
                                  << hex("00 06 00 02 03 00 FC FC 00 06 00 02 00 01 FC FC 00 06 00 02 02 00 FC FC");
        QTest::newRow("rating") << 3 << 0 << false
                                << hex("00 06 00 02 03 00 FC FC 00 06 00 02 00 02 FC FC 00 06 00 02 02 00 FC FC");
    }

    void runButtonFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(bool, firstValid);
        // Without simulated units no started report comes back, so the program goes on believing
        // that no run is active.
        m_host.setSimulateUnits(false);
        g_pHost->m_bFirstVoteValid = firstValid;
        CArrangeItem* button = nullptr;
        // The counting type is set through the concrete class of each button; the rest of the test
        // needs just the common base.
        if (kind == 1) {
            auto* b = new CArrangeVote;
            b->m_nType = type;
            button = b;
        } else if (kind == 2) {
            auto* b = new CArrangeElect;
            b->m_nType = type;
            button = b;
        } else {
            auto* b = new CArrangeRate;
            b->m_nType = type;
            button = b;
        }
        m_resultPage->arrangeScene()->addItem(button);
        QTEST(written([&] { click(button); }), "start");
        // The click also leaves the button's counting type in the shared host object.
        QCOMPARE(g_pHost->m_nVoteType, type);
        // Nobody reported the start: a second click starts again.
        QTEST(written([&] { click(button); }), "start");
        QCOMPARE(g_nRunningButtonId, -1);
        g_pVoteOpt->running = true; // as after the host's started report
        // Stopping a vote takes two frames, command 07 and then command 01, where a sign-in needs
        // one.
        QCOMPARE(written([&] { click(button); }), hex("00 06 00 02 07 00 FC FC 00 06 00 02 01 00 FC FC"));
        QVERIFY(!g_pVoteOpt->running); // at once, before the host confirms
        QCOMPARE(g_nRunningButtonId, -1); // the run is over: no button holds it
        // The host object outlives this test, so the flag must not reach later runs.
        g_pHost->m_bFirstVoteValid = false;
        delete button;
    }

    // With no members nobody could be due, so the click has to end in a message, with no frame
    // written and no button marked as running.
    void voteClickWithoutMembersSendsNothing()
    {
        MeetingTest::clearMembers();
        auto* vote = new CArrangeVote;
        m_resultPage->arrangeScene()->addItem(vote);
        QString text;
        // The handler stands in for the message box: it keeps the text and answers at once, so
        // nothing waits for an operator.
        const Prompts::BoxHandler previous = Prompts::setBoxHandler([&text](const Prompts::Box& box) {
            text = box.text;
            return 0;
        });
        const QByteArray bytes = written([&] { click(vote); });
        // Put back before the checks, because a failed check leaves the function and the handler
        // would still refer to the local text.
        Prompts::setBoxHandler(previous);
        QCOMPARE(text, QStringLiteral("You should import people's information when you chose sign-vote!"));
        QCOMPARE(bytes, QByteArray());
        QCOMPARE(g_nRunningButtonId, -1);
        delete vote;
    }

    void buttonStartedVoteToSavedRows()
    {
        CArrangeScene* page = m_resultPage->arrangeScene();
        auto* vote = new CArrangeVote;
        page->addItem(vote);
        vote->m_nType = 0;
        // The numbers are the figure kinds of keys 1, 2 and 3. The captions matter beyond the
        // screen: they are saved as the names of the answers in the record.
        const QList<QPair<int, QString>> captions{{7, "Yes"}, {8, "Abstain"}, {9, "No"}};
        QList<CArrangeDynamicText*> texts;
        for (const auto& c : captions) {
            auto* t = new CArrangeDynamicText;
            t->m_nDynamicType = c.first;
            t->m_strText = c.second;
            page->addItem(t);
            page->addLiveItem(t);
            texts.append(t);
        }
        // The live texts show their figures in meeting control on the result page.
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        QGraphicsView liveView(page);
        liveView.resize(800, 300);
        liveView.show();
        liveView.centerOn(texts[0]);
        written([&] { click(vote); });
        QTRY_VERIFY_WITH_TIMEOUT(g_pVoteOpt->running, 5000);
        QCOMPARE(seat(2)->m_nDisplayMode, int(SEAT_DISPLAY_VOTE));
        // Unit 2 changes from key 3 to key 2, unit 6 has no member and unit 4 presses an unknown
        // key. That leaves two votes for key 1, one for key 2 and none for key 3: three of five
        // voted and two are missing.
        const QList<QPair<int, int>> keys{{1, 1}, {2, 3}, {3, 1}, {2, 2}, {6, 1}, {4, 7}};
        for (const auto& k : keys)
            QVERIFY(m_host.send(CTestHost::unitReport(0x12, k.first, k.second)));
        QTRY_COMPARE_WITH_TIMEOUT(g_pVoteOpt->votedCount, 3, 5000);
        // The count is already 3 after unit 2's first key, so the changed key needs a wait of its
        // own before the figures are read.
        QTRY_COMPARE_WITH_TIMEOUT(g_pVoteOpt->voteKey(2), 2, 5000);
        QCOMPARE(figure(7), 2);
        QCOMPARE(figure(8), 1);
        QCOMPARE(figure(9), 0);
        QCOMPARE(figure(6), 2);
        QCOMPARE(g_pVoteOpt->voteKey(4), 0); // key 7 is no keypad key
        QTRY_COMPARE_WITH_TIMEOUT(texts[0]->m_strDynamicText, QStringLiteral("2"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(texts[1]->m_strDynamicText, QStringLiteral("1"), 5000);
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;

        written([&] { click(vote); });
        QVERIFY(!g_pVoteOpt->running);
        // The click clears the running flag at once, but the record is closed only when the host
        // confirms. Saving has to wait for this second step.
        QTRY_VERIFY_WITH_TIMEOUT(!g_pVoteResults->current, 5000);
        QCOMPARE(g_nRunningButtonId, -1);
        // Seat 6 holds no member: every member is due, so it is not among
        // the voters.
        QCOMPARE(g_pVoteOpt->voteKey(6), 0);

        QSqlDatabase db = MeetingTest::openDatabase(m_dir.filePath("vote.db"), "vote");
        MeetingTest::createMeetingTables(db);
        {
            // The block ends the query before the tables are read back. The same pattern is used
            // in the tests below.
            QSqlQuery q(db);
            g_pVoteResults->saveAll(&q);
        }
        const QString t = g_pVoteResults->records[0]->time;
        // After the time and title come the mode, a zero, 5 due and 3 voted, then a caption and a
        // count for each of the five keys. Keys 4 and 5 have no live text on the page and so keep
        // an empty caption.
        QCOMPARE(rows(db, "SELECT * FROM CVoteResult"),
                 (QList<QVariantList>{{t, "Result 'page'", 0, 0, 5, 3, "Yes", 2, "Abstain", 1, "No", 0, "", 0, "", 0}}));
        // Rows are grouped by key and not by member: key 1, then key 2, and those who did not vote
        // last with key 0. Within a group the members keep their order.
        QCOMPARE(rows(db, "SELECT * FROM CVoteDetail"),
                 (QList<QVariantList>{{t, "Member 1", 1}, {t, "Member 3", 1}, {t, "Member 2", 2},
                                      {t, "Member 4", 0}, {t, "Member 5", 0}}));
        qDeleteAll(texts);
        delete vote;
    }

    // Election and rating run like a vote, in their own vote mode; a run a
    // button started may be ended by the host as well, which frees the button.
    void electionAndRatingRunsToSavedRows_data()
    {
        QTest::addColumn<int>("kind"); // 2 election, 3 rating
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hostStops");
        QTest::newRow("election, stopped by the button") << 2 << 1 << false;
        QTest::newRow("election, stopped by the host") << 2 << 1 << true;
        QTest::newRow("rating, stopped by the button") << 3 << 2 << false;
        QTest::newRow("rating, stopped by the host") << 3 << 2 << true;
    }

    void electionAndRatingRunsToSavedRows()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(bool, hostStops);
        CArrangeItem* button = nullptr;
        if (kind == 2) {
            auto* b = new CArrangeElect;
            b->m_nType = 0;
            button = b;
        } else {
            auto* b = new CArrangeRate;
            b->m_nType = 0;
            button = b;
        }
        m_resultPage->arrangeScene()->addItem(button);
        // Checks leave the function when they fail, so the guard makes sure the button is off the
        // shared page in that case too.
        const auto drop = qScopeGuard([button] { delete button; });
        written([&] { click(button); });
        QTRY_VERIFY_WITH_TIMEOUT(g_pVoteOpt->running, 5000);
        QCOMPARE(g_nRunningButtonId, button->m_nItemId);
        QCOMPARE(g_pHost->m_nVoteMode, mode);
        // Two votes for key 1 and one for key 5 put figures into the first and last of the five
        // counts.
        for (const auto& k : QList<QPair<int, int>>{{1, 1}, {2, 5}, {3, 1}})
            QVERIFY(m_host.send(CTestHost::unitReport(0x12, k.first, k.second)));
        QTRY_COMPARE_WITH_TIMEOUT(g_pVoteOpt->votedCount, 3, 5000);

        // Both ways must end alike. The host's report arrives without any click, and the running
        // button still has to be released.
        if (hostStops)
            QVERIFY(m_host.send(report(0x02, 0x01, 0x00)));
        else
            written([&] { click(button); });
        QTRY_VERIFY_WITH_TIMEOUT(!g_pVoteOpt->running, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!g_pVoteResults->current, 5000);
        QCOMPARE(g_nRunningButtonId, -1);

        // The data tag gives each row its own file and connection name, such as
        // "runselection_stopped_by_the_button.db", so no row finds tables of another.
        const QString name = QStringLiteral("runs%1.db").arg(QTest::currentDataTag()).replace(' ', '_').remove(',');
        QSqlDatabase db = MeetingTest::openDatabase(m_dir.filePath(name), name);
        MeetingTest::createMeetingTables(db);
        {
            QSqlQuery q(db);
            QVERIFY(g_pVoteResults->saveAll(&q));
        }
        QCOMPARE(g_pVoteResults->records.size(), 1);
        const QString t = g_pVoteResults->records[0]->time;
        // No live texts are on the page in this test, so all five captions are empty and the
        // counts alone tell the keys apart.
        QCOMPARE(rows(db, "SELECT * FROM CVoteResult"),
                 (QList<QVariantList>{{t, "Result 'page'", mode, 0, 5, 3, "", 2, "", 0, "", 0, "", 0, "", 1}}));
        QCOMPARE(rows(db, "SELECT * FROM CVoteDetail"),
                 (QList<QVariantList>{{t, "Member 1", 1}, {t, "Member 3", 1}, {t, "Member 2", 5},
                                      {t, "Member 4", 0}, {t, "Member 5", 0}}));
    }

    void hostStartedSecretVoteAndReload()
    {
        // Secrecy and mode are not part of the started report. The run takes them from the host
        // object, so they have to be set before the report is sent.
        g_pHost->m_bSceretVote = true;
        g_pHost->m_nVoteMode = 2;
        QVERIFY(m_host.send(report(0x02, 0x02, 0x00)));
        QTRY_VERIFY_WITH_TIMEOUT(g_pVoteOpt->running, 5000);
        QCOMPARE(g_pVoteOpt->runState, 1);
        QVERIFY(m_host.send(CTestHost::unitReport(0x12, 5, 5)));
        QVERIFY(m_host.send(CTestHost::unitReport(0x12, 1, 4)));
        QTRY_COMPARE_WITH_TIMEOUT(g_pVoteOpt->votedCount, 2, 5000);
        QVERIFY(m_host.send(report(0x02, 0x01, 0x00)));
        QTRY_VERIFY_WITH_TIMEOUT(!g_pVoteOpt->running, 5000);
        const CVoteRecord* r = g_pVoteResults->records.value(0);
        QVERIFY(r);
        QCOMPARE(r->mode, 2);
        QVERIFY(r->secret);

        // A sign-in from the host in the same second, then save and reload.
        QVERIFY(m_host.send(report(0x03, 0x02, 0x00)));
        QVERIFY(m_host.send(CTestHost::unitReport(0x03, 2, 3)));
        QVERIFY(m_host.send(report(0x03, 0x01, 0x00)));
        // The running flag is also false before the start was handled. The record appears with the
        // start, so waiting for it first makes the next wait mean the stop.
        QTRY_COMPARE_WITH_TIMEOUT(g_pSignResults->records.size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!g_pSignOpt->running, 5000);

        QSqlDatabase db = MeetingTest::openDatabase(m_dir.filePath("project.db"), "project");
        MeetingTest::createMeetingTables(db);
        {
            QSqlQuery q(db);
            g_pSignResults->saveAll(&q);
            g_pVoteResults->saveAll(&q);
        }
        const QString t = r->time;
        const QString hidden = QStringLiteral("Don't record Name");
        // A secret vote keeps the keys but replaces each name, those who did not vote included.
        // Key 4 comes before key 5 although unit 5 voted first, so the rows do not give the order
        // of voting either.
        QCOMPARE(rows(db, "SELECT * FROM CVoteDetail"),
                 (QList<QVariantList>{{t, hidden, 4}, {t, hidden, 5}, {t, hidden, 0}, {t, hidden, 0},
                                      {t, hidden, 0}}));
        // Loading into fresh lists shows what the database holds, apart from the records still in
        // memory.
        CSignRecordList signs;
        CVoteRecordList votes;
        {
            QSqlQuery q(db);
            signs.loadAll(&q);
            votes.loadAll(&q);
        }
        QCOMPARE(signs.records.size(), 1);
        QCOMPARE(signs.records[0]->arrivedNames, QStringList{"Member 2"});
        QCOMPARE(signs.records[0]->absentNames.size(), 4);
        QCOMPARE(votes.records.size(), 1);
        // The name lists are indexed by key minus one, so key 4 is at 3 and key 5 at 4. Index 5
        // holds those who did not vote: five due less two votes leaves three.
        QCOMPARE(votes.records[0]->voterNames[3], QStringList{hidden});
        QCOMPARE(votes.records[0]->voterNames[4], QStringList{hidden});
        QCOMPARE(votes.records[0]->voterNames[5].size(), 3);
        QCOMPARE(votes.records[0]->keyCount5, 1);
    }

    // Two seated members are deleted before the run (six seats, members on
    // seats 1, 4, 5 and 6 are left) and the units report in seat order.
    // When every member is due, the units whose seat holds no member are
    // not among the voters or arrivals: no member's key or arrival is
    // refused, and the record's missing figure is the number of members it
    // lists as not voted or absent, on paper and in the workbook too. A run
    // due by a custom number counts every unit, as before.
    void seatsWithoutMemberInARun_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<int>("type");      // the run button's counting type
        QTest::addColumn<int>("custom");    // and its custom number
        QTest::addColumn<QList<int>>("units"); // the units that press, in order
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("done");      // voted or signed in
        QTest::addColumn<QList<int>>("counted"); // seats 1..6 voted or signed in
        QTest::addColumn<QStringList>("listed");  // agreed, or arrived
        QTest::addColumn<QStringList>("missing"); // not voted, or absent
        QTest::addColumn<bool>("refusal");   // the operator heard a refusal

        const QList<int> hall{1, 2, 3, 4, 5, 6};
        const QList<int> lastSilent{1, 2, 3, 4, 5};
        const QStringList all{"Member 1", "Member 4", "Member 5", "Member 6"};
        const QStringList firstThree{"Member 1", "Member 4", "Member 5"};
        // Units 2 and 3 report from seats without a member and are passed over without a refusal,
        // so all four places stay free for the four members.
        QTest::newRow("vote, every member due, every unit")
            << true << 0 << 1 << hall << 4 << 4 << QList<int>{1, 0, 0, 1, 1, 1} << all << QStringList{} << false;
        QTest::newRow("vote, every member due, one member silent")
            << true << 0 << 1 << lastSilent << 4 << 3 << QList<int>{1, 0, 0, 1, 1, 0} << firstThree
            << QStringList{"Member 6"} << false;
        // Four places go to units 1 to 4 in order, two of them without a member. Units 5 and 6 are
        // refused, so only two names are listed against four votes, and nobody is listed as
        // missing because 4 of 4 are done.
        QTest::newRow("vote, custom number")
            << true << 2 << 4 << hall << 4 << 4 << QList<int>{1, 1, 1, 1, 0, 0}
            << QStringList{"Member 1", "Member 4"} << QStringList{} << true;
        QTest::newRow("sign-in, every member due, every unit")
            << false << 0 << 1 << hall << 4 << 4 << QList<int>{1, 0, 0, 1, 1, 1} << all << QStringList{} << false;
        QTest::newRow("sign-in, every member due, one member silent")
            << false << 0 << 1 << lastSilent << 4 << 3 << QList<int>{1, 0, 0, 1, 1, 0} << firstThree
            << QStringList{"Member 6"} << false;
        // Unlike a vote, a sign-in still marks all six seats as signed in. The count stops at 4,
        // the later units cause a refusal, and the four members fill the list.
        QTest::newRow("sign-in, custom number")
            << false << 1 << 4 << hall << 4 << 4 << QList<int>{1, 1, 1, 1, 1, 1} << all << QStringList{} << true;
    }

    void seatsWithoutMemberInARun()
    {
        QFETCH(bool, vote);
        QFETCH(int, type);
        QFETCH(int, custom);
        QFETCH(QList<int>, units);
        // Brings the hall to six members before two are removed, so the gaps lie between occupied
        // seats instead of at the end.
        MeetingTest::addMember(6, QStringLiteral("Member 6"), 6);
        g_pMemberMgr->removeMembers({g_pMemberMgr->memberBySeat(2), g_pMemberMgr->memberBySeat(3)});
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), 4);

        CArrangeItem* button = nullptr;
        if (vote) {
            auto* b = new CArrangeVote;
            b->m_nType = type;
            b->m_nCustomNum = custom;
            button = b;
        } else {
            auto* b = new CArrangeSign;
            b->m_nType = type;
            b->m_nCustomNum = custom;
            button = b;
        }
        m_resultPage->arrangeScene()->addItem(button);
        const auto drop = qScopeGuard([button] { delete button; });
        // Listening starts before the click, so a notice from any point of the run is caught.
        QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
        written([&] { click(button); });
        QTRY_VERIFY_WITH_TIMEOUT(vote ? g_pVoteOpt->running : g_pSignOpt->running, 5000);
        for (int unit : units)
            QVERIFY(m_host.send(vote ? CTestHost::unitReport(0x12, unit, 1) : CTestHost::unitReport(0x03, unit, 3)));
        // The host's stop comes after every key on the link: the record is
        // filled once all of them were handled.
        QVERIFY(m_host.send(vote ? report(0x02, 0x01, 0x00) : report(0x03, 0x01, 0x00)));
        QTRY_VERIFY_WITH_TIMEOUT(vote ? !g_pVoteResults->current : !g_pSignResults->current, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(vote ? !g_pVoteOpt->running : !g_pSignOpt->running, 5000);

        // Reduces each seat to 0 or 1, whichever key was pressed, so votes and sign-ins compare
        // with the same column.
        QList<int> counted;
        for (int id = 1; id <= 6; ++id)
            counted.append(vote ? (g_pVoteOpt->voteKey(id) != 0 ? 1 : 0) : (g_pSignOpt->isSigned(id) ? 1 : 0));
        QTEST(counted, "counted");
        bool refused = false;
        for (const QList<QVariant>& n : notices)
            refused = refused || n.first().toString().contains(QStringLiteral("not counted"));
        QTEST(refused, "refusal");

        QFETCH(int, due);
        QFETCH(int, done);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, missing);
        QString label;
        QString state;
        QString pdfMissing;
        QString pdfState;
        int dueCount = 0;
        int doneCount = 0;
        QStringList listedMissing;
        if (vote) {
            QCOMPARE(g_pVoteResults->records.size(), 1);
            const CVoteRecord* r = g_pVoteResults->records[0];
            QCOMPARE(r->voterNames[0], listed);
            QCOMPARE(r->voterNames[CVoteRecord::kNotVotedList], missing);
            dueCount = r->dueCount;
            doneCount = r->votedCount;
            listedMissing = r->voterNames[CVoteRecord::kNotVotedList];
            label = QStringLiteral("Un-Vote: ");
            state = QStringLiteral("Not Voted");
            pdfMissing = QStringLiteral("Non-voted: ");
            // The PDF and the workbook word these differently, hence separate texts. The state
            // differs from the label of the missing figure in each, so counting the PDF's states
            // does not count its figure line as well.
            pdfState = QStringLiteral(" Not Voted");
        } else {
            QCOMPARE(g_pSignResults->records.size(), 1);
            const CSignRecord* r = g_pSignResults->records[0];
            QCOMPARE(r->arrivedNames, listed);
            QCOMPARE(r->absentNames, missing);
            dueCount = r->dueCount;
            doneCount = r->signedCount;
            listedMissing = r->absentNames;
            label = QStringLiteral("Non-arrival: ");
            state = QStringLiteral("Non-Arrival");
            pdfMissing = QStringLiteral("Non arrival: ");
            pdfState = QStringLiteral(" Non-arrival");
        }
        // Every member is due: what is missing is the members listed so.
        const int missingFigure = StatisticsReports::missingCount(dueCount, doneCount);
        // With one member silent, 4 due less 3 done gives 1, and the list must hold exactly Member
        // 6.
        if (type == 0)
            QCOMPARE(missingFigure, int(listedMissing.size()));
        QCOMPARE(dueCount, due);
        QCOMPARE(doneCount, done);

        // The PDF and the workbook say what the record says.
        const QString name = QStringLiteral("seats%1").arg(QTest::currentDataTag()).remove(QRegularExpression("[^a-z]"));
        const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
        const QString book = m_dir.filePath(name + QStringLiteral(".xlsx"));
        QString answer;
        // The handler reads the variable when it is called, so changing the answer between the two
        // clicks sends the PDF and the workbook to different files.
        const Prompts::FileHandler previous =
            KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return answer; });
        // An opener that does nothing keeps the exports from bringing up a viewer during the test.
        CDlgRecordStatistics::setFileOpener([](const QString&) {});
        std::unique_ptr<CDlgRecordStatistics> dlg;
        if (vote)
            dlg.reset(new CDlgVoteStatistics(nullptr));
        else
            dlg.reset(new CDlgSignStatistics(nullptr));
        // The run left one record, so the first entry is the one checked above.
        dlg->timeCombo()->setCurrentIndex(0);
        answer = pdf;
        // A direct call runs the slot before it returns, so the answer can be changed for the
        // workbook right after it.
        QMetaObject::invokeMethod(dlg.get(), "sl_clickPDF", Qt::DirectConnection);
        answer = book;
        QMetaObject::invokeMethod(dlg.get(), "sl_clickExcel", Qt::DirectConnection);
        // The dialog goes first, while the replaced opener and file handler are still in place.
        dlg.reset();
        CDlgRecordStatistics::setFileOpener(nullptr);
        // The handler refers to the local answer and so must be gone before a failing check can
        // leave the function.
        Prompts::setFileHandler(previous);

        const QString text = pdfText(pdf);
        // The word after the number closes it off, so an expected 1 is not found in a 10.
        QVERIFY2(text.contains(pdfMissing + QString::number(missingFigure) + QStringLiteral(" per")), qPrintable(text));
        QCOMPARE(int(text.count(pdfState)), int(listedMissing.size()));
        // The note about seats without a member is due when more were counted than named. That
        // happens for the vote by custom number, 4 against 2; in the other rows both numbers
        // agree.
        QCOMPARE(text.contains(QStringLiteral("without a member")), done > int(listed.size()));
        QCOMPARE(workbookFigures(book, label, state),
                 QStringLiteral("%1%2 per|%3|%4")
                     .arg(label)
                     .arg(missingFigure)
                     .arg(listedMissing.size())
                     .arg(done > int(listed.size()) ? QStringLiteral("True") : QStringLiteral("False")));
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated code has to be
// included here for the test slots to be found.
QTEST_MAIN(TestRunsOverTcp)
#include "tst_runs_tcp.moc"
