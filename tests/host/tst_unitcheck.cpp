// The unit check walk over a real link: what it asks, in which order, how it
// is paced, and how it stops.

#include "HostLinkFixture.h"

#include "host/CThreadCheckUnit.h"
#include "host/CUnitEnableOpt.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>

using HostLink::hex;

namespace {
const QString kAddress = KelTest::loopbackAddress(131);

// Builds the eight-byte request the walk sends for one unit. Bits 8 to 11 of the id go into the
// high half of byte 4 and the low eight bits into byte 5, so id 258 (0x102) gives 10 02, and id 2
// gives 00 02. Ids above 4095 do not fit this layout.
QByteArray typeRequest(int id)
{
    QByteArray f = hex("00 06 00 20 00 00 FC FC");
    f[4] = char((id >> 8) << 4);
    f[5] = char(id & 0xFF);
    return f;
}

bool isTypeRequest(const QByteArray& f)
{
    return f.size() == 8 && uchar(f[3]) == 0x20;
}

// Times at which the walk emitted its type requests, taken in its thread.
struct EmitLog {
    // Guards times and ids, which the walk's thread appends to while the test thread polls
    // count().
    QMutex mutex;
    QElapsedTimer clock;
    QList<qint64> times;
    QList<int> ids;
    // Call this before the first request is due, since earlier ones are missed and the clock
    // starts here. The direct connection makes the lambda run in the emitting thread. An automatic
    // one would queue it to the thread the walk object lives in, and the times would then measure
    // that event loop.
    void attach(CThreadCheckUnit* walk)
    {
        clock.start();
        QObject::connect(walk, &CThreadCheckUnit::si_sendCheckUnit, walk, [this](int id) {
            QMutexLocker lock(&mutex);
            times.append(clock.elapsed());
            ids.append(id);
        }, Qt::DirectConnection);
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return int(ids.size());
    }
};
} // namespace

// The tests share one link to m_host, so those that compare frames clear the recorded ones first.
class TestUnitCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walkAsksEveryUnitAndRepeatsWithdrawals();
    void secondStartLeavesOneWalk();
    void stopEndsAWalkAtOnce();
    void noSeatsShowsAndHidesOnly();

private:
    QTemporaryDir m_dir;
    CTestHost m_host;
};

void TestUnitCheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(HostLink::start(m_dir, m_host, kAddress));
}

// The seat limit and the permissions are global, so each test starts from one seat with everything
// enabled.
void TestUnitCheck::init()
{
    g_pUnitEnableOpt->enableAll();
    g_nMaxSeatId = 1;
}

void TestUnitCheck::cleanupTestCase()
{
    g_pUnitEnableOpt->enableAll();
    g_nMaxSeatId = 1;
    g_pHost->m_socket.abort();
}

void TestUnitCheck::walkAsksEveryUnitAndRepeatsWithdrawals()
{
    g_nMaxSeatId = 3;
    g_pUnitEnableOpt->setVoteEnabled(2, false);
    m_host.clearFrames();

    auto* walk = new CThreadCheckUnit;
    EmitLog log;
    log.attach(walk);
    QSignalSpy shown(walk, &CThreadCheckUnit::si_showProc);
    QSignalSpy next(walk, &CThreadCheckUnit::si_procNext);
    QSignalSpy hidden(walk, &CThreadCheckUnit::si_hideProc);
    walk->start();
    // wait() runs no event loop here, so anything queued for this thread is handled only once the
    // QTRY checks below spin it.
    QVERIFY(walk->wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.frames().size(), 4, 10000);

    // Unit 2 has its vote disabled, so one more frame follows its type request and precedes unit
    // 3: four frames for three units, but only three si_procNext.
    const QList<QByteArray> expected = {typeRequest(1), typeRequest(2), hex("00 06 00 0C 04 02 FC FC"),
                                        typeRequest(3)};
    QCOMPARE(m_host.frameBytes(), expected);
    QTRY_COMPARE(shown.size(), 1);
    QTRY_COMPARE(next.size(), 3);
    QTRY_COMPARE(hidden.size(), 1);
    // A pause of at least 100 ms stands before every type request.
    QCOMPARE(log.ids, QList<int>({1, 2, 3}));
    QVERIFY2(log.times[0] >= 100, qPrintable(QString::number(log.times[0])));
    for (int i = 1; i < log.times.size(); ++i)
        QVERIFY2(log.times[i] - log.times[i - 1] >= 100, qPrintable(QString::number(log.times[i] - log.times[i - 1])));
    CThreadCheckUnit::stopAndDelete(walk);
}

void TestUnitCheck::secondStartLeavesOneWalk()
{
    g_nMaxSeatId = 6;
    m_host.clearFrames();
    CThreadCheckUnit* first = CThreadCheckUnit::restart(nullptr);
    EmitLog firstLog;
    firstLog.attach(first);
    QTRY_VERIFY_WITH_TIMEOUT(firstLog.count() >= 2, 10000);
    // restart() has deleted the first walk, so only firstLog may still be read. Its count can no
    // longer grow.
    CThreadCheckUnit* second = CThreadCheckUnit::restart(first); // the first is gone now
    const int askedByFirst = firstLog.count();
    QVERIFY(askedByFirst < 6);
    QVERIFY(second->wait(20000));

    // The first walk's requests, then the whole of the second, nothing else.
    QList<QByteArray> expected;
    for (int id = 1; id <= askedByFirst; ++id)
        expected.append(typeRequest(id));
    // If the first walk asked 2 units, the host must see 1, 2 and then 1 to 6, eight frames in
    // all.
    for (int id = 1; id <= 6; ++id)
        expected.append(typeRequest(id));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.frames().size(), expected.size(), 10000);
    QCOMPARE(m_host.frameBytes(), expected);
    CThreadCheckUnit::stopAndDelete(second);
}

void TestUnitCheck::stopEndsAWalkAtOnce()
{
    g_nMaxSeatId = 1000; // a walk of at least 100 s
    auto* walk = new CThreadCheckUnit;
    EmitLog log;
    log.attach(walk);
    QSignalSpy hidden(walk, &CThreadCheckUnit::si_hideProc);
    walk->start();
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 1, 10000);
    QTest::qWait(30); // well inside the next pause
    QElapsedTimer stopping;
    stopping.start();
    walk->requestStop();
    // The walk must have finished before the delete below, because destroying a running QThread
    // ends the program.
    QVERIFY(walk->wait(5000));
    QVERIFY2(stopping.elapsed() < 5000, "the walk ran on after the stop");
    const int asked = log.count();
    QVERIFY(asked < 1000);
    QCOMPARE(hidden.size(), 0); // nothing is emitted after the stop
    delete walk;
    QCOMPARE(log.count(), asked);
}

// With a limit of 0 the progress signals still come as a pair, and no unit is asked.
void TestUnitCheck::noSeatsShowsAndHidesOnly()
{
    g_nMaxSeatId = 0;
    m_host.clearFrames();
    auto* walk = new CThreadCheckUnit;
    QSignalSpy shown(walk, &CThreadCheckUnit::si_showProc);
    QSignalSpy hidden(walk, &CThreadCheckUnit::si_hideProc);
    QSignalSpy asked(walk, &CThreadCheckUnit::si_sendCheckUnit);
    walk->start();
    QVERIFY(walk->wait(5000));
    QTRY_COMPARE(hidden.size(), 1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(asked.size(), 0);
    delete walk;
}

QTEST_MAIN(TestUnitCheck)
#include "tst_unitcheck.moc"
