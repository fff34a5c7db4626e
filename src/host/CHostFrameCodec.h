#ifndef KEL_HOST_CHOSTFRAMECODEC_H
#define KEL_HOST_CHOSTFRAMECODEC_H

#include <QString>

#include <cstring>

// The byte-level protocol of the conference host link. Encoders write one
// frame (or a run of frames) at the start of a caller's buffer and return its
// size; decoders look at the receive ring at the read index and tell whether
// one particular report starts there. Nothing here holds state.
class CHostFrameCodec
{
public:
    typedef unsigned char uchar;

    static constexpr int kRingSize = 20480;
    // Every frame the program sends is built in a buffer of this size.
    static constexpr int kFrameBufferSize = 1024;
    // Room for padded text in a message or command text frame.
    static constexpr int kMaxFrameText = kFrameBufferSize - 8;

    enum EHostFrameType {
        FRAME_COMMAND = 0x00,
        FRAME_MESSAGE_TEXT = 0x01,
        FRAME_MEMBER_INFO = 0x03,
        FRAME_FILE = 0x05,
        FRAME_NAME_MATRIX = 0x06,
        FRAME_CAREER_MATRIX = 0x07,
        FRAME_MESSAGE_MATRIX = 0x08,
        FRAME_COMMAND_TEXT = 0x09
    };

    // Results of a decoder.
    enum EDecodeResult {
        DECODE_DONE = 1,
        DECODE_NOT_THIS = 2,
        DECODE_INCOMPLETE = 3
    };

    // ---- Command frames (8 bytes each) ----
    static int packCommand(uchar* buf, int group, int command, int value);
    // Packs a 12-bit unit id and a 4-bit code into command and value bytes;
    // 0 when the id does not fit.
    static int packUnitCommand(uchar* buf, int group, int id, int code);

    static int packGetHostState(uchar* buf);
    static int packCardCheck(uchar* buf, bool on);
    static int packVfdDisplayMode(uchar* buf, int mode);
    static int packDeskCardMove(uchar* buf, int value);
    static int packTeaService(uchar* buf, bool on);
    static int packShowVersion(uchar* buf, bool on);
    static int packSpeaker(uchar* buf, bool on);
    static int packHostOnline(uchar* buf);
    static int packMicMode(uchar* buf, int mode, int maxOpen);
    static int packDownloadMode(uchar* buf, int flag);
    static int packInputVol(uchar* buf, int value);
    static int packTreble(uchar* buf, int value);
    static int packBass(uchar* buf, int value);
    static int packOutputVol(uchar* buf, int value);
    static int packSaveSettings(uchar* buf);
    static int packVoteMode(uchar* buf, int mode);
    static int packVoteStop(uchar* buf);
    static int packVoteStart(uchar* buf);
    static int packVoteOptions(uchar* buf, bool firstValid, bool signInFirst);
    static int packVoteEnd(uchar* buf);
    static int packSignInStart(uchar* buf, int expectedCount);
    static int packSignInStop(uchar* buf);
    static int packSignInUnit(uchar* buf, int id);
    static int packUnitEnable(uchar* buf, int id, int code);
    static int packChairmanVote(uchar* buf, bool on);
    static int packChairmanSignIn(uchar* buf, bool on);
    static int packHostLanguage(uchar* buf, int language);
    static int packTeaReply(uchar* buf, int id, int mode);
    static int packMicSwitch(uchar* buf, int id, int close);
    static int packMicSound(uchar* buf, int id);
    static int packNeedCardFirst(uchar* buf, bool on);
    static int packICCardBack(uchar* buf, int id);
    static int packCheckUnitType(uchar* buf, int id);
    static int packDownloadTarget(uchar* buf, int id);
    static int packDownloadEnd(uchar* buf, int id);
    static int packMacAddress(uchar* buf, const QString& mac);

    // ---- Data frames ----
    static int packMessageText(uchar* buf, int id, const QString& text);
    static int packMemberInfo(uchar* buf, int id, const QString& name, const QString& career);
    static int packFileHeader(uchar* buf, int id, quint32 packetNo, quint32 fileLength, int fileCode);
    static int packFileData(uchar* buf, const uchar* data, int n, quint32 packetNo, int id);
    static int packNameMatrix(uchar* buf, const uchar* data, int n, int packetNo, int id);
    static int packCareerMatrix(uchar* buf, const uchar* data, int n, int packetNo, int id);
    static int packMessageMatrix(uchar* buf, const uchar* data, int n, int packetNo, int id);
    static int packCommandText(uchar* buf, const QString& text, int portIndex);

    // Body of a command text: the text as Latin-1 with "\x" escapes turned
    // into raw bytes. Writes at most `capacity` bytes; returns the body
    // length, 0 for an empty text and -1 when the body does not fit.
    static int encodeCommandText(const QString& text, uchar* out, int capacity = kMaxFrameText);
    static int appendText(const QString& text, uchar* out, int offset);
    static int appendEscape(const QString& escape, uchar* out, int offset);

    // GB18030 bytes of a text, without touching the process-wide codecs.
    static QByteArray toGb18030(const QString& text);

    // ---- Decoders ----
    // Each looks at ring[readPos..writePos) (modulo kRingSize) and returns an
    // EDecodeResult; only DECODE_DONE stores outputs and advances readPos.
    static int parseHostOnline(const uchar* ring, int& readPos, int writePos);
    static int parseSignInUnit(const uchar* ring, int& readPos, int writePos, int& id);
    static int parseMicState(const uchar* ring, int& readPos, int writePos, int& id, int& state);
    static int parseVoteKey(const uchar* ring, int& readPos, int writePos, int& id, int& key);
    static int parseTeaRequest(const uchar* ring, int& readPos, int writePos, int& id, int& mode);
    static int parseVoteOptionsAck(const uchar* ring, int& readPos, int writePos);
    static int parseVoteModeAck(const uchar* ring, int& readPos, int writePos);
    static int parseVoteStarted(const uchar* ring, int& readPos, int writePos);
    static int parseVoteEndAck(const uchar* ring, int& readPos, int writePos);
    static int parseVoteStopped(const uchar* ring, int& readPos, int writePos);
    static int parseGroup13Key(const uchar* ring, int& readPos, int writePos, int& id, int& key);
    static int parseSignInStarted(const uchar* ring, int& readPos, int writePos);
    static int parseSignInStopped(const uchar* ring, int& readPos, int writePos);
    static int parseMicMode(const uchar* ring, int& readPos, int writePos, int& mode, int& maxOpen);
    static int parseUnitType(const uchar* ring, int& readPos, int writePos, int& id, int& type);
    static int parseSystemAck(const uchar* ring, int& readPos, int writePos);
    static int parseVfdDisplayMode(const uchar* ring, int& readPos, int writePos, int& mode);
    static int parseHostAck0405(const uchar* ring, int& readPos, int writePos);
    static int parseSaveSettingsAck(const uchar* ring, int& readPos, int writePos);
    static int parseSpeaker(const uchar* ring, int& readPos, int writePos, bool& on);
    static int parseTeaService(const uchar* ring, int& readPos, int writePos, bool& on);
    static int parseInputVol(const uchar* ring, int& readPos, int writePos, int& value);
    static int parseOutputVol(const uchar* ring, int& readPos, int writePos, int& value);
    static int parseBass(const uchar* ring, int& readPos, int writePos, int& value);
    static int parseTreble(const uchar* ring, int& readPos, int writePos, int& value);
    static int parseUnitEnableAck(const uchar* ring, int& readPos, int writePos);
    static int parseEnableAck0F(const uchar* ring, int& readPos, int writePos);
    static int parseChairmanSignInAck(const uchar* ring, int& readPos, int writePos);
    static int parseChairmanVoteAck(const uchar* ring, int& readPos, int writePos);
    static int parseHostAck0305(const uchar* ring, int& readPos, int writePos);
    static int parseMicSoundAck(const uchar* ring, int& readPos, int writePos, int& id);
    static int parseSignInUnitAck(const uchar* ring, int& readPos, int writePos, int& id);
    static int parseShowVersionAck(const uchar* ring, int& readPos, int writePos);

    struct HostState {
        int micMode = 0;
        int micMaxOpen = 0;
        int inputVol = 0;
        int bass = 0;
        int treble = 0;
        int outputVol = 0;
        int irVol = 0;
        int openIds[8] = {};
        int waitIds[6] = {};
    };
    static int parseHostState(const uchar* ring, int& readPos, int writePos, HostState& state);
    static int parseICCard(const uchar* ring, int& readPos, int writePos, int& id, int& cardNo);
    static int parseDownloadReady(const uchar* ring, int& readPos, int writePos);
    static int parseFileDataAck(const uchar* ring, int& readPos, int writePos);
    static int parseDownloadOver(const uchar* ring, int& readPos, int writePos);
    static int parseNameMatrixAck(const uchar* ring, int& readPos, int writePos);
    static int parseCareerMatrixAck(const uchar* ring, int& readPos, int writePos);
    static int parseMessageMatrixAck(const uchar* ring, int& readPos, int writePos);
    static int parseDownloadModeAck(const uchar* ring, int& readPos, int writePos);

    static constexpr int kStateFrameSize = 36;
    static constexpr int kICCardFrameSize = 8;
    static constexpr int kReplySize = 5;

private:
    static int peek(const uchar* ring, int readPos, int writePos, const int* pattern, int len, uchar* out);
    static int peek5(const uchar* ring, int readPos, int writePos, int b1, int b2, int b3, int b4, uchar* out);
    static int consume(int& readPos, int count);
    static int plain5(const uchar* ring, int& readPos, int writePos, int b1, int b2, int b3, int b4);
    static bool isStateIdHigh(int offset, uchar c);
    static int unitOf(const uchar* b);
    static int codeOf(const uchar* b);
    template <class Test>
    static int unit5(const uchar* ring, int& readPos, int writePos, int group, int& id, int& code, Test test);
    static int value5(const uchar* ring, int& readPos, int writePos, int group, int command, int& value);
    template <class Test>
    static int enable0F(const uchar* ring, int& readPos, int writePos, Test test);
};

// ---- Decoders ----
// Defined here, inline, because the host link runs them for every report
// it receives; a call for each candidate decoder cost more than the
// decoding itself.

// Reads the report that would start at the read index, checking its fixed
// bytes (pattern entries >= 0) as it goes. Never reads at or past the write
// index; the read index is left alone.
inline int CHostFrameCodec::peek(const uchar* ring, int readPos, int writePos, const int* pattern, int len, uchar* out)
{
    if (!ring || readPos < 0 || readPos >= kRingSize || writePos < 0 || writePos >= kRingSize)
        return DECODE_NOT_THIS;
    if (readPos + len <= kRingSize) {
        // The report lies whole before the ring's wrap: plain indexing.
        const int available = writePos >= readPos ? writePos - readPos : writePos + kRingSize - readPos;
        const uchar* at = ring + readPos;
        for (int i = 0; i < len; ++i) {
            if (i == available)
                return DECODE_INCOMPLETE;
            if (pattern[i] >= 0 && at[i] != pattern[i])
                return DECODE_NOT_THIS;
            out[i] = at[i];
        }
        return DECODE_DONE;
    }
    for (int i = 0; i < len; ++i) {
        const int p = (readPos + i) % kRingSize;
        if (p == writePos)
            return DECODE_INCOMPLETE;
        if (pattern[i] >= 0 && ring[p] != pattern[i])
            return DECODE_NOT_THIS;
        out[i] = ring[p];
    }
    return DECODE_DONE;
}

// Five-byte reports FE G C V FC; -1 marks a byte that is only read.
inline int CHostFrameCodec::peek5(const uchar* ring, int readPos, int writePos, int b1, int b2, int b3, int b4, uchar* out)
{
    // The common case, a whole report before the ring's wrap, checked
    // byte by byte in the same order as the general reading below.
    if (ring && readPos >= 0 && readPos <= kRingSize - 5 && writePos >= 0 && writePos < kRingSize
        && (writePos >= readPos ? writePos - readPos : writePos + kRingSize - readPos) >= 5) {
        const uchar* at = ring + readPos;
        if (at[0] != 0xFE || (b1 >= 0 && at[1] != b1) || (b2 >= 0 && at[2] != b2) || (b3 >= 0 && at[3] != b3)
            || (b4 >= 0 && at[4] != b4))
            return DECODE_NOT_THIS;
        std::memcpy(out, at, 5);
        return DECODE_DONE;
    }
    const int pattern[5] = {0xFE, b1, b2, b3, b4};
    return peek(ring, readPos, writePos, pattern, 5, out);
}

inline int CHostFrameCodec::consume(int& readPos, int count)
{
    readPos += count;
    if (readPos >= kRingSize)
        readPos -= kRingSize;
    return DECODE_DONE;
}

// A reply with nothing to hand out: the fixed bytes decide.
inline int CHostFrameCodec::plain5(const uchar* ring, int& readPos, int writePos, int b1, int b2, int b3, int b4)
{
    uchar b[5];
    const int r = peek5(ring, readPos, writePos, b1, b2, b3, b4, b);
    return r == DECODE_DONE ? consume(readPos, 5) : r;
}

inline int CHostFrameCodec::unitOf(const uchar* b)
{
    return (b[2] >> 4) * 256 + b[3];
}

inline int CHostFrameCodec::codeOf(const uchar* b)
{
    return b[2] & 0x0F;
}

// A reply that names a unit, with a test on its code nibble.
template <class Test>
inline int CHostFrameCodec::unit5(const uchar* ring, int& readPos, int writePos, int group, int& id, int& code, Test test)
{
    uchar b[5];
    const int r = peek5(ring, readPos, writePos, group, -1, -1, 0xFC, b);
    if (r != DECODE_DONE)
        return r;
    if (!test(codeOf(b)))
        return DECODE_NOT_THIS;
    id = unitOf(b);
    code = codeOf(b);
    return consume(readPos, 5);
}

// A reply whose fourth byte is the value handed out.
inline int CHostFrameCodec::value5(const uchar* ring, int& readPos, int writePos, int group, int command, int& value)
{
    uchar b[5];
    const int r = peek5(ring, readPos, writePos, group, command, -1, 0xFC, b);
    if (r != DECODE_DONE)
        return r;
    value = b[3];
    return consume(readPos, 5);
}

inline int CHostFrameCodec::parseHostOnline(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x00, 0x0E, 0x00, 0xFC); }

inline int CHostFrameCodec::parseSignInUnit(const uchar* r, int& rd, int wr, int& id)
{
    int code;
    return unit5(r, rd, wr, 0x03, id, code, [](int k) { return k == 3; });
}

inline int CHostFrameCodec::parseMicState(const uchar* r, int& rd, int wr, int& id, int& state)
{
    return unit5(r, rd, wr, 0x11, id, state, [](int k) { return k <= 3 || k == 11; });
}

inline int CHostFrameCodec::parseVoteKey(const uchar* r, int& rd, int wr, int& id, int& key)
{
    return unit5(r, rd, wr, 0x12, id, key, [](int k) { return k >= 1 && k <= 5; });
}

inline int CHostFrameCodec::parseTeaRequest(const uchar* r, int& rd, int wr, int& id, int& mode)
{
    int k;
    const int res = unit5(r, rd, wr, 0x0F, id, k, [](int c) { return c == 0 || c == 1; });
    if (res == DECODE_DONE)
        mode = k + 1;
    return res;
}

inline int CHostFrameCodec::parseVoteOptionsAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x02, 0x03, -1, 0xFC); }
inline int CHostFrameCodec::parseVoteModeAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x02, 0x00, -1, 0xFC); }
inline int CHostFrameCodec::parseVoteStarted(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x02, 0x02, 0x00, 0xFC); }
inline int CHostFrameCodec::parseVoteEndAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x02, 0x07, 0x00, 0xFC); }
inline int CHostFrameCodec::parseVoteStopped(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x02, 0x01, 0x00, 0xFC); }

inline int CHostFrameCodec::parseGroup13Key(const uchar* r, int& rd, int wr, int& id, int& key)
{
    return unit5(r, rd, wr, 0x13, id, key, [](int k) { return k >= 1 && k <= 5; });
}

inline int CHostFrameCodec::parseSignInStarted(const uchar* r, int& rd, int wr)
{
    uchar b[5];
    const int res = peek5(r, rd, wr, 0x03, -1, -1, 0xFC, b);
    if (res != DECODE_DONE)
        return res;
    return codeOf(b) == 2 ? consume(rd, 5) : int(DECODE_NOT_THIS);
}

inline int CHostFrameCodec::parseSignInStopped(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x03, 0x01, -1, 0xFC); }

inline int CHostFrameCodec::parseMicMode(const uchar* r, int& rd, int wr, int& mode, int& maxOpen)
{
    int v;
    const int res = value5(r, rd, wr, 0x01, 0x00, v);
    if (res == DECODE_DONE) {
        mode = v >> 4;
        maxOpen = v & 0x0F;
    }
    return res;
}

inline int CHostFrameCodec::parseUnitType(const uchar* r, int& rd, int wr, int& id, int& type)
{
    uchar b[5];
    const int res = peek5(r, rd, wr, -1, -1, -1, 0xFC, b);
    if (res != DECODE_DONE)
        return res;
    // FE 0C .. FC with code 6 is a permission acknowledgement, not a type.
    if (codeOf(b) != 6 || b[1] == 0x0C)
        return DECODE_NOT_THIS;
    id = unitOf(b);
    type = b[1];
    return consume(rd, 5);
}

inline int CHostFrameCodec::parseSystemAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x00, 0x00, -1, 0xFC); }

inline int CHostFrameCodec::parseVfdDisplayMode(const uchar* r, int& rd, int wr, int& mode)
{
    return value5(r, rd, wr, 0x00, 0x08, mode);
}

inline int CHostFrameCodec::parseHostAck0405(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x0D, 0x04, 0x05, 0xFC); }
inline int CHostFrameCodec::parseSaveSettingsAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x01, 0x61, 0x08, 0xFC); }

inline int CHostFrameCodec::parseSpeaker(const uchar* r, int& rd, int wr, bool& on)
{
    int v;
    const int res = value5(r, rd, wr, 0x00, 0x0D, v);
    if (res == DECODE_DONE)
        on = v == 1;
    return res;
}

inline int CHostFrameCodec::parseTeaService(const uchar* r, int& rd, int wr, bool& on)
{
    int v;
    const int res = value5(r, rd, wr, 0x00, 0x09, v);
    if (res == DECODE_DONE)
        on = v == 1;
    return res;
}

inline int CHostFrameCodec::parseInputVol(const uchar* r, int& rd, int wr, int& value) { return value5(r, rd, wr, 0x01, 0x11, value); }
inline int CHostFrameCodec::parseOutputVol(const uchar* r, int& rd, int wr, int& value) { return value5(r, rd, wr, 0x01, 0x41, value); }
inline int CHostFrameCodec::parseBass(const uchar* r, int& rd, int wr, int& value) { return value5(r, rd, wr, 0x01, 0x31, value); }
inline int CHostFrameCodec::parseTreble(const uchar* r, int& rd, int wr, int& value) { return value5(r, rd, wr, 0x01, 0x21, value); }

inline int CHostFrameCodec::parseUnitEnableAck(const uchar* r, int& rd, int wr)
{
    uchar b[5];
    const int res = peek5(r, rd, wr, 0x0C, -1, -1, 0xFC, b);
    if (res != DECODE_DONE)
        return res;
    return (b[2] & 0x08) == 0 ? consume(rd, 5) : int(DECODE_NOT_THIS);
}

template <class Test>
inline int CHostFrameCodec::enable0F(const uchar* r, int& rd, int wr, Test test)
{
    uchar b[5];
    const int res = peek5(r, rd, wr, 0x0C, 0x0F, -1, 0xFC, b);
    if (res != DECODE_DONE)
        return res;
    return test(b[3]) ? consume(rd, 5) : int(DECODE_NOT_THIS);
}

inline int CHostFrameCodec::parseEnableAck0F(const uchar* r, int& rd, int wr)
{
    return enable0F(r, rd, wr, [](int v) { return v == 0 || v == 1; });
}

inline int CHostFrameCodec::parseChairmanSignInAck(const uchar* r, int& rd, int wr)
{
    return enable0F(r, rd, wr, [](int v) { return v == 0xFA || v == 0xFB; });
}

inline int CHostFrameCodec::parseChairmanVoteAck(const uchar* r, int& rd, int wr)
{
    return enable0F(r, rd, wr, [](int v) { return v == 0xF8 || v == 0xF9; });
}

inline int CHostFrameCodec::parseHostAck0305(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x0D, 0x03, 0x05, 0xFC); }

inline int CHostFrameCodec::parseMicSoundAck(const uchar* r, int& rd, int wr, int& id)
{
    int code;
    return unit5(r, rd, wr, 0x14, id, code, [](int k) { return k == 3; });
}

inline int CHostFrameCodec::parseSignInUnitAck(const uchar* r, int& rd, int wr, int& id)
{
    int code;
    return unit5(r, rd, wr, 0x03, id, code, [](int k) { return k == 5; });
}

inline int CHostFrameCodec::parseShowVersionAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x00, 0x0B, -1, 0xFC); }

// A unit id has twelve bits on this link (the nibble packing of the
// replies), so the high byte of every id slot of a state frame (offsets 8,
// 10, .. 34) is at most 0F. The frame has no end marker and only two fixed
// bytes; stray bytes ending in 00 02 would otherwise take the 34 bytes after
// them, and the replies among them, as its body. A reply's FE or FC lands on
// such a slot within two replies, so that false frame is refused as its
// bytes arrive and the replies behind it are decoded.
inline bool CHostFrameCodec::isStateIdHigh(int offset, uchar c)
{
    return offset >= 8 && (offset & 1) == 0 && c > 0x0F;
}

inline int CHostFrameCodec::parseHostState(const uchar* r, int& rd, int wr, HostState& state)
{
    uchar b[kStateFrameSize];
    const bool before = r && rd >= 0 && rd <= kRingSize - kStateFrameSize && wr >= 0 && wr < kRingSize
        && (wr >= rd ? wr - rd : wr + kRingSize - rd) >= kStateFrameSize;
    if (before) {
        // The whole frame lies before the ring's wrap.
        const uchar* at = r + rd;
        if (at[0] != 0x00 || at[1] != 0x02)
            return DECODE_NOT_THIS;
        std::memcpy(b, at, kStateFrameSize);
        // The upper nibble of every id's high byte, a word at a time: the
        // bytes at even offsets of each word, whatever the machine's byte
        // order.
        static constexpr uchar kHighNibbles[8] = {0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0};
        quint64 mask, ids[3];
        quint32 mask4, last;
        std::memcpy(&mask, kHighNibbles, sizeof mask);
        std::memcpy(&mask4, kHighNibbles, sizeof mask4);
        std::memcpy(ids, b + 8, sizeof ids);
        std::memcpy(&last, b + 32, sizeof last);
        if (((ids[0] | ids[1] | ids[2]) & mask) != 0 || (last & mask4) != 0)
            return DECODE_NOT_THIS;
    } else {
        if (!r || rd < 0 || rd >= kRingSize || wr < 0 || wr >= kRingSize)
            return DECODE_NOT_THIS;
        for (int i = 0; i < kStateFrameSize; ++i) {
            const int p = (rd + i) % kRingSize;
            if (p == wr)
                return DECODE_INCOMPLETE;
            const uchar c = r[p];
            if ((i == 0 && c != 0x00) || (i == 1 && c != 0x02) || isStateIdHigh(i, c))
                return DECODE_NOT_THIS;
            b[i] = c;
        }
    }
    state.micMode = b[2] >> 4;
    state.micMaxOpen = b[2] & 0x0F;
    state.inputVol = b[3];
    state.bass = b[4];
    state.treble = b[5];
    state.outputVol = b[6];
    state.irVol = b[7];
    for (int i = 0; i < 8; ++i)
        state.openIds[i] = (b[8 + 2 * i] << 8) | b[9 + 2 * i];
    for (int i = 0; i < 6; ++i)
        state.waitIds[i] = (b[24 + 2 * i] << 8) | b[25 + 2 * i];
    return consume(rd, kStateFrameSize);
}

inline int CHostFrameCodec::parseICCard(const uchar* r, int& rd, int wr, int& id, int& cardNo)
{
    const int pattern[kICCardFrameSize] = {0x03, -1, -1, -1, -1, -1, 0xFC, 0xFC};
    uchar b[kICCardFrameSize];
    const int res = peek(r, rd, wr, pattern, kICCardFrameSize, b);
    if (res != DECODE_DONE)
        return res;
    id = (b[2] << 8) | b[3];
    cardNo = (b[4] << 8) | b[5];
    return consume(rd, kICCardFrameSize);
}

inline int CHostFrameCodec::parseDownloadReady(const uchar* r, int& rd, int wr)
{
    uchar b[5];
    const int res = peek5(r, rd, wr, 0x52, -1, -1, 0xFC, b);
    if (res != DECODE_DONE)
        return res;
    return codeOf(b) == 0xF ? consume(rd, 5) : int(DECODE_NOT_THIS);
}

inline int CHostFrameCodec::parseFileDataAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x0D, 0x04, 0x06, 0xFC); }

inline int CHostFrameCodec::parseDownloadOver(const uchar* r, int& rd, int wr)
{
    uchar b[5];
    const int res = peek5(r, rd, wr, 0x52, -1, -1, 0xFC, b);
    if (res != DECODE_DONE)
        return res;
    return codeOf(b) == 0xE ? consume(rd, 5) : int(DECODE_NOT_THIS);
}

inline int CHostFrameCodec::parseNameMatrixAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x0D, 0x04, 0x07, 0xFC); }
inline int CHostFrameCodec::parseCareerMatrixAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x0D, 0x04, 0x08, 0xFC); }
inline int CHostFrameCodec::parseMessageMatrixAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x0D, 0x04, 0x09, 0xFC); }
inline int CHostFrameCodec::parseDownloadModeAck(const uchar* r, int& rd, int wr) { return plain5(r, rd, wr, 0x01, 0x05, -1, -1); }

#endif
