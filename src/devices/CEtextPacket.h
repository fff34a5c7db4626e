#ifndef KEL_DEVICES_CETEXTPACKET_H
#define KEL_DEVICES_CETEXTPACKET_H

#include <QtGlobal>

// One cabinet picture waiting in a plate's send queue. Copied by value into
// and out of the queue.
struct CEtextPacket
{
    static constexpr int kBitmapSize = 288;

    // Cabinet index, 0 = leftmost; its low 8 bits travel in the data frame
    // and are compared with the cabinet named by a reply.
    qint32 m_nIndex = 0;
    unsigned char m_bitmap[kBitmapSize] = {};
    // Valid bytes of the bitmap to send; always the whole bitmap.
    qint32 m_nLength = kBitmapSize;
    // Given by the queue that takes the packet, so a timeout armed for this
    // packet can tell whether it is still waiting.
    quint64 m_nSerial = 0;
    // The plate refused this packet at least once; a packet that leaves by
    // its timeout was refused rather than unanswered.
    bool m_bRefused = false;
    // The packet has gone out at least once: the operator was told it is
    // on its way, and a resend tells nothing new.
    bool m_bSent = false;
};

#endif
