/*
 * Listens on a loopback port and plays the conference host for one client at a time. Incoming
 * bytes collect in m_pending, and onReadyRead cuts them into frames by their length prefix,
 * records each one, has handleFrame answer it and then emits frameReceived. The download part,
 * answerDownload, sees each frame first and keeps the payload; the rest of handleFrame deals with
 * state requests, unit checks and simulated acknowledgements. Outgoing bytes all pass through
 * send, which reports false when no client is connected.
 */
#include "CTestHost.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
const QByteArray kStateRequest = QByteArray::fromHex("000600000300FCFC");
}

CTestHost::CTestHost(QObject* parent)
    : QObject(parent)
    , m_pServer(new QTcpServer(this))
    , m_pOnlineTimer(new QTimer(this))
    , m_pLifetime(new QTimer(this))
    , m_stateFrame(defaultStateFrame())
{
    m_clock.start();
    connect(m_pServer, &QTcpServer::newConnection, this, &CTestHost::onNewConnection);
    connect(m_pOnlineTimer, &QTimer::timeout, this, &CTestHost::onOnlineTimer);
    m_pLifetime->setSingleShot(true);
    connect(m_pLifetime, &QTimer::timeout, this, [this] {
        close();
        emit finished();
    });
    // A forgotten test host never outlives its test by much.
    setLifetime(300000);
}

CTestHost::~CTestHost()
{
    close();
}

bool CTestHost::listen(const QString& address, quint16 port)
{
    const QHostAddress host(address);
    // QHostAddress parses numeric addresses and does not look up names, so a host name ends up
    // null and is refused. Limiting this to loopback keeps the test host unreachable from other
    // machines.
    if (host.isNull() || !host.isLoopback() || host.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    return m_pServer->listen(host, port);
}

void CTestHost::close()
{
    m_pOnlineTimer->stop();
    if (m_pClient) {
        // The abort comes while m_pClient is still set, so the disconnect handler recognises the
        // socket and emits clientDisconnected. Deferred deletion keeps the socket valid for any of
        // its handlers still on the stack.
        m_pClient->abort();
        m_pClient->deleteLater();
        m_pClient = nullptr;
    }
    m_pServer->close();
}

bool CTestHost::isListening() const
{
    return m_pServer->isListening();
}

bool CTestHost::isConnected() const
{
    // The pointer stays set after the program hangs up, so the socket's state has to be checked as
    // well.
    return m_pClient && m_pClient->state() == QAbstractSocket::ConnectedState;
}

QList<QByteArray> CTestHost::frameBytes() const
{
    QList<QByteArray> out;
    for (const Frame& f : m_frames)
        out.append(f.bytes);
    return out;
}

int CTestHost::countFrames(const QByteArray& frame) const
{
    int n = 0;
    for (const Frame& f : m_frames)
        n += f.bytes == frame ? 1 : 0;
    return n;
}

bool CTestHost::send(const QByteArray& bytes)
{
    if (!isConnected())
        return false;
    m_pClient->write(bytes);
    // Writes out now what the socket will take instead of waiting for the event loop. A true
    // result means the bytes were handed over, not that the program has read them.
    m_pClient->flush();
    return true;
}

// Cuts bytes at the given sizes and sends what is left as a last piece: 5 bytes with sizes 2 and 1
// and a pause of 10 go out as 2, 1 and 2 bytes at 0, 10 and 20 ms. Even the first piece waits for
// the event loop, so the caller gets control back before anything is sent.
void CTestHost::sendFragments(const QByteArray& bytes, const QList<int>& sizes, int pauseMs)
{
    QList<QByteArray> pieces;
    int pos = 0;
    for (int size : sizes) {
        if (pos >= bytes.size())
            break;
        pieces.append(bytes.mid(pos, size));
        pos += size;
    }
    if (pos < bytes.size())
        pieces.append(bytes.mid(pos));
    int delay = 0;
    for (const QByteArray& piece : pieces) {
        QTimer::singleShot(delay, this, [this, piece] { send(piece); });
        delay += pauseMs;
    }
}

bool CTestHost::sendBurst(const QByteArray& report, int count)
{
    return send(report.repeated(count));
}

// Cuts the link but keeps listening, so the program can connect again; close() ends both.
void CTestHost::dropConnection()
{
    if (m_pClient)
        m_pClient->abort();
}

void CTestHost::setOnlineQueryPeriod(int ms)
{
    m_pOnlineTimer->stop();
    if (ms > 0) {
        m_pOnlineTimer->setInterval(ms);
        m_pOnlineTimer->start();
    }
}

void CTestHost::setStateFrame(const QByteArray& frame)
{
    m_stateFrame = frame;
}

// A period of 0 or less turns the limit off, and a positive one starts the count afresh.
void CTestHost::setLifetime(int ms)
{
    m_pLifetime->stop();
    if (ms > 0)
        m_pLifetime->start(ms);
}

QByteArray CTestHost::onlineQuery()
{
    return QByteArray::fromHex("FE000E00FC");
}

QByteArray CTestHost::stateFrame(int micMode, int maxOpen, const QList<int>& open, const QList<int>& waiting,
                                 int inputVol, int bass, int treble, int outputVol, int irVol)
{
    QByteArray f(36, '\0');
    f[1] = 0x02;
    // Two values share one byte, the mode in the upper half: mode 1 with at most 1 open gives
    // 0x11.
    f[2] = char(((micMode & 0x0F) << 4) | (maxOpen & 0x0F));
    f[3] = char(inputVol);
    f[4] = char(bass);
    f[5] = char(treble);
    f[6] = char(outputVol);
    f[7] = char(irVol);
    // Ids go high byte first, so 300 is stored as 0x01 0x2C. Eight open ids fill bytes 8 to 23 and
    // six waiting ids fill 24 to 35, exactly the frame's end; further ids are dropped and unused
    // places stay zero.
    for (int i = 0; i < open.size() && i < 8; ++i) {
        f[8 + 2 * i] = char(open[i] >> 8);
        f[9 + 2 * i] = char(open[i] & 0xFF);
    }
    for (int i = 0; i < waiting.size() && i < 6; ++i) {
        f[24 + 2 * i] = char(waiting[i] >> 8);
        f[25 + 2 * i] = char(waiting[i] & 0xFF);
    }
    return f;
}

QByteArray CTestHost::defaultStateFrame()
{
    return stateFrame(1, 1, {}, {}, 16, 12, 12, 16, 8);
}

QByteArray CTestHost::unitReport(int group, int id, int code)
{
    QByteArray r(5, '\0');
    r[0] = char(0xFE);
    r[1] = char(group);
    // The id's upper four bits share a byte with the code: unit 1000 with code 3 gives 0x33 and
    // then 0xE8. Ids therefore fit up to 4095.
    r[2] = char((((id >> 8) & 0x0F) << 4) | (code & 0x0F));
    r[3] = char(id & 0xFF);
    r[4] = char(0xFC);
    return r;
}

void CTestHost::onNewConnection()
{
    while (QTcpSocket* next = m_pServer->nextPendingConnection()) {
        // One program at a time: a new link replaces the old one.
        if (m_pClient) {
            m_pClient->abort();
            m_pClient->deleteLater();
        }
        m_pClient = next;
        // Half a frame from the old link must not be joined to the first bytes of the new one.
        m_pending.clear();
        ++m_nConnections;
        connect(next, &QTcpSocket::readyRead, this, &CTestHost::onReadyRead);
        connect(next, &QTcpSocket::disconnected, this, [this, next] {
            // A late signal from a socket that has been replaced is not reported as the loss of
            // the present link.
            if (next == m_pClient)
                emit clientDisconnected();
        });
        emit clientConnected();
    }
}

void CTestHost::onReadyRead()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket || socket != m_pClient)
        return;
    m_pending += socket->readAll();
    // One read may bring several frames or part of one. A prefix of 00 06 calls for 8 bytes in
    // all; an incomplete frame stays in m_pending until more arrives.
    while (m_pending.size() >= 2) {
        const int len = (uchar(m_pending[0]) << 8) | uchar(m_pending[1]);
        if (m_pending.size() < 2 + len)
            break;
        const QByteArray frame = m_pending.left(2 + len);
        // Taken out of the buffer before the handlers run, so a slot that closes or reconnects
        // finds it consistent.
        m_pending.remove(0, 2 + len);
        m_frames.append(Frame{frame, m_clock.elapsed(), m_nConnections});
        handleFrame(frame);
        emit frameReceived(frame);
    }
}

void CTestHost::onOnlineTimer()
{
    send(onlineQuery());
}

void CTestHost::handleFrame(const QByteArray& frame)
{
    // Comes before the size test because download packets are not limited to 8 bytes.
    answerDownload(frame);
    if (frame.size() != 8 || frame[2] != 0x00)
        return;
    const int g = uchar(frame[3]);
    const int c = uchar(frame[4]);
    const int v = uchar(frame[5]);
    if (frame == kStateRequest) {
        if (m_bAnswerState)
            send(m_stateFrame);
        return;
    }
    // The reverse of the packing in unitReport: c 0x31 and v 0x2C give 3 * 256 + 44 = 812.
    const int id = (c >> 4) * 256 + v;
    // Unit checks are answered even with the simulation off. An id without a registered type stays
    // silent, like a unit that isn't there.
    if (g == 0x20) {
        auto it = m_unitTypes.constFind(id);
        if (it != m_unitTypes.constEnd())
            send(unitReport(it.value(), id, 6));
        return;
    }
    if (!m_bSimulate)
        return;
    auto reply = [this](int a, int b, int d) {
        QByteArray r(5, '\0');
        r[0] = char(0xFE);
        r[1] = char(a);
        r[2] = char(b);
        r[3] = char(d);
        r[4] = char(0xFC);
        send(r);
    };
    if (g == 0x02 && (c == 0x00 || c == 0x03 || c == 0x07 || c == 0x02 || c == 0x01))
        reply(g, c, v); // vote mode/options/end acknowledged, vote started or stopped
    else if (g == 0x03 && (c & 0x0F) == 0x02)
        reply(g, c, v); // sign-in started
    else if (g == 0x03 && c == 0x01)
        reply(0x03, 0x01, 0x00);
    else if (g == 0x11)
        send(unitReport(0x11, id, c & 0x0F)); // microphone now open (0) or closed (1)
}

void CTestHost::clearDownloads()
{
    m_nDownloadAnswers = 0;
    m_fileData.clear();
    m_filePackets.clear();
    m_nFileLength = 0;
    m_nFileCode = -1;
    m_nHeaderUnit = -1;
    m_bFileEnded = false;
    m_matrixData.clear();
    m_matrixPackets.clear();
}

void CTestHost::sendDownloadAnswer(const QByteArray& answer)
{
    // A negative limit means no limit, while 0 suppresses every answer. A doubled answer still
    // counts as one.
    if (m_nDownloadLimit >= 0 && m_nDownloadAnswers >= m_nDownloadLimit)
        return;
    ++m_nDownloadAnswers;
    send(m_bRepeatDownload ? answer + answer : answer);
}

void CTestHost::answerDownload(const QByteArray& frame)
{
    if (frame.size() < 8)
        return;
    auto u8 = [&frame](int i) { return uchar(frame[i]); };
    auto u16 = [&](int i) { return (u8(i) << 8) | u8(i + 1); };
    auto u32 = [&](int i) { return (quint32(u16(i)) << 16) | quint32(u16(i + 2)); };
    const int type = u8(2);
    if (type == 0x05 && frame.size() >= 14) {
        const quint32 packet = u32(8);
        // Number and size together mark the header; a packet numbered 0 of any other size is
        // stored as data.
        if (packet == 0 && frame.size() == 20) {
            // The header starts a new file.
            m_fileData.clear();
            m_filePackets.clear();
            m_bFileEnded = false;
            m_nHeaderUnit = u16(4);
            m_nFileLength = u32(12);
            m_nFileCode = u16(16);
        } else {
            // The length at byte 6 includes the 4 bytes of the packet number, so a value of 12
            // means 8 bytes of data from byte 12 on.
            const int n = u16(6) - 4;
            m_filePackets.append(packet);
            m_fileData += frame.mid(12, n);
        }
        // Data is kept whether or not answers are switched on, so a test can look at what arrived
        // without acknowledging it.
        if (m_bAnswerDownloads)
            sendDownloadAnswer(QByteArray::fromHex("FE0D0406FC"));
        return;
    }
    if (type >= 0x06 && type <= 0x08) {
        // Leaves out the last two bytes of the frame: with a prefix of 20 the frame has 22 bytes,
        // and the data is bytes 8 to 19.
        const int n = u16(0) - 8;
        m_matrixPackets[type].append(u16(6));
        m_matrixData[type] += frame.mid(8, n);
        if (m_bAnswerDownloads) {
            QByteArray ack = QByteArray::fromHex("FE0D0400FC");
            // The answer carries the packet type plus one, so type 0x06 is acknowledged with 0x07.
            ack[3] = char(type + 1);
            sendDownloadAnswer(ack);
        }
        return;
    }
    if (type != 0x00 || frame.size() != 8)
        return;
    const int g = u8(3);
    const int c = u8(4);
    // The echo returns group, code and value unchanged, including the upper half of the code,
    // which the tests on 0x0F and 0x0E below mask out.
    QByteArray echo = QByteArray::fromHex("FE000000FC");
    echo[1] = char(g);
    echo[2] = char(c);
    echo[3] = frame[5];
    if (g == 0x01 && c == 0x05) {
        if (m_bAnswerDownloads)
            sendDownloadAnswer(QByteArray::fromHex("FE010500FC"));
    } else if (g == 0x52 && (c & 0x0F) == 0x0F) {
        if (m_bAnswerDownloads)
            sendDownloadAnswer(echo);
    } else if (g == 0x52 && (c & 0x0F) == 0x0E) {
        // Noted even when answers are off or the answer limit has been reached.
        m_bFileEnded = true;
        if (m_bAnswerDownloads)
            sendDownloadAnswer(echo);
    }
}
