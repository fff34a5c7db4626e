// Runs the host starts itself, against the simulated hall of the test host
// over real TCP on loopback: each is counted, shown and stored as the run of
// its page's run button would be, before or after button runs, on a fresh
// session's host settings; without such a page it is counted with the host
// settings and titled as the host's; a run that counted none of what the
// host reported leaves no record of zeros.

#include "host/HostLinkFixture.h"
#include "peers/CHallSimulation.h"
#include "peers/CTestHost.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunButtonKind.h"
#include "meeting/RunButtonState.h"
#include "meeting/RunJournal.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CFindData.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kAddress = KelTest::loopbackAddress(157);
const int kUnits = 200;

enum Kind { Sign = 1, Vote = 2, Election = 3 };

// One record as the statistics show it, the time left out: two runs of the
// same hall compare equal when everything else is.
struct Result {
    QString title;
    int mode = 0;
    int due = -1;
    int counted = -1;
    QList<int> keyCounts;
    QStringList keyNames;
    QList<QStringList> names;

    bool operator==(const Result& o) const
    {
        return title == o.title && mode == o.mode && due == o.due && counted == o.counted
            && keyCounts == o.keyCounts && keyNames == o.keyNames && names == o.names;
    }
};

char* describe(const Result& r)
{
    QStringList lengths;
    for (const QStringList& l : r.names)
        lengths << QString::number(l.size());
    QStringList counts;
    for (int c : r.keyCounts)
        counts << QString::number(c);
    return qstrdup(qPrintable(QStringLiteral("\"%1\" mode %2: %3 of %4, keys %5 (%6), lists of %7")
                                  .arg(r.title)
                                  .arg(r.mode)
                                  .arg(r.counted)
                                  .arg(r.due)
                                  .arg(counts.join(','), r.keyNames.join(','), lengths.join(','))));
}

Result resultOf(const CSignRecord* r)
{
    Result out;
    out.title = r->title;
    out.due = r->dueCount;
    out.counted = r->signedCount;
    out.names = {r->arrivedNames, r->absentNames};
    return out;
}

Result resultOf(const CVoteRecord* r)
{
    Result out;
    out.title = r->title;
    out.mode = r->mode;
    out.due = r->dueCount;
    out.counted = r->votedCount;
    for (int k = 1; k <= 5; ++k) {
        out.keyCounts << r->keyCount(k);
        out.keyNames << r->keyName(k);
    }
    for (int k = 0; k <= 5; ++k)
        out.names << r->voterNames[k];
    return out;
}

// The hall's own count of a run: how many it reported and on which keys.
Result hallCount(const CHallSimulation::RunCount& run, bool vote)
{
    Result out;
    out.counted = run.pressed();
    if (vote) {
        for (int k = 1; k <= 5; ++k)
            out.keyCounts << run.keyCounts[k];
    }
    return out;
}

}

namespace QTest {
template <>
char* toString(const Result& r)
{
    return describe(r);
}
}

class TestHostRuns : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    CTestHost m_host;
    std::unique_ptr<MainWindow> m_window;
    CArrangeScene* m_main = nullptr;
    // One page per kind of run button, and a second sign-in page.
    CArrangeView* m_signPage = nullptr;
    CArrangeView* m_signPageB = nullptr;
    CArrangeView* m_votePage = nullptr;
    CArrangeView* m_electPage = nullptr;
    CArrangeSign* m_sign = nullptr;
    CArrangeSign* m_signB = nullptr;
    CArrangeVote* m_vote = nullptr;
    CArrangeElect* m_elect = nullptr;
    QStringList m_errors;
    ErrorReportHandler m_previousReporter;

    static CHallSimulation::Plan plan(const QList<int>& voteShares = {60, 25, 15})
    {
        CHallSimulation::Plan p;
        p.units = kUnits;
        p.signInShare = 0.9;
        p.voteShares = voteShares;
        // Long enough that the reports come in many reads.
        p.overMs = 300;
        p.seed = 54;
        p.microphones = false;
        p.teaRequests = false;
        p.dropOut = false;
        return p;
    }

    static bool vote(int kind) { return kind != Sign; }
    static int hallKind(int kind)
    {
        return kind == Sign ? CHallSimulation::RunCount::SignIn : CHallSimulation::RunCount::Vote;
    }
    static bool running(int kind) { return vote(kind) ? g_pVoteOpt->running : g_pSignOpt->running; }
    static bool recordOpen(int kind) { return vote(kind) ? g_pVoteResults->current != nullptr : g_pSignResults->current != nullptr; }
    static int recordCount(int kind)
    {
        return int(vote(kind) ? g_pVoteResults->records.size() : g_pSignResults->records.size());
    }
    static Result lastResult(int kind)
    {
        return vote(kind) ? resultOf(g_pVoteResults->records.last()) : resultOf(g_pSignResults->records.last());
    }
    static int counted(int kind) { return vote(kind) ? g_pVoteOpt->votedCount : g_pSignOpt->signedCount; }

    RunButtonItem* button(int kind) const
    {
        switch (kind) {
        case Sign: return m_sign;
        case Vote: return m_vote;
        default: return m_elect;
        }
    }

    QList<RunButtonItem*> allButtons() const { return {m_sign, m_signB, m_vote, m_elect}; }

    // Everything the hall sent has been read once an online query sent
    // after it is answered.
    bool deliverAll()
    {
        const QByteArray answer = QByteArray::fromHex("000600000E00FCFC");
        const int before = m_host.countFrames(answer);
        m_host.send(CTestHost::onlineQuery());
        return QTest::qWaitFor([&] { return m_host.countFrames(answer) > before; }, 10000);
    }

    // One whole run of the hall, started and stopped by the button or at
    // the host; during() runs once the hall has sent all it planned. False
    // (with a warning) when the run did not go round; the hall's count of
    // what it sent in sentOut.
    bool run(int kind, bool atHost, RunButtonItem* b, const CHallSimulation::Plan& hallPlan,
             const std::function<void()>& during = {}, CHallSimulation::RunCount* sentOut = nullptr)
    {
        CHallSimulation hall(&m_host, hallPlan);
        QSignalSpy sent(&hall, &CHallSimulation::runSent);
        const int before = recordCount(kind);
        if (atHost)
            hall.hostStartsRun(hallKind(kind));
        else
            KelTest::click(b);
        if (!QTest::qWaitFor([&] { return running(kind) && recordCount(kind) == before + 1; }, 10000)) {
            qWarning("the run never started");
            return false;
        }
        if (!QTest::qWaitFor([&sent] { return sent.size() == 1; }, 20000) || !deliverAll()) {
            qWarning("the hall's reports never arrived");
            return false;
        }
        if (during)
            during();
        if (atHost)
            hall.hostStopsRun(hallKind(kind));
        else
            KelTest::click(b);
        if (!QTest::qWaitFor([&] { return !running(kind) && !recordOpen(kind); }, 10000)) {
            qWarning("the run never stopped");
            return false;
        }
        if (sentOut)
            *sentOut = hall.runs().value(0);
        return true;
    }

    // Result rows of the kind in the working project's "project.db".
    static int storedRows(int kind)
    {
        int n = -1;
        {
            QSqlDatabase db = MeetingTest::openDatabase(g_strProjectDir + "project.db", "hostruns-rows");
            QSqlQuery q(db);
            if (q.exec(vote(kind) ? "SELECT COUNT(*) FROM CVoteResult" : "SELECT COUNT(*) FROM CSignResult")
                && q.next())
                n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase("hostruns-rows");
        return n;
    }

    // A fresh session's meeting has no results in memory, nor on disk.
    static void clearStoredResults()
    {
        {
            QSqlDatabase db = MeetingTest::openDatabase(g_strProjectDir + "project.db", "hostruns-clear");
            QSqlQuery q(db);
            for (const char* table : {"CSignResult", "CSignDetail", "CVoteResult", "CVoteDetail"})
                q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        }
        QSqlDatabase::removeDatabase("hostruns-clear");
    }

    // The title and count of the result row stored last.
    static QPair<QString, int> lastStoredRow(int kind)
    {
        QPair<QString, int> row;
        {
            QSqlDatabase db = MeetingTest::openDatabase(g_strProjectDir + "project.db", "hostruns-last");
            QSqlQuery q(db);
            if (q.exec(vote(kind) ? "SELECT CVR_Title, CVR_Voted FROM CVoteResult ORDER BY rowid DESC LIMIT 1"
                                  : "SELECT CSR_Title, CSR_Signed FROM CSignResult ORDER BY rowid DESC LIMIT 1")
                && q.next())
                row = {q.value(0).toString(), q.value(1).toInt()};
        }
        QSqlDatabase::removeDatabase("hostruns-last");
        return row;
    }

    // A fresh start's host settings: "HostInfor.ini" without counting keys.
    static void freshSession()
    {
        MeetingTest::resetMeetingState();
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = 1;
        g_pHost->m_nVoteType = 1;
        g_pHost->m_nVoteSum = 1;
        g_pHost->m_nVoteMode = 0;
    }

    void show(CArrangeView* page) { m_window->meetingTabWidget()->setCurrentWidget(page); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(HostLink::start(m_dir, m_host, kAddress));
        m_host.setSimulateUnits(true);
        m_previousReporter = setErrorReportHandler([this](const QString& title, const QString& text) {
            m_errors << title + QLatin1Char('|') + text;
        });
        m_main = MeetingTest::openMeetingEditWithSeats(m_window, {1, 2, 3});
        QVERIFY(m_main);
        m_main->m_strName = QStringLiteral("Main");
        m_window->m_bTemplateAsked = true;
        CTaskTab* pages = m_window->meetingTabWidget();
        m_signPage = pages->addScene(QStringLiteral("Sign page"));
        m_signPageB = pages->addScene(QStringLiteral("Sign page B"));
        m_votePage = pages->addScene(QStringLiteral("Vote Template 1"));
        m_electPage = pages->addScene(QStringLiteral("Election page"));
        m_sign = new CArrangeSign;
        m_signPage->arrangeScene()->addItem(m_sign);
        m_signB = new CArrangeSign;
        m_signPageB->arrangeScene()->addItem(m_signB);
        m_vote = new CArrangeVote;
        m_votePage->arrangeScene()->addItem(m_vote);
        m_elect = new CArrangeElect;
        m_electPage->arrangeScene()->addItem(m_elect);
        const QList<QPair<int, QString>> captions{{7, "Yes"}, {8, "Abstain"}, {9, "No"}};
        for (const auto& c : captions) {
            CArrangeDynamicText* t = m_votePage->arrangeScene()->addDynamicText(QPointF(100 * c.first, 200));
            t->m_nDynamicType = c.first;
            t->m_strText = c.second;
        }
        g_pUserMgr->switchMode(USER_CONSUMER);
        QVERIFY(HostLink::quietUnitCheck(m_host));
    }

    void cleanupTestCase()
    {
        setErrorReportHandler(m_previousReporter);
        m_window.reset();
        g_pMainWindow = nullptr;
        g_pHost->m_socket.abort();
    }

    void init()
    {
        freshSession();
        clearStoredResults();
        for (int id = 1; id <= kUnits; ++id)
            MeetingTest::addMember(id, QStringLiteral("Member %1").arg(id, 3, 10, QLatin1Char('0')), id);
        for (RunButtonItem* b : allButtons()) {
            b->m_nType = 0;
            b->m_nCustomNum = 1;
        }
        show(m_signPage);
        // A report an earlier run left queued belongs to that run.
        QCoreApplication::sendPostedEvents();
        m_errors.clear();
    }

    // A run the host starts is counted on its page, with the page's title
    // and its button's settings, exactly as the button's run of the same
    // hall is, whichever comes first in a fresh session; a button run of
    // the other kind on another page before it lends it nothing.
    void hostRunCountedAsItsPagesButtonRun_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("steps"); // "host", "button", "other": the other kind's button run
        QTest::addColumn<QString>("shown");     // the page on show
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("custom");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("expected"); // what the record counts; -1: the hall's own count
        const QStringList hostFirst{"host", "button"};
        const QStringList buttonFirst{"button", "host"};
        const QStringList afterOther{"other", "host", "button"};
        QTest::newRow("sign-in, host first") << int(Sign) << hostFirst << "Main" << 0 << 1 << "Sign page" << -1;
        QTest::newRow("sign-in, button first") << int(Sign) << buttonFirst << "Main" << 0 << 1 << "Sign page" << -1;
        QTest::newRow("sign-in after a vote on another page")
            << int(Sign) << afterOther << "Vote Template 1" << 0 << 1 << "Sign page" << -1;
        QTest::newRow("sign-in, custom 25") << int(Sign) << hostFirst << "Main" << 1 << 25 << "Sign page" << 25;
        QTest::newRow("sign-in, the page on show first")
            << int(Sign) << QStringList{"host"} << "Sign page B" << 1 << 40 << "Sign page B" << 40;
        QTest::newRow("vote, host first") << int(Vote) << hostFirst << "Main" << 0 << 1 << "Vote Template 1" << -1;
        QTest::newRow("vote, button first") << int(Vote) << buttonFirst << "Main" << 0 << 1 << "Vote Template 1"
                                            << -1;
        QTest::newRow("vote after a sign-in on another page")
            << int(Vote) << afterOther << "Sign page" << 0 << 1 << "Vote Template 1" << -1;
        QTest::newRow("vote, custom 50") << int(Vote) << buttonFirst << "Main" << 2 << 50 << "Vote Template 1" << 50;
        QTest::newRow("election, host first") << int(Election) << hostFirst << "Main" << 0 << 1 << "Election page"
                                              << -1;
    }

    void hostRunCountedAsItsPagesButtonRun()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(int, type);
        QFETCH(int, custom);
        QFETCH(QString, title);
        QFETCH(int, expected);
        RunButtonItem* own = shown == QLatin1String("Sign page B") ? m_signB : button(kind);
        own->m_nType = type;
        own->m_nCustomNum = custom;
        // The host's own vote mode says which kind of vote it runs.
        g_pHost->m_nVoteMode = kind == Election ? 1 : 0;
        for (CArrangeView* page : {m_signPage, m_signPageB, m_votePage, m_electPage}) {
            if (page->arrangeScene()->m_strName == shown)
                show(page);
        }
        if (shown == QLatin1String("Main"))
            m_window->meetingTabWidget()->setCurrentIndex(m_window->meetingTabWidget()->indexOfScene(m_main));
        QCOMPARE(qobject_cast<CArrangeScene*>(currentScene())->m_strName, shown);

        QList<Result> results;
        for (const QString& step : steps) {
            if (step == QLatin1String("other")) {
                const int other = kind == Sign ? int(Vote) : int(Sign);
                QVERIFY(run(other, false, button(other), plan()));
                continue;
            }
            const bool atHost = step == QLatin1String("host");
            CHallSimulation::RunCount sent;
            const int storedBefore = storedRows(kind);
            // While the run is on, the page shows it as its button's own,
            // the seats show it, and the live figures count it.
            auto during = [&] {
                QCOMPARE(g_nRunningButtonId, own->m_nItemId);
                QCOMPARE(RunButton::currentPicture(own->kind(), own->m_nItemId),
                         QString::fromLatin1(own->kind().stopPicture));
                QCOMPARE(m_main->seatById(1)->m_nDisplayMode,
                         int(vote(kind) ? SEAT_DISPLAY_VOTE : SEAT_DISPLAY_SIGN));
                QVERIFY(counted(kind) > 0);
                QCOMPARE(CFindData(nullptr).findData(vote(kind) ? 5 : 2), counted(kind));
            };
            QVERIFY(run(kind, atHost, own, plan(), during, &sent));
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(g_nRunningButtonId, -1);
            QCOMPARE(m_main->seatById(1)->m_nDisplayMode, int(SEAT_DISPLAY_MIC));
            const Result r = lastResult(kind);
            QCOMPARE(r.title, title);
            const Result hallSent = hallCount(sent, vote(kind));
            QCOMPARE(r.counted, expected < 0 ? hallSent.counted : expected);
            if (vote(kind) && expected < 0)
                QCOMPARE(r.keyCounts, hallSent.keyCounts);
            // Stored as it is shown.
            QCOMPARE(storedRows(kind), storedBefore + 1);
            QCOMPARE(lastStoredRow(kind), qMakePair(title, r.counted));
            results << r;
        }
        if (kind == Vote)
            QCOMPARE(results.first().keyNames, (QStringList{"Yes", "Abstain", "No", "", ""}));
        if (kind == Election)
            QCOMPARE(results.first().mode, 1);
        for (const Result& r : results)
            QCOMPARE(r, results.first());
    }

    // With no page holding a button of its kind the run is still counted,
    // with the host settings as they stand, and its record says the host
    // started it; the page a button run last made the result page lends it
    // neither its title nor its key names.
    void hostRunWithoutPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("afterButtonRun");
        QTest::newRow("sign-in") << int(Sign) << false;
        QTest::newRow("sign-in after a vote button run") << int(Sign) << true;
        QTest::newRow("vote") << int(Vote) << false;
        QTest::newRow("vote after a sign-in button run") << int(Vote) << true;
        QTest::newRow("election after a vote button run") << int(Election) << true;
    }

    void hostRunWithoutPage()
    {
        QFETCH(int, kind);
        QFETCH(bool, afterButtonRun);
        const int other = kind == Sign ? int(Vote) : kind == Vote ? int(Sign) : int(Vote);
        if (afterButtonRun)
            QVERIFY(run(other, false, button(other), plan()));
        // The pages that hold a button of the kind lose it for the test.
        QList<QPair<CArrangeScene*, RunButtonItem*>> taken;
        for (RunButtonItem* b : allButtons()) {
            if (&b->kind() == &button(kind)->kind()) {
                auto* page = qobject_cast<CArrangeScene*>(b->scene());
                taken.append({page, b});
                page->removeItem(b);
            }
        }
        const auto putBack = qScopeGuard([&taken] {
            for (const auto& t : taken)
                t.first->addItem(t.second);
        });
        g_pHost->m_nSignInType = 0;
        g_pHost->m_nVoteType = 0;
        g_pHost->m_nVoteMode = kind == Election ? 1 : 0;
        CHallSimulation::RunCount sent;
        auto during = [&] {
            QCOMPARE(g_nRunningButtonId, -1);
            QCOMPARE(m_main->seatById(1)->m_nDisplayMode, int(vote(kind) ? SEAT_DISPLAY_VOTE : SEAT_DISPLAY_SIGN));
        };
        QVERIFY(run(kind, true, nullptr, plan(), during, &sent));
        if (QTest::currentTestFailed())
            return;

        const Result r = lastResult(kind);
        const Result hallSent = hallCount(sent, vote(kind));
        QCOMPARE(r.title, QStringLiteral("Started at the host"));
        QCOMPARE(r.due, kUnits);
        QCOMPARE(r.counted, hallSent.counted);
        if (vote(kind)) {
            QCOMPARE(r.keyCounts, hallSent.keyCounts);
            QCOMPARE(r.keyNames, QStringList(5, QString()));
            QCOMPARE(r.mode, kind == Election ? 1 : 0);
        }
        QCOMPARE(lastStoredRow(kind), qMakePair(QStringLiteral("Started at the host"), hallSent.counted));
    }

    // A run whose expected number refused every seat the host reported is
    // told while it runs and leaves no record of zeros, on disk or in the
    // run journal; one in which nobody pressed is stored with its zeros.
    void runThatCountedNothingLeavesNoRecord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("atHost");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("custom");
        QTest::addColumn<QList<int>>("shares");
        QTest::addColumn<bool>("stored");
        // A fresh session's vote type is "the signed-in count": nobody
        // signed in, nobody is expected.
        QTest::newRow("host vote, nobody signed in") << int(Vote) << true << 1 << 1 << QList<int>{60, 25, 15}
                                                     << false;
        QTest::newRow("vote button, nobody signed in") << int(Vote) << false << 1 << 1 << QList<int>{60, 25, 15}
                                                       << false;
        QTest::newRow("host sign-in expecting none") << int(Sign) << true << 1 << 0 << QList<int>{} << false;
        QTest::newRow("host vote nobody pressed") << int(Vote) << true << 0 << 1 << QList<int>{} << true;
    }

    void runThatCountedNothingLeavesNoRecord()
    {
        QFETCH(int, kind);
        QFETCH(bool, atHost);
        QFETCH(int, type);
        QFETCH(int, custom);
        QFETCH(QList<int>, shares);
        QFETCH(bool, stored);
        // No page takes a host run on: the host settings count it.
        if (atHost) {
            button(kind)->scene()->removeItem(button(kind));
            if (kind == Sign)
                m_signB->scene()->removeItem(m_signB);
        }
        const auto putBack = qScopeGuard([this, kind, atHost] {
            if (!atHost)
                return;
            (kind == Sign ? m_signPage : kind == Vote ? m_votePage : m_electPage)->arrangeScene()->addItem(button(kind));
            if (kind == Sign)
                m_signPageB->arrangeScene()->addItem(m_signB);
        });
        if (kind == Sign) {
            g_pHost->m_nSignInType = type;
            g_pHost->m_nSignInSum = custom;
        } else {
            g_pHost->m_nVoteType = type;
            g_pHost->m_nVoteSum = custom;
        }
        button(kind)->m_nType = type;
        button(kind)->m_nCustomNum = custom;
        const int storedBefore = storedRows(kind);
        QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
        auto during = [&] {
            QCOMPARE(counted(kind), 0);
            bool told = false;
            for (const QList<QVariant>& n : notices)
                told = told || n.value(0).toString().contains(QLatin1String("is not counted"));
            QCOMPARE(told, !stored);
        };
        QVERIFY(run(kind, atHost, button(kind), plan(shares), during));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(recordCount(kind), stored ? 1 : 0);
        QCOMPARE(storedRows(kind), storedBefore + (stored ? 1 : 0));
        if (stored) {
            QCOMPARE(lastResult(kind).counted, 0);
            QVERIFY(m_errors.isEmpty());
        } else {
            // Told once the host's report has been handled.
            QTRY_COMPARE_WITH_TIMEOUT(m_errors.size(), 1, 5000);
            QVERIFY2(m_errors.first().startsWith(QLatin1String("Run not counted|")), qPrintable(m_errors.first()));
            QVERIFY2(m_errors.first().contains(QLatin1String("No result is stored")), qPrintable(m_errors.first()));
        }
        // Nothing of it waits in the run journal for the next start.
        for (const JournalRun& r : RunJournal::readRuns(RunJournal::path()))
            QVERIFY2(r.kind != (vote(kind) ? RecordKind::Vote : RecordKind::Sign), qPrintable(r.time));
    }
};

QTEST_MAIN(TestHostRuns)
#include "tst_hostruns.moc"
