#ifndef KEL_DEVICES_CETEXTHOST_H
#define KEL_DEVICES_CETEXTHOST_H

#include "devices/CEtextPacket.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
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

public Q_SLOTS:
    void sl_read();

private:
    CETextRevCell* cellFor(const QString& ip);
    void writeFrame(const QString& ip, const unsigned char* frame, int length);

    QUdpSocket m_socket;
    QList<CETextRevCell*> m_cells;
};

#endif
