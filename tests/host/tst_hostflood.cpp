// A host that floods the link: the program takes the bytes a slice per turn
// of the event loop, so its timers keep running, and every report is still
// handled once and in the order it was sent.

#include "HostLinkFixture.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kAddress = KelTest::loopbackAddress(232);

// The unit of the i-th report of a burst: runs through every unit id, with
// a period that no slice or ring size is a multiple of.
int unitOf(qint64 i)
{
    return int(i % 3989) + 1;
}

QByteArray burstOf(int reports)
{
    QByteArray burst;
    burst.reserve(reports * 5);
    for (int i = 0; i < reports; ++i)
        burst += CTestHost::unitReport(0x03, unitOf(i), 3);
    return burst;
}

} // namespace

class TestHostFlood : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sliceIsAQuarterMegabyte();
    void floodIsTakenTurnByTurnInOrder_data();
    void floodIsTakenTurnByTurnInOrder();
    void effectWaitingInAnEventLoopHoldsTheRest();

private:
    QTemporaryDir m_dir;
    CTestHost* m_pHost = nullptr;
};

void TestHostFlood::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pHost = new CTestHost;
    m_pHost->setLifetime(240000);
    QVERIFY(HostLink::start(m_dir, *m_pHost, kAddress));
}

void TestHostFlood::cleanupTestCase()
{
    g_pHost->m_socket.abort();
    delete m_pHost;
}

void TestHostFlood::init()
{
    if (!m_pHost->isConnected() || g_pHost->m_socket.state() != QAbstractSocket::ConnectedState)
        QVERIFY(HostLink::connectTo(*m_pHost, kAddress));
}

void TestHostFlood::cleanup()
{
    g_pHost->m_nReceiveSlice = CHost::kReceiveSliceBytes;
    QTRY_COMPARE(g_pHost->m_nReadPos, g_pHost->m_nWritePos);
}

void TestHostFlood::sliceIsAQuarterMegabyte()
{
    QCOMPARE(CHost::kReceiveSliceBytes, 256 * 1024);
    QCOMPARE(g_pHost->m_nReceiveSlice, 256 * 1024);
}

void TestHostFlood::floodIsTakenTurnByTurnInOrder_data()
{
    QTest::addColumn<int>("slice");
    QTest::addColumn<int>("reports");
    // Small slices make the turns visible on a burst the kernel hands over
    // in pieces of any size; the real slice on a burst of several of them.
    QTest::newRow("4 KiB slices, 2 MB") << 4096 << 400000;
    QTest::newRow("slice not a multiple of a report, 1 MB") << 1001 << 200000;
    QTest::newRow("real slice, 8 MB") << int(CHost::kReceiveSliceBytes) << 1600000;
}

void TestHostFlood::floodIsTakenTurnByTurnInOrder()
{
    QFETCH(int, slice);
    QFETCH(int, reports);
    g_pHost->m_nReceiveSlice = slice;

    // A timer that fires on every turn of the event loop; each report notes
    // how many reports came since the last turn.
    int turns = 0;
    QTimer everyTurn;
    everyTurn.setInterval(0);
    connect(&everyTurn, &QTimer::timeout, [&turns] { ++turns; });
    everyTurn.start();

    qint64 received = 0;
    qint64 outOfOrder = 0;
    int lastTurn = -1;
    int sinceTurn = 0;
    int mostInOneTurn = 0;
    int turnsDuringBurst = 0;
    const QMetaObject::Connection c =
        connect(g_pHost, &CHost::si_AddOneSign, [&](int id) {
            if (id != unitOf(received))
                ++outOfOrder;
            ++received;
            if (turns != lastTurn) {
                if (lastTurn >= 0)
                    ++turnsDuringBurst;
                lastTurn = turns;
                sinceTurn = 0;
            }
            mostInOneTurn = qMax(mostInOneTurn, ++sinceTurn);
        });

    // A plain event loop: the test's own waiting adds no pauses between turns.
    QEventLoop loop;
    const QMetaObject::Connection done = connect(g_pHost, &CHost::si_AddOneSign, &loop, [&] {
        if (received == reports)
            loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    QVERIFY(m_pHost->send(burstOf(reports)));
    loop.exec();
    disconnect(c);
    disconnect(done);
    QCOMPARE(received, qint64(reports));
    everyTurn.stop();

    QCOMPARE(outOfOrder, qint64(0));
    // One slice a turn; a turn may run the socket's notice and the queued
    // follow-up, so two slices (and the report that straddles) at most.
    const int bound = 2 * (slice / 5 + 1);
    QVERIFY2(mostInOneTurn <= bound, qPrintable(QStringLiteral("%1 reports in one turn of the event loop, at most "
                                                                 "%2 allowed")
                                                  .arg(mostInOneTurn)
                                                  .arg(bound)));
    QVERIFY(turnsDuringBurst >= reports / bound - 1);
}

void TestHostFlood::effectWaitingInAnEventLoopHoldsTheRest()
{
    // Small slices, so the report that waits is taken by a queued turn.
    g_pHost->m_nReceiveSlice = 4096;
    const int first = 4000;
    const int second = 3000;
    qint64 received = 0;
    qint64 outOfOrder = 0;
    int duringWait = 0;
    bool waiting = false;
    QEventLoop done;
    const QMetaObject::Connection c = connect(g_pHost, &CHost::si_AddOneSign, [&](int id) {
        if (id != unitOf(received))
            ++outOfOrder;
        ++received;
        if (waiting)
            ++duringWait;
        if (received == 1500) {
            // As a download step does: wait in an event loop, while the
            // host sends more.
            waiting = true;
            QByteArray more;
            for (int i = first; i < first + second; ++i)
                more += CTestHost::unitReport(0x03, unitOf(i), 3);
            m_pHost->send(more);
            QEventLoop wait;
            QTimer::singleShot(150, &wait, &QEventLoop::quit);
            wait.exec();
            waiting = false;
        }
        if (received == first + second)
            done.quit();
    });
    QTimer::singleShot(60000, &done, &QEventLoop::quit);
    QVERIFY(m_pHost->send(burstOf(first)));
    done.exec();
    disconnect(c);
    QCOMPARE(received, qint64(first + second));
    QCOMPARE(outOfOrder, qint64(0));
    QCOMPARE(duringWait, 0);
}

QTEST_MAIN(TestHostFlood)
#include "tst_hostflood.moc"
