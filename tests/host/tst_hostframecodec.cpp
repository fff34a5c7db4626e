/*
 * Checks CHostFrameCodec in both directions: encoders are compared byte for byte with expected
 * frames, and decoders are fed reports through a ring buffer. Encoder rows carry a std::function
 * that run() calls on a guarded buffer, so a wrong frame and a write beyond its reported length
 * both fail. Decoder rows carry a name that decode() maps to a call, turning the outputs into text
 * so that one test body serves differing signatures. A decoder answers 1 for a report it took, 2
 * for bytes that are not its report and 3 for too few bytes, and the read position moves only on
 * 1. Each test builds its own buffer or ring, so no state passes between them.
 */
#include "support/HostCommandFrames.h"
#include "support/TestHelpers.h"

#include "host/CHostFrameCodec.h"

#include <QtTest>

#include <functional>
#include <vector>

typedef CHostFrameCodec C;
// Qt declares the same alias; C++ allows a typedef to be repeated as long as it names the same
// type.
typedef unsigned char uchar;
// QTest stores row values as QVariant, which needs this registration before the type can be a
// column. It specialises a Qt template, so it has to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(std::function<int(uchar*)>)

namespace {

using KelTest::hex;

// Runs one encoder and returns the frame it reports, or a marker text if it wrote further than
// that. An encoder that refuses its input returns 0, and then the whole buffer must still be
// untouched, so a refusal that leaves a half-written frame behind fails too.
QByteArray run(const std::function<int(uchar*)>& encoder, int* count = nullptr)
{
    // The 16 bytes beyond the frame buffer size catch an overrun without corrupting memory, and
    // the 0xEE fill makes a changed byte visible.
    std::vector<uchar> buf(C::kFrameBufferSize + 16, 0xEE);
    const int n = encoder(buf.data());
    if (count)
        *count = n;
    // Nothing may be written past the frame the encoder reports.
    for (size_t i = size_t(qMax(n, 0)); i < buf.size(); ++i) {
        // The marker text matches no expected frame, so the caller's comparison fails and prints
        // it as hex.
        if (buf[i] != 0xEE)
            return QByteArray("wrote past the frame");
    }
    // A negative count is clamped here and would look like an empty frame; callers that care
    // compare the count as well.
    return QByteArray(reinterpret_cast<const char*>(buf.data()), qMax(n, 0));
}

// A ring holding `bytes` from `start` on, wrapping at its end.
struct Ring {
    // The parentheses matter: with braces the two values would be read as a list of elements, not
    // as a size and a fill.
    std::vector<uchar> data = std::vector<uchar>(C::kRingSize, 0);
    int readPos = 0;
    // Index of the next free slot. Equal read and write positions mean an empty ring, so the
    // content must stay shorter than kRingSize.
    int writePos = 0;
    // The start must lie in 0 to kRingSize - 1, because the first byte is stored there before any
    // wrapping is applied.
    Ring(const QByteArray& bytes, int start = 0)
    {
        readPos = start;
        writePos = start;
        for (char c : bytes) {
            data[size_t(writePos)] = uchar(c);
            // Stepping from the last slot leads to slot 0. With a start of kRingSize - 2, five
            // bytes fill the last two slots and then slots 0 to 2, leaving the write position at
            // 3.
            writePos = (writePos + 1) % C::kRingSize;
        }
    }
};

// Runs one decoder by name and describes its outputs as text.
int decode(const QString& name, Ring& ring, QString& outputs)
{
    const uchar* r = ring.data.data();
    // A reference, so a decoder that takes a report moves the ring's own read position, which the
    // tests then check. The write position is a plain copy, since decoding must not change it.
    int& rd = ring.readPos;
    const int wr = ring.writePos;
    // The -1 shows up in the text if a decoder reports success without setting an output.
    int a = -1, b = -1;
    bool f = false;
    int res = 0;
    // The decoder call is the lambda's argument, so it has finished and filled a and b before the
    // body formats them. The same holds for the helpers below.
    auto two = [&](int r0) { res = r0; outputs = QStringLiteral("%1 %2").arg(a).arg(b); };
    auto one = [&](int r0) { res = r0; outputs = QString::number(a); };
    // Leaves the text alone, so a decoder without outputs compares equal to the empty text that
    // rows have by default.
    auto none = [&](int r0) { res = r0; };
    auto flag = [&](int r0) { res = r0; outputs = f ? "true" : "false"; };
    if (name == "parseHostOnline") none(C::parseHostOnline(r, rd, wr));
    else if (name == "parseSignInUnit") one(C::parseSignInUnit(r, rd, wr, a));
    else if (name == "parseMicState") two(C::parseMicState(r, rd, wr, a, b));
    else if (name == "parseVoteKey") two(C::parseVoteKey(r, rd, wr, a, b));
    else if (name == "parseTeaRequest") two(C::parseTeaRequest(r, rd, wr, a, b));
    else if (name == "parseVoteOptionsAck") none(C::parseVoteOptionsAck(r, rd, wr));
    else if (name == "parseVoteModeAck") none(C::parseVoteModeAck(r, rd, wr));
    else if (name == "parseVoteStarted") none(C::parseVoteStarted(r, rd, wr));
    else if (name == "parseVoteEndAck") none(C::parseVoteEndAck(r, rd, wr));
    else if (name == "parseVoteStopped") none(C::parseVoteStopped(r, rd, wr));
    else if (name == "parseGroup13Key") two(C::parseGroup13Key(r, rd, wr, a, b));
    else if (name == "parseSignInStarted") none(C::parseSignInStarted(r, rd, wr));
    else if (name == "parseSignInStopped") none(C::parseSignInStopped(r, rd, wr));
    else if (name == "parseMicMode") two(C::parseMicMode(r, rd, wr, a, b));
    else if (name == "parseUnitType") two(C::parseUnitType(r, rd, wr, a, b));
    else if (name == "parseSystemAck") none(C::parseSystemAck(r, rd, wr));
    else if (name == "parseVfdDisplayMode") one(C::parseVfdDisplayMode(r, rd, wr, a));
    else if (name == "parseHostAck0405") none(C::parseHostAck0405(r, rd, wr));
    else if (name == "parseSaveSettingsAck") none(C::parseSaveSettingsAck(r, rd, wr));
    else if (name == "parseSpeaker") flag(C::parseSpeaker(r, rd, wr, f));
    else if (name == "parseTeaService") flag(C::parseTeaService(r, rd, wr, f));
    else if (name == "parseInputVol") one(C::parseInputVol(r, rd, wr, a));
    else if (name == "parseOutputVol") one(C::parseOutputVol(r, rd, wr, a));
    else if (name == "parseBass") one(C::parseBass(r, rd, wr, a));
    else if (name == "parseTreble") one(C::parseTreble(r, rd, wr, a));
    else if (name == "parseUnitEnableAck") none(C::parseUnitEnableAck(r, rd, wr));
    else if (name == "parseEnableAck0F") none(C::parseEnableAck0F(r, rd, wr));
    else if (name == "parseChairmanSignInAck") none(C::parseChairmanSignInAck(r, rd, wr));
    else if (name == "parseChairmanVoteAck") none(C::parseChairmanVoteAck(r, rd, wr));
    else if (name == "parseHostAck0305") none(C::parseHostAck0305(r, rd, wr));
    else if (name == "parseMicSoundAck") one(C::parseMicSoundAck(r, rd, wr, a));
    else if (name == "parseSignInUnitAck") one(C::parseSignInUnitAck(r, rd, wr, a));
    else if (name == "parseShowVersionAck") none(C::parseShowVersionAck(r, rd, wr));
    else if (name == "parseHostState") {
        C::HostState s;
        res = C::parseHostState(r, rd, wr, s);
        QStringList open, wait;
        // A zero id marks an unused slot and is left out, so the expected text lists only units
        // that are present.
        for (int id : s.openIds) if (id) open << QString::number(id);
        for (int id : s.waitIds) if (id) wait << QString::number(id);
        outputs = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 open[%8] wait[%9]")
                      .arg(s.micMode).arg(s.micMaxOpen).arg(s.inputVol).arg(s.bass).arg(s.treble)
                      .arg(s.outputVol).arg(s.irVol).arg(open.join(',')).arg(wait.join(','));
    }
    else if (name == "parseICCard") two(C::parseICCard(r, rd, wr, a, b));
    else if (name == "parseDownloadReady") none(C::parseDownloadReady(r, rd, wr));
    else if (name == "parseFileDataAck") none(C::parseFileDataAck(r, rd, wr));
    else if (name == "parseDownloadOver") none(C::parseDownloadOver(r, rd, wr));
    else if (name == "parseNameMatrixAck") none(C::parseNameMatrixAck(r, rd, wr));
    else if (name == "parseCareerMatrixAck") none(C::parseCareerMatrixAck(r, rd, wr));
    else if (name == "parseMessageMatrixAck") none(C::parseMessageMatrixAck(r, rd, wr));
    else if (name == "parseDownloadModeAck") none(C::parseDownloadModeAck(r, rd, wr));
    else qFatal("unknown decoder %s", qPrintable(name));
    // An unknown name has already ended the program through qFatal, so a misspelt row cannot come
    // back as result 0.
    return res;
}

} // namespace

// QtTest runs a slot once per row of the slot with the same name plus _data, so the two must be
// renamed together. The slots without such a partner run once and build their inputs themselves.
class TestHostFrameCodec : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandFrames_data();
    void commandFrames();
    void dataFrames_data();
    void dataFrames();
    void commandTextEscapes_data();
    void commandTextEscapes();
    void nullBufferWritesNothing();
    void overlongTextsStayInsideTheFrame();
    void chunkSizeLimits_data();
    void chunkSizeLimits();
    void decoders_data();
    void decoders();
    void decoderIncompleteUntilLastByte();
    void decoderWrapsAroundTheRing();
    void decodersNeverReadPastWriteIndex();
};

// Must stay the same type as the one registered above, since both addColumn and QFETCH look the
// column up by it.
typedef std::function<int(uchar*)> Enc;

void TestHostFrameCodec::commandFrames_data()
{
    QTest::addColumn<Enc>("encoder");
    QTest::addColumn<QByteArray>("expected");
    // The expected frames come from the shared support header. The conversion to Enc gives the
    // streamed value exactly the column's type, which QTest checks for each cell.
    for (const KelTest::CommandFrame& f : KelTest::commandFrames())
        QTest::newRow(f.name) << Enc(f.encode) << f.bytes;
}

// Compares as spaced hex so that a failure prints readable bytes.
void TestHostFrameCodec::commandFrames()
{
    QFETCH(Enc, encoder);
    QFETCH(QByteArray, expected);
    int count = -1;
    const QByteArray got = run(encoder, &count);
    QCOMPARE(got.toHex(' '), expected.toHex(' '));
    // Needed besides the bytes: run() turns a negative count into an empty frame, and only this
    // comparison tells it from a proper 0.
    QCOMPARE(count, int(expected.size()));
}

// Frames with a payload. The first two bytes hold the frame size less those two bytes, high byte
// first: the empty message below is 8 bytes long and starts 00 06. An empty expected array means
// that the encoder must refuse the input.
void TestHostFrameCodec::dataFrames_data()
{
    QTest::addColumn<Enc>("encoder");
    QTest::addColumn<QByteArray>("expected");
    // The Enc parameter converts each lambda to the column's type, which streaming the bare lambda
    // would not do.
    auto row = [](const char* name, Enc e, const QByteArray& bytes) { QTest::newRow(name) << e << bytes; };
    const QString threeBytes = QString::fromUtf8("A\u4E2D"); // 41 D6 D0
    row("message empty to 12", [](uchar* b) { return C::packMessageText(b, 12, QString()); },
        hex("00 06 01 00 00 0C FC FC"));
    // The text is captured by value because the encoder runs later, when this function and its
    // locals are gone. Three text bytes get one zero pad byte, so the frame is 12 bytes and its
    // length field 0A.
    row("message three bytes", [threeBytes](uchar* b) { return C::packMessageText(b, 12, threeBytes); },
        hex("00 0A 01 00 00 0C 41 D6 D0 00 FC FC"));
    // Unit 4000 stands for all units and goes out as FF FF here, as it does in the file header;
    // the message matrix further down sends it unchanged as 0F A0.
    row("message to all", [](uchar* b) { return C::packMessageText(b, 4000, QStringLiteral("Hi")); },
        hex("00 08 01 00 FF FF 48 69 FC FC"));
    // Name and career have 16 bytes each. Twenty letters are cut after P, while the career takes 5
    // bytes and is filled with 11 zeros, so the frame is 2 + 4 + 32 + 2 = 40 bytes and the length
    // field 26 hex.
    row("member info cut and filled",
        [](uchar* b) {
            return C::packMemberInfo(b, 517, QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QString::fromUtf8("\u4E2D\u6587A"));
        },
        hex("00 26 03 00 02 05") + QByteArray("ABCDEFGHIJKLMNOP") + hex("D6 D0 CE C4 41") + QByteArray(11, '\0')
            + hex("FC FC"));
    // A long name never spills into the career field, even when it is empty.
    row("member info long name, no career",
        [](uchar* b) { return C::packMemberInfo(b, 9, QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QString()); },
        hex("00 26 03 00 00 09") + QByteArray("ABCDEFGHIJKLMNOP") + QByteArray(16, '\0') + hex("FC FC"));
    row("file header", [](uchar* b) { return C::packFileHeader(b, 0x123, 7, 0x010203, 2); },
        hex("00 12 05 00 01 23 00 0A 00 00 00 07 00 01 02 03 00 02 FC FC"));
    row("file header all", [](uchar* b) { return C::packFileHeader(b, 4000, 0, 10, 1); },
        hex("00 12 05 00 FF FF 00 0A 00 00 00 00 00 00 00 0A 00 01 FC FC"));
    // The field 00 0B counts the 7 data bytes plus the 4 bytes of the number 3 that follows it,
    // but not the pad byte. The length field does count the pad: a frame of 22 bytes gives 00 14.
    row("file data 7 bytes", [](uchar* b) {
            static const uchar d[7] = {1, 2, 3, 4, 5, 6, 7};
            return C::packFileData(b, d, 7, 3, 2);
        },
        hex("00 14 05 00 00 02 00 0B 00 00 00 03 01 02 03 04 05 06 07 00 FC FC"));
    {
        // An even chunk needs no pad byte. The frame is 12 + 500 + 2 = 514 bytes, giving 02 00,
        // and the inner count is 504, giving 01 F8.
        QByteArray big(500, '\x5A');
        QByteArray expected = hex("02 00 05 00 00 02 01 F8 00 00 00 01") + big + hex("FC FC");
        row("file data 500 bytes", [big](uchar* b) {
                return C::packFileData(b, reinterpret_cast<const uchar*>(big.constData()), 500, 1, 2);
            },
            expected);
    }
    // Matrix data is not padded: three bytes give an odd frame of 13 bytes and the length 00 0B.
    // The unit id, the last argument, comes before the index in the frame.
    row("name matrix", [](uchar* b) {
            static const uchar d[3] = {0xAA, 0xBB, 0xCC};
            return C::packNameMatrix(b, d, 3, 2, 9);
        },
        hex("00 0B 06 00 00 09 00 02 AA BB CC FC FC"));
    row("career matrix", [](uchar* b) {
            static const uchar d[2] = {0x01, 0x02};
            return C::packCareerMatrix(b, d, 2, 0x102, 300);
        },
        hex("00 0A 07 00 01 2C 01 02 01 02 FC FC"));
    row("message matrix to all", [](uchar* b) {
            static const uchar d[1] = {0xFF};
            return C::packMessageMatrix(b, d, 1, 0, 4000);
        },
        hex("00 09 08 00 0F A0 00 00 FF FC FC"));
    row("matrix without data", [](uchar* b) { return C::packNameMatrix(b, nullptr, 3, 0, 1); }, QByteArray());
    row("matrix of no bytes", [](uchar* b) {
            static const uchar d[1] = {1};
            return C::packMessageMatrix(b, d, 0, 0, 1);
        },
        QByteArray());
    row("command text MUTE COM2", [](uchar* b) { return C::packCommandText(b, QStringLiteral("MUTE"), 1); },
        hex("00 0A 09 01 00 04 4D 55 54 45 FC FC"));
    row("command text odd COM1", [](uchar* b) { return C::packCommandText(b, QStringLiteral("PWR\\x0D"), 0); },
        hex("00 0A 09 00 00 04 50 57 52 0D FC FC"));
    // The text count stays 3 although a zero pad byte follows, so the pad can be told from the
    // text.
    row("command text odd pads", [](uchar* b) { return C::packCommandText(b, QStringLiteral("ON\\x0d"), 0); },
        hex("00 0A 09 00 00 03 4F 4E 0D 00 FC FC"));
    // Port 7 is encoded as 00, the same byte as port 0.
    row("command text other port", [](uchar* b) { return C::packCommandText(b, QStringLiteral("A"), 7); },
        hex("00 08 09 00 00 01 41 00 FC FC"));
    row("command text empty", [](uchar* b) { return C::packCommandText(b, QString(), 1); }, QByteArray());
}

void TestHostFrameCodec::dataFrames()
{
    QFETCH(Enc, encoder);
    QFETCH(QByteArray, expected);
    int count = -1;
    const QByteArray got = run(encoder, &count);
    QCOMPARE(got.toHex(' '), expected.toHex(' '));
    QCOMPARE(count, int(expected.size()));
}

void TestHostFrameCodec::commandTextEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("PWR\\x0D") << QStringLiteral("PWR\\x0D") << hex("50 57 52 0D");
    QTest::newRow("\\x4\\x41") << QStringLiteral("\\x4\\x41") << hex("04 41");
    // An escape takes at most two hex digits, so 12 becomes one byte and the 3 stays a character,
    // 33.
    QTest::newRow("\\x123") << QStringLiteral("\\x123") << hex("12 33");
    // One hex digit is enough when the next character is not one.
    QTest::newRow("\\x4G") << QStringLiteral("\\x4G") << hex("04 47");
    // Without a hex digit right after the x, the backslash and the x are kept as ordinary
    // characters.
    QTest::newRow("\\xZZ") << QStringLiteral("\\xZZ") << hex("5C 78 5A 5A");
    QTest::newRow("\\x alone") << QStringLiteral("\\x") << hex("5C 78");
    QTest::newRow("capital X") << QStringLiteral("\\X0d") << hex("0D");
    QTest::newRow("ab\\x41\\x42") << QStringLiteral("ab\\x41\\x42") << hex("61 62 41 42");
    QTest::newRow("plain backslash") << QStringLiteral("a\\b") << hex("61 5C 62");
    QTest::newRow("escape cut by backslash") << QStringLiteral("\\xA\\") << hex("0A 5C");
    QTest::newRow("non-latin1 becomes ?") << QString::fromUtf8("\u4E2D\\x01") << hex("3F 01");
    // This character is a surrogate pair, two QChars in the QString, yet it must give a single 3F.
    QTest::newRow("one ? per character") << QString::fromUtf8("\U0001F600!") << hex("3F 21");
    QTest::newRow("latin1 kept") << QString::fromUtf8("\u00E9") << hex("E9");
    // The digit must come directly after the x; a later one does not rescue the escape.
    QTest::newRow("\\xG1") << QStringLiteral("\\xG1") << hex("5C 78 47 31");
}

void TestHostFrameCodec::commandTextEscapes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    // encodeCommandText gets no buffer size, so the array must hold the longest body among the
    // rows, which is 4 bytes.
    uchar out[64];
    const int n = C::encodeCommandText(text, out);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), n).toHex(' '), body.toHex(' '));
}

void TestHostFrameCodec::nullBufferWritesNothing()
{
    static const uchar d[4] = {1, 2, 3, 4};
    QCOMPARE(C::packGetHostState(nullptr), 0);
    QCOMPARE(C::packMicSound(nullptr, 4000), 0);
    QCOMPARE(C::packMacAddress(nullptr, "00:01"), 0);
    QCOMPARE(C::packMessageText(nullptr, 1, "x"), 0);
    QCOMPARE(C::packMemberInfo(nullptr, 1, "x", "y"), 0);
    QCOMPARE(C::packFileHeader(nullptr, 1, 0, 0, 0), 0);
    QCOMPARE(C::packFileData(nullptr, d, 4, 0, 1), 0);
    QCOMPARE(C::packNameMatrix(nullptr, d, 4, 0, 1), 0);
    QCOMPARE(C::packCommandText(nullptr, "MUTE", 0), 0);
    // An empty text has no body to write, so 0 is its correct length even without a buffer.
    QCOMPARE(C::encodeCommandText(QString(), nullptr), 0);
}

void TestHostFrameCodec::overlongTextsStayInsideTheFrame()
{
    // A message is cut at a whole character so the frame fits 1024 bytes.
    const QString longText = QString(600, QChar(0x4E2D)); // 1200 GB18030 bytes
    int count = 0;
    QByteArray frame = run([&](uchar* b) { return C::packMessageText(b, 3, longText); }, &count);
    // Eight bytes go to the header and the end mark, leaving 1016 for text. That holds 508 of the
    // 600 two-byte characters, so the frame is filled exactly.
    QCOMPARE(count, C::kFrameBufferSize);
    QCOMPARE(frame.mid(0, 2), hex("03 FE"));
    QCOMPARE(frame.mid(6, 4), hex("D6 D0 D6 D0"));
    QCOMPARE(frame.right(2), hex("FC FC"));

    // An odd number of bytes fits with its pad byte.
    const QString mixed = QStringLiteral("A") + QString(600, QChar(0x4E2D));
    frame = run([&](uchar* b) { return C::packMessageText(b, 3, mixed); }, &count);
    QCOMPARE(count, C::kFrameBufferSize);
    // The A and 507 two-byte characters make 1015 bytes; a 508th would not fit, so the last text
    // position holds the pad.
    QCOMPARE(frame.at(6 + 1015), '\0');

    // A command text that does not fit is refused whole.
    QCOMPARE(run([](uchar* b) { return C::packCommandText(b, QString(1017, 'A'), 0); }).size(), 0);
    // 1016 characters and 8 bytes of framing make exactly 1024. The 1017 above would be padded to
    // 1018 and need 1026.
    QCOMPARE(run([](uchar* b) { return C::packCommandText(b, QString(1016, 'A'), 0); }).size(), 1024);
    // Escapes shrink the body, so a long text can still fit.
    QString escaped;
    for (int i = 0; i < 400; ++i)
        escaped += QStringLiteral("\\x41");
    // The limit applies to the encoded body: 1600 characters shrink to 400 bytes, plus 8 of
    // framing.
    QCOMPARE(run([&](uchar* b) { return C::packCommandText(b, escaped, 0); }).size(), 408);
    // The MAC run is held to the frame buffer.
    QString manyParts = QString(300, ':');
    // Unlike the command text, which yields 0 when too long, this frame comes back with the full
    // buffer size.
    QCOMPARE(run([&](uchar* b) { return C::packMacAddress(b, manyParts); }).size(), C::kFrameBufferSize);
}

void TestHostFrameCodec::chunkSizeLimits_data()
{
    // The largest chunk still makes a frame of 1024 bytes; one byte more is
    // refused whole rather than cut.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QByteArray>("lengthField");
    // File data has 14 bytes of framing. 1009 is padded to 1010 and so fills 1024 bytes just as
    // 1010 does, while 1011 would be padded to 1012 and need 1026.
    QTest::newRow("file 1009, padded") << "file" << 1009 << 1024 << hex("03 FE");
    QTest::newRow("file 1010") << "file" << 1010 << 1024 << hex("03 FE");
    QTest::newRow("file 1011") << "file" << 1011 << 0 << QByteArray();
    QTest::newRow("file 2000") << "file" << 2000 << 0 << QByteArray();
    // Matrices have 10 bytes of framing and no padding, so the limit is 1014 rather than 1010.
    QTest::newRow("name matrix 1014") << "name" << 1014 << 1024 << hex("03 FE");
    QTest::newRow("name matrix 1015") << "name" << 1015 << 0 << QByteArray();
    QTest::newRow("career matrix 1015") << "career" << 1015 << 0 << QByteArray();
    QTest::newRow("message matrix 1015") << "message" << 1015 << 0 << QByteArray();
}

void TestHostFrameCodec::chunkSizeLimits()
{
    QFETCH(QString, kind);
    QFETCH(int, chunk);
    QFETCH(int, frame);
    QFETCH(QByteArray, lengthField);
    // The fill differs from both the 0xEE guard and the FC end mark, so a data byte in a wrong
    // place is noticed.
    const QByteArray data(chunk, '\x5A');
    const uchar* d = reinterpret_cast<const uchar*>(data.constData());
    // The encoder writes into a buffer of exactly the frame size it may use.
    std::vector<uchar> buf(C::kFrameBufferSize + 16, 0xEE);
    int n = -1;
    // Any kind not named here falls through to the message matrix, so a new kind needs its own
    // branch.
    if (kind == "file")
        n = C::packFileData(buf.data(), d, chunk, 1, 2);
    else if (kind == "name")
        n = C::packNameMatrix(buf.data(), d, chunk, 1, 2);
    else if (kind == "career")
        n = C::packCareerMatrix(buf.data(), d, chunk, 1, 2);
    else
        n = C::packMessageMatrix(buf.data(), d, chunk, 1, 2);
    QCOMPARE(n, frame);
    for (size_t i = size_t(C::kFrameBufferSize); i < buf.size(); ++i)
        QCOMPARE(buf[i], uchar(0xEE));
    // A refused chunk has no length field or end mark to look at, and frame - 2 would be a
    // negative index.
    if (frame > 0) {
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buf.data()), 2), lengthField);
        QCOMPARE(buf[size_t(frame - 2)], uchar(0xFC));
        QCOMPARE(buf[size_t(frame - 1)], uchar(0xFC));
    }
}

void TestHostFrameCodec::decoders_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<int>("consumed");
    // A row gives the report, the result and the outputs as decode() writes them. Where the
    // consumed count is left out, a taken report uses up all its bytes and any other result uses
    // none.
    auto row = [](const char* name, const char* decoder, const QByteArray& bytes, int result,
                  const char* outputs = "", int consumed = -1) {
        if (consumed < 0)
            consumed = result == 1 ? int(bytes.size()) : 0;
        QTest::newRow(name) << QString(decoder) << bytes << result << QString(outputs) << consumed;
    };
    row("online", "parseHostOnline", hex("FE 00 0E 00 FC"), 1);
    row("online wrong value", "parseHostOnline", hex("FE 00 0E 01 FC"), 2);
    row("online wrong end", "parseHostOnline", hex("FE 00 0E 00 FD"), 2);
    // The high nibble of the third byte extends the unit id and the low nibble is the code: 13 07
    // is unit 1 * 256 + 7 = 263 with code 3.
    row("signed in 263", "parseSignInUnit", hex("FE 03 13 07 FC"), 1, "263");
    row("signed in wrong code", "parseSignInUnit", hex("FE 03 15 07 FC"), 2);
    row("mic FE 11 only", "parseMicState", hex("FE 11"), 3);
    row("mic code 5", "parseMicState", hex("FE 11 05 01 FC"), 2);
    row("mic exclusive unit 1", "parseMicState", hex("FE 11 0B 01 FC"), 1, "1 11");
    // 2B 05 splits into 2 and B, giving unit 2 * 256 + 5 = 517 and code 11.
    row("mic exclusive unit 517", "parseMicState", hex("FE 11 2B 05 FC"), 1, "517 11");
    row("mic waiting", "parseMicState", hex("FE 11 02 09 FC"), 1, "9 2");
    row("mic code 4", "parseMicState", hex("FE 11 04 09 FC"), 2);
    row("vote key 1 unit 258", "parseVoteKey", hex("FE 12 11 02 FC"), 1, "258 1");
    row("vote key 5", "parseVoteKey", hex("FE 12 05 02 FC"), 1, "2 5");
    row("vote key 0", "parseVoteKey", hex("FE 12 00 02 FC"), 2);
    row("vote key 6", "parseVoteKey", hex("FE 12 06 02 FC"), 2);
    // The second output is not the raw code: code 0 is reported as 1, and code 1 in the next row
    // as 2.
    row("tea request 263", "parseTeaRequest", hex("FE 0F 10 07 FC"), 1, "263 1");
    row("tea withdrawn", "parseTeaRequest", hex("FE 0F 01 07 FC"), 1, "7 2");
    row("tea code 2", "parseTeaRequest", hex("FE 0F 02 07 FC"), 2);
    row("vote options ack", "parseVoteOptionsAck", hex("FE 02 03 11 FC"), 1);
    row("vote mode ack", "parseVoteModeAck", hex("FE 02 00 02 FC"), 1);
    row("vote started", "parseVoteStarted", hex("FE 02 02 00 FC"), 1);
    row("vote started value 1", "parseVoteStarted", hex("FE 02 02 01 FC"), 2);
    row("vote end ack", "parseVoteEndAck", hex("FE 02 07 00 FC"), 1);
    row("vote stopped", "parseVoteStopped", hex("FE 02 01 00 FC"), 1);
    row("group 13 key", "parseGroup13Key", hex("FE 13 13 04 FC"), 1, "260 3");
    row("group 13 key 0", "parseGroup13Key", hex("FE 13 10 04 FC"), 2);
    // Only the low nibble of the third byte decides here; the F above it and the fourth byte are
    // accepted as they are.
    row("sign-in started", "parseSignInStarted", hex("FE 03 F2 FF FC"), 1);
    row("sign-in started code 3", "parseSignInStarted", hex("FE 03 13 07 FC"), 2);
    row("sign-in stopped", "parseSignInStopped", hex("FE 03 01 55 FC"), 1);
    row("mic mode", "parseMicMode", hex("FE 01 00 23 FC"), 1, "2 3");
    // The second output is the report's second byte, 41 hex or 65, and the unit is 1 * 256 + 5 =
    // 261.
    row("unit type", "parseUnitType", hex("FE 41 16 05 FC"), 1, "261 65");
    row("unit type code 5", "parseUnitType", hex("FE 41 15 05 FC"), 2);
    row("unit type 0C is a permission ack", "parseUnitType", hex("FE 0C 16 05 FC"), 2);
    row("unit type incomplete", "parseUnitType", hex("FE 41 16 05"), 3);
    row("system ack", "parseSystemAck", hex("FE 00 00 33 FC"), 1);
    row("vfd mode", "parseVfdDisplayMode", hex("FE 00 08 02 FC"), 1, "2");
    row("ack 0405", "parseHostAck0405", hex("FE 0D 04 05 FC"), 1);
    row("save ack", "parseSaveSettingsAck", hex("FE 01 61 08 FC"), 1);
    row("speaker on", "parseSpeaker", hex("FE 00 0D 01 FC"), 1, "true");
    // A value other than 01 is still this report and reads as false, rather than being a mismatch.
    row("speaker 2 is off", "parseSpeaker", hex("FE 00 0D 02 FC"), 1, "false");
    row("tea service on", "parseTeaService", hex("FE 00 09 01 FC"), 1, "true");
    row("input vol", "parseInputVol", hex("FE 01 11 20 FC"), 1, "32");
    row("output vol", "parseOutputVol", hex("FE 01 41 21 FC"), 1, "33");
    row("bass", "parseBass", hex("FE 01 31 0C FC"), 1, "12");
    row("treble", "parseTreble", hex("FE 01 21 18 FC"), 1, "24");
    row("unit enable ack", "parseUnitEnableAck", hex("FE 0C 16 05 FC"), 1);
    // The next row feeds the same bytes to another decoder, which accepts them. The FE 0C replies
    // must be told apart by their third and fourth bytes, or one reply would be claimed twice.
    row("unit enable ack bit 3 set", "parseUnitEnableAck", hex("FE 0C 0F 01 FC"), 2);
    row("enable ack 0F 1", "parseEnableAck0F", hex("FE 0C 0F 01 FC"), 1);
    row("enable ack 0F FA", "parseEnableAck0F", hex("FE 0C 0F FA FC"), 2);
    row("chairman sign-in ack", "parseChairmanSignInAck", hex("FE 0C 0F FB FC"), 1);
    row("chairman sign-in ack F9", "parseChairmanSignInAck", hex("FE 0C 0F F9 FC"), 2);
    row("chairman vote ack", "parseChairmanVoteAck", hex("FE 0C 0F F8 FC"), 1);
    row("ack 0305", "parseHostAck0305", hex("FE 0D 03 05 FC"), 1);
    row("mic sound ack", "parseMicSoundAck", hex("FE 14 13 07 FC"), 1, "263");
    row("mic sound ack code 0", "parseMicSoundAck", hex("FE 14 10 07 FC"), 2);
    row("sign-in unit ack", "parseSignInUnitAck", hex("FE 03 15 07 FC"), 1, "263");
    row("show version ack", "parseShowVersionAck", hex("FE 00 0B 01 FC"), 1);
    {
        QByteArray state = hex("00 02 23 10 0C 18 20 05");
        state += hex("00 03 00 07 00 00 00 00 00 00 00 00 00 00 00 00");
        state += hex("00 09 00 00 0F 9F 00 00 00 00 00 00");
        // 23 splits into mode 2 and limit 3; then 10, 0C, 18, 20 and 05 give 16, 12, 24, 32 and 5.
        // The ids start at byte 8, two bytes each, and 0F 9F is 3999.
        row("host state", "parseHostState", state, 1, "2 3 16 12 24 32 5 open[3,7] wait[9,3999]", 36);
        row("host state 30 bytes", "parseHostState", state.left(30), 3);
        QByteArray empty = hex("00 02 00 00 00 00 00 00") + QByteArray(28, '\0');
        row("host state empty lists", "parseHostState", empty, 1, "0 0 0 0 0 0 0 open[] wait[]", 36);
        row("host state wrong start", "parseHostState", hex("00 03") + QByteArray(34, '\0'), 2);
        // A unit id has twelve bits, so an id slot whose high byte is above
        // 0F shows the bytes are no state frame, as soon as it arrives.
        QByteArray highest = empty;
        highest[8] = 0x0F;
        highest[9] = char(0xFF);
        highest[34] = 0x0F;
        highest[35] = char(0xA0);
        row("host state ids up to 4095", "parseHostState", highest, 1, "0 0 0 0 0 0 0 open[4095] wait[4000]", 36);
        QByteArray past = empty;
        past[34] = 0x10;
        row("host state last id past 4095", "parseHostState", past, 2);
        // Nine bytes are enough for a refusal: FE sits where the high byte of the first id
        // belongs.
        row("host state with a reply in its first id", "parseHostState", hex("00 02 23 10 0C 18 20 05 FE"), 2);
        // Here FE falls on a low byte, which is allowed, so the refusal comes from the 12 after
        // it, the high byte of the next id.
        row("host state with a reply in its ids so far", "parseHostState",
            hex("00 02 23 10 0C 18 20 05 00 00 00 FE 12 11"), 2);
        // The levels have no such range check, so these bytes still look like the beginning of a
        // state frame and the decoder asks for more.
        row("host state with a reply in its levels", "parseHostState", hex("00 02 FE 12 11 02 FC 00"), 3);
    }
    row("ic card", "parseICCard", hex("03 00 00 05 00 2A FC FC"), 1, "5 42", 8);
    row("ic card bad end", "parseICCard", hex("03 00 00 05 00 2A FC 00"), 2);
    row("ic card incomplete", "parseICCard", hex("03 00 00 05 00 2A FC"), 3);
    row("download ready", "parseDownloadReady", hex("FE 52 0F 02 FC"), 1);
    row("download ready code E", "parseDownloadReady", hex("FE 52 0E 02 FC"), 2);
    row("file data ack", "parseFileDataAck", hex("FE 0D 04 06 FC"), 1);
    row("download over", "parseDownloadOver", hex("FE 52 FE FF FC"), 1);
    // The FE 0D 04 replies differ only in their fourth byte: 06 for file data above, then 07, 08
    // and 09 for the matrices.
    row("name matrix ack", "parseNameMatrixAck", hex("FE 0D 04 07 FC"), 1);
    row("career matrix ack", "parseCareerMatrixAck", hex("FE 0D 04 08 FC"), 1);
    row("message matrix ack", "parseMessageMatrixAck", hex("FE 0D 04 09 FC"), 1);
    // The last byte need not be FC, but it must have arrived: the next row has four bytes and
    // stays incomplete.
    row("download mode ack, fifth unchecked", "parseDownloadModeAck", hex("FE 01 05 01 00"), 1);
    row("download mode ack incomplete", "parseDownloadModeAck", hex("FE 01 05 01"), 3);
    row("empty ring is incomplete", "parseVoteKey", QByteArray(), 3);
}

void TestHostFrameCodec::decoders()
{
    QFETCH(QString, decoder);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, outputs);
    QFETCH(int, consumed);
    Ring ring(bytes + hex("77"), 100); // a trailing byte the decoder must not take
    // Moves the write position back over the 77, which stays in memory just beyond the valid
    // bytes. A five-byte report thus occupies slots 100 to 104 with the write position at 105.
    ring.writePos = (ring.writePos - 1 + C::kRingSize) % C::kRingSize;
    QString got;
    QCOMPARE(decode(decoder, ring, got), result);
    // On 2 or 3 the outputs mean nothing, so they are compared only for a report that was taken.
    if (result == 1)
        QCOMPARE(got, outputs);
    QCOMPARE(ring.readPos, 100 + consumed);
}

void TestHostFrameCodec::decoderIncompleteUntilLastByte()
{
    // Fixed bytes agree, so the code nibble is judged only once FC is there.
    for (int n = 1; n < 5; ++n) {
        Ring ring(hex("FE 11 05 01 FC").left(n));
        QString out;
        QCOMPARE(decode("parseMicState", ring, out), 3);
        QCOMPARE(ring.readPos, 0);
    }
    Ring ring(hex("FE 11 05 01 FC"));
    QString out;
    // With the last byte present the same report turns from incomplete into a mismatch, because 5
    // is not a code this decoder knows.
    QCOMPARE(decode("parseMicState", ring, out), 2);
    // A null ring gives a mismatch, not an incomplete report that a caller would wait on.
    QCOMPARE(C::parseHostOnline(nullptr, ring.readPos, ring.writePos), 2);
}

void TestHostFrameCodec::decoderWrapsAroundTheRing()
{
    Ring ring(hex("FE 12 11 02 FC"), C::kRingSize - 2);
    QString out;
    QCOMPARE(decode("parseVoteKey", ring, out), 1);
    QCOMPARE(out, QString("258 1"));
    // Two bytes lie before the end of the ring and three after it, so reading ends at slot 3.
    QCOMPARE(ring.readPos, 3);

    QByteArray card = hex("03 00 0F 9F 01 00 FC FC");
    // Starting five slots before the end puts 01 in the last slot and 00 in the first, so the
    // number 256 itself is split by the wrap.
    Ring cardRing(card, C::kRingSize - 5);
    QCOMPARE(decode("parseICCard", cardRing, out), 1);
    QCOMPARE(out, QString("3999 256"));
    QCOMPARE(cardRing.readPos, 3);
}

void TestHostFrameCodec::decodersNeverReadPastWriteIndex()
{
    // Bytes beyond the write index would complete the report; they must not count.
    Ring ring(hex("FE 12 11 02 FC"));
    // The FC stays in slot 4, just outside the valid range, so a decoder that ignored the write
    // position would return 1.
    ring.writePos = 4;
    QString out;
    QCOMPARE(decode("parseVoteKey", ring, out), 3);
    QCOMPARE(ring.readPos, 0);
}

// Runs the tests without an application object, which is enough here because nothing needs an
// event loop. The include after it brings in the moc output that a Q_OBJECT class defined in a
// source file requires.
QTEST_APPLESS_MAIN(TestHostFrameCodec)
#include "tst_hostframecodec.moc"
