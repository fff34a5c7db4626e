// A report that lies whole before the ring's wrap is read straight from the
// ring; one that runs across the wrap is read byte by byte around it. Here
// the same bytes are given to every decoder at places of both kinds: the
// result, every output and the bytes taken must agree, for whole reports,
// reports cut short and reports with a byte changed.

#include "host/CHostFrameCodec.h"
#include "support/TestHelpers.h"

#include <QtTest>

#include <functional>
#include <vector>

// Feeds one byte string to a table of decoders at several ring positions and compares what comes
// back. decoders() wraps the codec's differing signatures into one callable that returns its
// outputs as text, and decodeAt() places the bytes, runs one decoder and reports result, bytes
// taken and text as an Outcome. The data function derives cut, altered and extended rows from the
// sample reports, and the test takes the Outcome at position 100 as the yardstick for the other
// positions. The ring is shared between calls, so decodeAt() has to restore it before returning.
typedef CHostFrameCodec C;
typedef unsigned char uchar;

namespace {

// The arguments are the ring, the read index the decoder may move, the write index that bounds the
// bytes, and the text that receives the outputs. The return value is the codec's own result code.
typedef std::function<int(const uchar*, int&, int, QString&)> Decoder;

QString ints(std::initializer_list<int> values)
{
    QStringList s;
    for (int v : values)
        s << QString::number(v);
    return s.join(' ');
}

// Every decoder, with its outputs as text.
std::vector<std::pair<const char*, Decoder>> decoders()
{
    typedef const uchar* R;
    std::vector<std::pair<const char*, Decoder>> d;
    // The function pointer is captured by value because the stored callable outlives this call,
    // while d is captured by reference because it is used just during the push.
    auto none = [&d](const char* name, int (*f)(R, int&, int)) {
        d.push_back({name, [f](R r, int& rd, int wr, QString&) { return f(r, rd, wr); }});
    };
    auto one = [&d](const char* name, int (*f)(R, int&, int, int&)) {
        d.push_back({name, [f](R r, int& rd, int wr, QString& o) {
                         // Starting from -1 makes an output that the decoder leaves unset show up
                         // in the text, as long as -1 is not a value it would decode.
                         int a = -1;
                         const int res = f(r, rd, wr, a);
                         o = ints({a});
                         return res;
                     }});
    };
    auto two = [&d](const char* name, int (*f)(R, int&, int, int&, int&)) {
        d.push_back({name, [f](R r, int& rd, int wr, QString& o) {
                         int a = -1, b = -1;
                         const int res = f(r, rd, wr, a, b);
                         o = ints({a, b});
                         return res;
                     }});
    };
    auto flag = [&d](const char* name, int (*f)(R, int&, int, bool&)) {
        d.push_back({name, [f](R r, int& rd, int wr, QString& o) {
                         bool on = false;
                         const int res = f(r, rd, wr, on);
                         o = ints({on ? 1 : 0});
                         return res;
                     }});
    };
    none("online", C::parseHostOnline);
    one("sign in", C::parseSignInUnit);
    two("mic", C::parseMicState);
    two("vote", C::parseVoteKey);
    two("tea", C::parseTeaRequest);
    none("vote options", C::parseVoteOptionsAck);
    none("vote mode", C::parseVoteModeAck);
    none("vote started", C::parseVoteStarted);
    none("vote end", C::parseVoteEndAck);
    none("vote stopped", C::parseVoteStopped);
    two("group 13", C::parseGroup13Key);
    none("sign-in started", C::parseSignInStarted);
    none("sign-in stopped", C::parseSignInStopped);
    two("mic mode", C::parseMicMode);
    two("unit type", C::parseUnitType);
    none("system", C::parseSystemAck);
    one("vfd", C::parseVfdDisplayMode);
    none("0405", C::parseHostAck0405);
    none("save", C::parseSaveSettingsAck);
    flag("speaker", C::parseSpeaker);
    flag("tea service", C::parseTeaService);
    one("input", C::parseInputVol);
    one("output", C::parseOutputVol);
    one("bass", C::parseBass);
    one("treble", C::parseTreble);
    none("enable", C::parseUnitEnableAck);
    none("enable 0F", C::parseEnableAck0F);
    none("chairman sign-in", C::parseChairmanSignInAck);
    none("chairman vote", C::parseChairmanVoteAck);
    none("0305", C::parseHostAck0305);
    one("mic sound", C::parseMicSoundAck);
    one("sign-in unit ack", C::parseSignInUnitAck);
    none("version", C::parseShowVersionAck);
    d.push_back({"state", [](R r, int& rd, int wr, QString& o) {
                     C::HostState s;
                     const int res = C::parseHostState(r, rd, wr, s);
                     // The scalar fields come first and the two id lists follow in order, so a
                     // difference in one slot changes the text.
                     o = ints({s.micMode, s.micMaxOpen, s.inputVol, s.bass, s.treble, s.outputVol, s.irVol});
                     for (int id : s.openIds)
                         o += ' ' + QString::number(id);
                     for (int id : s.waitIds)
                         o += ' ' + QString::number(id);
                     return res;
                 }});
    two("card", C::parseICCard);
    none("ready", C::parseDownloadReady);
    none("data ack", C::parseFileDataAck);
    none("over", C::parseDownloadOver);
    none("name matrix", C::parseNameMatrixAck);
    none("career matrix", C::parseCareerMatrixAck);
    none("message matrix", C::parseMessageMatrixAck);
    none("download mode", C::parseDownloadModeAck);
    return d;
}

// What one decoder made of the bytes at one place.
struct Outcome {
    int result = 0;
    int taken = 0;
    QString outputs;
};

// Puts `bytes` into a ring at `start`; the rest of the ring holds end bytes,
// so that a decoder reading past the write index would find a report there.
Outcome decodeAt(const Decoder& decoder, const QByteArray& bytes, int start)
{
    // The ring is static, so the thousands of calls share one allocation. That works because the
    // last loop puts 0xFC back where the report lay; without it, bytes of an earlier report would
    // lie beyond the write index of the next one.
    static std::vector<uchar> ring(C::kRingSize, uchar(0xFC));
    int wr = start;
    for (char c : bytes) {
        ring[size_t(wr)] = uchar(c);
        wr = (wr + 1) % C::kRingSize;
    }
    int rd = start;
    Outcome o;
    o.result = decoder(ring.data(), rd, wr, o.outputs);
    // Adding the ring size before the remainder keeps the distance positive after a wrap. With
    // start two before the end and rd at 3, the difference is 5 minus the ring size, and the
    // result is 5.
    o.taken = (rd - start + C::kRingSize) % C::kRingSize;
    if (o.result != C::DECODE_DONE)
        o.outputs.clear(); // outputs are only promised with a report
    for (int i = 0, p = start; i < bytes.size(); ++i, p = (p + 1) % C::kRingSize)
        ring[size_t(p)] = uchar(0xFC);
    return o;
}

using KelTest::hex;

QByteArray stateFrame()
{
    // A 36-byte frame whose first byte stays 0. Bytes 10 and 11 hold 0x01 and 0x2C, which make 300
    // when read high byte first, so a two-byte value is also split by the wrap in one of the
    // placements.
    QByteArray s(36, '\0');
    s[1] = 0x02;
    s[2] = char(0x32);
    s[3] = 10;
    s[7] = 5;
    s[9] = 7;
    s[10] = 0x01;
    s[11] = 0x2C;
    s[25] = 9;
    s[34] = 0x0F;
    s[35] = char(0x9F);
    return s;
}

} // namespace

class TestHostDecoderPlaces : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameBeforeAndAcrossTheWrap_data();
    void sameBeforeAndAcrossTheWrap();
};

void TestHostDecoderPlaces::sameBeforeAndAcrossTheWrap_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("whole");
    const struct {
        const char* name;
        QByteArray bytes;
    } reports[] = {
        {"online", hex("FE 00 0E 00 FC")},
        {"sign in", hex("FE 03 13 07 FC")},
        {"mic", hex("FE 11 1B 02 FC")},
        {"vote", hex("FE 12 11 02 FC")},
        {"tea", hex("FE 0F 21 05 FC")},
        {"vote options", hex("FE 02 03 11 FC")},
        {"vote started", hex("FE 02 02 00 FC")},
        {"sign-in started", hex("FE 03 F2 9F FC")},
        {"mic mode", hex("FE 01 00 23 FC")},
        {"unit type", hex("FE 41 06 05 FC")},
        {"unit type 0C", hex("FE 0C 16 05 FC")},
        {"vfd", hex("FE 00 08 02 FC")},
        {"speaker", hex("FE 00 0D 01 FC")},
        {"volume", hex("FE 01 41 0B FC")},
        {"enable 0F", hex("FE 0C 0F 01 FC")},
        {"chairman sign-in", hex("FE 0C 0F FA FC")},
        {"chairman vote", hex("FE 0C 0F F9 FC")},
        {"0305", hex("FE 0D 03 05 FC")},
        {"mic sound", hex("FE 14 03 09 FC")},
        {"version", hex("FE 00 0B 01 FC")},
        {"card", hex("03 00 0F 9F 01 00 FC FC")},
        {"ready", hex("FE 52 0F 02 FC")},
        {"matrix", hex("FE 0D 04 08 FC")},
        {"download mode", hex("FE 01 05 01 00")},
        {"state", stateFrame()},
    };
    for (const auto& r : reports) {
        QTest::addRow("%s", r.name) << r.bytes << true;
        // A five-byte report gives rows of 1 to 4 bytes, the 36-byte state frame rows of 1 to 35.
        // They are marked as not whole, which does not demand a refusal; it just drops the demand
        // that some decoder accepts them.
        for (int n = 1; n < r.bytes.size(); ++n)
            QTest::addRow("%s, first %d bytes", r.name, n) << r.bytes.left(n) << false;
        for (int i = 0; i < r.bytes.size(); ++i) {
            // Zero, the end byte, the start byte and a flip of the lowest bit are tried in turn.
            // The flip differs from the original in any case, so no position goes untested; a
            // value equal to the original is dropped below. A byte of 0xFC, for example, yields
            // 00, FE and FD.
            for (uchar v : {uchar(0x00), uchar(0xFC), uchar(0xFE), uchar(uchar(r.bytes.at(i)) ^ 0x01)}) {
                QByteArray changed = r.bytes;
                changed[i] = char(v);
                if (changed != r.bytes)
                    QTest::addRow("%s, byte %d %02X", r.name, i, v) << changed << false;
            }
        }
        // A second report right behind the first checks that the places also agree on where the
        // first one ends when more bytes are waiting.
        QTest::addRow("%s, then a vote", r.name) << r.bytes + hex("FE 12 11 02 FC") << true;
    }
}

void TestHostDecoderPlaces::sameBeforeAndAcrossTheWrap()
{
    QFETCH(QByteArray, report);
    QFETCH(bool, whole);
    // Built once and kept for the remaining rows, since the table does not depend on the row.
    static const auto all = decoders();
    // The splits stop at the size of a state frame. A five-byte report is split after 1 to 4
    // bytes, and the same report with a vote behind it after 1 to 9.
    const int span = qMin(int(report.size()), C::kStateFrameSize);
    int done = 0;
    for (const auto& d : all) {
        // Well before the wrap, and ending right at it: read straight.
        const Outcome straight = decodeAt(d.second, report, 100);
        // The last byte lands in the last slot of the ring, so the write index has already wrapped
        // to 0 although the bytes are still contiguous. A decoder that compared the two indexes
        // without the wrap would see fewer bytes than there are.
        const Outcome atEnd = decodeAt(d.second, report, C::kRingSize - int(report.size()));
        QCOMPARE(atEnd.result, straight.result);
        QCOMPARE(atEnd.outputs, straight.outputs);
        QCOMPARE(atEnd.taken, straight.taken);
        // Across the wrap at every byte of the report.
        for (int before = 1; before < span; ++before) {
            const Outcome across = decodeAt(d.second, report, C::kRingSize - before);
            // The plain comparison comes first because a failing QCOMPARE leaves the function at
            // once. This way the warning naming the decoder and the split is printed before that
            // happens.
            if (across.result != straight.result || across.outputs != straight.outputs
                || across.taken != straight.taken) {
                qWarning("%s: %d bytes before the wrap", d.first, before);
                QCOMPARE(across.result, straight.result);
                QCOMPARE(across.outputs, straight.outputs);
                QCOMPARE(across.taken, straight.taken);
            }
        }
        // Counted at the straight position alone; the comparisons above have already shown that
        // the other positions give the same result.
        if (straight.result == C::DECODE_DONE)
            ++done;
    }
    // A whole report is taken by some decoder, so the places were compared
    // on a report and not only on refusals.
    if (whole)
        QVERIFY(done > 0);
}

// No application object is created, as the decoders are called directly and nothing here waits for
// events.
QTEST_APPLESS_MAIN(TestHostDecoderPlaces)
#include "tst_hostdecoderplaces.moc"
