#ifndef KEL_HOST_CHOSTFRAMECODEC_H
#define KEL_HOST_CHOSTFRAMECODEC_H

#include <QString>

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
};

#endif
