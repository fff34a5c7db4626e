/*
 * Records and answers name-plate traffic on one UDP socket. A datagram enters at onReadyRead(),
 * goes through decode(), gets its time and sender, is stored and announced by signal, and only
 * then is answered. Data frames go to answer(), switch and MAC frames to answerCommand(), and
 * unknown ones get no answer. Both build their bytes with reply() and send them through sendTo(),
 * which needs a successful bind() first. The answer mode, the delay and the per-cabinet counts are
 * shared state that tests may change between frames.
 */
#include "CTestPlate.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace {
// A string that does not parse gives a null address and is refused here, and so is ::1, since the
// protocol must be IPv4.
bool isLoopbackV4(const QHostAddress& address)
{
    return !address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol && address.isLoopback();
}
}

CTestPlate::CTestPlate(QObject* parent)
    : QObject(parent)
    , m_pSocket(new QUdpSocket(this))
    , m_pLifetime(new QTimer(this))
{
    m_clock.start();
    m_pLifetime->setSingleShot(true);
    // This timer is the only source of finished(). Calling close() directly neither emits it nor
    // stops the timer, so the signal can still come later.
    connect(m_pLifetime, &QTimer::timeout, this, [this] {
        close();
        emit finished();
    });
    connect(m_pSocket, &QUdpSocket::readyRead, this, &CTestPlate::onReadyRead);
    // A plate left behind by a test closes by itself.
    setLifetime(300000);
}

CTestPlate::~CTestPlate()
{
    close();
}

bool CTestPlate::bind(const QString& address, quint16 port)
{
    const QHostAddress host(address);
    if (!isLoopbackV4(host))
        return false;
    m_strAddress = address;
    return m_pSocket->bind(host, port);
}

void CTestPlate::close()
{
    m_pSocket->close();
}

void CTestPlate::setAnswer(Answer answer, int delayMs)
{
    m_answer = answer;
    m_nDelayMs = delayMs;
}

// A positive value restarts the countdown from now, replacing the one the constructor began.
void CTestPlate::setLifetime(int ms)
{
    if (ms > 0)
        m_pLifetime->start(ms);
    else
        m_pLifetime->stop();
}

QList<CTestPlate::Datagram> CTestPlate::dataFrames() const
{
    QList<Datagram> frames;
    for (const Datagram& d : m_datagrams) {
        if (d.kind == FrameData)
            frames.append(d);
    }
    return frames;
}

QList<int> CTestPlate::dataCabinets() const
{
    QList<int> cabinets;
    for (const Datagram& d : m_datagrams) {
        if (d.kind == FrameData)
            cabinets.append(d.cabinet);
    }
    return cabinets;
}

int CTestPlate::count(FrameKind kind) const
{
    int n = 0;
    for (const Datagram& d : m_datagrams)
        n += d.kind == kind ? 1 : 0;
    return n;
}

// Emptying the counts makes the refusing modes begin again for each cabinet. The last sender is
// kept, so sendToLastSender() still works afterwards.
void CTestPlate::clear()
{
    m_datagrams.clear();
    m_timesSeen.clear();
    m_clock.restart();
}

// Cabinets lie side by side, 48 dots each, so two give a 96 by 48 image. Zero or fewer give a null
// image.
QImage CTestPlate::dotImage(int cabinets) const
{
    QImage image(kCabinetSide * qMax(0, cabinets), kCabinetSide, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(QColor(255, 0, 0));
    // Later frames replace earlier ones for the same cabinet. If the last one is shorter than 288
    // bytes the cabinet stays red, even when an earlier one was complete.
    QHash<int, QByteArray> last;
    for (const Datagram& d : m_datagrams) {
        if (d.kind == FrameData)
            last.insert(d.cabinet, d.data);
    }
    for (int c = 0; c < cabinets; ++c) {
        const QByteArray bits = last.value(c);
        if (bits.size() < kCabinetBytes)
            continue;
        for (int y = 0; y < kCabinetSide; ++y) {
            for (int x = 0; x < kCabinetSide; ++x) {
                // A row takes 6 bytes, with the leftmost dot in the highest bit. For x = 10, y = 2
                // this reads byte 6 * 2 + 1 = 13 and tests mask 0x80 >> 2 = 0x20.
                const auto byte = quint8(bits.at(6 * y + x / 8));
                if (byte & (0x80 >> (x % 8)))
                    image.setPixel(kCabinetSide * c + x, y, qRgb(255, 255, 255));
            }
        }
    }
    return image;
}

bool CTestPlate::sendTo(const QByteArray& bytes, const QString& address, quint16 port)
{
    const QHostAddress host(address);
    // The state check also drops delayed answers whose timer fires after close().
    if (!isLoopbackV4(host) || m_pSocket->state() != QAbstractSocket::BoundState)
        return false;
    return m_pSocket->writeDatagram(bytes, host, port) == bytes.size();
}

bool CTestPlate::sendToLastSender(const QByteArray& bytes)
{
    if (m_strLastSender.isEmpty())
        return false;
    return sendTo(bytes, m_strLastSender, m_nLastSenderPort);
}

// Anything that fails a check comes back as FrameUnknown with its raw bytes kept and cabinet at
// -1.
CTestPlate::Datagram CTestPlate::decode(const QByteArray& bytes)
{
    Datagram d;
    d.bytes = bytes;
    const auto at = [&bytes](int i) { return quint8(bytes.at(i)); };
    // The size test must come first, because the later checks index up to byte 5 and the last
    // byte.
    if (bytes.size() < 7 || at(0) != 0xFE || at(bytes.size() - 1) != 0xFC)
        return d;
    if (bytes.size() == 7 && bytes.mid(2, 4) == QByteArray(4, '\0') && (at(1) == 0xAC || at(1) == 0xAD)) {
        d.kind = at(1) == 0xAC ? FrameSwitchOn : FrameSwitchOff;
    } else if (at(1) == 0xAA && at(2) == 0x01) {
        // The length is big-endian: 01 20 means 288 data bytes, so the whole frame must be 288 + 7
        // = 295 bytes, six before the data and FC after it.
        const int n = (at(4) << 8) | at(5);
        if (bytes.size() == n + 7) {
            d.kind = FrameData;
            d.cabinet = at(3);
            d.data = bytes.mid(6, n);
        }
    } else if (bytes.size() == 13 && at(1) == 0xB1 && at(5) == 0x06) {
        d.kind = FrameMac;
        d.mac = bytes.mid(6, 6);
    }
    return d;
}

// Gives eight bytes: cabinet 5 accepted is FE AA 00 05 00 01 FF FC. Only the low byte of the
// number is kept, so 256 goes out as 0.
QByteArray CTestPlate::reply(int cabinet, bool accepted)
{
    QByteArray r = QByteArray::fromHex("FEAA00000001");
    r[3] = char(cabinet & 0xFF);
    r.append(char(accepted ? 0xFF : 0x00));
    r.append(char(0xFC));
    return r;
}

const char* CTestPlate::kindName(FrameKind kind)
{
    switch (kind) {
    case FrameSwitchOn: return "display on";
    case FrameSwitchOff: return "display off";
    case FrameData: return "data";
    case FrameMac: return "MAC";
    case FrameUnknown: break;
    }
    return "unknown";
}

void CTestPlate::onReadyRead()
{
    // One readyRead may stand for several waiting datagrams, so the queue is emptied here.
    while (m_pSocket->hasPendingDatagrams()) {
        const QNetworkDatagram in = m_pSocket->receiveDatagram();
        if (!in.isValid())
            break;
        Datagram d = decode(in.data());
        d.msecs = m_clock.elapsed();
        d.senderAddress = in.senderAddress().toString();
        d.senderPort = quint16(in.senderPort());
        m_strLastSender = d.senderAddress;
        m_nLastSenderPort = d.senderPort;
        m_datagrams.append(d);
        // A directly connected slot runs before the answer is chosen, so a setAnswer() call in it
        // already applies to this frame.
        emit datagramReceived(d);
        if (d.kind == FrameData)
            answer(d);
        else if (d.kind != FrameUnknown)
            answerCommand(d);
    }
}

void CTestPlate::answer(const Datagram& frame)
{
    const int cabinet = frame.cabinet;
    const QString to = frame.senderAddress;
    const quint16 port = frame.senderPort;
    // Counted in every mode, so a later switch to a refusing mode carries on from the earlier
    // frames. The first frame gives 1.
    const int seen = ++m_timesSeen[cabinet];
    switch (m_answer) {
    case AnswerAtOnce:
        sendTo(reply(cabinet, true), to, port);
        break;
    case AnswerAfterDelay: {
        // The lambda copies the cabinet and sender because the frame is gone when it fires. With
        // this as context, the call is dropped if the plate is destroyed first.
        QTimer::singleShot(m_nDelayMs, Qt::PreciseTimer, this, [this, cabinet, to, port] {
            sendTo(reply(cabinet, true), to, port);
        });
        break;
    }
    case AnswerNever:
        break;
    case AnswerReject:
        // With the default of 2 refusals, frames 1 and 2 for a cabinet are rejected and frame 3 is
        // accepted.
        sendTo(reply(cabinet, seen > m_nRefusals), to, port);
        break;
    case AnswerOtherCabinet:
        sendTo(seen > m_nRefusals ? reply(cabinet, true) : reply(cabinet + 1, true), to, port);
        break;
    case AnswerSplit: {
        const QByteArray r = reply(cabinet, true);
        sendTo(r.left(3), to, port);
        // At least 20 ms pass even when no delay is set, which keeps the two parts apart in time.
        QTimer::singleShot(qMax(m_nDelayMs, 20), Qt::PreciseTimer, this,
                           [this, r, to, port] { sendTo(r.mid(3), to, port); });
        break;
    }
    case AnswerJoined:
        sendTo(reply(cabinet, true) + reply(cabinet + 1, true), to, port);
        break;
    case AnswerRefuseOnce:
        if (seen == 1)
            sendTo(reply(cabinet, false), to, port);
        break;
    case AnswerJunkFirst:
        // A lone byte, a start without its second byte, and a start whose
        // third byte is wrong: each must be skipped before the reply.
        sendTo(QByteArray::fromHex("00FEFEAA01FC") + reply(cabinet, true), to, port);
        break;
    }
}

// Refusals are not counted here: AnswerReject refuses every command, whatever setRefusals() says.
void CTestPlate::answerCommand(const Datagram& frame)
{
    // decode() has already required at least seven bytes for these kinds. The code takes the
    // cabinet's place, so AC accepted is FE AA 00 AC 00 01 FF FC.
    const int code = quint8(frame.bytes.at(1));
    const QString to = frame.senderAddress;
    const quint16 port = frame.senderPort;
    switch (m_answer) {
    case AnswerNever:
        break;
    case AnswerReject:
    case AnswerRefuseOnce:
        sendTo(reply(code, false), to, port);
        break;
    case AnswerAfterDelay:
        QTimer::singleShot(m_nDelayMs, Qt::PreciseTimer, this,
                           [this, code, to, port] { sendTo(reply(code, true), to, port); });
        break;
    // The modes that split, join or misnumber data replies have no counterpart for commands and
    // accept plainly.
    default:
        sendTo(reply(code, true), to, port);
        break;
    }
}
