#ifndef KEL_DEVICES_CETEXTFRAMECODEC_H
#define KEL_DEVICES_CETEXTFRAMECODEC_H

#include <QString>

// Frames between the program and an electronic name plate. Outgoing frames
// are written into the caller's buffer; replies are recognised in place in
// a cell's 1024-byte receive ring. Holds no state.
class CEtextFrameCodec
{
public:
    static constexpr int kRingSize = 1024;
    static constexpr int kRingMask = kRingSize - 1;
    static constexpr int kBufferSize = 1024;
    static constexpr int kSwitchFrameSize = 7;
    static constexpr int kMacFrameSize = 13;
    static constexpr int kReplyFrameSize = 8;
    static constexpr int kDataOverhead = 7;
    // The largest data block that fits the link's send buffer.
    static constexpr int kMaxDataLength = kBufferSize - kDataOverhead;

    // The code byte of the switch and MAC frames. A plate that answers one
    // of them sends the reply frame with that code where a data reply names
    // its cabinet, so the same byte can be either: cabinet 172 of a long
    // plate, or cabinet 428, whose low byte is all that travels. The link
    // tells them apart by what it is waiting for, not by this test alone.
    static constexpr int kSwitchOnCode = 0xAC;
    static constexpr int kSwitchOffCode = 0xAD;
    static constexpr int kMacCode = 0xB1;
    static constexpr bool isCommandCode(int id)
    {
        return id == kSwitchOnCode || id == kSwitchOffCode || id == kMacCode;
    }

    // The byte that names a cabinet in a data frame and in its reply: the
    // low 8 bits of its index.
    static constexpr int cabinetByte(int index) { return index & 0xFF; }

    enum ParseResult {
        ReplyTaken = 1,
        NoReply = 2,
        ReplyIncomplete = 3,
    };

    // FE AC|AD 00 00 00 00 FC; returns 7, or 0 without a buffer.
    static int packSwitch(unsigned char* buffer, bool on);
    // FE AA 01 index n(2) data FC; returns length + 7, or 0 without a buffer,
    // without data or with a length outside 0 .. kMaxDataLength.
    static int packData(unsigned char* buffer, const unsigned char* data, int length, int index);
    // FE B1 00 00 00 06 six address bytes FC; returns 13, or 0 without a
    // buffer. Missing or unreadable groups give 00; groups after the sixth
    // are ignored.
    static int packMacSet(const QString& mac, unsigned char* buffer);
    // Looks for one reply at readIndex; on ReplyTaken fills id and accepted
    // and moves readIndex past it.
    static int parseReply(const unsigned char* ring, int& readIndex, int writeIndex, int& id, bool& accepted);
};

#endif
