// Every command the host link sends, built by the frame codec.

#include "host/CHost.h"

#include "host/CDlgHostDataLoad.h"
#include "host/CHostFrameCodec.h"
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

// Turns requests for the conference host into protocol frames and hands them to writeFrame. A send
// method takes its values from arguments or from CHost members, lets the codec lay out the bytes
// in a fresh zeroed buffer and passes on the size the codec returns. Members are read at the
// moment of sending, so a changed setting has to be stored before its send method is called.
// Messages and member texts have a second path, chosen by m_nVfdSendMode: the text is drawn into
// an image, reduced to one bit per pixel and given to a download dialog.
Q_DECLARE_LOGGING_CATEGORY(lcHost)

namespace {

typedef CHostFrameCodec Codec;
typedef unsigned char uchar;

// File-wide rather than per object, so a change made through setNameToCareerMs applies to every
// CHost.
int s_nNameToCareerMs = CHost::kNameToCareerMs;

// Every frame is built in a zeroed buffer of the one fixed size.
struct FrameBuffer {
    // The initializer clears the whole buffer for each new frame, so a byte the encoder leaves
    // unwritten goes out as zero and not as stack content.
    uchar bytes[Codec::kFrameBufferSize] = {};
};

// Both ends are included and 0 is refused. Callers choose the upper bound: kLastUnitId for frames
// meant for a single unit, kAllUnits where that value is accepted as a target too.
bool inRange(int id, int last)
{
    return id >= 1 && id <= last;
}
} // namespace

// An empty text sends nothing. The text may hold "\x" escapes for raw bytes, and its encoded body
// has to fit kMaxFrameText, 1024 - 8 = 1016 bytes.
void CHost::sendCommand(const QString& text)
{
    if (text.isEmpty())
        return;
    FrameBuffer f;
    const int n = Codec::packCommandText(f.bytes, text, m_nComIndex);
    if (n == 0)
        qCWarning(lcHost) << "command text too long for one frame, not sent:" << text.size() << "characters";
    writeFrame(f.bytes, n);
}

void CHost::sl_SendCommand(QString str)
{
    sendCommand(str);
}

// Emits the text instead of building a frame here; what is connected to si_SendCommand decides
// where and when it is sent.
void CHost::postCommand(const QString& text)
{
    emit si_SendCommand(text);
}

void CHost::sendMessage(int id, const QString& text)
{
    if (!inRange(id, kAllUnits))
        return;
    // Any mode but 0 selects the picture here, whereas sendMemberInfo draws pictures for mode 1
    // only.
    if (m_nVfdSendMode != 0) {
        // Name plates in picture mode take the message as a dot matrix.
        QImage image(320, 32, QImage::Format_RGB32);
        renderText(image, text, 320, 32, 2);
        // One bit per pixel: 320 / 8 = 40 bytes a row, times 32 rows, fills the 1280 bytes
        // exactly. A change of the image size has to change this array as well.
        unsigned char bits[1280] = {};
        imageToBits(image, bits, 320, 32);
        Prompts::runDialog(new CDlgHostDataLoad(WindowHooks::window(), bits, id, DOWNLOAD_MESSAGE_MATRIX));
        return;
    }
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packMessageText(f.bytes, id, text));
}

void CHost::sendMemberInfo(int id, const QString& name, const QString& career)
{
    if (!inRange(id, kLastUnitId))
        return;
    // Mode 1 sends pictures and mode 0 falls through to the text frame below.
    if (m_nVfdSendMode == 1) {
        sendMemberPictures(id, name, career);
        return;
    }
    if (m_nVfdSendMode != 0)
        return; // no other mode sends anything
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packMemberInfo(f.bytes, id, name, career));
}

// Sends name and career as two separate downloads with a pause between them. Both pictures use the
// same buffer in turn: 256 / 8 = 32 bytes a row times 64 rows is its full 2048 bytes.
void CHost::sendMemberPictures(int id, const QString& name, const QString& career)
{
    unsigned char bits[2048] = {};
    QImage nameImage(256, 64, QImage::Format_RGB32);
    renderText(nameImage, name, 256, 64, 1);
    imageToBits(nameImage, bits, 256, 64);
    Prompts::runDialog(new CDlgHostDataLoad(WindowHooks::window(), bits, id, DOWNLOAD_NAME_MATRIX));

    // The career follows also after a cancelled name.
    QEventLoop pause;
    // A local event loop keeps timers, sockets and the interface running during the pause, where a
    // plain sleep would stall them. Other slots can therefore run before the career is drawn. A
    // pause of 0 ends as soon as the loop handles the timer.
    QTimer::singleShot(nameToCareerMs(), &pause, &QEventLoop::quit);
    pause.exec();

    QImage careerImage(256, 64, QImage::Format_RGB32);
    renderText(careerImage, career, 256, 64, 1);
    std::memset(bits, 0, sizeof(bits));
    imageToBits(careerImage, bits, 256, 64);
    Prompts::runDialog(new CDlgHostDataLoad(WindowHooks::window(), bits, id, DOWNLOAD_CAREER_MATRIX));
}

int CHost::nameToCareerMs()
{
    return s_nNameToCareerMs;
}

void CHost::setNameToCareerMs(int ms)
{
    // A negative pause is stored as 0.
    s_nNameToCareerMs = qMax(0, ms);
}

// Draws white text on pure red, the two-colour form imageToBits expects. Layout 2 uses a fixed
// size, left-aligned and wrapped at any character; other layouts centre the text at a size fitted
// to the image.
void CHost::renderText(QImage& image, const QString& text, int width, int height, int layout)
{
    QFont font(tr("宋体"));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Smoothed edges would mix red and white, and imageToBits counts every shade other than pure
    // red as lit, which would thicken the strokes.
    font.setStyleStrategy(QFont::NoAntialias);
    if (layout == 2) {
        font.setPointSize(11);
    } else {
        // The largest size below 80 points at which the text fits.
        int size = 80;
        // The size drops before it is tried, so 79 is the first candidate. The loop ends at 1 even
        // if the text still does not fit, so a very long text cannot keep it running.
        do {
            size = qMax(1, size - 1);
            font.setPointSize(size);
            // Measured against the image, so that points convert to pixels at the same resolution
            // the painter uses.
            const QFontMetrics metrics(font, &image);
            if (metrics.horizontalAdvance(text) <= width && metrics.height() <= height)
                break;
        } while (size > 1);
    }
    // A new QImage holds uninitialized pixels; the fill also gives the background that imageToBits
    // reads as unlit.
    image.fill(QColor(255, 0, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(255, 255, 255));
    painter.setFont(font);
    const int flags = layout == 2 ? int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere)
                                  : int(Qt::AlignCenter);
    painter.drawText(QRect(0, 0, width, height), flags, text);
}

// Packs rows from top to bottom with the leftmost pixel in the highest bit, so x = 10 sets 0x80 >>
// 2 = 0x20 in byte 1 of its row. The caller provides width / 8 * height bytes.
void CHost::imageToBits(const QImage& image, unsigned char* out, int width, int height)
{
    if (!out)
        return;
    // Whole bytes only: with a width of 20 a row has 2 bytes, and the check before the write drops
    // pixels 16 to 19.
    const int rowBytes = width / 8;
    for (int y = 0; y < height; ++y) {
        unsigned char* row = out + y * rowBytes;
        // Bits are only ever switched on below, so each row starts from zero whatever the caller's
        // buffer held.
        std::memset(row, 0, size_t(rowBytes));
        for (int x = 0; x < width; ++x) {
            // A position outside the image reads as transparent black. That is not the opaque red
            // of the background, so its bit is set.
            const QRgb pixel = (x < image.width() && y < image.height()) ? image.pixel(x, y) : qRgba(0, 0, 0, 0);
            const bool red = qAlpha(pixel) == 255 && qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
            if (!red && x / 8 < rowBytes)
                row[x / 8] |= uchar(0x80 >> (x % 8));
        }
    }
}

void CHost::sendMacAddress()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packMacAddress(f.bytes, m_strMAC));
}

void CHost::sendVfdDisplayMode()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packVfdDisplayMode(f.bytes, m_eVFDDisplayMode));
}

void CHost::sendMicMode()
{
    FrameBuffer f;
    // Mode and open limit share one frame, so changing either resends both.
    writeFrame(f.bytes, Codec::packMicMode(f.bytes, m_eMicOpenSwitchMode, m_eMicMaxOpen));
}

// These two setters only store the value; the host learns of it when sendMicMode runs.
void CHost::setMicMaxOpen(int value) { m_eMicMaxOpen = value; }
void CHost::setMicMode(int value) { m_eMicOpenSwitchMode = value; }

void CHost::sendVoteOptions()
{
    FrameBuffer f;
    // Both vote flags travel in one frame, so each send restates the pair.
    writeFrame(f.bytes, Codec::packVoteOptions(f.bytes, m_bFirstVoteValid, m_bCheckinBeforeVote));
}

void CHost::sendVoteMode()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packVoteMode(f.bytes, m_nVoteMode));
}

void CHost::sendVoteStart()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packVoteStart(f.bytes));
}

void CHost::sendVoteEnd()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packVoteEnd(f.bytes));
}

void CHost::sendVoteStop()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packVoteStop(f.bytes));
}

void CHost::sendSignInStart(int expectedCount)
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packSignInStart(f.bytes, expectedCount));
}

void CHost::sendSignInStop()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packSignInStop(f.bytes));
}

void CHost::sendSignInUnit(int id)
{
    if (!inRange(id, kLastUnitId))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packSignInUnit(f.bytes, id));
}

void CHost::sendMicSwitch(int id, int b)
{
    if (!inRange(id, kLastUnitId))
        return;
    FrameBuffer f;
    // b is passed on unchanged as the codec's close argument.
    writeFrame(f.bytes, Codec::packMicSwitch(f.bytes, id, b));
}

void CHost::sendMicSound(int id)
{
    if (!inRange(id, kAllUnits))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packMicSound(f.bytes, id));
}

void CHost::sendTeaReply(int id, ETeaRequestMode mode)
{
    if (!inRange(id, kLastUnitId))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packTeaReply(f.bytes, id, int(mode)));
}

void CHost::sl_SendTeaRequest(int nID, ETeaRequestMode TeaState)
{
    sendTeaReply(nID, TeaState);
}

void CHost::sendEnable(int id, int code)
{
    if (!inRange(id, kLastUnitId))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packUnitEnable(f.bytes, id, code));
}

// The codes come in pairs, even to disable and odd to enable: 0/1 for everything, 2/3 microphone,
// 4/5 vote, 6/7 sign-in. All lie below 8, matching parseUnitEnableAck, which accepts only replies
// whose code has bit 3 clear.
void CHost::sl_sendEnableMic(int nID, bool bEnable) { sendEnable(nID, bEnable ? 3 : 2); }
void CHost::sl_sendEnableSign(int nID, bool bEnable) { sendEnable(nID, bEnable ? 7 : 6); }
void CHost::sl_sendEnableVote(int nID, bool bEnable) { sendEnable(nID, bEnable ? 5 : 4); }
void CHost::sl_sendEnableAll(int nID, bool bEnable) { sendEnable(nID, bEnable ? 1 : 0); }

void CHost::sl_SendCheckUnitType(int nID)
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packCheckUnitType(f.bytes, nID));
}

void CHost::sl_SendGetHostState()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packGetHostState(f.bytes));
}

void CHost::sl_SendHostOnline()
{
    // Answered for every online query; with no link there is no one to
    // answer, so the frame is not even built.
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packHostOnline(f.bytes));
}

// The second argument is unused. As with the online answer, nothing is built without a connected
// socket.
void CHost::sl_SendICCardBack(int nID, int)
{
    if (!inRange(nID, kLastUnitId) || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packICCardBack(f.bytes, nID));
}

void CHost::sendSaveSettings()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packSaveSettings(f.bytes));
}

void CHost::sendDeskCardMove(int value)
{
    // Zero and negative values send nothing.
    if (value < 1)
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packDeskCardMove(f.bytes, value));
}

void CHost::sendTeaService()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packTeaService(f.bytes, m_bTeaService));
}

void CHost::sendSpeaker()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packSpeaker(f.bytes, m_bEnableSpeaker));
}

void CHost::sendShowVersion()
{
    FrameBuffer f;
    const int n = Codec::packShowVersion(f.bytes, m_bEnableDisplayVersion);
    // The frame is built once and the same bytes are written three times in a row.
    for (int i = 0; i < 3; ++i)
        writeFrame(f.bytes, n);
}

void CHost::sendCardCheck()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packCardCheck(f.bytes, m_bCardCheck));
}

void CHost::sendNeedCardFirst()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packNeedCardFirst(f.bytes, m_bNeedCardFirst));
}

void CHost::sendChairmanVote()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packChairmanVote(f.bytes, m_bEnableStartVote));
}

void CHost::sendChairmanSignIn()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packChairmanSignIn(f.bytes, m_bEnableStartCheckin));
}

void CHost::sendHostLanguage()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packHostLanguage(f.bytes, m_nLanguage));
}

void CHost::sendInputVol()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packInputVol(f.bytes, m_nInputVol));
}

void CHost::sendOutputVol()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packOutputVol(f.bytes, m_nOutputVol));
}

void CHost::sendTreble()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packTreble(f.bytes, m_nTreble));
}

void CHost::sendBass()
{
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packBass(f.bytes, m_nBass));
}

void CHost::sendDownloadMode(int flag)
{
    FrameBuffer f;
    // Only a flag of exactly 1 is sent as 1; every other value becomes 0.
    writeFrame(f.bytes, Codec::packDownloadMode(f.bytes, flag == 1 ? 1 : 0));
}

void CHost::sendDownloadTarget(int id)
{
    if (!inRange(id, kAllUnits))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packDownloadTarget(f.bytes, id));
}

void CHost::sendFileHeader(int id, quint32 packetNo, quint32 fileLength, int fileCode)
{
    if (!inRange(id, kAllUnits))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packFileHeader(f.bytes, id, packetNo, fileLength, fileCode));
}

// The n data bytes have to fit the 1024-byte frame buffer together with the frame's own fields, so
// the sender splits a file into smaller packets numbered by packetNo.
void CHost::sendFileData(const uchar* data, int n, quint32 packetNo, int id)
{
    if (!inRange(id, kAllUnits))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packFileData(f.bytes, data, n, packetNo, id));
}

void CHost::sendDownloadEnd(int id)
{
    if (!inRange(id, kAllUnits))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packDownloadEnd(f.bytes, id));
}

void CHost::sendNameMatrix(const uchar* data, int n, int packetNo, int id)
{
    if (!inRange(id, kAllUnits))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packNameMatrix(f.bytes, data, n, packetNo, id));
}

void CHost::sendCareerMatrix(const uchar* data, int n, int packetNo, int id)
{
    // Bounded by kLastUnitId like sendMemberInfo, while the name and message matrices accept ids
    // up to kAllUnits.
    if (!inRange(id, kLastUnitId))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packCareerMatrix(f.bytes, data, n, packetNo, id));
}

void CHost::sendMessageMatrix(const uchar* data, int n, int packetNo, int id)
{
    if (!inRange(id, kAllUnits))
        return;
    FrameBuffer f;
    writeFrame(f.bytes, Codec::packMessageMatrix(f.bytes, data, n, packetNo, id));
}
