/*
 * Sends data through the host in one of two modes, chosen by the constructor. In file mode m_step
 * walks through a handshake of mode, target, header, chunks and end: each step sends a frame, arms
 * the answer timer and returns to the event loop, and the host's queued report starts the next
 * step. In matrix mode a dot matrix goes out in chunks, one per acknowledgement, and the dialog
 * closes itself after the last. Both modes share the offset, the packet number and the answer
 * timer; the shared handlers tell them apart by m_matrix, which is empty in file mode.
 */
#include "host/CDlgHostDataLoad.h"

#include "host/CHost.h"
#include "host/HostDialogs.h"
#include "host/HostGlobals.h"
#include "host/HostTypes.h"
#include "host/SelectedSeats.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextFit.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcHost)

namespace {

const char* const kComboStyle =
    "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
    "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}QComboBox::drop-down{width:20px; "
    "border-left:1px solid rgb(180, 180, 180);}";
const char* const kDownloadConnection = "downloadConnection";

// The matrix constructor copies this many bytes from the caller's pointer, so the caller's buffer
// must be at least this long for its kind.
int matrixLength(int kind)
{
    return kind == DOWNLOAD_MESSAGE_MATRIX ? 1280 : 2048;
}

// Shared by all dialogs of the process and read when a pause begins, so a change also reaches a
// transfer whose pause is still to come.
int s_nTargetToHeaderMs = CDlgHostDataLoad::kTargetToHeaderMs;
int s_nHeaderToDataMs = CDlgHostDataLoad::kHeaderToDataMs;

CDlgHostDataLoad::AnswerTimeouts g_answerTimeouts;

// Three significant digits without trailing zeros: 5000 gives "5", 1500 gives "1.5".
QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 3);
}

} // namespace

int CDlgHostDataLoad::targetToHeaderMs()
{
    return s_nTargetToHeaderMs;
}

int CDlgHostDataLoad::headerToDataMs()
{
    return s_nHeaderToDataMs;
}

void CDlgHostDataLoad::setPauses(int targetToHeaderMs, int headerToDataMs)
{
    // A negative pause becomes 0, which means the next step runs on the next turn of the event
    // loop.
    s_nTargetToHeaderMs = qMax(0, targetToHeaderMs);
    s_nHeaderToDataMs = qMax(0, headerToDataMs);
}

CDlgHostDataLoad::AnswerTimeouts CDlgHostDataLoad::answerTimeouts()
{
    return g_answerTimeouts;
}

void CDlgHostDataLoad::setAnswerTimeouts(const AnswerTimeouts& timeouts)
{
    g_answerTimeouts = timeouts;
}

// ---------------------------------------------------------------- file mode

CDlgHostDataLoad::CDlgHostDataLoad(QWidget* parent, QObject* scene)
    : QDialog(parent)
    , m_pScene(scene)
    , m_pStepTimer(new QTimer(this))
{
    setWindowTitle(tr("Host Data Download"));
    setFixedSize(330, 280);
    // The dialog destroys itself once closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    m_pStepTimer->setSingleShot(true);
    // A coarse timer may be off by about five percent, some 150 ms on a pause of 3000 ms.
    m_pStepTimer->setTimerType(Qt::PreciseTimer);
    m_pAnswerTimer = new QTimer(this);
    m_pAnswerTimer->setSingleShot(true);
    connect(m_pAnswerTimer, &QTimer::timeout, this, &CDlgHostDataLoad::sl_AnswerTimeOut);

    // Only the first selected seat can be the appointed unit. With another kind of scene, or no
    // seat selected, m_nAppointedUnit stays 0.
    if (auto* gs = qobject_cast<QGraphicsScene*>(scene)) {
        const QList<CArrangeSeat*> seats = selectedSeats(gs);
        if (!seats.isEmpty())
            m_nAppointedUnit = seats.first()->m_nSeatId;
    }
    buildFileWidgets();

    connect(m_pImport, &QPushButton::clicked, this, &CDlgHostDataLoad::sl_LoadFile);
    connect(m_pDownload, &QPushButton::clicked, this, &CDlgHostDataLoad::sl_Update);
    connect(m_pCancel, &QPushButton::clicked, this, &CDlgHostDataLoad::sl_Cancle);
    // Connected after the combo was filled, so its starting index raises no call: m_nKind stays
    // DOWNLOAD_NONE until the operator changes the kind or presses Import, whose slot calls this
    // one itself.
    connect(m_pKindCombo, &QComboBox::currentIndexChanged, this, &CDlgHostDataLoad::sl_DowloadIndexChanged);
    // clicked, unlike toggled, is not emitted by setChecked(), so the two slots can set both boxes
    // without calling each other.
    connect(m_pUpdateAll, &QCheckBox::clicked, this, &CDlgHostDataLoad::sl_SelectGlobUpdate);
    connect(m_pAppoint, &QCheckBox::clicked, this, &CDlgHostDataLoad::sl_SelectIDUpdate);
    // Queued: the host's reports are acted on after its dispatch has
    // returned, so a step may send, show a box or wait for a timer freely.
    if (g_pHost) {
        connect(g_pHost, &CHost::si_SelcetDownloadCOM, this, &CDlgHostDataLoad::sl_SelcetDownloadCOM,
                Qt::QueuedConnection);
        connect(g_pHost, &CHost::si_HostReadlyData, this, &CDlgHostDataLoad::sl_HostReadlyData, Qt::QueuedConnection);
        connect(g_pHost, &CHost::si_HostSucceRecvData, this, &CDlgHostDataLoad::sl_HostSucceRecvData,
                Qt::QueuedConnection);
        connect(g_pHost, &CHost::si_HostRecvDowladOver, this, &CDlgHostDataLoad::sl_HostRecvDowladOver,
                Qt::QueuedConnection);
        connect(g_pHost, &CHost::si_linkStateChanged, this, &CDlgHostDataLoad::sl_LinkStateChanged,
                Qt::QueuedConnection);
    }
}

void CDlgHostDataLoad::buildFileWidgets()
{
    m_pKindLabel = new QLabel(tr("Date Type："));
    m_pKindCombo = new QComboBox;
    m_pKindCombo->addItems({tr("Project Update"), tr("Card Update"), tr("User Data Update"), tr("PDF1 Update"),
                            tr("PDF2 Update"), tr("PDF3 Update"), tr("PDF4 Update")});
    m_pKindCombo->setCurrentIndex(0);
    m_pKindCombo->setStyleSheet(QLatin1String(kComboStyle));
    setFixedWidthForText(m_pKindCombo, 160);
    m_pUpdateAll = new QCheckBox(tr("Update All"));
    m_pUpdateAll->setChecked(true);
    m_pAppoint = new QCheckBox(tr("Appoint IP Update"));
    m_pImport = new QPushButton(tr("Import File"));
    m_pFileName = new QLineEdit;
    m_pFileName->setReadOnly(true);
    m_pLengthLabel = new QLabel(tr("File Length"));
    m_pFileProgress = new QProgressBar;
    m_pFileProgress->setFixedWidth(300);
    m_pDownload = new QPushButton(tr("Download Update"));
    m_pCancel = new QPushButton(tr("Cancel Update"));
    setFixedWidthForText(m_pDownload, 75);
    setFixedWidthForText(m_pCancel, 75);

    m_pKindGroup = new QGroupBox(tr("Download Type"));
    auto* kindRows = new QVBoxLayout(m_pKindGroup);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_pKindLabel);
    kindRow->addWidget(m_pKindCombo);
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(m_pUpdateAll);
    targetRow->addWidget(m_pAppoint);
    kindRows->addLayout(kindRow);
    kindRows->addLayout(targetRow);

    m_pFileGroup = new QGroupBox(tr("Select File"));
    auto* fileRows = new QVBoxLayout(m_pFileGroup);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_pImport);
    fileRow->addWidget(m_pFileName);
    fileRows->addLayout(fileRow);
    fileRows->addWidget(m_pLengthLabel);

    m_pProgressGroup = new QGroupBox;
    (new QHBoxLayout(m_pProgressGroup))->addWidget(m_pFileProgress);
    m_pButtonGroup = new QGroupBox;
    auto* buttonRow = new QHBoxLayout(m_pButtonGroup);
    buttonRow->addWidget(m_pDownload);
    buttonRow->addWidget(m_pCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pKindGroup);
    layout->addWidget(m_pFileGroup);
    layout->addWidget(m_pProgressGroup);
    layout->addWidget(m_pButtonGroup);
    setFixedSizeForLayout(this, QSize(330, 280));
}

CDlgHostDataLoad::~CDlgHostDataLoad() = default;

// The matrix bar exists in matrix mode only, so its presence decides which bar is in use.
QProgressBar* CDlgHostDataLoad::progressBar() const
{
    return m_pMatrixProgress ? m_pMatrixProgress : m_pFileProgress;
}

// Null before the first success and again once the box has been destroyed, since the member is a
// QPointer.
QMessageBox* CDlgHostDataLoad::successBox() const
{
    return m_pSuccessBox.data();
}

QString CDlgHostDataLoad::downloadDbPath()
{
    // Nothing is put between the two parts, so the folder string must already end with a
    // separator.
    return g_strProjectDir + QStringLiteral("Download.db");
}

void CDlgHostDataLoad::setFileKind(int kind, quint16 fileCode, int modeFlag)
{
    m_nKind = kind;
    m_nFileCode = fileCode;
    m_nModeFlag = modeFlag;
}

void CDlgHostDataLoad::sl_DowloadIndexChanged(int index)
{
    m_pImport->setEnabled(true);
    switch (index) {
    case 0:
        setFileKind(DOWNLOAD_PROJECT, 0, 0);
        m_strFileFilter = tr("KEL Project(*.exd)");
        break;
    case 1:
        setFileKind(DOWNLOAD_CARD, 1, 1);
        m_strFileFilter = tr("KEL Project(*.exd)");
        break;
    // User data has no file to pick: sl_Update() builds it. The file opened here is the one from
    // an earlier build, if there is one, and serves to show its length; the length is taken again
    // after the new build.
    case 2:
        setFileKind(DOWNLOAD_USER_DATA, 2, 0);
        m_pImport->setEnabled(false);
        m_strFilePath = downloadDbPath();
        openFile();
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        // The low byte is 3 for every PDF and the high byte is its number: index 3 gives (1 << 8)
        // + 3 = 259, index 6 gives (4 << 8) + 3 = 1027.
        setFileKind(DOWNLOAD_PDF, quint16(((index - 2) << 8) + 3), 0);
        m_strFileFilter = tr("KEL  Motion(*.pdf)");
        break;
    default:
        qCDebug(lcHost) << "error~! sl_DowloadIndexChanged";
        break;
    }
    if (index == 2)
        m_pFileName->setText(QStringLiteral("project.db"));
    else
        m_pFileName->clear();
}

void CDlgHostDataLoad::sl_SelectGlobUpdate()
{
    // The two boxes work as a pair of radio buttons. The clicked box is set again because a click
    // on a ticked box has just cleared it, which would leave neither ticked.
    m_bUpdateAll = true;
    m_pUpdateAll->setChecked(true);
    m_pAppoint->setChecked(false);
}

void CDlgHostDataLoad::sl_SelectIDUpdate()
{
    m_bUpdateAll = false;
    m_pUpdateAll->setChecked(false);
    m_pAppoint->setChecked(true);
}

void CDlgHostDataLoad::sl_LoadFile()
{
    // Cleared before openFile(), which puts m_nProgress into the bar, and so that the next
    // transfer starts at the first byte with packet 0.
    m_nProgress = 0;
    m_nOffset = 0;
    m_nPacketNo = 0;
    // Sets the kind, file code and filter for the shown entry, which may never have been changed
    // and so never have raised the signal.
    sl_DowloadIndexChanged(m_pKindCombo->currentIndex());
    const QString chosen = Prompts::openFile(nullptr, tr("Open File"), QStringLiteral("./"), m_strFileFilter);
    if (chosen.isEmpty()) {
        m_nState = 0;
        return;
    }
    m_pFileName->setText(chosen);
    m_strFilePath = m_pFileName->text();
    openFile();
    // m_nState is 0 with no file chosen, 1 with one ready to be sent, and 2 from the header until
    // the transfer has ended.
    m_nState = 1;
}

// Only measures the file for the length label, the header and the progress range, then closes it
// again; sendHeader() opens it anew for the transfer.
void CDlgHostDataLoad::openFile()
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(m_strFilePath);
    if (!m_file.open(QIODevice::ReadOnly))
        return;
    m_nLength = int(m_file.size());
    m_pLengthLabel->setText(tr("File Length :    ") + QString::number(m_nLength) + tr("  (Byte)"));
    // The bar moves one step per 100 packets. For 1000000 bytes there are 2000 chunks, so the
    // maximum is 2001 / 100 + 1 = 21; the last chunk brings the bar to 20 and finishFile() fills
    // it.
    m_nProgressMax = ((m_nLength / kFileChunk) + 1) / 100 + 1;
    m_pFileProgress->setRange(0, m_nProgressMax);
    m_pFileProgress->setValue(m_nProgress);
    m_file.close();
}

bool CDlgHostDataLoad::buildDownloadDb(CArrangeScene* scene, QString* error)
{
    // Returns false so that each failing step can log, report and leave in one statement; error
    // may be null.
    auto fail = [error](const QString& why) {
        qCWarning(lcHost) << "Download.db not built:" << why;
        if (error)
            *error = why;
        return false;
    };
    if (!scene)
        return fail(tr("there is no page"));
    // The named connection is kept between calls and fetched without opening it, so that its path
    // can be checked first.
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(kDownloadConnection))
        ? QSqlDatabase::database(QLatin1String(kDownloadConnection), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kDownloadConnection));
    // The project folder may have changed since the last build. A new database name takes effect
    // only when the connection is opened, hence the close before it.
    if (db.databaseName() != downloadDbPath()) {
        db.close();
        db.setDatabaseName(downloadDbPath());
    }
    if (!db.isOpen() && !db.open())
        return fail(db.lastError().text());
    // Emptying and refilling the table form one transaction, so a failure that is rolled back
    // leaves the earlier rows in place.
    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CSeatMemberInfor(SM_Name VCHAR,SM_SeatID "
                                   "INTEGER,SM_Other VCHAR,SM_Position VCHAR,SM_Type INTEGER)"))
        || !query.exec(QStringLiteral("DELETE FROM CSeatMemberInfor"))) {
        const QString why = query.lastError().text();
        db.rollback();
        return fail(why);
    }
    scene->saveSeatMemberInfo(&query);
    if (!db.commit()) {
        // Read before the rollback, which may replace the connection's last error with its own.
        const QString why = db.lastError().text();
        db.rollback();
        return fail(why);
    }
    return true;
}

void CDlgHostDataLoad::sl_Update()
{
    if (m_step != StepIdle)
        return; // a transfer is under way
    // Built anew for every download, so the units get the seats as they are now. The current scene
    // is preferred, then the one given to the constructor; if neither is a CArrangeScene, the
    // build fails with its own message.
    if (m_nKind == DOWNLOAD_USER_DATA) {
        QString why;
        auto* scene = qobject_cast<CArrangeScene*>(currentScene());
        if (!scene)
            scene = qobject_cast<CArrangeScene*>(m_pScene.data());
        if (!buildDownloadDb(scene, &why)) {
            HostDialogs::showInfo(this, tr("Dowload Fail"), tr("Download.db could not be built: %1").arg(why));
            return;
        }
        m_strFilePath = downloadDbPath();
        openFile();
        m_nState = 1;
    }
    // Settled once per transfer: every later frame uses m_nTargetUnit, so ticking the other box
    // midway does not split a file between targets.
    m_nTargetUnit = m_bUpdateAll ? kAllUnits : m_nAppointedUnit;
    if (m_nState == 1) {
        // A frame written to no link would only leave the operator waiting.
        if (!g_pHost->isLinkUp()) {
            showFailure(tr("The host is not connected; nothing was sent."));
            return;
        }
        // Import must stay off during a transfer, because sl_LoadFile() resets the offset and the
        // packet number the running transfer counts with.
        m_pImport->setEnabled(false);
        m_pDownload->setEnabled(false);
        m_step = StepWaitMode;
        g_pHost->sendDownloadMode(m_nKind == DOWNLOAD_CARD ? 1 : 0);
        expectAnswer(g_answerTimeouts.modeMs, tr("The host did not enter the download mode within %1 s."));
    } else if (m_nState == 0 && m_strFilePath.isEmpty()) {
        HostDialogs::showInfo(this, tr("Select File"), tr("Pls select download file !"));
    }
}

// Runs step once at least leastMs have passed since the given clock started. If the host answers
// 1200 ms after the target frame and the pause is 3000 ms, the timer is set to 1800 ms; if it
// answers after 3500 ms, the timer is set to 0.
void CDlgHostDataLoad::runAfter(const QElapsedTimer& since, int leastMs, void (CDlgHostDataLoad::*step)())
{
    // A pause is a least: a timer that fires early is armed again for the
    // rest.
    m_pStepTimer->disconnect();
    // The clock is captured by reference, so it must outlive the timer; both callers pass a
    // member. The disconnect above drops the step of the previous pause, which would otherwise run
    // again along with this one.
    connect(m_pStepTimer, &QTimer::timeout, this, [this, &since, leastMs, step] {
        const qint64 rest = leastMs - since.elapsed();
        if (rest > 0) {
            m_pStepTimer->start(int(rest));
            return;
        }
        (this->*step)();
    });
    m_pStepTimer->start(int(qMax<qint64>(0, leastMs - since.elapsed())));
}

void CDlgHostDataLoad::sl_SelcetDownloadCOM()
{
    if (m_step != StepWaitMode)
        return; // not asked for, or answered twice
    answerCame();
    m_step = StepWaitReady;
    g_pHost->sendDownloadTarget(m_nTargetUnit);
    // Started right after the frame went out, since the pause before the header is counted from
    // the target frame and not from the host's answer.
    m_sinceTarget.start();
    expectAnswer(g_answerTimeouts.readyMs, tr("The host did not get ready for the file within %1 s."));
}

void CDlgHostDataLoad::sl_HostReadlyData()
{
    if (m_step != StepWaitReady)
        return;
    answerCame();
    // No answer is awaited during the pause: the answer timer has been stopped and only the step
    // timer runs. A second ready report finds a different step and is dropped.
    m_step = StepHeaderDue;
    runAfter(m_sinceTarget, targetToHeaderMs(), &CDlgHostDataLoad::sendHeader);
}

void CDlgHostDataLoad::sendHeader()
{
    if (m_step != StepHeaderDue)
        return;
    m_file.setFileName(m_strFilePath);
    // From here the file stays open across the chunks, until finishFile(), failTransfer() or
    // sl_Cancle() closes it.
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_step = StepIdle;
        m_nState = 0;
        // The operator is asked to load the file again, so let them.
        m_pImport->setEnabled(true);
        m_pDownload->setEnabled(true);
        HostDialogs::showInfo(this, tr("Opne File "), tr("Opne file fail,please reload file!"));
        return;
    }
    m_file.seek(m_nOffset);
    // The header takes packet number 0, so the data chunks count from 1.
    g_pHost->sendFileHeader(m_nTargetUnit, m_nPacketNo, quint32(m_nLength), m_nFileCode);
    ++m_nPacketNo;
    // Marks that the header is out: sl_Cancle() then owes the units an end frame, and
    // progressText() has an amount to report.
    m_nState = 2;
    m_step = StepWaitFirstAck;
    m_sinceHeader.start();
    expectAnswer(g_answerTimeouts.ackMs, tr("The host did not acknowledge the header within %1 s."));
}

// One report serves two steps. The first acknowledgement belongs to the header and starts the
// pause before the data; during sending each one releases the next chunk, so at most one chunk is
// ever unacknowledged.
void CDlgHostDataLoad::sl_HostSucceRecvData()
{
    if (m_step == StepWaitFirstAck) {
        answerCame();
        m_step = StepFirstChunkDue;
        runAfter(m_sinceHeader, headerToDataMs(), &CDlgHostDataLoad::startSending);
    } else if (m_step == StepSending) {
        answerCame();
        sendNextFileChunk();
    }
    // Any other acknowledgement belongs to no chunk of ours.
}

void CDlgHostDataLoad::startSending()
{
    if (m_step != StepFirstChunkDue)
        return;
    m_step = StepSending;
    sendNextFileChunk();
}

void CDlgHostDataLoad::sendNextFileChunk()
{
    // Reached on the acknowledgement of the last chunk. For an empty file it already holds on the
    // first call, and the end frame follows the header with no data between them.
    if (m_nOffset >= m_nLength) {
        qCDebug(lcHost) << "end file len ------------" << (m_nLength - m_nOffset);
        finishFile();
        return;
    }
    // The last chunk may be short: 1200 bytes go out as 500, 500 and 200 in packets 1, 2 and 3.
    const qint64 expected = qMin<qint64>(kFileChunk, m_nLength - m_nOffset);
    QByteArray chunk;
    if (m_file.isOpen() && m_file.seek(m_nOffset))
        chunk = m_file.read(expected);
    if (chunk.size() != expected) {
        // The file shrank or could not be read: the units must not keep a
        // file shorter than its header said.
        qCWarning(lcHost) << "send file error~! " << m_strFilePath << "at" << m_nOffset;
        failTransfer(tr("The file could not be read to its end."));
        return;
    }
    // Moves on when the chunk is sent, not when it is acknowledged, so a failure message counts
    // bytes sent rather than bytes confirmed.
    m_nOffset += chunk.size();
    g_pHost->sendFileData(reinterpret_cast<const unsigned char*>(chunk.constData()), int(chunk.size()), m_nPacketNo,
                          m_nTargetUnit);
    ++m_nPacketNo;
    m_nProgress = int(m_nPacketNo / 100);
    m_pFileProgress->setValue(qMin(m_nProgress, m_nProgressMax));
    qCDebug(lcHost) << "send file len " << m_nOffset;
    // The packet number has already been raised, hence the minus one. This arg() fills %1 and
    // leaves %2 for the time.
    expectAnswer(g_answerTimeouts.ackMs, tr("The host did not acknowledge packet %1 within %2 s.").arg(m_nPacketNo - 1));
}

void CDlgHostDataLoad::finishFile()
{
    m_file.close();
    m_pFileProgress->setValue(m_nProgressMax);
    // From now on further acknowledgements are ignored, and only the host's report that the
    // download is over counts as success.
    m_step = StepEndSent;
    g_pHost->sendDownloadEnd(m_nTargetUnit);
    expectAnswer(g_answerTimeouts.overMs, tr("The host did not report the file complete within %1 s."));
}

// There is one timer for all waits, so a new call replaces the wait before it, both its time and
// its reason.
void CDlgHostDataLoad::expectAnswer(int ms, const QString& reason)
{
    // The reason names the time it allowed; %1 is filled here.
    m_nAwaitedMs = ms;
    m_strAwaited = reason;
    m_pAnswerTimer->start(ms);
}

// Also called when a transfer is given up and after the last matrix chunk, where no answer is
// awaited any more.
void CDlgHostDataLoad::answerCame()
{
    m_pAnswerTimer->stop();
    m_strAwaited.clear();
}

void CDlgHostDataLoad::sl_AnswerTimeOut()
{
    // arg() replaces the lowest place still open. That is %1 in most reasons, and %2 in those for
    // a packet or chunk, whose %1 already holds the number.
    const QString reason = m_strAwaited.arg(seconds(m_nAwaitedMs));
    qCWarning(lcHost) << "download given up:" << reason;
    // The matrix is tested first because m_step stays StepIdle throughout matrix mode.
    if (!m_matrix.isEmpty())
        failMatrix(reason);
    else if (m_step != StepIdle)
        failTransfer(reason);
}

void CDlgHostDataLoad::sl_LinkStateChanged(bool connected)
{
    // A link that comes back resumes nothing; the operator starts the download again. In file mode
    // a loss while idle is passed over too, as sl_Update() checks the link itself.
    if (connected)
        return;
    const QString reason = tr("The link to the host was lost.");
    if (!m_matrix.isEmpty())
        failMatrix(reason);
    else if (m_step != StepIdle)
        failTransfer(reason);
}

QString CDlgHostDataLoad::progressText() const
{
    const QString file = m_nKind == DOWNLOAD_USER_DATA ? QStringLiteral("Download.db") : m_strFilePath;
    if (m_nState != 2)
        return tr("Nothing of %1 was sent.").arg(file);
    // m_nPacketNo includes the header, so the text below takes one off: after the header and three
    // chunks it stands at 4, and 3 packets are reported.
    const qint64 sent = m_step == StepEndSent ? m_nLength : m_nOffset;
    // All at once: a file name may itself hold "%2".
    return tr("%1: %2 of %3 bytes sent, in %4 packets after the header.")
        .arg(file, QString::number(sent), QString::number(m_nLength),
             QString::number(qMax<qint64>(0, qint64(m_nPacketNo) - 1)));
}

void CDlgHostDataLoad::failTransfer(const QString& reason)
{
    m_pStepTimer->stop();
    answerCame();
    // Put together before the offset, packet number, step and state are reset below, since the
    // text is made from all of them.
    const QString where = progressText();
    m_file.close();
    // Only a link that is up can carry the end frame; after the file's own
    // end frame it is not sent again.
    if (m_step != StepEndSent && g_pHost && g_pHost->isLinkUp())
        g_pHost->sendDownloadEnd(m_nTargetUnit);
    // With the step idle, a late report from the host matches nothing and cannot push the
    // abandoned transfer on.
    m_step = StepIdle;
    m_nOffset = 0;
    m_nPacketNo = 0;
    m_nProgress = 0;
    m_pFileProgress->setValue(0);
    // Keeps the file chosen for another try. It must come before showFailure(), which returns
    // without a word in any other state.
    m_nState = 1;
    showFailure(reason + QLatin1Char('\n') + where);
}

void CDlgHostDataLoad::sl_StartUpdatTimerOut()
{
    showFailure(QString());
}

void CDlgHostDataLoad::showFailure(const QString& reason)
{
    if (m_nState != 1)
        return;
    // Import stays off for user data, whose file is built and not picked.
    m_pImport->setEnabled(m_nKind != DOWNLOAD_USER_DATA);
    m_pDownload->setEnabled(true);
    m_pCancel->setEnabled(true);
    QString text = tr("Upadta data fail,Pls check file or Internet connection!");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    HostDialogs::showInfo(this, tr("Dowload Fail"), text);
}

void CDlgHostDataLoad::sl_HostRecvDowladOver()
{
    // Only the end frame can be answered by this report. One that comes earlier, or after the
    // transfer was given up, must not be shown as a success.
    if (m_step != StepEndSent) {
        qCDebug(lcHost) << " dowload over error ~!";
        return;
    }
    answerCame();
    m_nOffset = 0;
    m_step = StepIdle;
    Prompts::Box box;
    box.title = tr("Dowload Over");
    box.text = tr("Upadta succeed!");
    box.buttons = {{QString(), QMessageBox::AcceptRole, QMessageBox::Ok}};
    m_pSuccessBox = Prompts::showModeless(box);
    m_pImport->setEnabled(true);
    m_pDownload->setEnabled(true);
    m_pCancel->setEnabled(true);
    m_nPacketNo = 0;
    m_nOffset = 0;
    m_nProgress = 0;
    m_pFileProgress->setValue(0);
    // The file remains chosen, so Download can send it again from its first byte and packet 0.
    m_nState = 1;
}

void CDlgHostDataLoad::sl_Cancle()
{
    // Matrix mode has no step timer, so the pointer is null there.
    if (m_pStepTimer)
        m_pStepTimer->stop();
    if (m_pAnswerTimer)
        m_pAnswerTimer->stop();
    // An end frame is due only in file mode once the header has gone out; before that the units
    // expect no data.
    if (m_matrix.isEmpty() && m_nState == 2 && m_nKind >= DOWNLOAD_USER_DATA && m_nKind <= DOWNLOAD_PDF) {
        m_file.close();
        g_pHost->sendDownloadEnd(m_nTargetUnit);
        m_pCancel->setEnabled(false);
    }
    m_step = StepIdle;
    // Reports already queued may still arrive before the dialog is destroyed; this flag makes the
    // matrix handlers ignore them.
    m_bFinished = true;
    close();
}

// ---------------------------------------------------------------- matrix mode

CDlgHostDataLoad::CDlgHostDataLoad(QWidget* parent, const unsigned char* matrix, int unitId, int kind)
    : QDialog(parent)
{
    setWindowTitle(tr("Conference Data Download"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(420, 100);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    m_nKind = kind;
    m_nLength = matrixLength(kind);
    // A copy is kept because the chunks go out over many turns of the event loop, when the
    // caller's buffer may be gone. A null pointer gives a matrix of zero bytes.
    m_matrix = matrix ? QByteArray(reinterpret_cast<const char*>(matrix), m_nLength) : QByteArray(m_nLength, '\0');
    m_nTargetUnit = unitId;
    // Needed before sendFirstMatrixChunk() below, which already arms it for the first
    // acknowledgement.
    m_pAnswerTimer = new QTimer(this);
    m_pAnswerTimer->setSingleShot(true);
    connect(m_pAnswerTimer, &QTimer::timeout, this, &CDlgHostDataLoad::sl_AnswerTimeOut);
    if (g_pHost)
        connect(g_pHost, &CHost::si_linkStateChanged, this, &CDlgHostDataLoad::sl_LinkStateChanged,
                Qt::QueuedConnection);
    sendFirstMatrixChunk();
    // Without a link no chunk went out and none will be acknowledged; the
    // caller runs the dialog first, and it ends at once.
    if (!g_pHost || !g_pHost->isLinkUp())
        QTimer::singleShot(0, this, [this] { failMatrix(tr("The host is not connected; nothing was sent."), false); });
}

void CDlgHostDataLoad::sendFirstMatrixChunk()
{
    m_pMatrixProgress = new QProgressBar;
    m_pMatrixProgress->setFixedWidth(300);
    // Equals the number of chunks, as neither length divides evenly by 150: 2048 bytes make 13
    // full chunks and one of 98, so 14; 1280 bytes make 8 and one of 80, so 9.
    m_nProgressMax = m_nLength / kMatrixChunk + 1;
    m_pMatrixProgress->setRange(0, m_nProgressMax);
    m_pCancel = new QPushButton(tr("Cancel Update"));
    m_pCancel->setFixedWidth(60);
    m_pButtonGroup = new QGroupBox;
    auto* row = new QHBoxLayout(m_pButtonGroup);
    row->addWidget(m_pMatrixProgress);
    row->addWidget(m_pCancel);
    (new QVBoxLayout(this))->addWidget(m_pButtonGroup);

    connect(m_pCancel, &QPushButton::clicked, this, &CDlgHostDataLoad::sl_Cancle);
    // All three acknowledgements are connected whatever the kind; matrixAcknowledged() drops those
    // of the other two. The connections are made before the first chunk is sent.
    if (g_pHost) {
        connect(g_pHost, &CHost::si_VFDNameMatrix, this, &CDlgHostDataLoad::sl_VFDNameMatrix, Qt::QueuedConnection);
        connect(g_pHost, &CHost::si_VFDCareerMatrix, this, &CDlgHostDataLoad::sl_VFDCareerMatrix,
                Qt::QueuedConnection);
        connect(g_pHost, &CHost::si_MessagePointMatrix, this, &CDlgHostDataLoad::sl_MessagePointMatrix,
                Qt::QueuedConnection);
    }
    sendMatrixChunk(kMatrixChunk);
}

void CDlgHostDataLoad::sendMatrixChunk(int count)
{
    if (!g_pHost)
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_matrix.constData()) + m_nOffset;
    // Matrix chunks are numbered from 0, as no header goes before them.
    const int packet = int(m_nPacketNo);
    if (m_nKind == DOWNLOAD_NAME_MATRIX)
        g_pHost->sendNameMatrix(bytes, count, packet, m_nTargetUnit);
    else if (m_nKind == DOWNLOAD_CAREER_MATRIX)
        g_pHost->sendCareerMatrix(bytes, count, packet, m_nTargetUnit);
    else
        g_pHost->sendMessageMatrix(bytes, count, packet, m_nTargetUnit);
    ++m_nPacketNo;
    // Adds a whole chunk even when the last one is shorter. For 2048 bytes the offset goes from
    // 1950 to 2100, past the length, and the test below then arms no further wait.
    m_nOffset += kMatrixChunk;
    ++m_nProgress;
    m_pMatrixProgress->setValue(qMin(m_nProgress, m_nProgressMax));
    if (m_nOffset < m_nLength)
        expectAnswer(g_answerTimeouts.ackMs, tr("The host did not acknowledge chunk %1 within %2 s.").arg(packet));
    else
        answerCame();
}

void CDlgHostDataLoad::failMatrix(const QString& reason, bool chunksWentOut)
{
    if (m_bFinished)
        return;
    answerCame();
    m_bFinished = true;
    // Stops new reports, including those of the link; ones already queued are still delivered and
    // are caught by m_bFinished.
    if (g_pHost)
        disconnect(g_pHost, nullptr, this, nullptr);
    // A member sender may run one picture after another: the operator
    // reads this in the status bar rather than in a box for each.
    QString what = tr("Name picture");
    if (m_nKind == DOWNLOAD_CAREER_MATRIX)
        what = tr("Position picture");
    else if (m_nKind == DOWNLOAD_MESSAGE_MATRIX)
        what = tr("Message picture");
    const QString unit = QString::number(m_nTargetUnit);
    // The chunk counts are left out when there was no link, because the first chunk was counted
    // although it reached nobody.
    const QString text = chunksWentOut ? tr("%1 for unit %2 not sent: %3 %4 of %5 chunks went out.")
                                             .arg(what, unit, reason, QString::number(m_nPacketNo),
                                                  QString::number(m_nProgressMax))
                                       : tr("%1 for unit %2 not sent: %3").arg(what, unit, reason);
    qCWarning(lcHost).noquote() << text;
    // Without a main window there is no status bar to write to, and the log line above is the only
    // trace.
    if (WindowHooks::window())
        SceneNotices::tellOperator(text);
    close();
}

void CDlgHostDataLoad::matrixAcknowledged(int ackKind)
{
    // After the last chunk the dialog is finished; an acknowledgement of
    // another matrix belongs to another dialog.
    if (m_bFinished || ackKind != m_nKind)
        return;
    answerCame();
    // True while more than one full chunk remains. With 2048 bytes the limit is 1898: at offset
    // 1800 another 150 go out, and at 1950 the remaining 98 are sent below.
    if (m_nOffset < m_nLength - kMatrixChunk) {
        sendMatrixChunk(kMatrixChunk);
        return;
    }
    // The dialog does not wait for the last chunk's acknowledgement: it disconnects and closes as
    // soon as the chunk is handed to the host.
    sendMatrixChunk(int(m_nLength - m_nOffset));
    m_bFinished = true;
    if (g_pHost)
        disconnect(g_pHost, nullptr, this, nullptr);
    close();
}

// This slot and the two after it differ only in the kind they name, which is how an
// acknowledgement is matched to the matrix being sent.
void CDlgHostDataLoad::sl_VFDNameMatrix()
{
    matrixAcknowledged(DOWNLOAD_NAME_MATRIX);
}

void CDlgHostDataLoad::sl_VFDCareerMatrix()
{
    matrixAcknowledged(DOWNLOAD_CAREER_MATRIX);
}

void CDlgHostDataLoad::sl_MessagePointMatrix()
{
    matrixAcknowledged(DOWNLOAD_MESSAGE_MATRIX);
}
