// The host link's receive ring once its write index has wrapped past the
// ring's end while bytes before the wrap still wait to be read: it takes
// no more than the room it has (20480 bytes, one kept free), keeps the
// waiting bytes, and hands every report out once, in order, whether a
// report lies before the ring's end, straddles it at any byte, or begins
// past it.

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

// What the host link reported, one line a report.
struct Heard
{
    QStringList lines;
    explicit Heard(CHost& host)
    {
        QObject::connect(&host, &CHost::si_AddOneVote, &host,
                         [this](int id, EVoteResultKey key) { lines << QStringLiteral("vote %1 %2").arg(id).arg(int(key)); });
        QObject::connect(&host, &CHost::si_ICCard, &host,
                         [this](int id, int card) { lines << QStringLiteral("card %1 %2").arg(id).arg(card); });
        QObject::connect(&host, &CHost::si_micListsReported, &host, [this](const QList<int>& open, const QList<int>& wait) {
            QStringList o, w;
            for (int id : open)
                o << QString::number(id);
            for (int id : wait)
                w << QString::number(id);
            lines << QStringLiteral("state open %1 waiting %2").arg(o.join(','), w.join(','));
        });
    }
};

// A report of each shape the host sends: five bytes, the card frame (eight)
// and the state frame (36, no end marker).
QByteArray reportOf(const QString& kind)
{
    if (kind == QLatin1String("key"))
        return CTestHost::unitReport(0x12, 258, 1);
    if (kind == QLatin1String("card"))
        return QByteArray::fromHex("0300002a0007fcfc"); // unit 42 read card 7
    return CTestHost::stateFrame(1, 2, {3, 7}, {9});
}

QString heardOf(const QString& kind)
{
    if (kind == QLatin1String("key"))
        return QStringLiteral("vote 258 1");
    if (kind == QLatin1String("card"))
        return QStringLiteral("card 42 7");
    return QStringLiteral("state open 3,7 waiting 9");
}

} // namespace

class TestHostReceiveRing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsStraddlingTheRingsEnd_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("delivery");
        for (const char* kind : {"key", "card", "state"}) {
            const int size = int(reportOf(QLatin1String(kind)).size());
            // From wholly before the end, through every split, to past it.
            for (int before = size + 1; before >= 0; --before) {
                for (const char* delivery : {"byte by byte", "in two pieces", "with the next report"}) {
                    QTest::addRow("%s, %d bytes before the end, %s", kind, before, delivery)
                        << QString::fromLatin1(kind) << C::kRingSize - before << QString::fromLatin1(delivery);
                }
            }
        }
    }

    // A report is handed out once its last byte is in, wherever the ring's
    // end falls in it, and a report after it follows at once, also when both
    // arrive together and the write index has passed the end behind them.
    void reportsStraddlingTheRingsEnd()
    {
        QFETCH(QString, kind);
        QFETCH(int, start);
        QFETCH(QString, delivery);
        CHost host;
        Heard heard(host);
        host.m_nReadPos = host.m_nWritePos = start % C::kRingSize;
        const QByteArray next = CTestHost::unitReport(0x12, 7, 3);
        const QStringList both{heardOf(kind), QStringLiteral("vote 7 3")};
        QByteArray report = reportOf(kind);
        if (delivery == QLatin1String("with the next report")) {
            report += next;
            QCOMPARE(host.appendReceived(report.constData(), int(report.size())), int(report.size()));
            host.parseReceived();
            QCOMPARE(heard.lines, both);
            QCOMPARE(host.m_nReadPos, (start + int(report.size())) % C::kRingSize);
            QCOMPARE(host.m_nWritePos, host.m_nReadPos);
            return;
        }
        // In two pieces: the first up to the ring's end.
        const int firstPiece = qBound(1, C::kRingSize - start, int(report.size()));
        int at = 0;
        while (at < report.size()) {
            const int n = delivery == QLatin1String("byte by byte") ? 1
                                                                    : (at == 0 ? firstPiece : int(report.size()) - at);
            QCOMPARE(host.appendReceived(report.constData() + at, n), n);
            at += n;
            host.parseReceived();
            if (at < report.size())
                QVERIFY2(heard.lines.isEmpty(), qPrintable(heard.lines.join('|')));
        }
        QCOMPARE(heard.lines, QStringList{heardOf(kind)});
        QCOMPARE(host.m_nReadPos, (start + int(report.size())) % C::kRingSize);
        QCOMPARE(host.m_nWritePos, host.m_nReadPos);
        QCOMPARE(host.appendReceived(next.constData(), int(next.size())), int(next.size()));
        host.parseReceived();
        QCOMPARE(heard.lines, both);
    }

    void unknownReplyStraddlingTheEnd_data()
    {
        QTest::addColumn<int>("start");
        for (int before = 6; before >= 1; --before)
            QTest::addRow("%d bytes before the end", before) << C::kRingSize - before;
    }

    // A reply no decoder knows is passed over whole where it straddles the
    // ring's end too: its inner bytes 03 .. FC, with the key report of seat
    // 252 (.. FC FC) behind them, would read as a card frame and swallow
    // that key.
    void unknownReplyStraddlingTheEnd()
    {
        QFETCH(int, start);
        CHost host;
        Heard heard(host);
        host.m_nReadPos = host.m_nWritePos = start;
        const QByteArray stream = QByteArray::fromHex("fe7e0300fc") + CTestHost::unitReport(0x12, 252, 1);
        QCOMPARE(host.appendReceived(stream.constData(), int(stream.size())), int(stream.size()));
        QVERIFY(host.m_nWritePos < host.m_nReadPos);
        host.parseReceived();
        QCOMPARE(heard.lines, QStringList{QStringLiteral("vote 252 1")});
        QCOMPARE(host.m_nReadPos, host.m_nWritePos);
    }

    void ringFilledToItsLastFreeByte_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("waiting"); // bytes of a cut report already in the ring
        QTest::newRow("from the ring's start") << 0 << 0;
        QTest::newRow("from its second byte: the write index ends at 0") << 1 << 0;
        QTest::newRow("from the middle, two bytes waiting") << C::kRingSize / 2 << 2;
        QTest::newRow("from the middle, a key and a half waiting") << C::kRingSize / 2 + 3 << 7;
        QTest::newRow("from the last byte") << C::kRingSize - 1 << 0;
        QTest::newRow("from the last byte, four bytes waiting") << C::kRingSize - 1 << 4;
        QTest::newRow("two bytes before the end, three waiting") << C::kRingSize - 2 << 3;
        QTest::newRow("four bytes before the end, four waiting: write index at 0") << C::kRingSize - 4 << 4;
    }

    // Filled to its last free byte, wherever its indices stand (bytes of a
    // cut report waiting before the ring's end, the write index past it),
    // the ring takes nothing more; what it holds comes out whole, in order,
    // and once it is read, exactly the room it gave back can be filled again.
    void ringFilledToItsLastFreeByte()
    {
        QFETCH(int, start);
        QFETCH(int, waiting);
        CHost host;
        QList<QPair<int, int>> got;
        connect(&host, &CHost::si_AddOneVote, this, [&got](int id, EVoteResultKey key) { got.append({id, int(key)}); });
        host.m_nReadPos = host.m_nWritePos = start;
        QList<QPair<int, int>> sent;
        const QByteArray stream = keyReports(2 * C::kRingSize / 5, &sent);
        int at = 0;
        if (waiting > 0) {
            QCOMPARE(host.appendReceived(stream.constData(), waiting), waiting);
            at = waiting;
            host.parseReceived();
            QCOMPARE(got, sent.mid(0, waiting / 5));
            QCOMPARE(host.m_nReadPos, (start + waiting / 5 * 5) % C::kRingSize);
            QCOMPARE(host.m_nWritePos, (start + waiting) % C::kRingSize);
        }
        const int held = at - got.size() * 5;
        QCOMPARE(host.ringFree(), C::kRingSize - 1 - held);
        const int room = host.ringFree();
        QCOMPARE(host.appendReceived(stream.constData() + at, int(stream.size()) - at), room);
        at += room;
        QCOMPARE(host.ringFree(), 0);
        QCOMPARE(host.m_nWritePos, (host.m_nReadPos + C::kRingSize - 1) % C::kRingSize);
        QCOMPARE(host.appendReceived(stream.constData() + at, 1), 0);
        host.parseReceived();
        // Every whole report it held, the cut one left waiting.
        QCOMPARE(got, sent.mid(0, at / 5));
        QCOMPARE(host.ringFree(), C::kRingSize - 1 - at % 5);
        while (at < stream.size()) {
            const int room = host.ringFree();
            QCOMPARE(host.appendReceived(stream.constData() + at, int(stream.size()) - at),
                     qMin(room, int(stream.size()) - at));
            at += qMin(room, int(stream.size()) - at);
            host.parseReceived();
        }
        QCOMPARE(got, sent);
    }
};

QTEST_GUILESS_MAIN(TestHostReceiveRing)
#include "tst_hostreceivering.moc"
