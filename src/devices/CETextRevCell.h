#ifndef KEL_DEVICES_CETEXTREVCELL_H
#define KEL_DEVICES_CETEXTREVCELL_H

#include "devices/CEtextFrameCodec.h"
#include "devices/CEtextPacket.h"

#include <QList>
#include <QObject>
#include <QString>

class CEtextHost;

// What the link keeps for one plate address: the bytes received from it,
// waiting to be cut into replies, and the cabinet pictures still to send to
// it. At most one picture is out at a time; it leaves the queue on the
// plate's accepting reply or 2000 ms after it was sent, whichever is first.
class CETextRevCell : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 2000;
    // The timeout in use: the one above unless a test shortened it.
    static int timeoutMs();
    static void setTimeoutMs(int ms);

    explicit CETextRevCell(CEtextHost* host, QObject* parent = nullptr);

    // Copies a received datagram into the ring. A datagram longer than the
    // ring's free space is dropped whole: plates send 8-byte replies.
    // Returns false when it was dropped.
    bool appendReceived(const unsigned char* bytes, int length);
    // Takes every complete reply out of the ring; bytes that cannot start a
    // reply are skipped one at a time.
    void parseReceived();
    void enqueue(const CEtextPacket& packet);
    // Sends the head packet, if any, and arms that packet's own timeout: a
    // single-shot child timer that goes when it has fired.
    void sendHead();
    // A reply that names the head's cabinet (its low byte, all that travels)
    // is that cabinet's answer, whatever the byte; any other reply with a
    // switch or MAC code answers such a frame if one waits on this plate.
    void onReply(int id, bool accepted);

    // What became of the cabinets sent since the queue was last idle; told
    // to the host when the queue runs empty.
    struct UploadOutcome {
        int accepted = 0;
        int refused = 0;
        int unanswered = 0;
        int total() const { return accepted + refused + unanswered; }
    };

    const QList<CEtextPacket>& queue() const { return m_queue; }
    int unreadCount() const;

    QString m_strPeerIP;
    int m_nWriteIndex;
    int m_nReadIndex;
    unsigned char m_ring[CEtextFrameCodec::kRingSize];

public Q_SLOTS:
    // The timeout of the packet queued under that serial.
    void sl_sendNext(quint64 serial);

private:
    // What became of the cabinet that just left by its time-out, for the
    // line that announces the next one.
    enum class Lapse { None, Unanswered, Refused };
    void sendHead(Lapse lapse);
    void reportIfIdle();

    CEtextHost* m_pHost;
    UploadOutcome m_outcome;
    QList<CEtextPacket> m_queue;
    quint64 m_nNextSerial;
};

#endif
