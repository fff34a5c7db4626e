/*
 * Packs outgoing host frames into a buffer the caller owns and returns the bytes written; a packer
 * that refuses its input returns 0, so nothing should be sent. Each frame opens with a big-endian
 * length that counts everything after those two bytes, and closes with FC FC, so a 40-byte frame
 * says 38. Short commands all pass through packCommand, those that name a unit through
 * packUnitCommand first, while text, picture and file frames lay out their own header around a
 * body. Command text is turned into bytes by encodeCommandText and its two append helpers. No
 * state is kept between calls, so packet numbers and sending order are the caller's business.
 */
#include "host/CHostFrameCodec.h"

#include <QStringEncoder>
#include <QStringList>

#include <cstring>

namespace {

typedef unsigned char uchar;
constexpr int kRing = CHostFrameCodec::kRingSize;
// The id that addresses all units. It is 0x0FA0 and fits in 12 bits, so the range check in
// packUnitCommand does not catch it; frames that want FF FF instead must test for it before
// packing.
constexpr int kAllUnits = 4000;
// Largest id that fits the 12 bits of a unit command: one nibble in the command byte and eight
// bits in the value byte.
constexpr int kMaxPackedId = 0xFFF;

void putBE16(uchar* p, int v)
{
    p[0] = uchar((v >> 8) & 0xFF);
    p[1] = uchar(v & 0xFF);
}

void putBE32(uchar* p, quint32 v)
{
    p[0] = uchar((v >> 24) & 0xFF);
    p[1] = uchar((v >> 16) & 0xFF);
    p[2] = uchar((v >> 8) & 0xFF);
    p[3] = uchar(v & 0xFF);
}

bool isHexDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Expects a digit already accepted by isHexDigit; any other character falls through to the last
// line and gives a meaningless number.
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return u - 'A' + 10;
}

// Common body of the three picture frames, which differ only in the type byte. With n = 128 the
// length field says 136 and the frame is 138 bytes. An empty chunk is refused, as is one that
// would overrun the frame buffer.
int matrixChunk(uchar* buf, int type, const uchar* data, int n, int packetNo, int id)
{
    if (!buf || !data || n <= 0 || n + 10 > CHostFrameCodec::kFrameBufferSize)
        return 0;
    putBE16(buf, n + 8);
    buf[2] = uchar(type);
    buf[3] = 0x00;
    putBE16(buf + 4, id); // 4000 goes out as 0F A0, its plain value
    putBE16(buf + 6, packetNo);
    std::memcpy(buf + 8, data, size_t(n));
    buf[8 + n] = 0xFC;
    buf[9 + n] = 0xFC;
    return n + 10;
}

// Unit bytes of the file frames: high nibble byte, low byte; all units FF FF.
void putFileUnit(uchar* p, int id)
{
    if (id == kAllUnits) {
        p[0] = 0xFF;
        p[1] = 0xFF;
    } else {
        // Only 12 bits of the id survive: 300 (0x12C) goes out as 01 2C.
        p[0] = uchar((id >> 8) & 0x0F);
        p[1] = uchar(id & 0xFF);
    }
}

} // namespace

// ---------------------------------------------------------------- commands

int CHostFrameCodec::packCommand(uchar* buf, int group, int command, int value)
{
    if (!buf)
        return 0;
    // The shape is fixed at 8 bytes, for which the caller must have room. Group, command and value
    // are each cut to their low byte.
    buf[0] = 0x00;
    buf[1] = 0x06;
    buf[2] = FRAME_COMMAND;
    buf[3] = uchar(group);
    buf[4] = uchar(command);
    buf[5] = uchar(value);
    buf[6] = 0xFC;
    buf[7] = 0xFC;
    return 8;
}

// Spreads a 12-bit id over two bytes and shares the first with the code: id 0x123 with code 5
// gives command 0x15 and value 0x23. An id out of range is refused, since cutting it would address
// another unit. The code keeps only its low four bits.
int CHostFrameCodec::packUnitCommand(uchar* buf, int group, int id, int code)
{
    if (id < 0 || id > kMaxPackedId)
        return 0;
    return packCommand(buf, group, (((id >> 8) & 0x0F) << 4) | (code & 0x0F), id & 0xFF);
}

int CHostFrameCodec::packGetHostState(uchar* buf) { return packCommand(buf, 0x00, 0x03, 0x00); }
int CHostFrameCodec::packCardCheck(uchar* buf, bool on) { return packCommand(buf, 0x00, 0x07, on ? 1 : 0); }
int CHostFrameCodec::packVfdDisplayMode(uchar* buf, int mode) { return packCommand(buf, 0x00, 0x08, mode); }
int CHostFrameCodec::packDeskCardMove(uchar* buf, int value) { return packCommand(buf, 0x00, 0x08, value); }
int CHostFrameCodec::packTeaService(uchar* buf, bool on) { return packCommand(buf, 0x00, 0x09, on ? 1 : 0); }
int CHostFrameCodec::packShowVersion(uchar* buf, bool on) { return packCommand(buf, 0x00, 0x0B, on ? 1 : 0); }
int CHostFrameCodec::packSpeaker(uchar* buf, bool on) { return packCommand(buf, 0x00, 0x0D, on ? 1 : 0); }
int CHostFrameCodec::packHostOnline(uchar* buf) { return packCommand(buf, 0x00, 0x0E, 0x00); }

int CHostFrameCodec::packMicMode(uchar* buf, int mode, int maxOpen)
{
    // Both settings share one byte, mode in the high nibble: mode 2 with 4 open microphones gives
    // 0x24. Each has room for 0 to 15, and higher bits are dropped.
    return packCommand(buf, 0x01, 0x00, ((mode & 0x0F) << 4) | (maxOpen & 0x0F));
}

int CHostFrameCodec::packDownloadMode(uchar* buf, int flag) { return packCommand(buf, 0x01, 0x05, flag); }
int CHostFrameCodec::packInputVol(uchar* buf, int value) { return packCommand(buf, 0x01, 0x11, value); }
int CHostFrameCodec::packTreble(uchar* buf, int value) { return packCommand(buf, 0x01, 0x21, value); }
int CHostFrameCodec::packBass(uchar* buf, int value) { return packCommand(buf, 0x01, 0x31, value); }
int CHostFrameCodec::packOutputVol(uchar* buf, int value) { return packCommand(buf, 0x01, 0x41, value); }
int CHostFrameCodec::packSaveSettings(uchar* buf) { return packCommand(buf, 0x01, 0x61, 0x08); }
int CHostFrameCodec::packVoteMode(uchar* buf, int mode) { return packCommand(buf, 0x02, 0x00, mode); }
int CHostFrameCodec::packVoteStop(uchar* buf) { return packCommand(buf, 0x02, 0x01, 0x00); }
int CHostFrameCodec::packVoteStart(uchar* buf) { return packCommand(buf, 0x02, 0x02, 0x00); }

int CHostFrameCodec::packVoteOptions(uchar* buf, bool firstValid, bool signInFirst)
{
    // Two flags in one byte, one per nibble: both on is 0x11, only the first vote valid is 0x10.
    return packCommand(buf, 0x02, 0x03, ((firstValid ? 1 : 0) << 4) | (signInFirst ? 1 : 0));
}

int CHostFrameCodec::packVoteEnd(uchar* buf) { return packCommand(buf, 0x02, 0x07, 0x00); }

int CHostFrameCodec::packSignInStart(uchar* buf, int expectedCount)
{
    // The count travels like a unit id; more than the 12 bits can hold is
    // more than the hall has units, so it is held at the largest count.
    return packUnitCommand(buf, 0x03, qBound(0, expectedCount, kMaxPackedId), 0x2);
}

int CHostFrameCodec::packSignInStop(uchar* buf) { return packCommand(buf, 0x03, 0x01, 0x00); }
// Shares group 0x03 with the start and stop commands; the low nibble of the command byte tells
// them apart: 2 for start, 1 for stop, 5 for a unit.
int CHostFrameCodec::packSignInUnit(uchar* buf, int id) { return packUnitCommand(buf, 0x03, id, 0x5); }
int CHostFrameCodec::packUnitEnable(uchar* buf, int id, int code) { return packUnitCommand(buf, 0x0C, id, code); }
// These are the same bytes packUnitEnable gives for id 4095 with code 9 or 8, so that id with
// those codes cannot be told from the chairman's switch. packChairmanSignIn does the same with
// codes B and A.
int CHostFrameCodec::packChairmanVote(uchar* buf, bool on) { return packCommand(buf, 0x0C, on ? 0xF9 : 0xF8, 0xFF); }
int CHostFrameCodec::packChairmanSignIn(uchar* buf, bool on) { return packCommand(buf, 0x0C, on ? 0xFB : 0xFA, 0xFF); }
int CHostFrameCodec::packHostLanguage(uchar* buf, int language) { return packCommand(buf, 0x0D, 0x0F, language); }
int CHostFrameCodec::packTeaReply(uchar* buf, int id, int mode) { return packUnitCommand(buf, 0x0F, id, mode); }
int CHostFrameCodec::packMicSwitch(uchar* buf, int id, int close) { return packUnitCommand(buf, 0x11, id, close); }

int CHostFrameCodec::packMicSound(uchar* buf, int id)
{
    // Without this test id 4000 would be packed as F0 A0 rather than the all-units form FF FF.
    if (id == kAllUnits)
        return packCommand(buf, 0x14, 0xFF, 0xFF);
    return packUnitCommand(buf, 0x14, id, 0x0);
}

// Group 0x17 is shared with packICCardBack, whose command byte has a low nibble of 0; 3 and 4 here
// keep the two apart for every id.
int CHostFrameCodec::packNeedCardFirst(uchar* buf, bool on) { return packCommand(buf, 0x17, on ? 0x04 : 0x03, 0xAA); }
int CHostFrameCodec::packICCardBack(uchar* buf, int id) { return packUnitCommand(buf, 0x17, id, 0x0); }
int CHostFrameCodec::packCheckUnitType(uchar* buf, int id) { return packUnitCommand(buf, 0x20, id, 0x0); }

int CHostFrameCodec::packDownloadTarget(uchar* buf, int id)
{
    // The all-units form keeps the low nibble F that marks a target; packDownloadEnd uses E in
    // both of its forms. Unit 0x123 gives 1F 23 here and 1E 23 there.
    if (id == kAllUnits)
        return packCommand(buf, 0x52, 0xFF, 0xFF);
    return packUnitCommand(buf, 0x52, id, 0xF);
}

int CHostFrameCodec::packDownloadEnd(uchar* buf, int id)
{
    if (id == kAllUnits)
        return packCommand(buf, 0x52, 0xFE, 0xFF);
    return packUnitCommand(buf, 0x52, id, 0xE);
}

// Writes one 8-byte command per part of the address, back to back, so the result is the length of
// several frames. The command byte counts up from 0x08 and tells the position: "00:1A" gives 08
// with 00, then 09 with 1A.
int CHostFrameCodec::packMacAddress(uchar* buf, const QString& mac)
{
    if (!buf)
        return 0;
    // Empty parts are kept so that the later ones hold their position; an empty or unreadable part
    // is sent as 0.
    const QStringList parts = mac.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const int count = qMin(int(parts.size()), kFrameBufferSize / 8);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const uint v = parts.at(i).toUInt(&ok, 16);
        written += packCommand(buf + written, 0x0B, 0x08 + i, ok ? int(v & 0xFF) : 0);
    }
    return written;
}

// ---------------------------------------------------------------- data frames

QByteArray CHostFrameCodec::toGb18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

int CHostFrameCodec::packMessageText(uchar* buf, int id, const QString& text)
{
    if (!buf)
        return 0;
    QByteArray bytes = toGb18030(text);
    if (bytes.size() > kMaxFrameText) {
        // Too long for one frame: keep the whole characters that fit.
        QStringEncoder encoder("GB18030");
        QByteArray kept;
        // A character can take one, two or four bytes in GB18030, so cutting the encoded bytes
        // could split one. Surrogate pairs are encoded together, and the loop stops at the first
        // character that does not fit, so that no later, shorter one is moved up.
        for (int i = 0; i < text.size();) {
            const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
            const QByteArray one = encoder.encode(QStringView(text).mid(i, len));
            if (kept.size() + one.size() > kMaxFrameText)
                break;
            kept += one;
            i += len;
        }
        bytes = kept;
    }
    const int n = int(bytes.size());
    // The body is padded to an even size with a zero byte, and the length field includes it. Empty
    // text still gives a valid frame of 8 bytes.
    const int padded = n + (n & 1);
    putBE16(buf, padded + 6);
    buf[2] = FRAME_MESSAGE_TEXT;
    buf[3] = 0x00;
    if (id == kAllUnits) {
        buf[4] = 0xFF;
        buf[5] = 0xFF;
    } else {
        putBE16(buf + 4, id);
    }
    if (n > 0)
        std::memcpy(buf + 6, bytes.constData(), size_t(n));
    if (padded != n)
        buf[6 + n] = 0x00;
    buf[6 + padded] = 0xFC;
    buf[7 + padded] = 0xFC;
    return padded + 8;
}

int CHostFrameCodec::packMemberInfo(uchar* buf, int id, const QString& name, const QString& career)
{
    if (!buf)
        return 0;
    putBE16(buf, 38);
    buf[2] = FRAME_MEMBER_INFO;
    buf[3] = 0x00;
    putBE16(buf + 4, id);
    // The name plate has 16 bytes for each; the cut may split a character.
    const QByteArray n = toGb18030(name).left(16);
    const QByteArray c = toGb18030(career).left(16);
    // Clears both 16-byte fields, name at 6 and career at 22, so short texts end in zeros and
    // nothing left in the buffer goes out.
    std::memset(buf + 6, 0, 32);
    std::memcpy(buf + 6, n.constData(), size_t(n.size()));
    std::memcpy(buf + 22, c.constData(), size_t(c.size()));
    buf[38] = 0xFC;
    buf[39] = 0xFC;
    return 40;
}

int CHostFrameCodec::packFileHeader(uchar* buf, int id, quint32 packetNo, quint32 fileLength, int fileCode)
{
    if (!buf)
        return 0;
    putBE16(buf, 18);
    buf[2] = FRAME_FILE;
    buf[3] = 0x00;
    putFileUnit(buf + 4, id);
    // Size of the inner part that follows: packet number 4, file length 4, file code 2.
    putBE16(buf + 6, 10);
    putBE32(buf + 8, packetNo);
    putBE32(buf + 12, fileLength);
    putBE16(buf + 16, fileCode);
    buf[18] = 0xFC;
    buf[19] = 0xFC;
    return 20;
}

int CHostFrameCodec::packFileData(uchar* buf, const uchar* data, int n, quint32 packetNo, int id)
{
    if (!buf || n < 0 || (n > 0 && !data))
        return 0;
    const int pad = n & 1;
    if (n + pad + 14 > kFrameBufferSize)
        return 0;
    // The outer length includes the pad byte, the inner one at offset 6 does not, which lets the
    // true data size be recovered. With n = 5 the outer length is 18, the inner 9 and the whole
    // frame 20 bytes.
    putBE16(buf, n + pad + 12);
    buf[2] = FRAME_FILE;
    buf[3] = 0x00;
    putFileUnit(buf + 4, id);
    putBE16(buf + 6, n + 4);
    putBE32(buf + 8, packetNo);
    if (n > 0)
        std::memcpy(buf + 12, data, size_t(n));
    if (pad)
        buf[12 + n] = 0x00;
    buf[12 + n + pad] = 0xFC;
    buf[13 + n + pad] = 0xFC;
    return n + pad + 14;
}

int CHostFrameCodec::packNameMatrix(uchar* buf, const uchar* data, int n, int packetNo, int id)
{
    return matrixChunk(buf, FRAME_NAME_MATRIX, data, n, packetNo, id);
}

int CHostFrameCodec::packCareerMatrix(uchar* buf, const uchar* data, int n, int packetNo, int id)
{
    return matrixChunk(buf, FRAME_CAREER_MATRIX, data, n, packetNo, id);
}

int CHostFrameCodec::packMessageMatrix(uchar* buf, const uchar* data, int n, int packetNo, int id)
{
    return matrixChunk(buf, FRAME_MESSAGE_MATRIX, data, n, packetNo, id);
}

int CHostFrameCodec::packCommandText(uchar* buf, const QString& text, int portIndex)
{
    if (!buf || text.isEmpty())
        return 0;
    // A body that would not leave room for the frame is refused whole: a
    // device must not receive half a command.
    const int n = encodeCommandText(text, buf + 6, kMaxFrameText);
    if (n <= 0)
        return 0;
    const int padded = n + (n & 1);
    putBE16(buf, padded + 6);
    buf[2] = FRAME_COMMAND_TEXT;
    buf[3] = portIndex == 1 ? 0x01 : 0x00;
    // The unpadded size travels separately, since the length field counts the pad byte and a zero
    // may also be real data from an escape.
    putBE16(buf + 4, n);
    if (padded != n)
        buf[6 + n] = 0x00;
    buf[6 + padded] = 0xFC;
    buf[7 + padded] = 0xFC;
    return padded + 8;
}

// Writes one byte per character: code points below 256 as they are, others as a question mark.
// With a null out it only counts, so the result is the same either way.
int CHostFrameCodec::appendText(const QString& text, uchar* out, int offset)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        uchar b;
        if (c.unicode() < 256) {
            b = uchar(c.unicode());
        } else {
            b = '?';
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i; // one character, one question mark
        }
        if (out)
            out[offset + count] = b;
        ++count;
    }
    return count;
}

// Turns one piece beginning with \x and holding at most two more characters into bytes. "\x41"
// gives 41 and "\x4" gives 04; "\x4G" gives 04 and then the letter G. With no hex digit right
// after the x, the piece goes out as plain text.
int CHostFrameCodec::appendEscape(const QString& escape, uchar* out, int offset)
{
    const QString digits = escape.mid(2);
    if (digits.isEmpty())
        return appendText(escape, out, offset);
    bool allHex = digits.size() <= 2;
    for (QChar c : digits)
        allHex = allHex && isHexDigit(c);
    if (allHex) {
        int v = 0;
        for (QChar c : digits)
            v = v * 16 + hexValue(c);
        if (out)
            out[offset] = uchar(v);
        return 1;
    }
    if (digits.size() == 2 && isHexDigit(digits.at(0))) {
        if (out)
            out[offset] = uchar(hexValue(digits.at(0)));
        return 1 + appendText(digits.mid(1), out, offset + 1);
    }
    return appendText(escape, out, offset);
}

// Returns the body size, or -1 when it exceeds the capacity, in which case out is left untouched.
// With a null out it returns the size needed, whatever the capacity.
int CHostFrameCodec::encodeCommandText(const QString& text, uchar* out, int capacity)
{
    if (text.isEmpty())
        return 0;
    // The body never grows beyond one byte per UTF-16 unit of the text, so a
    // text that short is written straight out; a longer one goes through a
    // scratch buffer and is copied only when it fits.
    QByteArray scratch;
    uchar* dst = out;
    // Longer text may still fit, because escapes shrink: "\x41\x42" is 8 units but only 2 bytes.
    if (!out || text.size() > capacity) {
        scratch.resize(text.size());
        dst = reinterpret_cast<uchar*>(scratch.data());
    }
    const QLatin1String marker("\\x");
    int pos = 0;
    int off = 0;
    for (;;) {
        const int idx = int(text.indexOf(marker, pos, Qt::CaseInsensitive));
        if (idx < 0) {
            off += appendText(text.mid(pos), dst, off);
            break;
        }
        off += appendText(text.mid(pos, idx - pos), dst, off);
        int end = qMin(idx + 4, int(text.size()));
        // A backslash ends the escape early, as it may begin the next one: "\x4\x41" must give 04
        // 41. Taken as a second digit it would leave "x41" behind as plain text.
        for (int j = idx + 2; j < end; ++j) {
            if (text.at(j) == QLatin1Char('\\')) {
                end = j;
                break;
            }
        }
        off += appendEscape(text.mid(idx, end - idx), dst, off);
        // The end lies at least two units past the marker, so each round moves forward and the
        // loop finishes.
        pos = end;
    }
    if (dst != out) {
        if (off > capacity || !out)
            return out ? -1 : off;
        std::memcpy(out, scratch.constData(), size_t(off));
    }
    return off;
}
