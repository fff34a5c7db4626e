#include "devices/CETextRevCell.h"

#include "devices/CEtextHost.h"

#include <QTimer>

#include <cstring>

namespace {
int s_nTimeoutMs = CETextRevCell::kTimeoutMs;
}

int CETextRevCell::timeoutMs()
{
    return s_nTimeoutMs;
}

void CETextRevCell::setTimeoutMs(int ms)
{
    s_nTimeoutMs = qMax(0, ms);
}

CETextRevCell::CETextRevCell(CEtextHost* host, QObject* parent)
    : QObject(parent)
    , m_nWriteIndex(0)
    , m_nReadIndex(0)
    , m_pHost(host)
    , m_nNextSerial(0)
{
    std::memset(m_ring, 0, sizeof(m_ring));
}

int CETextRevCell::unreadCount() const
{
    return (m_nWriteIndex - m_nReadIndex) & CEtextFrameCodec::kRingMask;
}

bool CETextRevCell::appendReceived(const unsigned char* bytes, int length)
{
    if (!bytes || length <= 0)
        return length == 0;
    // Equal indexes mean an empty ring, so it holds at most 1023 unread bytes;
    // anything more would overwrite bytes not yet parsed.
    const int freeSpace = CEtextFrameCodec::kRingMask - unreadCount();
    if (length > freeSpace)
        return false;
    const int w = m_nWriteIndex;
    const int first = qMin(length, CEtextFrameCodec::kRingSize - w);
    std::memcpy(m_ring + w, bytes, size_t(first));
    if (first < length)
        std::memcpy(m_ring, bytes + first, size_t(length - first));
    m_nWriteIndex = (w + length) & CEtextFrameCodec::kRingMask;
    return true;
}

void CETextRevCell::parseReceived()
{
    while (m_nReadIndex != m_nWriteIndex) {
        int id = 0;
        bool accepted = false;
        const int result = CEtextFrameCodec::parseReply(m_ring, m_nReadIndex, m_nWriteIndex, id, accepted);
        if (result == CEtextFrameCodec::ReplyIncomplete)
            return;
        if (result == CEtextFrameCodec::ReplyTaken)
            onReply(id, accepted);
        else
            m_nReadIndex = (m_nReadIndex + 1) & CEtextFrameCodec::kRingMask;
    }
}

void CETextRevCell::enqueue(const CEtextPacket& packet)
{
    CEtextPacket copy = packet;
    copy.m_nSerial = ++m_nNextSerial;
    m_queue.append(copy);
}

void CETextRevCell::sendHead()
{
    sendHead(Lapse::None);
}

void CETextRevCell::sendHead(Lapse lapse)
{
    if (m_queue.isEmpty())
        return;
    CEtextPacket& head = m_queue.first();
    if (m_pHost)
        m_pHost->sendData(m_strPeerIP, head.m_bitmap, head.m_nLength, head.m_nIndex);
    // The operator hears of each cabinet once, when it first goes out; the
    // cabinets before it in this run have all left the queue by then.
    if (!head.m_bSent) {
        head.m_bSent = true;
        const int done = m_outcome.total();
        if (m_pHost) {
            m_pHost->uploadProgress(m_strPeerIP, done + 1, done + int(m_queue.size()),
                                    lapse == Lapse::None ? 0 : done, lapse == Lapse::Refused);
        }
    }
    // Every send arms its own timeout; none is ever stopped. The serial ties
    // it to this packet, so a late one leaves the packets behind alone.
    const quint64 serial = head.m_nSerial;
    auto* timeout = new QTimer(this);
    timeout->setSingleShot(true);
    timeout->setTimerType(Qt::PreciseTimer);
    connect(timeout, &QTimer::timeout, this, [this, timeout, serial] {
        timeout->deleteLater();
        sl_sendNext(serial);
    });
    timeout->start(timeoutMs());
}

void CETextRevCell::onReply(int id, bool accepted)
{
    // The head is the cabinet out at the plate, so its answer comes first
    // even where its byte equals a switch or MAC code; only a reply that
    // does not name it may answer such a frame, and only one still waiting.
    const bool namesHead = !m_queue.isEmpty()
        && CEtextFrameCodec::cabinetByte(id) == CEtextFrameCodec::cabinetByte(m_queue.first().m_nIndex);
    if (!namesHead && CEtextFrameCodec::isCommandCode(id) && m_pHost
        && m_pHost->commandAnswered(m_strPeerIP, id, accepted))
        return;
    if (m_queue.isEmpty())
        return;
    if (namesHead) {
        if (accepted) {
            m_queue.removeFirst();
            ++m_outcome.accepted;
        } else {
            m_queue.first().m_bRefused = true;
        }
    }
    sendHead();
    reportIfIdle();
}

void CETextRevCell::sl_sendNext(quint64 serial)
{
    for (int i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).m_nSerial == serial) {
            const bool refused = m_queue.at(i).m_bRefused;
            if (refused)
                ++m_outcome.refused;
            else
                ++m_outcome.unanswered;
            m_queue.removeAt(i);
            sendHead(refused ? Lapse::Refused : Lapse::Unanswered);
            reportIfIdle();
            return;
        }
    }
}

void CETextRevCell::reportIfIdle()
{
    if (!m_queue.isEmpty() || m_outcome.total() == 0)
        return;
    const UploadOutcome outcome = m_outcome;
    m_outcome = UploadOutcome();
    if (m_pHost)
        m_pHost->uploadFinished(m_strPeerIP, outcome.accepted, outcome.refused, outcome.unanswered);
}
