#include "app/SingleInstance.h"

#include "app/ErrorReport.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "kel.app.instance")

namespace {

// A request is one line; a path of the longest kind, percent-encoded, fits.
constexpr qsizetype kMaxRequest = 64 * 1024;
// How long the running program gives a later start to send its line.
constexpr int kRequestTime = 10000;
// Between two tries to reach a program that is still starting.
constexpr int kConnectRetry = 100;
// What a later start sends after its request when it stops waiting for the
// answer: it tells the operator that the file was not opened, so the
// running program, should it read the request only now, must not open it.
const QByteArray kGaveUp = QByteArrayLiteral("cancel\n");
// How long a later start that gave up waits for those words to leave.
constexpr int kGiveUpWrite = 1000;

int& handOverWaitMs()
{
    static int ms = 5000;
    return ms;
}

// The folder as every start names it: links resolved where it exists.
QString canonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

// Whether the program at the other end runs as this user. The socket's
// name lies in a folder every user may write to, so another user could
// have taken it first; a request is not sent there.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == geteuid();
}

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

}

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(250);
    connect(&m_retry, &QTimer::timeout, this, &SingleInstance::deliverPending);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

int SingleInstance::handOverWait()
{
    return handOverWaitMs();
}

int SingleInstance::setHandOverWait(int ms)
{
    const int previous = handOverWaitMs();
    handOverWaitMs() = ms;
    return previous;
}

QString SingleInstance::serverName(const QString& workFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(canonicalFolder(workFolder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("kel-%1-%2").arg(geteuid()).arg(QString::fromLatin1(hash.left(32)));
}

QString SingleInstance::lockFileName(const QString& workFolder)
{
    return QDir(workFolder).filePath(QStringLiteral("kel.lock"));
}

QByteArray SingleInstance::encodeRequest(const Request& request)
{
    if (request.open.isEmpty())
        return QByteArrayLiteral("raise\n");
    return "open " + request.open.toUtf8().toPercentEncoding("/") + '\n';
}

std::optional<SingleInstance::Request> SingleInstance::decodeRequest(const QByteArray& line)
{
    if (!line.endsWith('\n'))
        return std::nullopt;
    const QByteArray body = line.chopped(1);
    if (body == "raise")
        return Request{};
    if (!body.startsWith("open "))
        return std::nullopt;
    const QByteArray encoded = body.mid(5);
    // Percent-encoded: printable ASCII without blanks, nothing else.
    if (encoded.isEmpty())
        return std::nullopt;
    for (char c : encoded) {
        if (c <= ' ' || c > '~')
            return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded);
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(bytes);
    if (utf8.hasError() || !QDir::isAbsolutePath(path))
        return std::nullopt;
    return Request{QDir::cleanPath(path)};
}

bool SingleInstance::handOver(const QString& name, const Request& request, int waitMs)
{
    QDeadlineTimer connecting(waitMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(kConnectRetry))
            break;
        if (connecting.hasExpired())
            return false;
        // The program holding the folder may not listen yet.
        QThread::msleep(kConnectRetry);
    }
    if (!peerIsThisUser(socket)) {
        qCWarning(lcSingleInstance) << "the socket" << socket.fullServerName() << "belongs to another user";
        return false;
    }
    socket.write(encodeRequest(request));
    // The running program opens the file only once this start has let go
    // without giving up: whatever this start then tells is what happens.
    auto giveUp = [&socket] {
        socket.write(kGaveUp);
        socket.waitForBytesWritten(kGiveUpWrite);
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(kGiveUpWrite);
        return false;
    };
    QDeadlineTimer answering(handOverWaitMs());
    if (!socket.waitForBytesWritten(int(answering.remainingTime())))
        return giveUp();
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (answering.hasExpired() || !socket.waitForReadyRead(int(answering.remainingTime())))
            return giveUp();
        answer += socket.readAll();
    }
    if (answer != "ok\n")
        return giveUp();
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kGiveUpWrite);
    return true;
}

SingleInstance::Claim SingleInstance::claim(const QString& workFolder, const QString& file,
                                            const std::function<void()>& beforeTelling)
{
    Request request;
    if (!file.isEmpty())
        request.open = QFileInfo(file).absoluteFilePath();
    const QString name = serverName(workFolder);
    m_lock = std::make_unique<QLockFile>(lockFileName(workFolder));
    // Never stale by its age: a meeting runs for days. A lock whose program
    // is gone is stale and taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        // A program answering on the folder's socket works there, whatever
        // became of its lock (deleted by hand, or taken as stale because the
        // program runs under another file name).
        if (handOver(name, request, 0)) {
            m_lock.reset();
            return HandedOver;
        }
        listen(name);
        return First;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // No lock can be made in a folder that cannot be written; nothing
        // done there can be kept, so this start goes on unguarded.
        qCWarning(lcSingleInstance) << "no lock in" << workFolder << "error" << m_lock->error();
        m_lock.reset();
        if (handOver(name, request, 0))
            return HandedOver;
        listen(name);
        return First;
    }
    m_lock.reset();
    if (handOver(name, request, handOverWaitMs()))
        return HandedOver;
    // In the operator's language, which this start has not read yet.
    if (beforeTelling)
        beforeTelling();
    const QString folder = QDir::toNativeSeparators(workFolder);
    reportError(tr("Already running"),
                request.open.isEmpty()
                    ? tr("Another kel is at work in the folder %1 and did not answer. This start ends; nothing "
                         "was changed in that folder.")
                          .arg(folder)
                    : tr("Another kel is at work in the folder %1 and did not answer, so %2 was not opened. "
                         "Nothing was changed in that folder.")
                          .arg(folder, QDir::toNativeSeparators(request.open)));
    return Refused;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::listen(const QString& name)
{
    m_server = new QLocalServer(this);
    // Only this user reaches the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // What a killed program left under the name; no program answered there.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qCWarning(lcSingleInstance) << "cannot listen on" << name << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

// One later start's connection, from its request to its end.
struct SingleInstance::Asking
{
    QByteArray buffer;
    std::optional<Request> request;
    bool answered = false;
    bool gaveUp = false;
    bool settled = false;
};

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A start that neither finishes its request nor lets go is let go.
        QTimer::singleShot(kRequestTime, socket, [socket] { socket->abort(); });
        auto asking = std::make_shared<Asking>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, asking] { readRequest(socket, asking); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, asking] {
            readRequest(socket, asking);
            settle(asking);
        });
    }
}

void SingleInstance::readRequest(QLocalSocket* socket, const std::shared_ptr<Asking>& asking)
{
    asking->buffer.append(socket->readAll());
    if (!asking->answered) {
        const qsizetype end = asking->buffer.indexOf('\n');
        if (end < 0 && asking->buffer.size() <= kMaxRequest)
            return;
        asking->answered = true;
        asking->request = end < 0 ? std::nullopt : decodeRequest(asking->buffer.left(end + 1));
        asking->buffer.remove(0, end < 0 ? asking->buffer.size() : end + 1);
        if (!asking->request) {
            qCWarning(lcSingleInstance) << "a request that is not one was refused";
            socket->write("no\n");
            socket->flush();
            socket->disconnectFromServer();
            return;
        }
        if (!asking->buffer.startsWith(kGaveUp)) {
            socket->write("ok\n");
            socket->flush();
            // Told at once; what was asked is done once the start has let go.
            if (asking->request->open.isEmpty())
                emit si_raiseRequested();
            else
                emit si_openRequested(asking->request->open);
        }
    }
    if (asking->request && asking->buffer.startsWith(kGaveUp))
        asking->gaveUp = true;
}

void SingleInstance::settle(const std::shared_ptr<Asking>& asking)
{
    if (asking->settled)
        return;
    asking->settled = true;
    if (!asking->request)
        return;
    if (asking->gaveUp) {
        // It told the operator that nothing was opened, and so it stays.
        qCWarning(lcSingleInstance) << "a later start gave up before its request was answered; nothing was done:"
                                    << asking->request->open;
        return;
    }
    if (m_bClosed)
        return;
    take(*asking->request);
}

void SingleInstance::take(const Request& request)
{
    m_raisePending = true;
    if (!request.open.isEmpty())
        m_pendingOpens.append(request.open);
    // Not inside the socket's signal: an open asks its question.
    QTimer::singleShot(0, this, &SingleInstance::deliverPending);
}

void SingleInstance::deliverTo(MainWindow* window)
{
    m_window = window;
    if (window)
        window->installEventFilter(this);
    deliverPending();
}

bool SingleInstance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == m_window) {
        m_window = nullptr;
        m_bClosed = true;
        m_pendingOpens.clear();
        m_retry.stop();
        if (m_server)
            m_server->close();
    }
    return QObject::eventFilter(watched, event);
}

void SingleInstance::deliverPending()
{
    if (!m_window)
        return;
    if (m_raisePending) {
        m_raisePending = false;
        bringToFront(m_window);
    }
    if (m_pendingOpens.isEmpty() || m_delivering)
        return;
    // Not into a meeting still being read, nor under a dialog that may be
    // editing what the open replaces.
    if (m_window->openingPending() || QApplication::activeModalWidget()) {
        m_retry.start();
        return;
    }
    m_delivering = true;
    const QString path = m_pendingOpens.takeFirst();
    m_window->openPackageFile(path);
    m_delivering = false;
    if (!m_pendingOpens.isEmpty())
        QTimer::singleShot(0, this, &SingleInstance::deliverPending);
}
