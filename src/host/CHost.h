#ifndef KEL_HOST_CHOST_H
#define KEL_HOST_CHOST_H

#include "host/HostTypes.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <vector>

class QImage;
class QTimer;

// The program's end of the TCP link to the conference host: it keeps the
// link up, cuts the received bytes into host reports and acts on them, sends
// every host command, and holds the host settings kept in "HostInfor.ini".
class CHost : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kHostPort = 10166;
    static constexpr int kRingSize = 20480;
    static constexpr int kWatchdogMs = 10000;
    // Bytes taken from the link in one turn of the event loop: a host that
    // floods the link must not stop the program's timers and repaints.
    static constexpr int kReceiveSliceBytes = 256 * 1024;

    explicit CHost(QObject* parent = nullptr);
    ~CHost() override;

    void connectHost();
    // Which of the two hosts of "HostInfor.ini" the link is on or tries.
    enum LinkHost { PrimaryHost, BackupHost };
    // "Connect Hot Back CCU": the link moves to the backup host at once.
    void connectBackupHost();
    LinkHost linkHost() const { return m_eLinkHost; }
    QString linkAddress() const;
    bool isLinkUp() const;
    // While the meeting is being replaced (a package opening lets the
    // window's events run), the host's reports wait unread in the link and
    // are handled, in their order, once the last hold is let go; the link
    // counts as answering meanwhile. Holds nest.
    void holdReports();
    void releaseReports();
    // While the link is on the backup: whether the primary host took the
    // last background try.
    bool primaryAnswers() const { return m_bPrimaryAnswers; }
    // What the status bar says about the link; empty while all is normal.
    QString linkNotice() const;
    // Copies received bytes into the ring; never more than it has free.
    // Returns the number of bytes taken.
    int appendReceived(const char* bytes, int count);
    void parseReceived();
    void showLinkState(bool connected);
    // The window title for the link's state, in the language now loaded.
    QString linkTitle(bool connected) const;
    // The title before the link has said anything: the same form as the
    // link's own titles, so the window's title does not change its shape.
    static QString startTitle();
    // Unread bytes the ring can still take.
    int ringFree() const;

    void notifyChangeSignType();
    void notifyChangeSignCustomNum();
    void notifyChangeVoteType();
    void notifyChangeVoteCustomNum();

    // ---- Send operations: dropped silently while the link is down ----
    void sendCommand(const QString& text);
    void postCommand(const QString& text);
    void sendMessage(int id, const QString& text);
    void sendMemberInfo(int id, const QString& name, const QString& career);
    void sendMacAddress();
    void sendVfdDisplayMode();
    void sendMicMode();
    void setMicMaxOpen(int value);
    void setMicMode(int value);
    void sendVoteOptions();
    void sendVoteMode();
    void sendVoteStart();
    void sendVoteEnd();
    void sendVoteStop();
    void sendSignInStart(int expectedCount);
    void sendSignInStop();
    void sendSignInUnit(int id);
    void sendMicSwitch(int id, int b);
    void sendMicSound(int id);
    void sendTeaReply(int id, ETeaRequestMode mode);
    void sendSaveSettings();
    void sendDeskCardMove(int value);
    void sendTeaService();
    void sendSpeaker();
    void sendShowVersion();
    void sendCardCheck();
    void sendNeedCardFirst();
    void sendChairmanVote();
    void sendChairmanSignIn();
    void sendHostLanguage();
    void sendInputVol();
    void sendOutputVol();
    void sendTreble();
    void sendBass();
    void sendDownloadMode(int flag);
    void sendDownloadTarget(int id);
    void sendFileHeader(int id, quint32 packetNo, quint32 fileLength, int fileCode);
    void sendFileData(const unsigned char* data, int n, quint32 packetNo, int id);
    void sendDownloadEnd(int id);
    void sendNameMatrix(const unsigned char* data, int n, int packetNo, int id);
    void sendCareerMatrix(const unsigned char* data, int n, int packetNo, int id);
    void sendMessageMatrix(const unsigned char* data, int n, int packetNo, int id);

    // Name plates in picture mode: the text drawn white on red without
    // antialiasing (layout 2 a message, any other a name plate), then packed
    // one bit a pixel, 1 where the pixel is not opaque pure red.
    static void renderText(QImage& image, const QString& text, int width, int height, int layout);
    static void imageToBits(const QImage& image, unsigned char* out, int width, int height);
    // Pause between the name and the career picture of one name plate.
    static constexpr int kNameToCareerMs = 1000;
    // The pause in use: kNameToCareerMs unless a test shortened it.
    static int nameToCareerMs();
    static void setNameToCareerMs(int ms);

    void loadSettings();
    // Rewrites "HostInfor.ini" whole; false with the reason when the file
    // could not be replaced (it then holds what it held).
    bool saveSettings(QString* error = nullptr);
    QString settingsPath() const;

Q_SIGNALS:
    void si_SendGetHostState();
    void si_SendHostOnline();
    void si_RevHostState();
    void si_AddOneMic(int nID, EMicState nState);
    void si_AddOneSign(int nID);
    void si_AddOneVote(int nID, EVoteResultKey nKey);
    void si_AddOneTea(int nID, ETeaRequestMode TeaState);
    void si_AddOneType(int nID, U_CHAR nFlag);
    void si_ICCard(int nID, int nCardNo);
    void si_SendCommand(QString str);
    void si_HostReadlyData();
    void si_HostSucceRecvData();
    void si_HostRecvDowladOver();
    void si_HostConf();
    void si_VFDNameMatrix();
    void si_VFDCareerMatrix();
    void si_MessagePointMatrix();
    void si_SelcetDownloadCOM();
    void si_notifyChangeSignType();
    void si_notifyChangeSignCustomNum();
    void si_notifyChangeVoteType();
    void si_notifyChangeVoteCustomNum();
    // The link came up or went down (also when the program reopens it).
    void si_linkStateChanged(bool connected);
    // What the window shows of the link: its title while the link is shown
    // up or down, and the notice of a backup link (empty for none).
    void si_linkTitleChanged(const QString& title);
    void si_linkNoticeChanged(const QString& notice);
    // The link came up: the unit check starts again.
    void si_linkUp();
    // The host reported that a sign-in or vote started or stopped.
    void si_signRunStarted();
    void si_signRunStopped();
    void si_voteRunStarted();
    void si_voteRunStopped();
    // What the seats show changed as a whole: the pages shown are repainted.
    void si_seatsChanged();
    // The host's state report named the open and the waiting microphones.
    void si_micListsReported(const QList<int>& open, const QList<int>& wait);
    // A card was read at a unit, after si_ICCard's own answer: the member
    // is linked to the card.
    void si_memberCardRead(int nID, int nCardNo);

public Q_SLOTS:
    void sl_DataReceive();
    void sl_NetConnected();
    void sl_NetDisConnected();
    void sl_TimerOut();
    void sl_SendGetHostState();
    void sl_SendICCardBack(int nID, int nCardNo);
    void sl_SendCommand(QString str);
    void sl_SendHostOnline();
    void sl_SendTeaRequest(int nID, ETeaRequestMode TeaState);
    void sl_SendCheckUnitType(int nID);
    void sl_sendEnableMic(int nID, bool bEnable);
    void sl_sendEnableSign(int nID, bool bEnable);
    void sl_sendEnableVote(int nID, bool bEnable);
    void sl_sendEnableAll(int nID, bool bEnable);

public:
    // ---- Link ----
    QTcpSocket m_socket;
    QTimer* m_pWatchdog;
    int m_nReadPos;
    int m_nWritePos;
    unsigned char m_recvRing[kRingSize];
    std::vector<int> m_openList;
    std::vector<int> m_waitList;

    // ---- Settings ----
    int m_eVFDDisplayMode;
    int m_eMicMaxOpen;
    int m_eMicOpenSwitchMode;
    bool m_bCheckinBeforeVote;
    bool m_bFirstVoteValid;
    bool m_bSceretVote;
    int m_nVoteMode;
    int m_nInputVol;
    int m_nOutputVol;
    int m_nBass;
    int m_nTreble;
    int m_nIRVol;
    bool m_bTeaService;
    QString m_strHostIP;
    QString m_strHostBackupIP;
    QString m_strMAC;
    bool m_bEnableSpeaker;
    bool m_bEnableStartCheckin;
    bool m_bEnableStartVote;
    bool m_bCardCheck;
    bool m_bNeedCardFirst;
    bool m_bEnableDisplayVersion;
    int m_nLanguage;
    QMutex m_mutex;
    int m_nVoteType;
    int m_nVoteSum;
    int m_nSignInType;
    int m_nSignInSum;
    int m_nVfdSendMode;
    int m_nComIndex;
    // Bytes taken from the link per turn of the event loop (tests make it
    // small to see the turns).
    int m_nReceiveSlice = kReceiveSliceBytes;

private:
    // Which decoders can accept which first bytes; built once.
    class DispatchTable;
    // Tries the decoders at the read index in their fixed order; returns
    // the decoder result that ended the search.
    int dispatchOne(const DispatchTable& table);
    // Effects of the rarer reports, out of the per-report path.
    void onVoteStarted();
    void onVoteStopped();
    void onSignInStarted();
    void onSignInStopped();
    // Decodes a state frame at the read index and acts on it.
    int tryHostState();
    void onICCard(int id, int cardNo);
    void writeFrame(const unsigned char* frame, int count);
    void sendEnable(int id, int code);
    void sendMemberPictures(int id, const QString& name, const QString& career);
    // Takes at most one slice of the received bytes into the ring and
    // dispatches them; what is left waits for the next turn.
    void receiveSlice();
    // Queues a receive turn for bytes waiting in the socket.
    void queueReceive();

    // A receive turn is queued for the bytes a slice left behind.
    bool m_bReceiveQueued = false;
    // A slice is being taken and dispatched.
    bool m_bReceiving = false;
    // Holds of the reports; the bytes wait in the socket while any is on.
    int m_nReportHolds = 0;

    // Set when the link is reopened: unread bytes of the old link can never
    // be completed and are dropped before the first bytes of the new one.
    bool m_bStaleBytes = false;

    // ---- Hot backup ----
    bool hasBackup() const;
    void openLink(LinkHost host);
    void relinkAfterLoss();
    void tryPrimaryInBackground();
    void setPrimaryAnswers(bool answers);

    LinkHost m_eLinkHost = PrimaryHost;
    // The link was lost and reopened, and no byte has come since: one more
    // interval of silence moves it to the other host.
    bool m_bRelinking = false;
    // Set while the program itself aborts the socket, whose disconnect is
    // then no loss of the link.
    bool m_bOwnAbort = false;
    QTcpSocket* m_pPrimaryTry = nullptr;
    QTimer* m_pPrimaryTryTimer = nullptr;
    bool m_bPrimaryAnswers = false;
};

#endif
