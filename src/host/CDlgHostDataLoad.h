#ifndef KEL_HOST_CDLGHOSTDATALOAD_H
#define KEL_HOST_CDLGHOSTDATALOAD_H

#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QString>

class CArrangeScene;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QTimer;

enum EDownloadKind {
    DOWNLOAD_NAME_MATRIX = 0,
    DOWNLOAD_CAREER_MATRIX = 1,
    DOWNLOAD_MESSAGE_MATRIX = 2,
    DOWNLOAD_USER_DATA = 3,
    DOWNLOAD_CARD = 4,
    DOWNLOAD_PROJECT = 5,
    DOWNLOAD_PDF = 6,
    DOWNLOAD_NONE = 7
};

// Sends one file, or one name-plate dot matrix, through the host to one
// unit or to all of them. The file handshake is driven by the host's
// reports and by timers: nothing here waits inside the host's dispatch, and
// a report that does not fit the current step is ignored.
class CDlgHostDataLoad : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kFileChunk = 500;
    static constexpr int kMatrixChunk = 150;
    // Least pauses of the handshake: the units need them to get ready.
    static constexpr int kTargetToHeaderMs = 3000;
    static constexpr int kHeaderToDataMs = 1000;
    // The pauses in use: the ones above unless a test shortened them.
    static int targetToHeaderMs();
    static int headerToDataMs();
    static void setPauses(int targetToHeaderMs, int headerToDataMs);

    // The steps of a file transfer.
    enum Step { StepIdle, StepWaitMode, StepWaitReady, StepHeaderDue, StepWaitFirstAck, StepFirstChunkDue,
                StepSending, StepEndSent };

    // File mode, for the selection of the scene.
    CDlgHostDataLoad(QWidget* parent, QObject* scene);
    // Matrix mode: sends the first chunk at once.
    CDlgHostDataLoad(QWidget* parent, const unsigned char* matrix, int unitId, int kind);
    ~CDlgHostDataLoad() override;

    // Rebuilds "Download.db" in the project folder; false when it could
    // not be built (the reason in error).
    static bool buildDownloadDb(CArrangeScene* scene, QString* error = nullptr);
    static QString downloadDbPath();

    // How long the host may take over each answer of a download before the
    // download is given up, counted from the frame it answers; the pauses
    // of the handshake stay as they are. The real values are the defaults;
    // tests set shorter ones.
    struct AnswerTimeouts {
        int modeMs = 5000;   // download mode entered, after the mode frame
        int readyMs = 10000; // ready for the file, after the target frame
        int ackMs = 5000;    // each acknowledgement: of the header, a chunk, a matrix chunk
        int overMs = 10000;  // download over, after the end frame
    };
    static AnswerTimeouts answerTimeouts();
    static void setAnswerTimeouts(const AnswerTimeouts& timeouts);

    int kind() const { return m_nKind; }
    int fileCode() const { return m_nFileCode; }
    int state() const { return m_nState; }
    Step step() const { return m_step; }
    int targetUnit() const { return m_nTargetUnit; }
    int appointedUnit() const { return m_nAppointedUnit; }
    int length() const { return m_nLength; }
    int progressMaximum() const { return m_nProgressMax; }
    bool isFinished() const { return m_bFinished; }
    QString filePath() const { return m_strFilePath; }
    QComboBox* kindCombo() const { return m_pKindCombo; }
    QPushButton* importButton() const { return m_pImport; }
    QPushButton* downloadButton() const { return m_pDownload; }
    QPushButton* cancelButton() const { return m_pCancel; }
    QCheckBox* updateAllBox() const { return m_pUpdateAll; }
    QCheckBox* appointBox() const { return m_pAppoint; }
    QLineEdit* fileNameEdit() const { return m_pFileName; }
    QLabel* lengthLabel() const { return m_pLengthLabel; }
    QProgressBar* progressBar() const;
    QMessageBox* successBox() const;
    // The timer that holds the next step of a file transfer back.
    const QTimer* stepTimer() const { return m_pStepTimer; }

private Q_SLOTS:
    void sl_LoadFile();
    void sl_Update();
    void sl_Cancle();
    void sl_DowloadIndexChanged(int index);
    void sl_SelectGlobUpdate();
    void sl_SelectIDUpdate();
    void sl_SelcetDownloadCOM();
    void sl_HostReadlyData();
    void sl_HostSucceRecvData();
    void sl_HostRecvDowladOver();
    void sl_StartUpdatTimerOut();
    void sl_VFDNameMatrix();
    void sl_VFDCareerMatrix();
    void sl_MessagePointMatrix();

private:
    void buildFileWidgets();
    // What a file download sends: its kind, the file code of its header and
    // its mode flag.
    void setFileKind(int kind, quint16 fileCode, int modeFlag);
    void openFile();
    void sendHeader();
    void startSending();
    void sendNextFileChunk();
    void finishFile();
    // Ends a download that cannot go on: the end frame while the link is
    // up, the dialog ready for another try, the reason and how far it got
    // told to the operator.
    void failTransfer(const QString& reason);
    void showFailure(const QString& reason);
    QString progressText() const;
    void expectAnswer(int ms, const QString& reason);
    void answerCame();
    void sl_AnswerTimeOut();
    void sl_LinkStateChanged(bool connected);
    void failMatrix(const QString& reason, bool chunksWentOut = true);
    void sendFirstMatrixChunk();
    void matrixAcknowledged(int ackKind);
    void sendMatrixChunk(int count);
    void showProgress();
    void runAfter(const QElapsedTimer& since, int leastMs, void (CDlgHostDataLoad::*step)());

    QLabel* m_pKindLabel = nullptr;
    QLabel* m_pLengthLabel = nullptr;
    bool m_bUpdateAll = true;
    QLineEdit* m_pFileName = nullptr;
    QPushButton* m_pImport = nullptr;
    QPushButton* m_pDownload = nullptr;
    QPushButton* m_pCancel = nullptr;
    QProgressBar* m_pFileProgress = nullptr;
    QGroupBox* m_pKindGroup = nullptr;
    QGroupBox* m_pFileGroup = nullptr;
    QGroupBox* m_pButtonGroup = nullptr;
    QGroupBox* m_pProgressGroup = nullptr;
    QCheckBox* m_pUpdateAll = nullptr;
    QCheckBox* m_pAppoint = nullptr;
    QComboBox* m_pKindCombo = nullptr;
    int m_nLength = 0;
    int m_nProgressMax = 0;
    QString m_strFilePath;
    QString m_strFileFilter;
    QFile m_file;
    int m_nTargetUnit = 0;
    int m_nProgress = 0;
    qint64 m_nOffset = 0;
    quint32 m_nPacketNo = 0;
    int m_nAppointedUnit = 0;
    int m_nState = 0;
    QPointer<QObject> m_pScene;
    QByteArray m_matrix;
    QProgressBar* m_pMatrixProgress = nullptr;
    int m_nKind = DOWNLOAD_NONE;
    quint16 m_nFileCode = 0;
    QPointer<QMessageBox> m_pSuccessBox;

    int m_nModeFlag = 0;
    Step m_step = StepIdle;
    QTimer* m_pStepTimer = nullptr;
    QElapsedTimer m_sinceTarget;
    QElapsedTimer m_sinceHeader;
    bool m_bFinished = false;
    QTimer* m_pAnswerTimer = nullptr;
    QString m_strAwaited; // what the running answer time-out waits for
    int m_nAwaitedMs = 0;
};

#endif
