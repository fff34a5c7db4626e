#include "host/CHost.h"

#include "host/CDlgHostDataLoad.h"
#include "host/CHostFrameCodec.h"
#include "platform/Version.h"
#include "platform/files/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTimer>

#include <cstring>
#include <iterator>
#include <vector>

Q_LOGGING_CATEGORY(lcHost, "kel.host", QtInfoMsg)
// Every received byte in hex; far too chatty to be on unless asked for.
Q_LOGGING_CATEGORY(lcHostRaw, "kel.host.raw", QtInfoMsg)

namespace {

typedef CHostFrameCodec Codec;
typedef unsigned char uchar;

const char* const kDefaultHostAddress = "127.0.0.1";
} // namespace

CHost::CHost(QObject* parent)
    : QObject(parent)
    , m_pWatchdog(new QTimer(this))
    , m_nReadPos(0)
    , m_nWritePos(0)
    , m_eVFDDisplayMode(0)
    , m_eMicMaxOpen(0)
    , m_eMicOpenSwitchMode(0)
    , m_bCheckinBeforeVote(false)
    , m_bFirstVoteValid(false)
    , m_bSceretVote(false)
    , m_nVoteMode(0)
    , m_nInputVol(0)
    , m_nOutputVol(0)
    , m_nBass(0)
    , m_nTreble(0)
    , m_nIRVol(0)
    , m_bTeaService(false)
    , m_strMAC(QStringLiteral("00:08:DC:00:11:22"))
    , m_bEnableSpeaker(false)
    , m_bEnableStartCheckin(false)
    , m_bEnableStartVote(false)
    , m_bCardCheck(false)
    , m_bNeedCardFirst(false)
    , m_bEnableDisplayVersion(false)
    , m_nLanguage(0)
    , m_nVoteType(0)
    , m_nVoteSum(1)
    , m_nSignInType(0)
    , m_nSignInSum(1)
    , m_nVfdSendMode(0)
    , m_nComIndex(0)
{
    std::memset(m_recvRing, 0, sizeof(m_recvRing));

    m_pWatchdog->setSingleShot(false);
    m_pWatchdog->setInterval(kWatchdogMs);
    m_pWatchdog->start();

    // The socket holds a few slices; the host's further bytes wait in the
    // network until the program takes them.
    m_socket.setReadBufferSize(4 * qint64(kReceiveSliceBytes));
    connect(&m_socket, &QTcpSocket::readyRead, this, &CHost::sl_DataReceive);
    connect(&m_socket, &QTcpSocket::connected, this, &CHost::sl_NetConnected);
    connect(&m_socket, &QTcpSocket::disconnected, this, &CHost::sl_NetDisConnected);
    connect(m_pWatchdog, &QTimer::timeout, this, &CHost::sl_TimerOut);
    connect(this, &CHost::si_SendHostOnline, this, &CHost::sl_SendHostOnline);
    connect(this, &CHost::si_SendGetHostState, this, &CHost::sl_SendGetHostState);
    connect(this, &CHost::si_ICCard, this, &CHost::sl_SendICCardBack);
    connect(this, &CHost::si_SendCommand, this, &CHost::sl_SendCommand);
    connect(this, &CHost::si_AddOneTea, this, &CHost::sl_SendTeaRequest);

    // While the link is on the backup host, the primary is tried now and
    // then on a socket of its own that says nothing. A host that accepts the
    // connection is not yet one that answers: the try waits for its first
    // bytes (a live host asks whether the program is online), then closes.
    m_pPrimaryTry = new QTcpSocket(this);
    m_pPrimaryTryTimer = new QTimer(this);
    connect(m_pPrimaryTryTimer, &QTimer::timeout, this, &CHost::tryPrimaryInBackground);
    connect(m_pPrimaryTry, &QTcpSocket::readyRead, this, [this] {
        setPrimaryAnswers(true);
        QTimer::singleShot(0, m_pPrimaryTry, &QTcpSocket::abort);
    });
    connect(m_pPrimaryTry, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_pPrimaryTry->bytesAvailable() == 0)
            setPrimaryAnswers(false);
    });
}

CHost::~CHost()
{
    m_socket.abort();
}

// ---------------------------------------------------------------- link

void CHost::connectHost()
{
    // The start, or the operator's "Connect": the primary host, whatever
    // happened before.
    m_bRelinking = false;
    openLink(PrimaryHost);
}

void CHost::connectBackupHost()
{
    m_bRelinking = false;
    openLink(BackupHost);
}

QString CHost::linkAddress() const
{
    return m_eLinkHost == BackupHost ? m_strHostBackupIP : m_strHostIP;
}

bool CHost::isLinkUp() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

bool CHost::hasBackup() const
{
    const QString backup = m_strHostBackupIP.trimmed();
    return !backup.isEmpty() && backup != m_strHostIP.trimmed();
}

void CHost::openLink(LinkHost host)
{
    m_eLinkHost = host;
    m_bStaleBytes = true;
    m_bOwnAbort = true;
    m_socket.abort();
    m_bOwnAbort = false;
    m_socket.connectToHost(linkAddress(), kHostPort, QIODevice::ReadWrite);
    // The new link has a whole interval to answer.
    m_pWatchdog->start();
    if (host == BackupHost) {
        if (!m_pPrimaryTryTimer->isActive()) {
            m_pPrimaryTryTimer->start(m_pWatchdog->interval());
            tryPrimaryInBackground();
        }
    } else {
        m_pPrimaryTryTimer->stop();
        m_pPrimaryTry->abort();
        m_bPrimaryAnswers = false;
    }
    emit si_linkNoticeChanged(linkNotice());
}

// The link was lost (closed, or silent for a whole interval). It is opened
// again to the same host; only when that host has then said nothing for
// another whole interval does the link move to the other host. A host that
// sends anything keeps the link, so two live hosts never take turns.
void CHost::relinkAfterLoss()
{
    if (m_bRelinking && hasBackup()) {
        const LinkHost other = m_eLinkHost == PrimaryHost ? BackupHost : PrimaryHost;
        qCWarning(lcHost) << "host" << linkAddress() << "does not answer; the link moves to"
                          << (other == BackupHost ? m_strHostBackupIP : m_strHostIP);
        openLink(other);
        return;
    }
    m_bRelinking = true;
    openLink(m_eLinkHost);
}

void CHost::tryPrimaryInBackground()
{
    if (m_eLinkHost != BackupHost)
        return;
    // A try still under way after a whole interval got no answer.
    if (m_pPrimaryTry->state() != QAbstractSocket::UnconnectedState) {
        m_pPrimaryTry->abort();
        setPrimaryAnswers(false);
    }
    m_pPrimaryTry->connectToHost(m_strHostIP, kHostPort, QIODevice::ReadWrite);
}

void CHost::setPrimaryAnswers(bool answers)
{
    if (m_eLinkHost != BackupHost || answers == m_bPrimaryAnswers)
        return;
    m_bPrimaryAnswers = answers;
    qCInfo(lcHost) << "primary host" << m_strHostIP << (answers ? "answers again" : "does not answer");
    emit si_linkNoticeChanged(linkNotice());
}

QString CHost::linkNotice() const
{
    if (m_eLinkHost != BackupHost)
        return QString();
    if (!isLinkUp())
        return tr("Connecting to the backup host %1...").arg(m_strHostBackupIP);
    if (m_bPrimaryAnswers)
        return tr("On the backup host %1. The host %2 answers again: \"Connect\" in the network settings "
                  "returns to it.")
            .arg(m_strHostBackupIP, m_strHostIP);
    return tr("On the backup host %1. The host %2 does not answer; it is tried in the background.")
        .arg(m_strHostBackupIP, m_strHostIP);
}

int CHost::ringFree() const
{
    const int used = (m_nWritePos - m_nReadPos + kRingSize) % kRingSize;
    return kRingSize - 1 - used;
}

void CHost::sl_DataReceive()
{
    // A queued turn is already on its way for the bytes before these.
    if (m_bReceiveQueued)
        return;
    receiveSlice();
}

void CHost::receiveSlice()
{
    // A report's effect that waits in an event loop (a download step) lets
    // the socket tell of new bytes; they wait until this slice is done, as
    // they would inside the socket's own notice. The dispatch holds the
    // ring's lock meanwhile and must not be entered again.
    if (m_bReceiving || m_socket.bytesAvailable() <= 0)
        return;
    const QScopedValueRollback<bool> receiving(m_bReceiving, true);
    // The host answered: the link stays where it is.
    m_bRelinking = false;
    if (m_pWatchdog->isActive())
        m_pWatchdog->stop();
    m_pWatchdog->start();
    if (m_nReportHolds > 0)
        return;

    if (m_bStaleBytes) {
        QMutexLocker lock(&m_mutex);
        m_nReadPos = m_nWritePos;
        m_bStaleBytes = false;
    }

    // Take no more than the ring has free, parse, and go again until the
    // slice is used up; a burst larger than the ring is handled whole and
    // nothing is dropped.
    char chunk[kRingSize];
    int taken = 0;
    while (taken < m_nReceiveSlice && m_socket.bytesAvailable() > 0) {
        int room;
        {
            QMutexLocker lock(&m_mutex);
            room = ringFree();
        }
        if (room <= 0)
            break; // cannot happen: a parse leaves at most one short report
        const qint64 got = m_socket.read(chunk, qMin(room, m_nReceiveSlice - taken));
        if (got <= 0)
            break;
        taken += int(got);
        if (lcHostRaw().isDebugEnabled()) {
            QByteArray line;
            line.reserve(int(got) * 3);
            for (qint64 i = 0; i < got; ++i)
                line += QByteArray::number(uchar(chunk[i]), 16).rightJustified(2, '0') + ' ';
            qCDebug(lcHostRaw).noquote() << line;
        }
        appendReceived(chunk, int(got));
        parseReceived();
    }
    queueReceive();
}

void CHost::queueReceive()
{
    if (m_socket.bytesAvailable() <= 0 || m_bReceiveQueued)
        return;
    m_bReceiveQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bReceiveQueued = false;
            receiveSlice();
        },
        Qt::QueuedConnection);
}

void CHost::holdReports()
{
    ++m_nReportHolds;
}

void CHost::releaseReports()
{
    if (m_nReportHolds <= 0 || --m_nReportHolds > 0)
        return;
    // What came meanwhile is handled on the next turn, as new bytes would be.
    queueReceive();
}

int CHost::appendReceived(const char* bytes, int count)
{
    if (!bytes || count <= 0)
        return 0;
    QMutexLocker lock(&m_mutex);
    const int n = qMin(count, ringFree());
    const int first = qMin(n, kRingSize - m_nWritePos);
    std::memcpy(m_recvRing + m_nWritePos, bytes, size_t(first));
    if (n > first)
        std::memcpy(m_recvRing, bytes + first, size_t(n - first));
    m_nWritePos = (m_nWritePos + n) % kRingSize;
    return n;
}

// The decoders in the order that tells apart the reports sharing their first
// bytes. `Reset` is no decoder: where the order reaches it, the open and
// waiting microphone lists are emptied before the state frame is tried.

namespace {

enum Decoder {
    D_HostOnline, D_SignInUnit, D_MicState, D_VoteKey, D_TeaRequest, D_VoteOptionsAck, D_VoteModeAck,
    D_VoteStarted, D_VoteEndAck, D_VoteStopped, D_Group13Key, D_SignInStarted, D_SignInStopped, D_MicMode,
    D_UnitType, D_SystemAck, D_VfdDisplayMode, D_HostAck0405, D_SaveSettingsAck, D_Speaker, D_TeaService,
    D_InputVol, D_OutputVol, D_Bass, D_Treble, D_UnitEnableAck, D_EnableAck0F, D_ChairmanSignInAck,
    D_ChairmanVoteAck, D_HostAck0305, D_MicSoundAck, D_SignInUnitAck, D_ShowVersionAck,
    D_Reset,
    D_HostState, D_ICCard,
    D_DownloadReady, D_FileDataAck, D_DownloadOver, D_NameMatrixAck, D_CareerMatrixAck, D_MessageMatrixAck,
    D_DownloadModeAck,
    D_Count
};
static_assert(D_Count <= 64, "one bit per decoder");

// Runs one decoder without acting on what it finds.
int probe(int decoder, const uchar* ring, int& rd, int wr)
{
    int id = 0, k = 0, v = 0;
    bool on = false;
    Codec::HostState state;
    switch (decoder) {
    case D_HostOnline: return Codec::parseHostOnline(ring, rd, wr);
    case D_SignInUnit: return Codec::parseSignInUnit(ring, rd, wr, id);
    case D_MicState: return Codec::parseMicState(ring, rd, wr, id, k);
    case D_VoteKey: return Codec::parseVoteKey(ring, rd, wr, id, k);
    case D_TeaRequest: return Codec::parseTeaRequest(ring, rd, wr, id, k);
    case D_VoteOptionsAck: return Codec::parseVoteOptionsAck(ring, rd, wr);
    case D_VoteModeAck: return Codec::parseVoteModeAck(ring, rd, wr);
    case D_VoteStarted: return Codec::parseVoteStarted(ring, rd, wr);
    case D_VoteEndAck: return Codec::parseVoteEndAck(ring, rd, wr);
    case D_VoteStopped: return Codec::parseVoteStopped(ring, rd, wr);
    case D_Group13Key: return Codec::parseGroup13Key(ring, rd, wr, id, k);
    case D_SignInStarted: return Codec::parseSignInStarted(ring, rd, wr);
    case D_SignInStopped: return Codec::parseSignInStopped(ring, rd, wr);
    case D_MicMode: return Codec::parseMicMode(ring, rd, wr, k, v);
    case D_UnitType: return Codec::parseUnitType(ring, rd, wr, id, k);
    case D_SystemAck: return Codec::parseSystemAck(ring, rd, wr);
    case D_VfdDisplayMode: return Codec::parseVfdDisplayMode(ring, rd, wr, v);
    case D_HostAck0405: return Codec::parseHostAck0405(ring, rd, wr);
    case D_SaveSettingsAck: return Codec::parseSaveSettingsAck(ring, rd, wr);
    case D_Speaker: return Codec::parseSpeaker(ring, rd, wr, on);
    case D_TeaService: return Codec::parseTeaService(ring, rd, wr, on);
    case D_InputVol: return Codec::parseInputVol(ring, rd, wr, v);
    case D_OutputVol: return Codec::parseOutputVol(ring, rd, wr, v);
    case D_Bass: return Codec::parseBass(ring, rd, wr, v);
    case D_Treble: return Codec::parseTreble(ring, rd, wr, v);
    case D_UnitEnableAck: return Codec::parseUnitEnableAck(ring, rd, wr);
    case D_EnableAck0F: return Codec::parseEnableAck0F(ring, rd, wr);
    case D_ChairmanSignInAck: return Codec::parseChairmanSignInAck(ring, rd, wr);
    case D_ChairmanVoteAck: return Codec::parseChairmanVoteAck(ring, rd, wr);
    case D_HostAck0305: return Codec::parseHostAck0305(ring, rd, wr);
    case D_MicSoundAck: return Codec::parseMicSoundAck(ring, rd, wr, id);
    case D_SignInUnitAck: return Codec::parseSignInUnitAck(ring, rd, wr, id);
    case D_ShowVersionAck: return Codec::parseShowVersionAck(ring, rd, wr);
    case D_HostState: return Codec::parseHostState(ring, rd, wr, state);
    case D_ICCard: return Codec::parseICCard(ring, rd, wr, id, v);
    case D_DownloadReady: return Codec::parseDownloadReady(ring, rd, wr);
    case D_FileDataAck: return Codec::parseFileDataAck(ring, rd, wr);
    case D_DownloadOver: return Codec::parseDownloadOver(ring, rd, wr);
    case D_NameMatrixAck: return Codec::parseNameMatrixAck(ring, rd, wr);
    case D_CareerMatrixAck: return Codec::parseCareerMatrixAck(ring, rd, wr);
    case D_MessageMatrixAck: return Codec::parseMessageMatrixAck(ring, rd, wr);
    case D_DownloadModeAck: return Codec::parseDownloadModeAck(ring, rd, wr);
    default: return Codec::DECODE_NOT_THIS;
    }
}

} // namespace

// For the first one or two bytes at the read index, the decoders that can
// accept there, as bits in the fixed order. A decoder checks its fixed bytes
// from the first on and says "not this" at the first that differs, so one
// that refuses the two bytes alone refuses every report starting with them;
// skipping it changes nothing. The table is found by asking the decoders
// themselves, so it cannot drift from them.
class CHost::DispatchTable
{
public:
    DispatchTable()
    {
        std::fill(std::begin(rowOf), std::end(rowOf), qint8(-1));
        const quint64 reset = quint64(1) << D_Reset;
        for (int b0 = 0; b0 < 256; ++b0) {
            const uchar one[1] = {uchar(b0)};
            quint64 mask = reset;
            for (int d = 0; d < D_Count; ++d) {
                int rd = 0;
                if (d != D_Reset && probe(d, one, rd, 1) != Codec::DECODE_NOT_THIS)
                    mask |= quint64(1) << d;
            }
            firstOnly[b0] = mask;
            // A first byte without a row of its own is served by the wider
            // mask of the first byte alone, which is just as exact.
            if (mask == reset || rowCount == kMaxRows)
                continue;
            const int row = rowCount++;
            rowOf[b0] = qint8(row);
            for (int b1 = 0; b1 < 256; ++b1) {
                const uchar two[2] = {uchar(b0), uchar(b1)};
                quint64 both = reset;
                for (quint64 m = mask & ~reset; m; m &= m - 1) {
                    const int d = __builtin_ctzll(m);
                    int rd = 0;
                    if (probe(d, two, rd, 2) != Codec::DECODE_NOT_THIS)
                        both |= quint64(1) << d;
                }
                rows[row][b1] = both;
            }
        }
    }

    quint64 candidates(const uchar* ring, int rd, int wr) const
    {
        const uchar b0 = ring[rd];
        const int row = rowOf[b0];
        const int next = rd + 1 == Codec::kRingSize ? 0 : rd + 1;
        if (row < 0 || next == wr)
            return firstOnly[b0];
        return rows[row][ring[next]];
    }

private:
    // Rows in the table itself, not behind a pointer: one load less on the
    // way from a report's first bytes to its decoder. Three are used.
    static constexpr int kMaxRows = 8;
    quint64 firstOnly[256] = {};
    qint8 rowOf[256] = {};
    quint64 rows[kMaxRows][256] = {};
    int rowCount = 0;
};

// The decoders that can accept at the read index, in their fixed order; the
// first complete report is acted on, an incomplete one ends the search until
// more bytes arrive. Inline in parseReceived: it runs once for every report.
#define KEL_TRY(decode, effect)                          \
    do {                                                 \
        const int r_ = (decode);                         \
        if (r_ == Codec::DECODE_DONE) {                  \
            effect;                                      \
            return r_;                                   \
        }                                                \
        if (r_ == Codec::DECODE_INCOMPLETE)              \
            return r_;                                   \
    } while (false)

Q_ALWAYS_INLINE int CHost::dispatchOne(const DispatchTable& table)
{
    const uchar* ring = m_recvRing;
    int& rd = m_nReadPos;
    const int wr = m_nWritePos;
    int id = 0, k = 0, v = 0;
    bool on = false;

    for (quint64 todo = table.candidates(ring, rd, wr); todo; todo &= todo - 1) {
        switch (__builtin_ctzll(todo)) {
        case D_HostOnline:
            KEL_TRY(Codec::parseHostOnline(ring, rd, wr), emit si_SendHostOnline());
            break;
        case D_SignInUnit:
            KEL_TRY(Codec::parseSignInUnit(ring, rd, wr, id), {
                qCDebug(lcHost) << "check is ok:::";
                emit si_AddOneSign(id);
            });
            break;
        case D_MicState:
            KEL_TRY(Codec::parseMicState(ring, rd, wr, id, k), emit si_AddOneMic(id, EMicState(k)));
            break;
        case D_VoteKey:
            KEL_TRY(Codec::parseVoteKey(ring, rd, wr, id, k), emit si_AddOneVote(id, EVoteResultKey(k)));
            break;
        case D_TeaRequest:
            KEL_TRY(Codec::parseTeaRequest(ring, rd, wr, id, k), emit si_AddOneTea(id, ETeaRequestMode(k)));
            break;
        case D_VoteOptionsAck:
            KEL_TRY(Codec::parseVoteOptionsAck(ring, rd, wr), {});
            break;
        case D_VoteModeAck:
            KEL_TRY(Codec::parseVoteModeAck(ring, rd, wr), {});
            break;
        case D_VoteStarted:
            KEL_TRY(Codec::parseVoteStarted(ring, rd, wr), onVoteStarted());
            break;
        case D_VoteEndAck:
            KEL_TRY(Codec::parseVoteEndAck(ring, rd, wr), {});
            break;
        case D_VoteStopped:
            KEL_TRY(Codec::parseVoteStopped(ring, rd, wr), onVoteStopped());
            break;
        case D_Group13Key:
            KEL_TRY(Codec::parseGroup13Key(ring, rd, wr, id, k), {});
            break;
        case D_SignInStarted:
            KEL_TRY(Codec::parseSignInStarted(ring, rd, wr), onSignInStarted());
            break;
        case D_SignInStopped:
            KEL_TRY(Codec::parseSignInStopped(ring, rd, wr), onSignInStopped());
            break;
        case D_MicMode:
            KEL_TRY(Codec::parseMicMode(ring, rd, wr, k, v), {
                m_eMicOpenSwitchMode = k;
                m_eMicMaxOpen = v;
                emit si_HostConf();
            });
            break;
        case D_UnitType:
            KEL_TRY(Codec::parseUnitType(ring, rd, wr, id, k), emit si_AddOneType(id, U_CHAR(k)));
            break;
        case D_SystemAck:
            KEL_TRY(Codec::parseSystemAck(ring, rd, wr), {});
            break;
        case D_VfdDisplayMode:
            KEL_TRY(Codec::parseVfdDisplayMode(ring, rd, wr, v), m_eVFDDisplayMode = v);
            break;
        case D_HostAck0405:
            KEL_TRY(Codec::parseHostAck0405(ring, rd, wr), {});
            break;
        case D_SaveSettingsAck:
            KEL_TRY(Codec::parseSaveSettingsAck(ring, rd, wr), {});
            break;
        case D_Speaker:
            KEL_TRY(Codec::parseSpeaker(ring, rd, wr, on), m_bEnableSpeaker = on);
            break;
        case D_TeaService:
            KEL_TRY(Codec::parseTeaService(ring, rd, wr, on), m_bTeaService = on);
            break;
        case D_InputVol:
            KEL_TRY(Codec::parseInputVol(ring, rd, wr, v), m_nInputVol = v);
            break;
        case D_OutputVol:
            KEL_TRY(Codec::parseOutputVol(ring, rd, wr, v), m_nOutputVol = v);
            break;
        case D_Bass:
            KEL_TRY(Codec::parseBass(ring, rd, wr, v), m_nBass = v);
            break;
        case D_Treble:
            KEL_TRY(Codec::parseTreble(ring, rd, wr, v), m_nTreble = v);
            break;
        case D_UnitEnableAck:
            KEL_TRY(Codec::parseUnitEnableAck(ring, rd, wr), {});
            break;
        case D_EnableAck0F:
            KEL_TRY(Codec::parseEnableAck0F(ring, rd, wr), {});
            break;
        case D_ChairmanSignInAck:
            KEL_TRY(Codec::parseChairmanSignInAck(ring, rd, wr), {});
            break;
        case D_ChairmanVoteAck:
            KEL_TRY(Codec::parseChairmanVoteAck(ring, rd, wr), {});
            break;
        case D_HostAck0305:
            KEL_TRY(Codec::parseHostAck0305(ring, rd, wr), {});
            break;
        case D_MicSoundAck:
            KEL_TRY(Codec::parseMicSoundAck(ring, rd, wr, id), {});
            break;
        case D_SignInUnitAck:
            KEL_TRY(Codec::parseSignInUnitAck(ring, rd, wr, id), {});
            break;
        case D_ShowVersionAck:
            KEL_TRY(Codec::parseShowVersionAck(ring, rd, wr), {});
            break;
        case D_Reset:
            m_openList.clear();
            m_waitList.clear();
            break;
        case D_HostState: {
            const int r = tryHostState();
            if (r != Codec::DECODE_NOT_THIS)
                return r;
            break;
        }
        case D_ICCard:
            KEL_TRY(Codec::parseICCard(ring, rd, wr, id, v), onICCard(id, v));
            break;
        case D_DownloadReady:
            KEL_TRY(Codec::parseDownloadReady(ring, rd, wr), emit si_HostReadlyData());
            break;
        case D_FileDataAck:
            KEL_TRY(Codec::parseFileDataAck(ring, rd, wr), emit si_HostSucceRecvData());
            break;
        case D_DownloadOver:
            KEL_TRY(Codec::parseDownloadOver(ring, rd, wr), emit si_HostRecvDowladOver());
            break;
        case D_NameMatrixAck:
            KEL_TRY(Codec::parseNameMatrixAck(ring, rd, wr), emit si_VFDNameMatrix());
            break;
        case D_CareerMatrixAck:
            KEL_TRY(Codec::parseCareerMatrixAck(ring, rd, wr), emit si_VFDCareerMatrix());
            break;
        case D_MessageMatrixAck:
            KEL_TRY(Codec::parseMessageMatrixAck(ring, rd, wr), emit si_MessagePointMatrix());
            break;
        case D_DownloadModeAck:
            KEL_TRY(Codec::parseDownloadModeAck(ring, rd, wr), emit si_SelcetDownloadCOM());
            break;
        default:
            break;
        }
    }
    return Codec::DECODE_NOT_THIS;
}

#undef KEL_TRY

// The rarer reports, kept out of the per-report path so that it stays small.
Q_NEVER_INLINE void CHost::onVoteStarted()
{
    emit si_SendGetHostState();
    emit si_voteRunStarted();
    emit si_seatsChanged();
}

Q_NEVER_INLINE void CHost::onVoteStopped()
{
    emit si_voteRunStopped();
    emit si_seatsChanged();
}

Q_NEVER_INLINE void CHost::onSignInStarted()
{
    emit si_SendGetHostState();
    emit si_signRunStarted();
    emit si_seatsChanged();
}

Q_NEVER_INLINE void CHost::onSignInStopped()
{
    emit si_signRunStopped();
    emit si_seatsChanged();
}

Q_NEVER_INLINE int CHost::tryHostState()
{
    Codec::HostState state;
    const int r = Codec::parseHostState(m_recvRing, m_nReadPos, m_nWritePos, state);
    if (r != Codec::DECODE_DONE)
        return r;
    m_eMicOpenSwitchMode = state.micMode;
    m_eMicMaxOpen = state.micMaxOpen;
    m_nInputVol = state.inputVol;
    m_nBass = state.bass;
    m_nTreble = state.treble;
    m_nOutputVol = state.outputVol;
    m_nIRVol = state.irVol;
    for (int open : state.openIds)
        if (open != 0)
            m_openList.push_back(open);
    for (int wait : state.waitIds)
        if (wait != 0)
            m_waitList.push_back(wait);
    emit si_RevHostState();
    emit si_micListsReported(QList<int>(m_openList.begin(), m_openList.end()),
                             QList<int>(m_waitList.begin(), m_waitList.end()));
    return r;
}

Q_NEVER_INLINE void CHost::onICCard(int id, int cardNo)
{
    emit si_ICCard(id, cardNo);
    emit si_memberCardRead(id, cardNo);
}

void CHost::parseReceived()
{
    QMutexLocker lock(&m_mutex);
    static const DispatchTable table;
    while (m_nReadPos != m_nWritePos) {
        const int result = dispatchOne(table);
        if (result == Codec::DECODE_INCOMPLETE)
            break;
        if (result == Codec::DECODE_DONE)
            continue;
        // Nothing knows these bytes. A whole FE .. FC report is passed over
        // at once, so that none of its bytes can start a false state frame
        // or card frame that would swallow the reports behind it.
        const int available = (m_nWritePos - m_nReadPos + kRingSize) % kRingSize;
        const bool wholeReply = available >= 5 && m_recvRing[m_nReadPos] == 0xFE
            && m_recvRing[(m_nReadPos + 4) % kRingSize] == 0xFC;
        m_nReadPos = (m_nReadPos + (wholeReply ? 5 : 1)) % kRingSize;
    }
}

void CHost::sl_NetConnected()
{
    sl_SendGetHostState();
    showLinkState(true);
}

void CHost::sl_NetDisConnected()
{
    if (m_bOwnAbort) {
        // The program reopens the link itself; whoever waited on it learns
        // that it broke.
        emit si_linkStateChanged(false);
        return;
    }
    showLinkState(false);
    // Reopened at once, not at the watchdog's next round, so that a host
    // that went away is given up after one interval. Queued: the socket is
    // not reopened from inside its own signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_socket.state() == QAbstractSocket::UnconnectedState)
                relinkAfterLoss();
        },
        Qt::QueuedConnection);
}

void CHost::sl_TimerOut()
{
    showLinkState(false);
    relinkAfterLoss();
}

QString CHost::startTitle()
{
    return tr("Kel Conference System ") + kelVersionText() + tr("  (Connecting...)");
}

QString CHost::linkTitle(bool connected) const
{
    QString state = tr("  (Disconnected, reconnecting...)");
    if (connected)
        state = m_eLinkHost == BackupHost ? tr("  (Connected to the backup host %1)").arg(m_strHostBackupIP)
                                         : tr("  (Connected)");
    return tr("Kel Conference System ") + kelVersionText() + state;
}

void CHost::showLinkState(bool connected)
{
    emit si_linkStateChanged(connected);
    emit si_linkTitleChanged(linkTitle(connected));
    emit si_linkNoticeChanged(linkNotice());
    // The unit check restarts whenever the link comes up.
    if (connected)
        emit si_linkUp();
}

void CHost::notifyChangeSignType() { emit si_notifyChangeSignType(); }
void CHost::notifyChangeSignCustomNum() { emit si_notifyChangeSignCustomNum(); }
void CHost::notifyChangeVoteType() { emit si_notifyChangeVoteType(); }
void CHost::notifyChangeVoteCustomNum() { emit si_notifyChangeVoteCustomNum(); }

// ---------------------------------------------------------------- sending

void CHost::writeFrame(const uchar* frame, int count)
{
    if (count <= 0 || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    m_socket.write(reinterpret_cast<const char*>(frame), count);
}

// ---------------------------------------------------------------- settings

QString CHost::settingsPath() const
{
    return g_strConfigDir + QStringLiteral("HostInfor.ini");
}

void CHost::loadSettings()
{
    QSettings ini(settingsPath(), QSettings::IniFormat);
    const QString address = QLatin1String(kDefaultHostAddress);
    m_eVFDDisplayMode = ini.value(QStringLiteral("/config/EVFDDisplayMode"), 0).toInt();
    m_eMicMaxOpen = ini.value(QStringLiteral("/config/EMicMaxOpen"), 0).toInt();
    m_eMicOpenSwitchMode = ini.value(QStringLiteral("/config/EMicOpenSwitchMode"), 0).toInt();
    m_bCheckinBeforeVote = ini.value(QStringLiteral("/config/CheckinBeforeVote"), false).toBool();
    m_bFirstVoteValid = ini.value(QStringLiteral("/config/FirstVoteValid"), false).toBool();
    m_bSceretVote = ini.value(QStringLiteral("/config/SceretVote"), false).toBool();
    m_nVoteMode = ini.value(QStringLiteral("/config/VoteMode"), 0).toInt();
    m_nInputVol = ini.value(QStringLiteral("/config/InputVol"), 0).toInt();
    m_nOutputVol = ini.value(QStringLiteral("/config/OutputVol"), 0).toInt();
    m_nBass = ini.value(QStringLiteral("/config/Bass"), 0).toInt();
    m_nTreble = ini.value(QStringLiteral("/config/Treble"), 0).toInt();
    m_nIRVol = ini.value(QStringLiteral("/config/IRVol"), 0).toInt();
    m_strHostIP = ini.value(QStringLiteral("/config/HostIP"), address).toString();
    m_strHostBackupIP = ini.value(QStringLiteral("/config/HostBackupIP"), address).toString();
    m_bEnableSpeaker = ini.value(QStringLiteral("/config/EnableSpeaker"), false).toBool();
    m_bEnableStartCheckin = ini.value(QStringLiteral("/config/EnableStartCheckin"), false).toBool();
    m_bEnableStartVote = ini.value(QStringLiteral("/config/EnableStartVote"), false).toBool();
    m_bEnableDisplayVersion = ini.value(QStringLiteral("/config/EnableDisplayVersion"), false).toBool();
    m_nLanguage = ini.value(QStringLiteral("/config/Language"), 1).toInt();
    m_nVoteType = ini.value(QStringLiteral("/config/VoteType"), 1).toInt();
    m_nVoteSum = ini.value(QStringLiteral("/config/VoteSum"), 1).toInt();
    m_nSignInType = ini.value(QStringLiteral("/config/SignInType"), 1).toInt();
    m_nSignInSum = ini.value(QStringLiteral("/config/SignInSum"), 1).toInt();
    m_nVfdSendMode = ini.value(QStringLiteral("/config/VfdSendMode"), 0).toInt();
}

bool CHost::saveSettings(QString* error)
{
    QVariantMap ini;
    ini.insert(QStringLiteral("/config/EVFDDisplayMode"), m_eVFDDisplayMode);
    ini.insert(QStringLiteral("/config/EMicMaxOpen"), m_eMicMaxOpen);
    ini.insert(QStringLiteral("/config/EMicOpenSwitchMode"), m_eMicOpenSwitchMode);
    ini.insert(QStringLiteral("/config/CheckinBeforeVote"), m_bCheckinBeforeVote);
    ini.insert(QStringLiteral("/config/FirstVoteValid"), m_bFirstVoteValid);
    ini.insert(QStringLiteral("/config/SceretVote"), m_bSceretVote);
    ini.insert(QStringLiteral("/config/VoteMode"), m_nVoteMode);
    ini.insert(QStringLiteral("/config/InputVol"), m_nInputVol);
    ini.insert(QStringLiteral("/config/OutputVol"), m_nOutputVol);
    ini.insert(QStringLiteral("/config/Bass"), m_nBass);
    ini.insert(QStringLiteral("/config/Treble"), m_nTreble);
    ini.insert(QStringLiteral("/config/IRVol"), m_nIRVol);
    ini.insert(QStringLiteral("/config/HostIP"), m_strHostIP);
    ini.insert(QStringLiteral("/config/HostBackupIP"), m_strHostBackupIP);
    ini.insert(QStringLiteral("/config/EnableSpeaker"), m_bEnableSpeaker);
    ini.insert(QStringLiteral("/config/EnableStartCheckin"), m_bEnableStartCheckin);
    ini.insert(QStringLiteral("/config/EnableStartVote"), m_bEnableStartVote);
    ini.insert(QStringLiteral("/config/EnableDisplayVersion"), m_bEnableDisplayVersion);
    ini.insert(QStringLiteral("/config/Language"), m_nLanguage);
    ini.insert(QStringLiteral("/config/VoteType"), m_nVoteType);
    ini.insert(QStringLiteral("/config/VoteSum"), m_nVoteSum);
    ini.insert(QStringLiteral("/config/SignInType"), m_nSignInType);
    ini.insert(QStringLiteral("/config/SignInSum"), m_nSignInSum);
    ini.insert(QStringLiteral("/config/VfdSendMode"), m_nVfdSendMode);
    QString reason;
    if (IniFile::write(settingsPath(), ini, &reason))
        return true;
    qCWarning(lcHost).noquote() << settingsPath() << "not written:" << reason;
    if (error)
        *error = reason;
    return false;
}
