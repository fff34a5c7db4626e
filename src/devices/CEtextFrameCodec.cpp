/*
 * Builds the outgoing frames and recognises replies, all enclosed by the same start and end bytes.
 * Each pack function returns the number of bytes to send, and 0 tells the caller to send nothing.
 * parseReply advances the read index only on a complete match, leaving the caller to skip a byte
 * or wait for more.
 */
#include "devices/CEtextFrameCodec.h"

#include <QStringList>

#include <cstring>

namespace {
constexpr unsigned char kStart = 0xFE;
constexpr unsigned char kEnd = 0xFC;
constexpr unsigned char kDisplayOn = 0xAC;
constexpr unsigned char kDisplayOff = 0xAD;
constexpr unsigned char kData = 0xAA;
constexpr unsigned char kMac = 0xB1;
constexpr unsigned char kAccepted = 0xFF;
}

int CEtextFrameCodec::packSwitch(unsigned char* buffer, bool on)
{
    if (!buffer)
        return 0;
    buffer[0] = kStart;
    buffer[1] = on ? kDisplayOn : kDisplayOff;
    buffer[2] = 0;
    buffer[3] = 0;
    buffer[4] = 0;
    buffer[5] = 0;
    buffer[6] = kEnd;
    return kSwitchFrameSize;
}

int CEtextFrameCodec::packData(unsigned char* buffer, const unsigned char* data, int length, int index)
{
    if (!buffer || length < 0 || length > kMaxDataLength || (!data && length > 0))
        return 0;
    buffer[0] = kStart;
    buffer[1] = kData;
    buffer[2] = 0x01;
    buffer[3] = static_cast<unsigned char>(cabinetByte(index));
    // High byte first: a 288-byte bitmap gives 01 20, its end byte goes to offset 294 and the
    // frame is 295 bytes long.
    buffer[4] = static_cast<unsigned char>((length >> 8) & 0xFF);
    buffer[5] = static_cast<unsigned char>(length & 0xFF);
    if (length > 0)
        std::memcpy(buffer + 6, data, size_t(length));
    buffer[6 + length] = kEnd;
    return length + kDataOverhead;
}

int CEtextFrameCodec::packMacSet(const QString& mac, unsigned char* buffer)
{
    if (!buffer)
        return 0;
    buffer[0] = kStart;
    buffer[1] = kMac;
    buffer[2] = 0;
    buffer[3] = 0;
    buffer[4] = 0;
    buffer[5] = 6;
    const QStringList groups = mac.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (int k = 0; k < 6; ++k) {
        bool ok = false;
        // ok stays false for an absent group, and only the low byte of a larger value is kept:
        // "1FF" gives FF.
        const uint value = k < groups.size() ? groups.at(k).toUInt(&ok, 16) : 0;
        buffer[6 + k] = ok ? static_cast<unsigned char>(value & 0xFF) : 0;
    }
    buffer[12] = kEnd;
    return kMacFrameSize;
}

int CEtextFrameCodec::parseReply(const unsigned char* ring, int& readIndex, int writeIndex, int& id, bool& accepted)
{
    if (!ring)
        return NoReply;
    // Bytes 3 (cabinet) and 6 (status) may hold any value.
    static const int kTemplate[kReplyFrameSize] = {0xFE, 0xAA, 0x00, -1, 0x00, 0x01, -1, 0xFC};
    const int r = readIndex & kRingMask;
    const int w = writeIndex & kRingMask;
    for (int i = 0; i < kReplyFrameSize; ++i) {
        const int p = (r + i) & kRingMask;
        // Tested before the compare, so bytes beyond the write index are never taken for part of a
        // reply.
        if (p == w)
            return ReplyIncomplete;
        if (kTemplate[i] >= 0 && ring[p] != kTemplate[i])
            return NoReply;
    }
    id = ring[(r + 3) & kRingMask];
    accepted = ring[(r + 6) & kRingMask] == kAccepted;
    // Wraps with the ring: a reply starting at 1020 ends at 3 and leaves the read index at 4.
    readIndex = (r + kReplyFrameSize) & kRingMask;
    return ReplyTaken;
}
