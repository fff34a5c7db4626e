#ifndef KEL_APP_SINGLEINSTANCE_H
#define KEL_APP_SINGLEINSTANCE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class MainWindow;
class QLocalServer;
class QLocalSocket;
class QLockFile;

// One program per working folder. Two programs on one folder would each
// save their own meeting over the other's, and both would drive the host.
// The first start on a folder holds a lock in it and listens on a local
// socket that only its user can reach, named after the folder. A later start
// on the same folder hands its project file to that program (or, without a
// file, only asks it to come to the front) and ends without touching the
// folder; the running program opens the file as the open buttons do, with
// their question. A later start that gets no answer in time says so and
// tells the running program it gave up, which then does nothing of what it
// asked: either the file is opened or the operator reads that it was not,
// never both. A lock left by a program that was killed is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum Claim {
        First,      // this program works in the folder
        HandedOver, // the running one took the request; this one ends
        Refused     // the folder is taken and the running one did not answer; the operator was told
    };

    // What a later start asks of the running program.
    struct Request
    {
        QString open; // an absolute path to open; empty: only come to the front
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the working folder for this program, or hands the file (empty:
    // none) to the program that has it. beforeTelling runs before the
    // operator is told that the running one did not answer (to read the
    // operator's language).
    Claim claim(const QString& workFolder, const QString& file, const std::function<void()>& beforeTelling = {});

    // True while this program listens for later starts.
    bool isListening() const;

    // The requests reach this window from now on, those that came before
    // included. An open waits while the window is still opening or a modal
    // dialog is up. Once the window closes, no request is taken any more:
    // what it saves on its way out is the last word on the folder.
    void deliverTo(MainWindow* window);

    // The socket's name for a working folder: one per folder and user.
    static QString serverName(const QString& workFolder);
    // The lock's file in a working folder.
    static QString lockFileName(const QString& workFolder);

    // The request as sent, and read back; a line that is not one of ours
    // gives nothing.
    static QByteArray encodeRequest(const Request& request);
    static std::optional<Request> decodeRequest(const QByteArray& line);

    // How long a later start tries to reach the running program (which may
    // still be starting) and then waits for its answer, in ms. Tests
    // shorten it; returns the previous value.
    static int handOverWait();
    static int setHandOverWait(int ms);

Q_SIGNALS:
    // A later start's request was answered. It is carried out once that
    // start has let go of the socket, unless it gave up waiting first (it
    // then tells the operator that nothing was opened, and nothing is).
    void si_raiseRequested();
    void si_openRequested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sends the request to the running program; true when it took it.
    static bool handOver(const QString& name, const Request& request, int waitMs);
    void listen(const QString& name);
    struct Asking;
    void acceptConnections();
    void readRequest(QLocalSocket* socket, const std::shared_ptr<Asking>& asking);
    void settle(const std::shared_ptr<Asking>& asking);
    void take(const Request& request);
    void deliverPending();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    QPointer<MainWindow> m_window;
    QStringList m_pendingOpens;
    bool m_raisePending = false;
    bool m_delivering = false;
    // The window closed: nothing asked is done any more.
    bool m_bClosed = false;
    QTimer m_retry;
};

#endif
