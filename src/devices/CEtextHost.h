#ifndef KEL_DEVICES_CETEXTHOST_H
#define KEL_DEVICES_CETEXTHOST_H

#include "devices/CEtextPacket.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUdpSocket>

class CETextRevCell;
class QGraphicsItem;

// The program's one UDP endpoint towards the electronic name plates: port
// 8888, each frame one datagram to port 8889 of a plate. It keeps a cell per
// plate address with the plate's receive ring and its paced send queue.
class CEtextHost : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kLocalPort = 8888;
    static constexpr quint16 kPlatePort = 8889;

    // Binds every IPv4 address: a dual-stack socket would name IPv4 senders
    // "::ffff:a.b.c.d", which matches no plate's stored address.
    explicit CEtextHost(QObject* parent = nullptr);
    // Binds the given address; tests bind a loopback address of their own
    // so parallel test programs never share one.
    explicit CEtextHost(const QHostAddress& bindAddress, QObject* parent = nullptr);
    ~CEtextHost() override;

    bool isBound() const;

    void sendData(const QString& ip, const unsigned char* data, int length, int index);
    void sendDisplaySwitch(const QString& ip, bool on);
    // One switch frame to each name-plate item among the items, with that
    // item's address; other items are passed over.
    void sendDisplaySwitch(const QList<QGraphicsItem*>& items, bool on);
    void sendMacSet(const QString& mac, const QString& ip);

    CETextRevCell* findCell(const QString& ip) const;
    void queuePacket(const QString& ip, const CEtextPacket& packet);
    void startSending(const QString& ip);

    const QList<CETextRevCell*>& cells() const { return m_cells; }

    // What the plates answered. A cell tells when each cabinet first goes
    // out (the how-manieth of the cabinets sent since its queue was last
    // idle, and of how many so far), naming the one before it when that one
    // left by its time-out; and when its queue ran empty, how many cabinets
    // were accepted, refused to the end, or never answered. Each ends in one
    // si_report.
    void uploadProgress(const QString& ip, int cabinet, int total, int lapsedCabinet, bool lapsedRefused);
    void uploadFinished(const QString& ip, int accepted, int refused, int unanswered);
    // A plate's reply to a switch or MAC frame, by its code: false, taking
    // nothing, when no such frame waits on that plate.
    bool commandAnswered(const QString& ip, int code, bool accepted);
    // Switch and MAC frames still waiting for their plates' answers.
    int pendingCommands() const;

Q_SIGNALS:
    // One line for the operator's status bar.
    void si_report(const QString& text);

public Q_SLOTS:
    void sl_read();

private:
    // One operator action's switch or MAC frames: the plates they went to,
    // each answered, refused or still waiting, until the plate time-out.
    struct CommandRound {
        quint64 serial = 0;
        int code = 0;
        QStringList ips;
        QList<int> outcomes; // Pending, Accepted, Refused, Unanswered
    };
    enum { Pending, Accepted, Refused, Unanswered };

    CETextRevCell* cellFor(const QString& ip);
    void writeFrame(const QString& ip, const unsigned char* frame, int length);
    void writeSwitch(const QString& ip, bool on);
    void writeMacSet(const QString& mac, const QString& ip);
    void startRound(int code, const QStringList& ips);
    void finishRound(quint64 serial);
    QString roundText(const CommandRound& round) const;

    QUdpSocket m_socket;
    QList<CETextRevCell*> m_cells;
    QList<CommandRound> m_rounds;
    quint64 m_nNextRound = 0;
};

#endif
