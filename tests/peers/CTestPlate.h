#ifndef KEL_TESTS_CTESTPLATE_H
#define KEL_TESTS_CTESTPLATE_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

// Plays an electronic name plate on a loopback address, UDP port 8889:
// records every datagram with its time and sender, decodes the frames,
// rebuilds the dots of the cabinets it was sent, and answers data frames
// from its own socket in one of several ways. It binds loopback only and
// closes by itself when its lifetime ends.
class CTestPlate : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 8889;
    static constexpr int kCabinetSide = 48;
    static constexpr int kCabinetBytes = 288;

    // How the plate answers a data frame for cabinet i.
    enum Answer {
        AnswerAtOnce,       // accepts i at once
        AnswerAfterDelay,   // accepts i after the delay
        AnswerNever,        // says nothing
        AnswerReject,       // rejects i (status 00) the first times, then accepts
        AnswerOtherCabinet, // accepts cabinet i + 1 the first times, then accepts i
        AnswerSplit,        // accepts i in two datagrams: 3 bytes, a pause, 5 bytes
        AnswerJoined,       // one datagram accepting i and then i + 1
        AnswerJunkFirst,    // one datagram: bytes that start no reply, then accepts i
        AnswerRefuseOnce,   // rejects i the first time, then says nothing more about i
    };
    // Switch and MAC frames are answered with the reply frame naming their
    // code byte (AC, AD, B1) in place of a cabinet: refused under
    // AnswerReject and AnswerRefuseOnce, never under AnswerNever, after the
    // delay under AnswerAfterDelay, else accepted at once.

    enum FrameKind { FrameUnknown, FrameSwitchOn, FrameSwitchOff, FrameData, FrameMac };

    struct Datagram {
        QByteArray bytes;
        qint64 msecs = 0; // since the plate was created or last cleared
        QString senderAddress;
        quint16 senderPort = 0;
        FrameKind kind = FrameUnknown;
        int cabinet = -1;  // data frames
        QByteArray data;   // data frames: the data bytes
        QByteArray mac;    // MAC frames: the six address bytes
    };

    explicit CTestPlate(QObject* parent = nullptr);
    ~CTestPlate() override;

    // Refuses any address outside 127.0.0.0/8.
    bool bind(const QString& address, quint16 port = kPort);
    void close();
    QString address() const { return m_strAddress; }

    void setAnswer(Answer answer, int delayMs = 0);
    // How many times AnswerReject and AnswerOtherCabinet refuse each cabinet
    // before accepting it.
    void setRefusals(int count) { m_nRefusals = count; }
    // Closes after this many ms (300000 from construction); 0 never.
    void setLifetime(int ms);

    QList<Datagram> datagrams() const { return m_datagrams; }
    QList<Datagram> dataFrames() const;
    // The cabinet of each data frame received, in order.
    QList<int> dataCabinets() const;
    int count(FrameKind kind) const;
    // Forgets what was received and restarts the clock.
    void clear();

    // The dots of cabinets 0 .. cabinets - 1 from the last data frame of
    // each, white for a lit dot and red for a dark one; a cabinet never sent
    // stays dark.
    QImage dotImage(int cabinets) const;

    // Sends bytes from the plate's own socket to a loopback address.
    bool sendTo(const QByteArray& bytes, const QString& address, quint16 port);
    // To the sender of the last datagram received.
    bool sendToLastSender(const QByteArray& bytes);

    static Datagram decode(const QByteArray& bytes);
    static QByteArray reply(int cabinet, bool accepted);
    static const char* kindName(FrameKind kind);

Q_SIGNALS:
    void datagramReceived(const CTestPlate::Datagram& datagram);
    void finished();

private Q_SLOTS:
    void onReadyRead();

private:
    void answer(const Datagram& frame);
    void answerCommand(const Datagram& frame);

    QUdpSocket* m_pSocket;
    QTimer* m_pLifetime;
    QElapsedTimer m_clock;
    QString m_strAddress;
    QList<Datagram> m_datagrams;
    QHash<int, int> m_timesSeen;
    Answer m_answer = AnswerAtOnce;
    int m_nDelayMs = 0;
    int m_nRefusals = 2;
    QString m_strLastSender;
    quint16 m_nLastSenderPort = 0;
};

#endif
