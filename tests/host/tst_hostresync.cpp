// Stray bytes on a damaged link before a report: whatever they are, the link
// finds the report behind them and every report after it. Bytes that look
// like the start of a state frame (00 02, 36 bytes with no end marker) or of
// a card frame (03 .. FC FC) must not take the reports that follow as their
// body.

#include "host/CHost.h"
#include "support/TestHelpers.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using KelTest::hex;

// Two online queries close every stream: once both are seen, nothing before
// them is still waiting in the ring.
const QByteArray kMarkers = hex("FE 00 0E 00 FC  FE 00 0E 00 FC");

// The first 20 bytes of a state frame that opens microphones 3 and 7.
const QByteArray kHalfState = hex("00 02 23 10 0C 18 20 05  00 03 00 07 00 00 00 00 00 00 00 00");

} // namespace

class TestHostResync : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reportBehindStrayBytes_data();
    void reportBehindStrayBytes();
    void stateFrameBehindStrayBytes();
};

void TestHostResync::reportBehindStrayBytes_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("bytewise");
    const struct {
        const char* name;
        QByteArray garbage;
    } prefixes[] = {
        {"state frame start", hex("00 02")},
        {"noise, then a state frame start", hex("11 22 33 00 02")},
        {"stray FE, then a state frame start", hex("FE 00 02")},
        {"state frame start and its mode byte", hex("00 02 32")},
        {"state frame start and six bytes", hex("00 02 23 10 0C 18 20 05")},
        {"state frame start and seven bytes", hex("00 02 23 10 0C 18 20 05 00")},
        {"half a state frame", kHalfState},
        {"card frame start", hex("03")},
        {"card frame start and a unit", hex("03 00 00 05")},
        {"unknown report holding 00 02", hex("FE 00 02 33 FC")},
    };
    // A vote key has high bytes, a sign-in of a low unit only low ones.
    const struct {
        const char* name;
        QByteArray report;
        const char* expected;
    } reports[] = {
        {"vote", hex("FE 12 11 02 FC"), "vote 258 1"},
        {"sign-in", hex("FE 03 13 07 FC"), "sign 263"},
    };
    for (const auto& p : prefixes) {
        for (const auto& r : reports) {
            for (const bool bytewise : {false, true}) {
                for (const int start : {0, CHost::kRingSize - 4}) {
                    QTest::addRow("%s, %s, %s%s", p.name, r.name, bytewise ? "byte by byte" : "at once",
                                  start ? ", across the wrap" : "")
                        << p.garbage << r.report << QString::fromLatin1(r.expected) << start << bytewise;
                }
            }
        }
    }
}

void TestHostResync::reportBehindStrayBytes()
{
    QFETCH(QByteArray, garbage);
    QFETCH(QByteArray, report);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(bool, bytewise);

    CHost host;
    host.m_nReadPos = host.m_nWritePos = start;
    QStringList seen;
    connect(&host, &CHost::si_AddOneVote, this,
            [&seen](int id, EVoteResultKey key) { seen << QStringLiteral("vote %1 %2").arg(id).arg(int(key)); });
    connect(&host, &CHost::si_AddOneSign, this, [&seen](int id) { seen << QStringLiteral("sign %1").arg(id); });
    connect(&host, &CHost::si_SendHostOnline, this, [&seen] { seen << QStringLiteral("online"); });
    connect(&host, &CHost::si_RevHostState, this, [&seen] { seen << QStringLiteral("state"); });
    connect(&host, &CHost::si_ICCard, this, [&seen] { seen << QStringLiteral("card"); });

    const QByteArray stream = garbage + report + kMarkers;
    if (bytewise) {
        for (const char c : stream) {
            QCOMPARE(host.appendReceived(&c, 1), 1);
            host.parseReceived();
        }
    } else {
        QCOMPARE(host.appendReceived(stream.constData(), int(stream.size())), int(stream.size()));
        host.parseReceived();
    }
    QCOMPARE(seen, QStringList({expected, QStringLiteral("online"), QStringLiteral("online")}));
    QCOMPARE(host.m_nReadPos, host.m_nWritePos);
}

// A true state frame right behind stray bytes is still one.
void TestHostResync::stateFrameBehindStrayBytes()
{
    QByteArray state = kHalfState + QByteArray(16, '\0');
    state[25] = 9; // unit 9 waits
    CHost host;
    QSignalSpy states(&host, &CHost::si_RevHostState);
    QSignalSpy online(&host, &CHost::si_SendHostOnline);
    const QByteArray stream = hex("00 02 FE 00 02") + state + kMarkers;
    QCOMPARE(host.appendReceived(stream.constData(), int(stream.size())), int(stream.size()));
    host.parseReceived();
    QCOMPARE(states.count(), 1);
    QCOMPARE(online.count(), 2);
    QCOMPARE(host.m_openList, std::vector<int>({3, 7}));
    QCOMPARE(host.m_waitList, std::vector<int>({9}));
    QCOMPARE(host.m_nInputVol, 0x10);
}

QTEST_GUILESS_MAIN(TestHostResync)
#include "tst_hostresync.moc"
