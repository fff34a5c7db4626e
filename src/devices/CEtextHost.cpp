#include "devices/CEtextHost.h"

#include "devices/CETextRevCell.h"
#include "devices/CEtextFrameCodec.h"
#include "scene/CArrangeText.h"

#include <QByteArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEtext, "kel.etext", QtInfoMsg)

CEtextHost::CEtextHost(QObject* parent)
    : CEtextHost(QHostAddress(QHostAddress::AnyIPv4), parent)
{
}

CEtextHost::CEtextHost(const QHostAddress& bindAddress, QObject* parent)
    : QObject(parent)
{
    // Other programs may listen on the same port; a failed bind leaves the
    // link able to send, only replies are then missed.
    if (!m_socket.bind(bindAddress, kLocalPort, QAbstractSocket::ShareAddress))
        qCDebug(lcEtext) << "cannot bind" << bindAddress.toString() << kLocalPort << m_socket.errorString();
    connect(&m_socket, &QUdpSocket::readyRead, this, &CEtextHost::sl_read);
}

CEtextHost::~CEtextHost()
{
    qDeleteAll(m_cells);
    m_cells.clear();
}

bool CEtextHost::isBound() const
{
    return m_socket.state() == QAbstractSocket::BoundState;
}

void CEtextHost::writeFrame(const QString& ip, const unsigned char* frame, int length)
{
    if (length <= 0)
        return;
    const QHostAddress address(ip);
    // An address that does not parse cannot be sent to; the queue then moves
    // on by its timeouts alone.
    if (address.isNull()) {
        qCDebug(lcEtext) << "not an address:" << ip;
        return;
    }
    const qint64 written = m_socket.writeDatagram(reinterpret_cast<const char*>(frame), length, address, kPlatePort);
    if (written != length)
        qCDebug(lcEtext) << "send to" << ip << "failed:" << m_socket.errorString();
}

void CEtextHost::sendData(const QString& ip, const unsigned char* data, int length, int index)
{
    unsigned char buffer[CEtextFrameCodec::kBufferSize] = {};
    writeFrame(ip, buffer, CEtextFrameCodec::packData(buffer, data, length, index));
}

void CEtextHost::sendDisplaySwitch(const QString& ip, bool on)
{
    unsigned char buffer[CEtextFrameCodec::kBufferSize] = {};
    writeFrame(ip, buffer, CEtextFrameCodec::packSwitch(buffer, on));
}

void CEtextHost::sendDisplaySwitch(const QList<QGraphicsItem*>& items, bool on)
{
    for (QGraphicsItem* item : items) {
        if (auto* plate = dynamic_cast<CArrangeText*>(item))
            sendDisplaySwitch(plate->m_strIP, on);
    }
}

void CEtextHost::sendMacSet(const QString& mac, const QString& ip)
{
    unsigned char buffer[CEtextFrameCodec::kBufferSize] = {};
    writeFrame(ip, buffer, CEtextFrameCodec::packMacSet(mac, buffer));
}

CETextRevCell* CEtextHost::findCell(const QString& ip) const
{
    for (CETextRevCell* cell : m_cells) {
        if (cell->m_strPeerIP == ip)
            return cell;
    }
    return nullptr;
}

CETextRevCell* CEtextHost::cellFor(const QString& ip)
{
    CETextRevCell* cell = findCell(ip);
    if (!cell) {
        cell = new CETextRevCell(this, nullptr);
        cell->m_strPeerIP = ip;
        m_cells.append(cell);
    }
    return cell;
}

void CEtextHost::queuePacket(const QString& ip, const CEtextPacket& packet)
{
    cellFor(ip)->enqueue(packet);
}

void CEtextHost::startSending(const QString& ip)
{
    cellFor(ip)->sendHead();
}

void CEtextHost::sl_read()
{
    while (m_socket.hasPendingDatagrams()) {
        const qint64 size = m_socket.pendingDatagramSize();
        QByteArray datagram(int(qMax<qint64>(size, 0)), '\0');
        QHostAddress sender;
        const qint64 read = m_socket.readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0)
            break;
        datagram.truncate(int(read));
        // The cell is chosen by the sender's address text, which for an IPv4
        // socket is the dotted form that the items store.
        CETextRevCell* cell = cellFor(sender.toString());
        if (!cell->appendReceived(reinterpret_cast<const unsigned char*>(datagram.constData()), datagram.size()))
            qCDebug(lcEtext) << "dropped a datagram of" << datagram.size() << "bytes from" << cell->m_strPeerIP;
        cell->parseReceived();
    }
}
