// The host link's receive ring once its write index has wrapped past the
// ring's end while bytes before the wrap still wait to be read: it takes
// no more than the room it has (20480 bytes, one kept free), keeps the
// waiting bytes, and hands every report out once, in order.

#include "host/CHost.h"
#include "host/CHostFrameCodec.h"
#include "peers/CTestHost.h"

#include <QtTest>

typedef CHostFrameCodec C;

namespace {

// Vote keys from seats 1 to 3999 in turn, keys 1 to 3.
QByteArray keyReports(int count, QList<QPair<int, int>>* sent)
{
    QByteArray stream;
    for (int i = 0; i < count; ++i) {
        const int seat = i % 3999 + 1;
        const int key = i % 3 + 1;
        stream += CTestHost::unitReport(0x12, seat, key);
        sent->append({seat, key});
    }
    return stream;
}

} // namespace

class TestHostReceiveRing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrappedRingTakesItsRoomOnly_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("waiting"); // bytes of a report left unread before the wrap
        QTest::newRow("two bytes before the end, three waiting") << C::kRingSize - 2 << 3;
        QTest::newRow("last byte, four waiting") << C::kRingSize - 1 << 4;
        QTest::newRow("four bytes before the end, four waiting: write index at 0") << C::kRingSize - 4 << 4;
    }

    void wrappedRingTakesItsRoomOnly()
    {
        QFETCH(int, start);
        QFETCH(int, waiting);
        CHost host;
        QList<QPair<int, int>> got;
        connect(&host, &CHost::si_AddOneVote, this, [&got](int id, EVoteResultKey key) { got.append({id, int(key)}); });
        host.m_nReadPos = host.m_nWritePos = start;

        QList<QPair<int, int>> sent;
        const QByteArray stream = keyReports(9000, &sent);
        // A report cut short: its first bytes wait at the ring's end, the
        // write index past the wrap.
        QCOMPARE(host.appendReceived(stream.constData(), waiting), waiting);
        host.parseReceived();
        QVERIFY(got.isEmpty());
        QCOMPARE(host.m_nReadPos, start);
        QCOMPARE(host.m_nWritePos, (start + waiting) % C::kRingSize);
        QVERIFY(host.m_nWritePos < host.m_nReadPos); // wrapped

        // The ring holds 20479 bytes; the waiting ones take their share.
        const int room = C::kRingSize - 1 - waiting;
        int at = waiting;
        QCOMPARE(host.appendReceived(stream.constData() + at, int(stream.size()) - at), room);
        at += room;
        QCOMPARE(host.appendReceived(stream.constData() + at, 1), 0);
        host.parseReceived();
        QCOMPARE(got, sent.mid(0, (C::kRingSize - 1) / 5));

        while (at < stream.size()) {
            const int n = host.appendReceived(stream.constData() + at, int(stream.size()) - at);
            QVERIFY(n > 0);
            at += n;
            host.parseReceived();
        }
        QCOMPARE(host.m_nReadPos, host.m_nWritePos);
        QCOMPARE(got.size(), sent.size());
        QCOMPARE(got, sent);
    }
};

QTEST_GUILESS_MAIN(TestHostReceiveRing)
#include "tst_hostreceivering.moc"
