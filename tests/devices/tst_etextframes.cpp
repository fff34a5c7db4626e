/*
 * Checks the name-plate protocol on plain byte buffers: frames built for sending, replies cut out
 * of a 1024-byte ring, and pictures packed into 288-byte cabinet bitmaps. The codec and bitmap
 * tests call static functions and compare the bytes with literal ones. The cell tests queue
 * packets, append raw bytes, parse them and then read the queue, since an accepted head leaves it
 * and so shows which replies counted. Slots ending in _data supply rows to the slot of the same
 * name, which QtTest runs once per row.
 */
#include "devices/CETextRevCell.h"
#include "devices/CEtextBitmap.h"
#include "devices/CEtextFrameCodec.h"
#include "devices/CEtextPacket.h"
#include "support/TestHelpers.h"

#include <QtTest>

#include <cstring>

namespace {
using KelTest::hex;

// Lists the cabinet numbers still waiting, head first. Tests compare this list because it shows
// both which packets left and whether the order of the rest held.
QList<int> queuedCabinets(const CETextRevCell& cell)
{
    QList<int> cabinets;
    for (const CEtextPacket& p : cell.queue())
        cabinets.append(p.m_nIndex);
    return cabinets;
}

// Does what a received datagram would: append first, then parse, since appending alone leaves the
// bytes unread. A failing QVERIFY returns from this helper only; the calling test is marked failed
// but runs on.
void feed(CETextRevCell& cell, const QByteArray& bytes)
{
    QVERIFY(cell.appendReceived(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
    cell.parseReceived();
}

// Queues cabinets 0 to count - 1, so cabinet 0 is the head and a reply must name it to be the
// first to take effect.
void queueCabinets(CETextRevCell& cell, int count)
{
    for (int i = 0; i < count; ++i) {
        CEtextPacket p;
        p.m_nIndex = i;
        cell.enqueue(p);
    }
}
}

// The frames exchanged with a name plate, the receive ring of a plate's
// cell, and the cabinet bitmaps; all without a socket.
class TestEtextFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void switchFrames()
    {
        // The buffer is longer than the 7-byte frame and prefilled with 0x55, a value absent from
        // the frame, so a byte written too far shows up.
        unsigned char buffer[16];
        std::memset(buffer, 0x55, sizeof(buffer));
        QCOMPARE(CEtextFrameCodec::packSwitch(buffer, true), 7);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 7), hex("FE AC 00 00 00 00 FC"));
        QCOMPARE(buffer[7], 0x55); // nothing written past the frame
        // The off frame goes over the on frame in the same buffer; they differ only in the second
        // byte, AC for on and AD for off.
        QCOMPARE(CEtextFrameCodec::packSwitch(buffer, false), 7);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 7), hex("FE AD 00 00 00 00 FC"));
        // Without a buffer the result is a length of 0, so a caller has nothing to send.
        QCOMPARE(CEtextFrameCodec::packSwitch(nullptr, true), 0);
    }

    // Header rows: byte 3 is the low byte of the cabinet index, bytes 4 and 5 the data length with
    // the high byte first. For example 288 is 0x0120 and travels as 01 20.
    void dataFrames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("cabinet 2, one bitmap") << 2 << 288 << hex("FE AA 01 02 01 20");
        QTest::newRow("cabinet 256 travels as 00") << 256 << 288 << hex("FE AA 01 00 01 20");
        QTest::newRow("cabinet 99") << 99 << 288 << hex("FE AA 01 63 01 20");
        QTest::newRow("no data") << 0 << 0 << hex("FE AA 01 00 00 00");
        // 1017 data bytes are 03 F9 in the header; with the 7 bytes around them the frame is
        // exactly 1024 long.
        QTest::newRow("largest block") << 1 << 1017 << hex("FE AA 01 01 03 F9");
    }

    void dataFrames()
    {
        QFETCH(int, index);
        QFETCH(int, length);
        QFETCH(QByteArray, header);
        QByteArray data(length, '\0');
        // As 7 is odd, the pattern runs through all 256 byte values before repeating, so a
        // shifted, lost or altered byte shows in the comparison.
        for (int i = 0; i < length; ++i)
            data[i] = char((i * 7 + 3) & 0xFF); // FE and FC appear in the payload unescaped
        unsigned char buffer[1024];
        std::memset(buffer, 0x55, sizeof(buffer));
        const int size = CEtextFrameCodec::packData(buffer, reinterpret_cast<const unsigned char*>(data.constData()),
                                                    length, index);
        // Six header bytes and the closing FC make up the 7 bytes added to the data.
        QCOMPARE(size, length + 7);
        const QByteArray frame(reinterpret_cast<char*>(buffer), size);
        QCOMPARE(frame.left(6), header);
        QCOMPARE(frame.mid(6, length), data);
        QCOMPARE(quint8(frame.at(size - 1)), quint8(0xFC));
        // For the 1017-byte row the frame fills the whole buffer, and buffer[1024] would lie
        // outside the array.
        if (size < 1024)
            QCOMPARE(buffer[size], 0x55);
    }

    void dataFrameRefusals()
    {
        unsigned char buffer[1024];
        const unsigned char data[4] = {1, 2, 3, 4};
        QCOMPARE(CEtextFrameCodec::packData(nullptr, data, 4, 0), 0);
        // A block that would not fit the link's 1024-byte buffer is refused.
        QByteArray big(1018, 'x');
        // 1018 + 7 is 1025, one byte too many; the row with 1017 bytes holds the other side of
        // this limit.
        QCOMPARE(CEtextFrameCodec::packData(buffer, reinterpret_cast<const unsigned char*>(big.constData()), 1018, 0),
                 0);
        QCOMPARE(CEtextFrameCodec::packData(buffer, data, -1, 0), 0);
    }

    void macFrames_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("broadcast default") << "FF:FF:FF:FF:FF:FF" << hex("FF FF FF FF FF FF");
        QTest::newRow("mixed case") << "0a:1B:2c:3D:4e:5F" << hex("0A 1B 2C 3D 4E 5F");
        QTest::newRow("lower case") << "de:ad:be:ef:00:01" << hex("DE AD BE EF 00 01");
        // An empty group counts as 00 and keeps its place, so the groups behind it do not move up.
        QTest::newRow("empty group") << "0a::2c:3D:4e:5F" << hex("0A 00 2C 3D 4E 5F");
        QTest::newRow("one-digit groups") << "0:8:DC:0:11:2" << hex("00 08 DC 00 11 02");
        // Six address bytes go out whatever the text holds: missing groups become 00, and the next
        // row shows that surplus ones are ignored.
        QTest::newRow("five groups") << "01:02:03:04:05" << hex("01 02 03 04 05 00");
        QTest::newRow("seven groups") << "01:02:03:04:05:06:07" << hex("01 02 03 04 05 06");
        QTest::newRow("not hexadecimal") << "zz:02:03:04:05:06" << hex("00 02 03 04 05 06");
        // Only the low eight bits of a group survive: 1FF becomes FF and 100 becomes 00.
        QTest::newRow("above FF keeps low bits") << "1FF:100:03:04:05:06" << hex("FF 00 03 04 05 06");
        QTest::newRow("empty text") << "" << hex("00 00 00 00 00 00");
        QTest::newRow("editor with empty fields") << ":::::" << hex("00 00 00 00 00 00");
    }

    void macFrames()
    {
        QFETCH(QString, mac);
        QFETCH(QByteArray, address);
        unsigned char buffer[32];
        std::memset(buffer, 0x55, sizeof(buffer));
        // The length is fixed at 13: six header bytes, six address bytes and the closing FC.
        QCOMPARE(CEtextFrameCodec::packMacSet(mac, buffer), 13);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 13), hex("FE B1 00 00 00 06") + address + hex("FC"));
        QCOMPARE(buffer[13], 0x55);
    }

    void macFrameWithoutBuffer()
    {
        QCOMPARE(CEtextFrameCodec::packMacSet(QStringLiteral("FF:FF:FF:FF:FF:FF"), nullptr), 0);
    }

    // The expected results are 1 for a complete reply, 2 for bytes that cannot be one, and 3 for a
    // beginning that needs more bytes. Only result 1 moves the read index, by 8, and sets the id
    // and the accepted flag; with 2 and 3 the caller's values stay as they were.
    void parseReply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("readIndex");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("readAfter");
        QTest::newRow("accepted") << hex("FE AA 00 05 00 01 FF FC") << 0 << 1 << 5 << true << 8;
        QTest::newRow("not accepted") << hex("FE AA 00 05 00 01 00 FC") << 0 << 1 << 5 << false << 8;
        QTest::newRow("status 7F is no acceptance") << hex("FE AA 00 05 00 01 7F FC") << 0 << 1 << 5 << false << 8;
        QTest::newRow("cabinet FF") << hex("FE AA 00 FF 00 01 FF FC") << 100 << 1 << 255 << true << 108;
        QTest::newRow("more bytes behind") << hex("FE AA 00 01 00 01 FF FC FE AA") << 0 << 1 << 1 << true << 8;
        QTest::newRow("byte 2 wrong") << hex("FE AA 01 05 00 01 FF FC") << 0 << 2 << -1 << false << 0;
        // A wrong byte is reported as soon as it is present, without waiting for all eight;
        // otherwise junk would be held as an unfinished reply.
        QTest::newRow("byte 2 wrong, 3 bytes present") << hex("FE AA 01") << 0 << 2 << -1 << false << 0;
        QTest::newRow("first byte wrong") << hex("FC AA 00 05 00 01 FF FC") << 0 << 2 << -1 << false << 0;
        QTest::newRow("byte 4 wrong before the end") << hex("FE AA 00 05 01") << 0 << 2 << -1 << false << 0;
        QTest::newRow("byte 5 wrong") << hex("FE AA 00 05 00 00 FF FC") << 0 << 2 << -1 << false << 0;
        QTest::newRow("last byte wrong") << hex("FE AA 00 05 00 01 FF FE") << 0 << 2 << -1 << false << 0;
        QTest::newRow("prefix of three") << hex("FE AA 00") << 0 << 3 << -1 << false << 0;
        QTest::newRow("prefix of seven") << hex("FE AA 00 05 00 01 FF") << 10 << 3 << -1 << false << 10;
        QTest::newRow("empty ring") << QByteArray() << 0 << 3 << -1 << false << 0;
        // The read index goes from 1020 to (1020 + 8) % 1024 = 4.
        QTest::newRow("across the wrap") << hex("FE AA 00 02 00 01 FF FC") << 1020 << 1 << 2 << true << 4;
        QTest::newRow("prefix across the wrap") << hex("FE AA 00 02 00") << 1022 << 3 << -1 << false << 1022;
        // Byte 5 of this reply lies at (1022 + 5) % 1024 = 3 and holds 07 where 01 belongs, so the
        // check has to wrap its index too.
        QTest::newRow("wrong byte after the wrap") << hex("FE AA 00 02 00 07") << 1022 << 2 << -1 << false << 1022;
    }

    void parseReply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, readIndex);
        QFETCH(int, result);
        QFETCH(int, id);
        QFETCH(bool, accepted);
        QFETCH(int, readAfter);
        unsigned char ring[1024];
        std::memset(ring, 0, sizeof(ring));
        for (int i = 0; i < bytes.size(); ++i)
            ring[(readIndex + i) % 1024] = quint8(bytes.at(i));
        // parseReply changes the index it is given, so it gets a copy; readIndex is still needed
        // for the write index below.
        int r = readIndex;
        int gotId = -1;
        bool gotAccepted = false;
        // The write index is one past the last byte, wrapped. With no bytes it equals the read
        // index, which is how an empty ring looks.
        QCOMPARE(CEtextFrameCodec::parseReply(ring, r, (readIndex + bytes.size()) % 1024, gotId, gotAccepted), result);
        QCOMPARE(r, readAfter);
        QCOMPARE(gotId, id);
        QCOMPARE(gotAccepted, accepted);
    }

    void parseReplyWithoutRing()
    {
        int r = 0;
        int id = -1;
        bool accepted = false;
        // The indices claim 8 bytes, yet without a ring the answer is 2 and the read index stays
        // put.
        QCOMPARE(CEtextFrameCodec::parseReply(nullptr, r, 8, id, accepted), 2);
        QCOMPARE(r, 0);
    }

    // The cell cuts replies out of whatever the datagrams bring; the order
    // of the queue afterwards shows which replies it saw, in which order.
    void cellParsesReplies_data()
    {
        // Each row starts with cabinets 0, 1 and 2 queued. Only an accepting reply that names the
        // current head shortens the queue.
        QTest::addColumn<QList<QByteArray>>("datagrams");
        QTest::addColumn<QList<int>>("queueAfter");
        QTest::addColumn<int>("unreadAfter");
        const QByteArray a0 = hex("FE AA 00 00 00 01 FF FC");
        const QByteArray a1 = hex("FE AA 00 01 00 01 FF FC");
        QTest::newRow("one accepting reply") << QList<QByteArray>{a0} << QList<int>{1, 2} << 0;
        QTest::newRow("reply for another cabinet") << QList<QByteArray>{a1} << QList<int>{0, 1, 2} << 0;
        QTest::newRow("rejecting reply") << QList<QByteArray>{hex("FE AA 00 00 00 01 00 FC")} << QList<int>{0, 1, 2}
                                         << 0;
        QTest::newRow("split 3 + 5") << QList<QByteArray>{a0.left(3), a0.mid(3)} << QList<int>{1, 2} << 0;
        QTest::newRow("first part only") << QList<QByteArray>{a0.left(3)} << QList<int>{0, 1, 2} << 3;
        QTest::newRow("two in one datagram, in order") << QList<QByteArray>{a0 + a1} << QList<int>{2} << 0;
        // The reply for cabinet 1 comes while 0 is still the head and has no lasting effect, so
        // cabinet 1 stays queued after 0 is accepted.
        QTest::newRow("two in reverse order") << QList<QByteArray>{a1 + a0} << QList<int>{1, 2} << 0;
        // The junk holds false starts, FE FE and FE AA 01; the parser must get past them and still
        // find the real reply behind.
        QTest::newRow("junk first") << QList<QByteArray>{hex("00 FE FE AA 01 FC") + a0} << QList<int>{1, 2} << 0;
        // The last five bytes begin like a reply, but the 01 sits where byte 4 must be 00, so
        // nothing is kept as a beginning.
        QTest::newRow("junk only") << QList<QByteArray>{hex("12 34 FE AA 00 00 01")} << QList<int>{0, 1, 2} << 0;
        QTest::newRow("reply then a beginning") << QList<QByteArray>{a0 + hex("FE AA 00 01")} << QList<int>{1, 2}
                                                << 4;
    }

    void cellParsesReplies()
    {
        QFETCH(QList<QByteArray>, datagrams);
        QFETCH(QList<int>, queueAfter);
        QFETCH(int, unreadAfter);
        CETextRevCell cell(nullptr);
        queueCabinets(cell, 3);
        // One cell takes all datagrams of a row, so a beginning left by the first can be completed
        // by the second.
        for (const QByteArray& d : datagrams)
            feed(cell, d);
        QCOMPARE(queuedCabinets(cell), queueAfter);
        QCOMPARE(cell.unreadCount(), unreadAfter);
    }

    void cellRingWraps()
    {
        CETextRevCell cell(nullptr);
        // More cabinets than the 128 replies sent below, so there is still a head to check at the
        // end.
        queueCabinets(cell, 200);
        // 127 replies of 8 bytes and 4 junk bytes bring the write index to
        // 1020; the next reply is written across the end of the ring.
        for (int i = 0; i < 127; ++i)
            feed(cell, hex("FE AA 00") + QByteArray(1, char(i)) + hex("00 01 FF FC"));
        feed(cell, hex("01 02 03 04"));
        QCOMPARE(cell.m_nWriteIndex, 1020);
        // The junk has been consumed as well, so both indices meet at 1020 and the ring is empty.
        QCOMPARE(cell.m_nReadIndex, 1020);
        QCOMPARE(cell.queue().first().m_nIndex, 127);
        feed(cell, hex("FE AA 00 7F 00 01 FF FC"));
        QCOMPARE(cell.m_nWriteIndex, 4);
        QCOMPARE(cell.m_nReadIndex, 4);
        QCOMPARE(cell.queue().first().m_nIndex, 128);
        // Bytes 4 and 5 of the last reply, 00 and 01, were written at 1020 + 4 and 1020 + 5, which
        // wrap to 0 and 1.
        QCOMPARE(cell.m_ring[0], 0x00);
        QCOMPARE(cell.m_ring[1], 0x01);
    }

    void cellDropsWhatDoesNotFit()
    {
        CETextRevCell cell(nullptr);
        queueCabinets(cell, 2);
        const QByteArray huge(2000, char(0xFE));
        // A block that does not fit is refused whole: the checks below find the write index
        // unmoved and no part of it in the ring.
        QVERIFY(!cell.appendReceived(reinterpret_cast<const unsigned char*>(huge.constData()), huge.size()));
        QCOMPARE(cell.m_nWriteIndex, 0);
        QCOMPARE(cell.unreadCount(), 0);
        // 1023 bytes fill the ring exactly; one byte more no longer fits
        // while they are unread.
        const QByteArray full(1023, '\x11');
        QVERIFY(cell.appendReceived(reinterpret_cast<const unsigned char*>(full.constData()), full.size()));
        QCOMPARE(cell.unreadCount(), 1023);
        const char one = 0x22;
        QVERIFY(!cell.appendReceived(reinterpret_cast<const unsigned char*>(&one), 1));
        // No reply can start with 0x11, so parsing discards all 1023 bytes and makes room again.
        cell.parseReceived();
        QCOMPARE(cell.unreadCount(), 0);
        // The ring still works afterwards.
        feed(cell, hex("FE AA 00 00 00 01 FF FC"));
        QCOMPARE(queuedCabinets(cell), QList<int>{1});
    }

    void cellTimeoutRemovesOnlyItsPacket()
    {
        CETextRevCell cell(nullptr);
        queueCabinets(cell, 2);
        // The serials are read before the reply arrives, because the accepted packet is then no
        // longer in the queue to ask.
        const quint64 first = cell.queue().at(0).m_nSerial;
        const quint64 second = cell.queue().at(1).m_nSerial;
        QVERIFY(first != second);
        feed(cell, hex("FE AA 00 00 00 01 FF FC"));
        // The timeout of the accepted packet finds it gone and leaves the next.
        cell.sl_sendNext(first);
        QCOMPARE(queuedCabinets(cell), QList<int>{1});
        // This serial belongs to the current head, so the timeout removes it without a reply; a
        // repeat on the empty queue changes nothing.
        cell.sl_sendNext(second);
        QVERIFY(cell.queue().isEmpty());
        cell.sl_sendNext(second);
        QVERIFY(cell.queue().isEmpty());
    }

    // Each cabinet is 48 by 48 dots at 6 bytes a row. Dot (x, y) within it is byte 6 * y + x / 8,
    // bit 0x80 >> (x % 8); for (20, 10) that is byte 62 and 0x08.
    void packCabinet_data()
    {
        QTest::addColumn<int>("cabinets");
        QTest::addColumn<QPoint>("dot");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<int>("cabinet");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        const QRgb white = qRgba(255, 255, 255, 255);
        QTest::newRow("top left") << 1 << QPoint(0, 0) << white << 0 << 0 << 0x80;
        QTest::newRow("(8,0) is byte 1 bit 7") << 1 << QPoint(8, 0) << white << 0 << 1 << 0x80;
        QTest::newRow("(7,3) is byte 18 bit 0") << 1 << QPoint(7, 3) << white << 0 << 18 << 0x01;
        QTest::newRow("(47,47) is byte 287 bit 0") << 1 << QPoint(47, 47) << white << 0 << 287 << 0x01;
        QTest::newRow("second cabinet's first dot") << 3 << QPoint(48, 0) << white << 1 << 0 << 0x80;
        QTest::newRow("third cabinet's last dot") << 3 << QPoint(143, 47) << white << 2 << 287 << 0x01;
        QTest::newRow("black is lit") << 1 << QPoint(20, 10) << qRgba(0, 0, 0, 255) << 0 << 62 << 0x08;
        // Only exactly opaque red is dark. One step less in alpha, or in red as in the next row,
        // already lights the dot.
        QTest::newRow("red not quite opaque is lit") << 1 << QPoint(9, 1) << qRgba(255, 0, 0, 254) << 0 << 7 << 0x40;
        QTest::newRow("nearly red is lit") << 1 << QPoint(9, 1) << qRgba(254, 0, 0, 255) << 0 << 7 << 0x40;
    }

    void packCabinet()
    {
        QFETCH(int, cabinets);
        QFETCH(QPoint, dot);
        QFETCH(QRgb, colour);
        QFETCH(int, cabinet);
        QFETCH(int, byte);
        QFETCH(int, value);
        // The format has to keep alpha, or the row with alpha 254 would turn into plain red and go
        // dark.
        QImage image(48 * cabinets, 48, QImage::Format_ARGB32);
        image.fill(QColor(255, 0, 0, 255));
        image.setPixel(dot, colour);
        // All cabinets are packed, not just the one with the dot, so a dot leaking into a
        // neighbour fails too.
        for (int c = 0; c < cabinets; ++c) {
            unsigned char out[288];
            // The 0xAA fill makes sure that packing clears dark dots and does not merely set lit
            // ones.
            std::memset(out, 0xAA, sizeof(out));
            CEtextBitmap::packCabinet(image, c, out);
            for (int i = 0; i < 288; ++i) {
                const int expected = (c == cabinet && i == byte) ? value : 0;
                if (out[i] != expected)
                    QFAIL(qPrintable(QStringLiteral("cabinet %1 byte %2 is %3, expected %4")
                                         .arg(c).arg(i).arg(out[i]).arg(expected)));
            }
        }
    }

    // Dots past the image's right or bottom edge, or left of it, stay dark.
    void packCabinetOutsideTheImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cabinet");
        QTest::newRow("a shorter picture") << QSize(48, 40) << 0;
        // 60 dots wide leaves the second cabinet the picture columns 48 to 59, its own columns 0
        // to 11; the rest must be dark.
        QTest::newRow("a narrower picture, its second cabinet") << QSize(60, 48) << 1;
        QTest::newRow("a cabinet past the picture") << QSize(96, 48) << 2;
        // Cabinet -1 covers picture columns -48 to -1, so every dot falls left of the image.
        QTest::newRow("a cabinet before the picture") << QSize(96, 48) << -1;
        QTest::newRow("a taller picture") << QSize(48, 60) << 0;
    }

    void packCabinetOutsideTheImage()
    {
        QFETCH(QSize, size);
        QFETCH(int, cabinet);
        QImage image(size, QImage::Format_ARGB32);
        // Every dot of the picture is white, so a dark bit can only come from a position outside
        // it.
        image.fill(QColor(255, 255, 255, 255));
        unsigned char out[288];
        std::memset(out, 0xAA, sizeof(out));
        CEtextBitmap::packCabinet(image, cabinet, out);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const int px = cabinet * 48 + x;
                const bool lit = px >= 0 && px < size.width() && y < size.height();
                const bool got = out[6 * y + x / 8] & (0x80 >> (x % 8));
                if (got != lit)
                    QFAIL(qPrintable(QStringLiteral("dot (%1, %2) is %3").arg(x).arg(y).arg(got ? "lit" : "dark")));
            }
        }
    }

    void renderIsTwoColoured()
    {
        QImage image(96, 48, QImage::Format_RGB32);
        // Black is neither of the two allowed colours, so a dot that render leaves untouched fails
        // the check below.
        image.fill(Qt::black);
        CEtextBitmap::render(image, QStringLiteral("Ag\n8"), CEtextBitmap::plateFont(14, true, true, QString()));
        int lit = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // The comparison is exact: smoothed glyph edges would give blends of red and
                // white, and the packer would light those as well.
                QVERIFY2(p == qRgb(255, 0, 0) || p == qRgb(255, 255, 255), "a dot is neither red nor white");
                lit += p == qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        // A picture left entirely red would pass the colour check, so some text must really have
        // been drawn.
        QVERIFY(lit > 0);
        // The frame edges stay dark: the text is centred in the image.
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, 0), qRgb(255, 0, 0));
    }
};

// Drawing text needs a GUI application object, which this macro can create before the tests run.
// The moc output is included below because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestEtextFrames)
#include "tst_etextframes.moc"
