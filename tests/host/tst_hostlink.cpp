// The host link against the test host over real TCP on a loopback address.

#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/TestHelpers.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "host/CMicOpt.h"
#include "host/CTeaOpt.h"
#include "host/CUnitTypeOpt.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using KelTest::hex;

const QString kAddress = KelTest::loopbackAddress(2);

// Builds a program-to-host frame of eight bytes: 00 06 00, three payload bytes, FC FC. For
// commands to a unit, the upper four bits of c hold the top of the unit number, its lower four
// bits the code, and v the low byte. Unit 300 is 0x12C, so code 0 gives cmd(0x20, 0x10, 0x2C).
QByteArray cmd(int g, int c, int v)
{
    QByteArray f = hex("00 06 00");
    f += char(g);
    f += char(c);
    f += char(v);
    f += hex("FC FC");
    return f;
}

const QByteArray kStateRequest = hex("00 06 00 00 03 00 FC FC");
const QByteArray kOnlineAnswer = hex("00 06 00 00 0E 00 FC FC");

} // namespace

// Runs the program's real CHost and MainWindow against one CTestHost, all in the same process and
// event loop. The tests share the link, the ring and the global objects, and QtTest runs the slots
// in the order they are declared, so each test sets the global state it depends on or puts back
// what it changed. A typical test places a signal spy, sends raw report bytes from the host side,
// then checks the signals, the tables and the frames that came back.
class TestHostLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void connectSendsStateRequestFirst();
    void onlineQueryIsAnsweredOncePerQuery();
    void silenceMakesTheProgramReconnect();
    void onlineQueriesKeepTheLinkUp();
    void reportSplitAcrossWritesIsHandledOnce();
    void twoReportsAndAPartOfAThird();
    void garbageBeforeAReportIsSkipped_data();
    void garbageBeforeAReportIsSkipped();
    void unknownReportDoesNotHideTheReportsBehindIt();
    void unknownReportAnywhereInTheRing_data();
    void unknownReportAnywhereInTheRing();
    void permissionAckIsNoUnitType();
    void burstOfSignInsLosesNothing();
    void microphoneStates();
    void stateFrameWaitsForAll36Bytes();
    void teaRequestIsEchoedAndRecorded();
    void icCardIsAcknowledgedAndBound();
    void icCardDuringSignInSendsNoSignIn();
    void voteStartAndStop();
    void voteStartedFromThisProgramKeepsItsTally();
    void signInStartAndStop();
    void settingReports();
    void downloadReportsReachTheirSignals();
    void unitTypeAnswersReachTheTable();
    void partOfAReportFromABrokenLinkIsDropped();

private:
    // Starts a new link even when one is up, and returns once the host has recorded a frame.
    void waitForLink();
    // Sends a report and waits until a later online query has been answered,
    // so that everything before it has been handled.
    void deliver(const QByteArray& bytes);

    // Holds the files behind the globals and the host settings. The directory goes away with the
    // test object, after cleanupTestCase() has run.
    QTemporaryDir m_dir;
    // Neither this nor the window has a Qt parent, so cleanupTestCase() deletes both.
    CTestHost* m_pHost = nullptr;
    MainWindow* m_pWindow = nullptr;
};

// The order matters: the ini file must exist before loadSettings() reads it, and the window is
// built once the globals are there. The host listens last, and the first link is made in init().
void TestHostLink::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initGlobals(m_dir);
    KelTest::writeLoopbackHostIni(m_dir.path(), kAddress);
    g_pHost->loadSettings();
    // Makes sure the program took the loopback address from the ini file before anything connects.
    QCOMPARE(g_pHost->m_strHostIP, kAddress);
    m_pWindow = new MainWindow;
    g_pMainWindow = m_pWindow;
    m_pHost = new CTestHost;
    m_pHost->setLifetime(240000);
    QVERIFY(m_pHost->listen(kAddress));
}

void TestHostLink::cleanupTestCase()
{
    // Drops the connection at once, so no link is open between the two sides while they are being
    // deleted.
    g_pHost->m_socket.abort();
    delete m_pHost;
    // Cleared before the delete, so that code running during the window's destruction finds no
    // pointer to a half-destroyed object.
    g_pMainWindow = nullptr;
    delete m_pWindow;
}

// Puts the test host back to its defaults before each test, and before a possible reconnect,
// because the host answers the state request of a new link with whatever frame is set at that
// moment.
void TestHostLink::init()
{
    // With period 0 the host sends no online queries by itself, so the tests can count the answers
    // to their own.
    m_pHost->setOnlineQueryPeriod(0);
    m_pHost->setAnswerStateRequest(true);
    m_pHost->setStateFrame(CTestHost::defaultStateFrame());
    m_pHost->clearUnitTypes();
    // Both ends are checked, since one side can notice a broken link before the other. A link that
    // is still up is kept for the next test.
    if (!m_pHost->isConnected() || g_pHost->m_socket.state() != QAbstractSocket::ConnectedState)
        waitForLink();
    // Comes after the reconnect so that its state request is not counted: tests compare absolute
    // frame counts that start at zero.
    m_pHost->clearFrames();
}

// Runs after failed tests too, so a shortened or lengthened watchdog interval does not carry over
// to the next one.
void TestHostLink::cleanup()
{
    g_pHost->m_pWatchdog->setInterval(CHost::kWatchdogMs);
    // Nothing may be left waiting in the ring for the next test.
    QTRY_COMPARE(g_pHost->m_nReadPos, g_pHost->m_nWritePos);
}

void TestHostLink::waitForLink()
{
    // Emptied first, so the last wait below is met only by a frame recorded after this call, not
    // by an old one.
    m_pHost->clearFrames();
    g_pHost->connectHost();
    QTRY_VERIFY_WITH_TIMEOUT(m_pHost->isConnected(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(g_pHost->m_socket.state() == QAbstractSocket::ConnectedState, 5000);
    // Waits for the program's own request, not for the host's reply, so this also works with
    // setAnswerStateRequest(false).
    QTRY_VERIFY_WITH_TIMEOUT(!m_pHost->frames().isEmpty(), 5000);
}

// The query travels in the same write as the bytes and behind them, and the ring is read in order,
// so its answer marks the point where they are done. An empty array just flushes what was sent
// earlier. Each call adds one online answer to the recorded frames. A failed check returns from
// this helper only, and the calling test runs on.
void TestHostLink::deliver(const QByteArray& bytes)
{
    const int answers = m_pHost->countFrames(kOnlineAnswer);
    QVERIFY(m_pHost->send(bytes + CTestHost::onlineQuery()));
    QTRY_COMPARE_WITH_TIMEOUT(m_pHost->countFrames(kOnlineAnswer), answers + 1, 5000);
}

void TestHostLink::connectSendsStateRequestFirst()
{
    QSignalSpy state(g_pHost, &CHost::si_RevHostState);
    // Set before the link is made, as the frame goes out in reply to the first request. The
    // arguments are switch mode, open limit, open units, waiting units, input volume, bass,
    // treble, output volume and IR volume, each with its own value so that a mix-up shows.
    m_pHost->setStateFrame(CTestHost::stateFrame(2, 3, {}, {}, 20, 11, 13, 21, 9));
    waitForLink();
    QCOMPARE(m_pHost->frames().first().bytes, kStateRequest);
    QTRY_VERIFY_WITH_TIMEOUT(state.count() > 0, 5000);
    QCOMPARE(g_pHost->m_eMicOpenSwitchMode, 2);
    QCOMPARE(g_pHost->m_eMicMaxOpen, 3);
    QCOMPARE(g_pHost->m_nInputVol, 20);
    QCOMPARE(g_pHost->m_nBass, 11);
    QCOMPARE(g_pHost->m_nTreble, 13);
    QCOMPARE(g_pHost->m_nOutputVol, 21);
    QCOMPARE(g_pHost->m_nIRVol, 9);
    QVERIFY(m_pWindow->windowTitle().endsWith(QStringLiteral("  (Connected)")));
    // After the project's file name.
    QVERIFY(m_pWindow->windowTitle().contains(QStringLiteral("[*] - Kel Conference System V3.929.1.7")));
}

void TestHostLink::onlineQueryIsAnsweredOncePerQuery()
{
    QVERIFY(m_pHost->send(CTestHost::onlineQuery()));
    QTRY_COMPARE(m_pHost->countFrames(kOnlineAnswer), 1);
    // Two queries in one write: two answers, not one and not three.
    QVERIFY(m_pHost->send(CTestHost::onlineQuery() + CTestHost::onlineQuery()));
    QTRY_COMPARE(m_pHost->countFrames(kOnlineAnswer), 3);
    // The extra query flushes the link, so a surplus answer would have arrived by now. One, two
    // and this one make four, and the total below shows that nothing else was sent.
    deliver(QByteArray());
    QCOMPARE(m_pHost->countFrames(kOnlineAnswer), 4);
    QCOMPARE(m_pHost->frames().size(), 4);
}

void TestHostLink::silenceMakesTheProgramReconnect()
{
    // The title for the lost link lasts only until the reconnect, so all changes are recorded and
    // searched afterwards instead of reading the current title.
    QSignalSpy title(m_pWindow, &QWidget::windowTitleChanged);
    QSignalSpy reconnected(m_pHost, &CTestHost::clientConnected);
    const int before = m_pHost->connectionCount();
    // The host stays silent; the watchdog runs faster here than its 10 s.
    g_pHost->m_pWatchdog->setInterval(300);
    g_pHost->m_pWatchdog->start();
    QVERIFY(reconnected.wait(5000));
    QVERIFY(m_pHost->connectionCount() > before);
    // The new link starts like the first: with the state request. The old
    // link may still have carried a frame of the unit check before it went.
    const auto firstOnNewLink = [this, before] {
        for (const CTestHost::Frame& f : m_pHost->frames())
            if (f.connection > before)
                return f.bytes;
        return QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!firstOnNewLink().isEmpty(), 5000);
    QCOMPARE(firstOnNewLink(), kStateRequest);
    QStringList titles;
    for (const QList<QVariant>& args : title)
        titles << args.at(0).toString();
    QVERIFY2(titles.filter(QStringLiteral("  (Disconnected, reconnecting...)")).size() > 0, qPrintable(titles.join('|')));
    QTRY_VERIFY(m_pWindow->windowTitle().endsWith(QStringLiteral("  (Connected)")));
}

void TestHostLink::onlineQueriesKeepTheLinkUp()
{
    // Every online query restarts the watchdog. Right after a query was
    // answered the watchdog has at least its interval less the time since the
    // query went out; without a restart it would have had at most its interval
    // less the pause before the query. Holds however loaded the machine is.
    // A precise timer, so its remaining time is not rounded.
    const int interval = 600000;
    const Qt::TimerType type = g_pHost->m_pWatchdog->timerType();
    const auto restore = qScopeGuard([type] { g_pHost->m_pWatchdog->setTimerType(type); });
    g_pHost->m_pWatchdog->setTimerType(Qt::PreciseTimer);
    g_pHost->m_pWatchdog->setInterval(interval);
    g_pHost->m_pWatchdog->start();
    QSignalSpy reconnected(m_pHost, &CTestHost::clientConnected);
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer pause;
        pause.start();
        // Polling keeps the event loop running while the watchdog counts down, which makes a
        // missing restart visible.
        QTRY_VERIFY(pause.elapsed() >= 50);
        const int answers = m_pHost->countFrames(kOnlineAnswer);
        // Started before the send, so it measures at least as much time as has passed since the
        // restart.
        QElapsedTimer sent;
        sent.start();
        QVERIFY(m_pHost->send(CTestHost::onlineQuery()));
        QTRY_COMPARE_WITH_TIMEOUT(m_pHost->countFrames(kOnlineAnswer), answers + 1, 20000);
        const qint64 left = g_pHost->m_pWatchdog->remainingTime();
        // The 5 ms are slack for rounding. If the answer takes 3 ms, at least 599992 ms must be
        // left; without a restart it would be 599950 at most after the first pause.
        QVERIFY2(left >= interval - sent.elapsed() - 5,
                 qPrintable(QStringLiteral("%1 ms left after %2 ms").arg(left).arg(sent.elapsed())));
    }
    QCOMPARE(reconnected.count(), 0);
}

void TestHostLink::reportSplitAcrossWritesIsHandledOnce()
{
    QSignalSpy votes(g_pHost, &CHost::si_AddOneVote);
    // The sizes cut the report after FE, after 12 11 and before FC, so the parser meets an
    // incomplete report several times.
    m_pHost->sendFragments(hex("FE 12 11 02 FC"), {1, 2, 1}, 60);
    QTRY_COMPARE(votes.count(), 1);
    deliver(QByteArray());
    QCOMPARE(votes.count(), 1);
    // A unit report is FE, group, code, low byte, FC. The upper four bits of the code byte are the
    // top of the unit number and the lower four the value: 11 02 is unit 0x102, or 258, with value
    // 1.
    QCOMPARE(votes.at(0).at(0).toInt(), 258);
    QCOMPARE(votes.at(0).at(1).toInt(), 1);
}

void TestHostLink::twoReportsAndAPartOfAThird()
{
    QSignalSpy signs(g_pHost, &CHost::si_AddOneSign);
    QVERIFY(m_pHost->send(hex("FE 03 03 01 FC  FE 03 03 02 FC  FE 03 13")));
    QTRY_COMPARE(signs.count(), 2);
    QCOMPARE(signs.at(0).at(0).toInt(), 1);
    QCOMPARE(signs.at(1).at(0).toInt(), 2);
    // For 200 ms the three bytes of the third report must cause no signal, yet stay in the ring,
    // as the next check shows.
    QVERIFY(!signs.wait(200));
    QVERIFY(g_pHost->m_nReadPos != g_pHost->m_nWritePos);
    // Completes FE 03 13 07 FC: unit 0x107, or 263, with value 3. It also leaves the ring empty,
    // as cleanup() requires.
    QVERIFY(m_pHost->send(hex("07 FC")));
    QTRY_COMPARE(signs.count(), 3);
    QCOMPARE(signs.at(2).at(0).toInt(), 263);
}

// Each row is put in front of the same vote of unit 258. The last two rows are complete five-byte
// reports with an unknown group or code; the others are loose bytes.
void TestHostLink::garbageBeforeAReportIsSkipped_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::newRow("a zero byte") << hex("00");
    QTest::newRow("stray FE") << hex("FE FE");
    QTest::newRow("end bytes") << hex("FC FC FC");
    // Five bytes counted from this FE would be FE 99 FE 12 11, which do not end in FC, so the
    // parser has to find the real start two bytes further on.
    QTest::newRow("mixed") << hex("11 22 33 FE 99");
    QTest::newRow("unknown report") << hex("FE 77 05 01 FC");
    QTest::newRow("bad microphone code") << hex("FE 11 05 01 FC");
}

void TestHostLink::garbageBeforeAReportIsSkipped()
{
    QFETCH(QByteArray, garbage);
    QSignalSpy votes(g_pHost, &CHost::si_AddOneVote);
    deliver(garbage + hex("FE 12 11 02 FC"));
    QCOMPARE(votes.count(), 1);
    QCOMPARE(votes.at(0).at(0).toInt(), 258);
    QCOMPARE(votes.at(0).at(1).toInt(), 1);
}

void TestHostLink::unknownReportDoesNotHideTheReportsBehindIt()
{
    // Taken one byte at a time, "00 02" inside this report would begin a
    // 36-byte state frame and swallow the seven votes behind it.
    QSignalSpy votes(g_pHost, &CHost::si_AddOneVote);
    QSignalSpy state(g_pHost, &CHost::si_RevHostState);
    // A state frame begun at 00 02 would take these four bytes and 32 of the 35 behind them: six
    // whole votes and the start of the seventh, leaving none to count.
    QByteArray bytes = hex("FE 00 02 33 FC");
    for (int id = 1; id <= 7; ++id)
        bytes += CTestHost::unitReport(0x12, id, 3);
    deliver(bytes);
    QCOMPARE(votes.count(), 7);
    QCOMPARE(state.count(), 0);
}

void TestHostLink::unknownReportAnywhereInTheRing_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("alone");
    QTest::newRow("with the votes, ring start") << 0 << false;
    QTest::newRow("alone, then the votes") << 0 << true;
    // The five bytes fill the ring exactly up to its end, so the write position returns to 0
    // before the votes arrive.
    QTest::newRow("alone at the ring's end") << CHost::kRingSize - 5 << true;
    // Two bytes of the report lie at the ring's end and three at its start.
    QTest::newRow("wrapping, with the votes") << CHost::kRingSize - 2 << false;
    QTest::newRow("wrapping, alone") << CHost::kRingSize - 2 << true;
}

void TestHostLink::unknownReportAnywhereInTheRing()
{
    // Bytes go into the ring directly, so where the report lies is certain:
    // it may end the bytes received so far, or wrap around the ring's end.
    QFETCH(int, start);
    QFETCH(bool, alone);
    // The positions may be moved only while the ring is empty. Equal positions mean empty, so
    // setting both to start keeps it so.
    QCOMPARE(g_pHost->m_nReadPos, g_pHost->m_nWritePos);
    g_pHost->m_nReadPos = start;
    g_pHost->m_nWritePos = start;
    // Whatever a failed check left in the ring is no report for the next test.
    const auto drop = qScopeGuard([] { g_pHost->m_nReadPos = g_pHost->m_nWritePos; });
    QSignalSpy votes(g_pHost, &CHost::si_AddOneVote);
    QSignalSpy state(g_pHost, &CHost::si_RevHostState);
    const QByteArray unknown = hex("FE 00 02 33 FC");
    QByteArray keys;
    for (int id = 1; id <= 7; ++id)
        keys += CTestHost::unitReport(0x12, id, 3);
    if (alone) {
        // appendReceived() returns how many bytes it took. Parsing between the two appends makes
        // the parser judge the unknown report with nothing behind it.
        QCOMPARE(g_pHost->appendReceived(unknown.constData(), int(unknown.size())), 5);
        g_pHost->parseReceived();
        QCOMPARE(g_pHost->appendReceived(keys.constData(), int(keys.size())), 35);
    } else {
        const QByteArray all = unknown + keys;
        QCOMPARE(g_pHost->appendReceived(all.constData(), int(all.size())), 40);
    }
    g_pHost->parseReceived();
    QCOMPARE(votes.count(), 7);
    QCOMPARE(state.count(), 0);
    // The 5 and 35 bytes must all be used up. From kRingSize - 2 the read position ends at 38.
    QCOMPARE(g_pHost->m_nReadPos, (start + 40) % CHost::kRingSize);
    QCOMPARE(g_pHost->m_nWritePos, g_pHost->m_nReadPos);
}

void TestHostLink::permissionAckIsNoUnitType()
{
    QSignalSpy types(g_pHost, &CHost::si_AddOneType);
    // Code byte 16 with 05 is unit 0x105 with value 6. The table is not cleared first, so the zero
    // below also relies on no earlier test having given this unit a type.
    deliver(hex("FE 0C 16 05 FC"));
    QCOMPARE(types.count(), 0);
    QCOMPARE(g_pUnitTypeOpt->unitType(0x105), uchar(0));
}

void TestHostLink::burstOfSignInsLosesNothing()
{
    // 25000 bytes in one write: more than the ring holds at once.
    QSignalSpy signs(g_pHost, &CHost::si_AddOneSign);
    QByteArray burst;
    for (int i = 0; i < 5000; ++i)
        burst += CTestHost::unitReport(0x03, i % 3999 + 1, 3);
    deliver(burst);
    QCOMPARE(signs.count(), 5000);
    // Indexed by unit number, which is why it has 4000 entries with entry 0 unused.
    QVector<bool> seen(4000, false);
    for (const QList<QVariant>& args : signs)
        seen[args.at(0).toInt()] = true;
    for (int id = 1; id <= 3999; ++id)
        QVERIFY2(seen[id], qPrintable(QString::number(id)));
}

void TestHostLink::microphoneStates()
{
    g_pUnitTypeOpt->clearAll();
    g_pMicOpt->sl_closeAll();
    QSignalSpy mics(g_pHost, &CHost::si_AddOneMic);
    // As the table shows them, 0 is open, 1 closed and 2 waiting. Unit 517 is 0x205, which checks
    // the upper bits of the number.
    deliver(CTestHost::unitReport(0x11, 5, 0) + CTestHost::unitReport(0x11, 6, 0) + CTestHost::unitReport(0x11, 7, 2)
            + CTestHost::unitReport(0x11, 517, 3));
    QCOMPARE(mics.count(), 4);
    QCOMPARE(g_pMicOpt->micState(5), 0);
    QCOMPARE(g_pMicOpt->micState(6), 0);
    QCOMPARE(g_pMicOpt->micState(7), 2);
    QCOMPARE(g_pMicOpt->micState(517), 3);
    // Unit 8 opens exclusively: the open ones close, the waiting one waits.
    deliver(CTestHost::unitReport(0x11, 8, 11));
    // The signal passes on the raw code 11, while the table stores unit 8 as plainly open, state
    // 0.
    QCOMPARE(mics.last().at(1).toInt(), 11);
    QCOMPARE(g_pMicOpt->micState(5), 1);
    QCOMPARE(g_pMicOpt->micState(6), 1);
    QCOMPARE(g_pMicOpt->micState(7), 2);
    QCOMPARE(g_pMicOpt->micState(8), 0);
    // The host's microphone mode report shows every microphone closed.
    QSignalSpy conf(g_pHost, &CHost::si_HostConf);
    // The value 31 holds two settings: the upper four bits are switch mode 3, the lower four the
    // limit of 1 open microphone.
    deliver(hex("FE 01 00 31 FC"));
    QCOMPARE(conf.count(), 1);
    QCOMPARE(g_pHost->m_eMicOpenSwitchMode, 3);
    QCOMPARE(g_pHost->m_eMicMaxOpen, 1);
    QCOMPARE(g_pMicOpt->micState(8), 1);
    QCOMPARE(g_pMicOpt->micState(7), 1);
}

void TestHostLink::stateFrameWaitsForAll36Bytes()
{
    g_pMicOpt->sl_closeAll();
    // Unit 20 is opened here and is in neither list of the frame, to show that a state frame
    // changes only the units it names.
    g_pMicOpt->sl_addOneMic(20, MIC_OPEN);
    QSignalSpy state(g_pHost, &CHost::si_RevHostState);
    const QByteArray frame = CTestHost::stateFrame(1, 2, {3, 7}, {9}, 5, 6, 7, 8, 4);
    // 30 of the 36 bytes: no signal may come until deliver() brings the last six.
    QVERIFY(m_pHost->send(frame.left(30)));
    QVERIFY(!state.wait(300));
    deliver(frame.mid(30));
    QCOMPARE(state.count(), 1);
    QCOMPARE(g_pHost->m_openList, (std::vector<int>{3, 7}));
    QCOMPARE(g_pHost->m_waitList, (std::vector<int>{9}));
    QCOMPARE(g_pMicOpt->micState(3), 0);
    QCOMPARE(g_pMicOpt->micState(7), 0);
    QCOMPARE(g_pMicOpt->micState(9), 2);
    QCOMPARE(g_pMicOpt->micState(20), 0); // other units keep their states
    QCOMPARE(g_pHost->m_eMicMaxOpen, 2);
    QCOMPARE(g_pHost->m_nIRVol, 4);
}

void TestHostLink::teaRequestIsEchoedAndRecorded()
{
    QSignalSpy teas(g_pHost, &CHost::si_AddOneTea);
    // Code byte 10 with 07 is unit 263 with code 0. The echo keeps the unit and raises the code by
    // one, so 10 is answered with 11, and 11 further down with 12.
    deliver(hex("FE 0F 10 07 FC"));
    QCOMPARE(teas.count(), 1);
    QCOMPARE(teas.at(0).at(0).toInt(), 263);
    QCOMPARE(teas.at(0).at(1).value<ETeaRequestMode>(), TEA_REQUESTED);
    QCOMPARE(g_pTeaOpt->teaState(263), 1);
    QCOMPARE(m_pHost->countFrames(cmd(0x0F, 0x11, 0x07)), 1);
    deliver(hex("FE 0F 11 07 FC"));
    QCOMPARE(g_pTeaOpt->teaState(263), 2);
    QCOMPARE(m_pHost->countFrames(cmd(0x0F, 0x12, 0x07)), 1);
}

void TestHostLink::icCardIsAcknowledgedAndBound()
{
    auto* member = new CMember;
    member->m_nId = 42;
    member->m_strName = QStringLiteral("Card Holder");
    g_pMemberMgr->appendMembers({member});
    // The member list is shared by the later tests: it loses the member
    // even when a check fails.
    const auto restore = qScopeGuard([member] { g_pMemberMgr->removeMembers({member}); });
    // Without a running sign-in, a card makes the program sign the unit in itself, which the
    // second frame below checks.
    g_pSignOpt->running = false;
    QSignalSpy cards(g_pHost, &CHost::si_ICCard);
    // A card report has no FE. After 03 00 come two bytes for the seat, 00 05, and two for the
    // card, 00 2A or 42, which matches the member's m_nId, then FC FC.
    deliver(hex("03 00 00 05 00 2A FC FC"));
    QCOMPARE(cards.count(), 1);
    QCOMPARE(cards.at(0).at(0).toInt(), 5);
    QCOMPARE(cards.at(0).at(1).toInt(), 42);
    QCOMPARE(g_pMemberMgr->memberBySeat(5), member);
    const QList<QByteArray> frames = m_pHost->frameBytes();
    const int ack = int(frames.indexOf(cmd(0x17, 0x00, 0x05)));
    const int sign = int(frames.indexOf(cmd(0x03, 0x05, 0x05)));
    // indexOf() gives -1 for a missing frame. Without this check a missing acknowledgement would
    // let the order check below pass; a missing sign-in frame fails there.
    QVERIFY(ack >= 0);
    QVERIFY(sign > ack);
}

void TestHostLink::icCardDuringSignInSendsNoSignIn()
{
    g_pSignOpt->running = true;
    const auto restore = qScopeGuard([] { g_pSignOpt->running = false; });
    // Seat 0F 9F is 3999. In the command frames the number is split differently: F goes into the
    // upper half of the code byte, so the codes 0 and 5 become F0 and F5.
    deliver(hex("03 00 0F 9F 00 01 FC FC"));
    QCOMPARE(m_pHost->countFrames(cmd(0x17, 0xF0, 0x9F)), 1);
    QCOMPARE(m_pHost->countFrames(cmd(0x03, 0xF5, 0x9F)), 0);
}

void TestHostLink::voteStartAndStop()
{
    // The start report raises runState from 0 to 1, so it has to be 0 beforehand whatever an
    // earlier test left.
    g_pVoteOpt->runState = 0;
    g_pVoteOpt->running = false;
    QSignalSpy votes(g_pHost, &CHost::si_AddOneVote);
    deliver(hex("FE 02 02 00 FC"));
    QVERIFY(g_pVoteOpt->running);
    QCOMPARE(g_pVoteOpt->runState, 1);
    // The start of a vote makes the program ask the host for its state again, exactly once.
    QCOMPARE(m_pHost->countFrames(kStateRequest), 1);
    deliver(CTestHost::unitReport(0x12, 10, 1) + CTestHost::unitReport(0x12, 11, 3));
    QCOMPARE(votes.count(), 2);
    deliver(hex("FE 02 07 00 FC  FE 02 01 00 FC"));
    QVERIFY(!g_pVoteOpt->running);
    QCOMPARE(g_pVoteOpt->runState, 0);
}

void TestHostLink::voteStartedFromThisProgramKeepsItsTally()
{
    // A runState of 2 stands for a vote begun in this program. The host's start report must leave
    // it at 2 and only set running; the stop report takes it back to 0.
    g_pVoteOpt->runState = 2;
    g_pVoteOpt->running = false;
    deliver(hex("FE 02 02 00 FC"));
    QCOMPARE(g_pVoteOpt->runState, 2);
    QVERIFY(g_pVoteOpt->running);
    deliver(hex("FE 02 01 00 FC"));
    QCOMPARE(g_pVoteOpt->runState, 0);
    QVERIFY(!g_pVoteOpt->running);
}

void TestHostLink::signInStartAndStop()
{
    g_pSignOpt->runState = 0;
    // Start and stop share group 03 with the units' own sign-ins. They differ in the code and in
    // the unit field, which is 0xFFF for the start and 0 for the stop.
    deliver(hex("FE 03 F2 FF FC"));
    QVERIFY(g_pSignOpt->running);
    QCOMPARE(g_pSignOpt->runState, 1);
    QCOMPARE(m_pHost->countFrames(kStateRequest), 1);
    deliver(hex("FE 03 01 00 FC"));
    QVERIFY(!g_pSignOpt->running);
    QCOMPARE(g_pSignOpt->runState, 0);
}

void TestHostLink::settingReports()
{
    // In group 01 the code byte picks the level: 11 input volume, 41 output volume, 31 bass, 21
    // treble, with the level itself in the next byte.
    deliver(hex("FE 00 08 02 FC  FE 00 0D 01 FC  FE 00 09 01 FC  FE 01 11 21 FC  FE 01 41 22 FC"
                "FE 01 31 0A FC  FE 01 21 0B FC"));
    QCOMPARE(g_pHost->m_eVFDDisplayMode, 2);
    QVERIFY(g_pHost->m_bEnableSpeaker);
    QVERIFY(g_pHost->m_bTeaService);
    QCOMPARE(g_pHost->m_nInputVol, 0x21);
    QCOMPARE(g_pHost->m_nOutputVol, 0x22);
    QCOMPARE(g_pHost->m_nBass, 10);
    QCOMPARE(g_pHost->m_nTreble, 11);
    // The two switches have different off values, 0 for the speaker and 2 for the tea service.
    // Both were on just before, so the checks see a real change.
    deliver(hex("FE 00 0D 00 FC  FE 00 09 02 FC"));
    QVERIFY(!g_pHost->m_bEnableSpeaker);
    QVERIFY(!g_pHost->m_bTeaService);
}

void TestHostLink::downloadReportsReachTheirSignals()
{
    QSignalSpy ready(g_pHost, &CHost::si_HostReadlyData);
    QSignalSpy chunk(g_pHost, &CHost::si_HostSucceRecvData);
    QSignalSpy over(g_pHost, &CHost::si_HostRecvDowladOver);
    QSignalSpy name(g_pHost, &CHost::si_VFDNameMatrix);
    QSignalSpy career(g_pHost, &CHost::si_VFDCareerMatrix);
    QSignalSpy message(g_pHost, &CHost::si_MessagePointMatrix);
    QSignalSpy mode(g_pHost, &CHost::si_SelcetDownloadCOM);
    // The report 0D 04 06 is sent twice in a row and must give two signals, not be merged into
    // one. The last report ends in 00 instead of FC and must still be accepted.
    deliver(hex("FE 52 FF FF FC  FE 0D 04 06 FC  FE 0D 04 06 FC  FE 52 FE FF FC  FE 0D 04 07 FC"
                "FE 0D 04 08 FC  FE 0D 04 09 FC  FE 01 05 01 00"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(chunk.count(), 2);
    QCOMPARE(over.count(), 1);
    QCOMPARE(name.count(), 1);
    QCOMPARE(career.count(), 1);
    QCOMPARE(message.count(), 1);
    QCOMPARE(mode.count(), 1);
}

void TestHostLink::unitTypeAnswersReachTheTable()
{
    g_pUnitTypeOpt->clearAll();
    // Only unit 300 gets a type, since init() clears the host's list. Type 3 has its lowest bit
    // set, which typeBit0() checks below.
    m_pHost->setUnitType(300, 0x03);
    g_pHost->sl_SendCheckUnitType(300);
    g_pHost->sl_SendCheckUnitType(301); // not configured: no answer
    QTRY_COMPARE(g_pUnitTypeOpt->unitType(300), uchar(3));
    QVERIFY(g_pUnitTypeOpt->typeBit0(300));
    // Flushes the link, so an answer for unit 301 would already be in the table when the zero is
    // checked.
    deliver(QByteArray());
    QCOMPARE(g_pUnitTypeOpt->unitType(301), uchar(0));
    QCOMPARE(m_pHost->countFrames(cmd(0x20, 0x10, 0x2C)), 1);
}

void TestHostLink::partOfAReportFromABrokenLinkIsDropped()
{
    // The link breaks after the first bytes of a state frame. Kept, they
    // would swallow the first 32 bytes the new link brings.
    QVERIFY(m_pHost->send(hex("00 02 01 02")));
    // The bytes must be in the ring before the link is replaced, or there would be nothing to
    // drop.
    QTRY_VERIFY(g_pHost->m_nReadPos != g_pHost->m_nWritePos);
    m_pHost->setAnswerStateRequest(false); // the votes are the new link's first bytes
    waitForLink();
    QSignalSpy votes(g_pHost, &CHost::si_AddOneVote);
    QByteArray bytes;
    for (int id = 1; id <= 7; ++id)
        bytes += CTestHost::unitReport(0x12, id, 2);
    deliver(bytes);
    // If the four old bytes had stayed, a 36-byte frame would have taken six votes and two bytes
    // of the seventh.
    QCOMPARE(votes.count(), 7);
}

QTEST_MAIN(TestHostLink)
#include "tst_hostlink.moc"
