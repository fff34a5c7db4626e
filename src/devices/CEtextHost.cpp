/*
 * Owns the UDP socket and carries two kinds of traffic over it. Cabinet pictures go through a cell
 * per plate address, which paces them and calls back into sendData, uploadProgress and
 * uploadFinished. Switch and MAC frames go out at once and are tracked as rounds until answered or
 * timed out. Incoming datagrams reach the sender's cell through sl_read, and the cell hands
 * command replies back to commandAnswered. Both paths end in si_report lines.
 */
#include "devices/CEtextHost.h"

#include "devices/CETextRevCell.h"
#include "devices/CEtextFrameCodec.h"
#include "scene/CArrangeText.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

// With the threshold at info level, the qCDebug lines here stay silent unless a logging rule
// enables them.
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
    // Cells are created without a parent, so they must be deleted here; their pending timeout
    // timers are their children and go with them.
    qDeleteAll(m_cells);
    m_cells.clear();
}

bool CEtextHost::isBound() const
{
    return m_socket.state() == QAbstractSocket::BoundState;
}

void CEtextHost::writeFrame(const QString& ip, const unsigned char* frame, int length)
{
    // A length of 0 is how the codec reports that it built no frame.
    if (length <= 0)
        return;
    const QHostAddress address(ip);
    // An address that does not parse cannot be sent to; the queue then moves
    // on by its timeouts alone.
    if (address.isNull()) {
        qCDebug(lcEtext) << "not an address:" << ip;
        return;
    }
    // A failed send is only logged and the caller is not told; for a cabinet, the timeout armed by
    // its cell still moves the queue on.
    const qint64 written = m_socket.writeDatagram(reinterpret_cast<const char*>(frame), length, address, kPlatePort);
    if (written != length)
        qCDebug(lcEtext) << "send to" << ip << "failed:" << m_socket.errorString();
}

void CEtextHost::sendData(const QString& ip, const unsigned char* data, int length, int index)
{
    unsigned char buffer[CEtextFrameCodec::kBufferSize] = {};
    writeFrame(ip, buffer, CEtextFrameCodec::packData(buffer, data, length, index));
}

void CEtextHost::writeSwitch(const QString& ip, bool on)
{
    unsigned char buffer[CEtextFrameCodec::kBufferSize] = {};
    writeFrame(ip, buffer, CEtextFrameCodec::packSwitch(buffer, on));
}

void CEtextHost::writeMacSet(const QString& mac, const QString& ip)
{
    unsigned char buffer[CEtextFrameCodec::kBufferSize] = {};
    writeFrame(ip, buffer, CEtextFrameCodec::packMacSet(mac, buffer));
}

void CEtextHost::sendDisplaySwitch(const QString& ip, bool on)
{
    writeSwitch(ip, on);
    // Registering the round after the write loses no answer, since replies are read later, when
    // the event loop delivers readyRead.
    startRound(on ? CEtextFrameCodec::kSwitchOnCode : CEtextFrameCodec::kSwitchOffCode, {ip});
}

void CEtextHost::sendDisplaySwitch(const QList<QGraphicsItem*>& items, bool on)
{
    QStringList ips;
    for (QGraphicsItem* item : items) {
        if (auto* plate = dynamic_cast<CArrangeText*>(item)) {
            writeSwitch(plate->m_strIP, on);
            ips.append(plate->m_strIP);
        }
    }
    // Two items with the same address make two entries, each waiting for its own reply. With no
    // plate among the items the list is empty and nothing is reported.
    startRound(on ? CEtextFrameCodec::kSwitchOnCode : CEtextFrameCodec::kSwitchOffCode, ips);
}

void CEtextHost::sendMacSet(const QString& mac, const QString& ip)
{
    writeMacSet(mac, ip);
    startRound(CEtextFrameCodec::kMacCode, {ip});
}

// Nothing is sent again and nothing waits: the frames went out once, and
// their answers are only listened for, as long as a cabinet's.
void CEtextHost::startRound(int code, const QStringList& ips)
{
    if (ips.isEmpty())
        return;
    CommandRound round;
    round.serial = ++m_nNextRound;
    round.code = code;
    round.ips = ips;
    // outcomes runs parallel to ips: entry i of one belongs to entry i of the other.
    for (int i = 0; i < ips.size(); ++i)
        round.outcomes.append(Pending);
    m_rounds.append(round);
    const quint64 serial = round.serial;
    // The timer holds the serial, not a reference, because rounds may leave the list in the
    // meantime. If the round has already finished, finishRound finds no match and does nothing.
    QTimer::singleShot(CETextRevCell::timeoutMs(), Qt::PreciseTimer, this, [this, serial] { finishRound(serial); });
}

bool CEtextHost::commandAnswered(const QString& ip, int code, bool accepted)
{
    // The oldest frame of that kind still waiting on that plate.
    for (CommandRound& round : m_rounds) {
        if (round.code != code)
            continue;
        for (int i = 0; i < round.ips.size(); ++i) {
            if (round.ips.at(i) != ip || round.outcomes.at(i) != Pending)
                continue;
            // One reply settles one entry, so a second reply from the same plate goes to the next
            // entry still pending, perhaps in a later round.
            round.outcomes[i] = accepted ? Accepted : Refused;
            // The last answer closes the round without waiting for its timer. finishRound removes
            // the round from the list, so the reference is dead afterwards and the loop must be
            // left at once.
            if (!round.outcomes.contains(Pending))
                finishRound(round.serial);
            return true;
        }
    }
    return false;
}

void CEtextHost::finishRound(quint64 serial)
{
    for (int r = 0; r < m_rounds.size(); ++r) {
        if (m_rounds.at(r).serial != serial)
            continue;
        // Taken out of the list before the signal is emitted, so a slot that starts another
        // command cannot disturb this round, and the later timer cannot report it twice.
        CommandRound round = m_rounds.takeAt(r);
        for (int& outcome : round.outcomes) {
            if (outcome == Pending)
                outcome = Unanswered;
        }
        emit si_report(roundText(round));
        return;
    }
}

int CEtextHost::pendingCommands() const
{
    // Counts plates, not rounds: a switch sent to three plates, one of which has answered, adds 2.
    int n = 0;
    for (const CommandRound& round : m_rounds)
        n += int(round.outcomes.count(Pending));
    return n;
}

QString CEtextHost::roundText(const CommandRound& round) const
{
    QString action = tr("Alter MAC address");
    if (round.code == CEtextFrameCodec::kSwitchOnCode)
        action = tr("Open Device");
    else if (round.code == CEtextFrameCodec::kSwitchOffCode)
        action = tr("Close Device");
    // In address order, whatever order the items were selected in.
    QList<int> order;
    for (int i = 0; i < round.ips.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&round](int a, int b) {
        const quint32 x = QHostAddress(round.ips.at(a)).toIPv4Address();
        const quint32 y = QHostAddress(round.ips.at(b)).toIPv4Address();
        return x != y ? x < y : round.ips.at(a) < round.ips.at(b);
    });
    QStringList answers;
    for (int i : order) {
        const QString& ip = round.ips.at(i);
        switch (round.outcomes.at(i)) {
        case Accepted: answers << tr("name plate %1 accepted").arg(ip); break;
        case Refused: answers << tr("name plate %1 refused").arg(ip); break;
        default: answers << tr("name plate %1 did not answer").arg(ip); break;
        }
    }
    return tr("%1: %2.").arg(action, answers.join(QStringLiteral(", ")));
}

void CEtextHost::uploadProgress(const QString& ip, int cabinet, int total, int lapsedCabinet, bool lapsedRefused)
{
    const QString sending = tr("cabinet %1 of %2").arg(cabinet).arg(total);
    // The cell passes 0 when no cabinet has just timed out. With cabinet 2 of 3 going out after
    // cabinet 1 lapsed, the line names cabinet 1 first, then "cabinet 2 of 3".
    if (lapsedCabinet <= 0) {
        emit si_report(tr("Upload to name plate %1: %2.").arg(ip, sending));
        return;
    }
    const QString lapsed = lapsedRefused ? tr("cabinet %1 refused").arg(lapsedCabinet)
                                         : tr("cabinet %1 without answer").arg(lapsedCabinet);
    emit si_report(tr("Upload to name plate %1: %2; %3.").arg(ip, lapsed, sending));
}

void CEtextHost::uploadFinished(const QString& ip, int accepted, int refused, int unanswered)
{
    // The total is the sum of the three outcomes: 5 accepted, 1 refused and 2 unanswered read as
    // "5 of 8".
    emit si_report(tr("Upload to name plate %1: %2 of %3 cabinets accepted, %4 refused, %5 without answer.")
                       .arg(ip, QString::number(accepted), QString::number(accepted + refused + unanswered),
                            QString::number(refused), QString::number(unanswered)));
}

CETextRevCell* CEtextHost::findCell(const QString& ip) const
{
    for (CETextRevCell* cell : m_cells) {
        // Addresses match as exact text, so one plate written in two ways would get two cells.
        if (cell->m_strPeerIP == ip)
            return cell;
    }
    return nullptr;
}

CETextRevCell* CEtextHost::cellFor(const QString& ip)
{
    CETextRevCell* cell = findCell(ip);
    if (!cell) {
        // The cell lives as long as the host, keeping its ring and queue across uploads.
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
    // Packets must be queued first: on an empty queue sendHead returns without sending or arming a
    // timeout.
    cellFor(ip)->sendHead();
}

void CEtextHost::sl_read()
{
    // Drains everything waiting, because the socket does not signal readyRead again while an
    // earlier datagram is left unread.
    while (m_socket.hasPendingDatagrams()) {
        const qint64 size = m_socket.pendingDatagramSize();
        // An empty datagram is still read, to take it off the socket; the cell accepts length 0
        // without storing anything.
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
        // Runs even after a drop, as the ring may still hold bytes to parse; an incomplete reply
        // stays there for the next datagram.
        cell->parseReceived();
    }
}
