#ifndef KEL_TESTS_CTESTHOST_H
#define KEL_TESTS_CTESTHOST_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;
class QTimer;

// Plays the conference host on a loopback address: accepts the program's
// link, cuts what it sends into frames by their length prefix and records
// them, and sends scripted reports. It listens on loopback only and closes
// by itself when its lifetime ends.
class CTestHost : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 10166;

    struct Frame {
        QByteArray bytes;
        qint64 msecs = 0; // since the test host was created
        int connection = 0; // the link it came on: 1 for the first
    };

    explicit CTestHost(QObject* parent = nullptr);
    ~CTestHost() override;

    // Refuses any address outside 127.0.0.0/8.
    bool listen(const QString& address, quint16 port = kPort);
    void close();
    bool isListening() const;
    bool isConnected() const;
    int connectionCount() const { return m_nConnections; }

    QList<Frame> frames() const { return m_frames; }
    QList<QByteArray> frameBytes() const;
    int countFrames(const QByteArray& frame) const;
    void clearFrames() { m_frames.clear(); }

    // Reports to the program.
    bool send(const QByteArray& bytes);
    // The bytes in pieces of the given sizes (the rest as a last piece),
    // each written after a pause.
    void sendFragments(const QByteArray& bytes, const QList<int>& sizes, int pauseMs);
    // `count` copies of a report in one write.
    bool sendBurst(const QByteArray& report, int count);
    void dropConnection();

    // Behaviour of the host.
    void setOnlineQueryPeriod(int ms); // 0 switches the query off
    void setStateFrame(const QByteArray& frame);
    void setAnswerStateRequest(bool on) { m_bAnswerState = on; }
    void setUnitType(int id, int type) { m_unitTypes.insert(id, type); }
    void clearUnitTypes() { m_unitTypes.clear(); }
    void removeUnitType(int id) { m_unitTypes.remove(id); }
    // Answers run, microphone and tea commands the way a host reports them.
    void setSimulateUnits(bool on) { m_bSimulate = on; }
    // Closes everything after this many ms; 0 never.
    void setLifetime(int ms);

    // Downloads: answers like a host (mode entered, ready for the file, an
    // acknowledgement per file or matrix frame, over after the end frame)
    // and puts the file and the matrices back together.
    void setAnswerDownloads(bool on) { m_bAnswerDownloads = on; }
    // Falls silent after this many download answers; -1 never.
    void setDownloadAnswerLimit(int n) { m_nDownloadLimit = n; }
    // Sends every download answer twice.
    void setRepeatDownloadAnswers(bool on) { m_bRepeatDownload = on; }
    int downloadAnswers() const { return m_nDownloadAnswers; }
    void clearDownloads();
    // The last file: header fields, the data in packet order as received.
    QByteArray downloadedFile() const { return m_fileData; }
    QList<quint32> filePackets() const { return m_filePackets; }
    quint32 announcedLength() const { return m_nFileLength; }
    int announcedCode() const { return m_nFileCode; }
    int headerUnitField() const { return m_nHeaderUnit; }
    bool fileEnded() const { return m_bFileEnded; }
    // The matrix bytes of frame type 06, 07 or 08 and their packet numbers.
    QByteArray matrixData(int frameType) const { return m_matrixData.value(frameType); }
    QList<int> matrixPackets(int frameType) const { return m_matrixPackets.value(frameType); }

    static QByteArray onlineQuery();
    static QByteArray defaultStateFrame();
    // A 36-byte state frame with the given open and waiting units.
    static QByteArray stateFrame(int micMode, int maxOpen, const QList<int>& open, const QList<int>& waiting,
                                 int inputVol = 0, int bass = 0, int treble = 0, int outputVol = 0, int irVol = 0);
    // FE g (id-packed c) v FC with a unit id and code.
    static QByteArray unitReport(int group, int id, int code);

Q_SIGNALS:
    void frameReceived(const QByteArray& frame);
    void clientConnected();
    void clientDisconnected();
    void finished();

private Q_SLOTS:
    void onNewConnection();
    void onReadyRead();
    void onOnlineTimer();

private:
    void handleFrame(const QByteArray& frame);
    void answerDownload(const QByteArray& frame);
    void sendDownloadAnswer(const QByteArray& answer);

    QTcpServer* m_pServer;
    QPointer<QTcpSocket> m_pClient;
    QTimer* m_pOnlineTimer;
    QTimer* m_pLifetime;
    QElapsedTimer m_clock;
    QByteArray m_pending;
    QList<Frame> m_frames;
    QByteArray m_stateFrame;
    QHash<int, int> m_unitTypes;
    bool m_bAnswerState = true;
    bool m_bSimulate = false;
    int m_nConnections = 0;

    bool m_bAnswerDownloads = false;
    bool m_bRepeatDownload = false;
    int m_nDownloadLimit = -1;
    int m_nDownloadAnswers = 0;
    QByteArray m_fileData;
    QList<quint32> m_filePackets;
    quint32 m_nFileLength = 0;
    int m_nFileCode = -1;
    int m_nHeaderUnit = -1;
    bool m_bFileEnded = false;
    QHash<int, QByteArray> m_matrixData;
    QHash<int, QList<int>> m_matrixPackets;
};

#endif
