// Name plates and messages as dot matrices: the drawing and packing, the
// matrix download with an answering test host, the picture paths of the
// host's member info and message sends, and the member name sender.

#include "HostLinkFixture.h"

#include "host/CDlgHostDataLoad.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CThread_SendMemberInfo.h"
#include "scene/SceneNotices.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>

using HostLink::hex;

namespace {
const QString kAddress = KelTest::loopbackAddress(135);
// The pause between a name and a career picture here; one test reads and
// waits the real one.
const int kNameToCareerMs = 20;

// Packs an image through CHost::imageToBits. The buffer starts as 0x55 instead of zero, so a byte
// the packer leaves unwritten shows up in the comparisons. The width must be a multiple of 8: 256
// x 64 gives 2048 bytes and 320 x 32 gives 1280.
QByteArray bitsOf(const QImage& image)
{
    QByteArray out(image.width() / 8 * image.height(), '\x55');
    CHost::imageToBits(image, reinterpret_cast<unsigned char*>(out.data()), image.width(), image.height());
    return out;
}

// Builds the expected bytes of one download chunk. The length field counts what follows it: type,
// a zero, two unit bytes, two packet bytes, the data and the two closing bytes, hence data + 8. A
// full chunk of 150 bytes gives 158, or 00 9E; the last 98 bytes of a name give 106, or 00 6A.
QByteArray chunkFrame(int type, const QByteArray& unit, int packet, const QByteArray& data)
{
    QByteArray f;
    f += char((data.size() + 8) >> 8);
    f += char((data.size() + 8) & 0xFF);
    f += char(type);
    f += '\0';
    f += unit;
    f += char(packet >> 8);
    f += char(packet & 0xFF);
    return f + data + hex("FC FC");
}

// The values run 5, 18, 31 and so on and repeat after 256 bytes. The chunk size of 150 does not
// divide that cycle, so neighbouring chunks start differently (5, then 163), and a swapped or
// repeated chunk changes the joined data.
QByteArray sample(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 13 + 5) & 0xFF);
    return b;
}

// A frame without data is 10 bytes long, so more than 10 means that it carries at least one data
// byte, and the type at index 2 can be read.
bool isMatrixFrame(const QByteArray& f, int type)
{
    return f.size() > 10 && uchar(f[2]) == type;
}
} // namespace

// The tests share one connection to m_host, which records the frames it receives and, when told
// to, acknowledges chunks. Since frames arrive over a socket, tests wait for them with QTRY or
// gather them with HostLink::framesOf. init() brings the host, the counter and the dialog runner
// back to a known state before each test.
class TestMatrixDownload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void imageToBits_data();
    void imageToBits();
    void renderedTextIsOnlyTextPixels();
    void matrixDialogSendsAllChunks_data();
    void matrixDialogSendsAllChunks();
    void lateAndForeignAcknowledgementsSendNothing();
    void memberInfoInPictureMode();
    void careerFollowsACancelledName();
    void otherModesSendNoMemberInfo();
    void messageInPictureModeOneDialogPerSend();
    void memberSenderSendsSeatedMembersInListOrder();
    void memberSenderStopsAfterTheCurrentMember();

private:
    QTemporaryDir m_dir;
    CTestHost m_host;
    // Counts the dialogs run through the runner that init() installs. A test that installs its own
    // runner does not move this counter.
    int m_nRuns = 0;
    // Holds the pause that was in force before initTestCase() shortened it, for the one test that
    // needs it and for putting it back at the end.
    int m_nRealNameToCareerMs = 0;
};

void TestMatrixDownload::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The pause must be read before the next line overwrites it, or the real value is lost.
    m_nRealNameToCareerMs = CHost::nameToCareerMs();
    CHost::setNameToCareerMs(kNameToCareerMs);
    QVERIFY(HostLink::start(m_dir, m_host, kAddress));
    MeetingTest::initMembers(m_dir);
}

void TestMatrixDownload::cleanupTestCase()
{
    g_pHost->m_nVfdSendMode = 0;
    CHost::setNameToCareerMs(m_nRealNameToCareerMs);
    // The runner's lambda captures this object, so it must not stay installed after the tests are
    // over.
    Prompts::setDialogRunner(nullptr);
    g_pHost->m_socket.abort();
}

void TestMatrixDownload::init()
{
    m_nRuns = 0;
    // Waiting comes before clearing: a frame still on its way after clearFrames() would be counted
    // for the test about to start.
    HostLink::framesOf(m_host, [] {}); // what the last test sent has arrived
    m_host.clearDownloads();
    // Some tests switch the answers off and do not switch them back on, so it is done here.
    m_host.setAnswerDownloads(true);
    m_host.setDownloadAnswerLimit(-1);
    m_host.clearFrames();
    // Each matrix dialog runs modally as in the program, with a bound.
    Prompts::setDialogRunner([this](QDialog* dlg) {
        ++m_nRuns;
        QPointer<QDialog> guard(dlg);
        // The dialog is the timer's context object, so a dialog deleted earlier takes the timer
        // with it. Without the bound, a missing acknowledgement would keep exec() waiting forever.
        QTimer::singleShot(30000, dlg, &QDialog::close);
        return dlg->exec();
    });
}

// Runs after a failed test too. QCOMPARE and QVERIFY return from the test function early, so
// resets placed at a test's end could be skipped.
void TestMatrixDownload::cleanup()
{
    g_pHost->m_nVfdSendMode = 0;
    CHost::setNameToCareerMs(kNameToCareerMs);
}

// The byte index is y * (width / 8) + x / 8 and the bit is 0x80 >> (x % 8), leftmost pixel first.
// For (9,1) in a 256 wide image that is 32 + 1 = 33 and 0x40; for (12,2) in a 320 wide one it is
// 80 + 1 = 81 and 0x08. The corner points check the first and last bit.
void TestMatrixDownload::imageToBits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("white");
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("byteValue");
    QTest::newRow("name (0,0)") << QSize(256, 64) << QPoint(0, 0) << 0 << 0x80;
    QTest::newRow("name (255,63)") << QSize(256, 64) << QPoint(255, 63) << 2047 << 0x01;
    QTest::newRow("name (9,1)") << QSize(256, 64) << QPoint(9, 1) << 33 << 0x40;
    QTest::newRow("message (319,31)") << QSize(320, 32) << QPoint(319, 31) << 1279 << 0x01;
    QTest::newRow("message (12,2)") << QSize(320, 32) << QPoint(12, 2) << 81 << 0x08;
}

// A plain red image must pack to zeros, and one changed pixel must then set exactly one bit, which
// proves both its position and that its neighbours are untouched.
void TestMatrixDownload::imageToBits()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, white);
    QFETCH(int, byteIndex);
    QFETCH(int, byteValue);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    QCOMPARE(bitsOf(image), QByteArray(size.width() / 8 * size.height(), '\0'));
    image.setPixel(white, qRgb(255, 255, 255));
    QByteArray expected(size.width() / 8 * size.height(), '\0');
    expected[byteIndex] = char(byteValue);
    QCOMPARE(bitsOf(image), expected);
    // Anything but pure red counts as text, also a dark red.
    image.fill(QColor(255, 0, 0));
    image.setPixel(white, qRgb(254, 0, 0));
    QCOMPARE(bitsOf(image), expected);
}

// Rendering and packing depend on each other. The packer turns every pixel that is not pure red
// into a dot, so a blended edge pixel would become a full dot and thicken the letters. The text
// must therefore be drawn in two colours.
void TestMatrixDownload::renderedTextIsOnlyTextPixels()
{
    QImage name(256, 64, QImage::Format_RGB32);
    // A QImage made from a size and a format has uninitialised pixels, so the zeros expected below
    // also show that renderText() fills the background itself, even for an empty text.
    CHost::renderText(name, QString(), 256, 64, 1);
    QCOMPARE(bitsOf(name), QByteArray(2048, '\0')); // an empty name draws nothing

    for (int layout : {1, 2}) {
        const QSize size = layout == 2 ? QSize(320, 32) : QSize(256, 64);
        QImage image(size, QImage::Format_RGB32);
        CHost::renderText(image, "Wang Wei 2", size.width(), size.height(), layout);
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the alpha byte, so the comparison is on red, green and blue
                // alone.
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                QVERIFY2(p == 0xFF0000 || p == 0xFFFFFF, "a pixel neither red nor white: antialiased");
                white += p == 0xFFFFFF ? 1 : 0;
            }
        // Without this check a blank image would pass, since zero dots equal zero white pixels.
        QVERIFY(white > 0);
        const QByteArray bits = bitsOf(image);
        int ones = 0;
        for (char b : bits)
            ones += qPopulationCount(uchar(b));
        QCOMPARE(ones, white);
    }
}

// The chunk counts follow from 150 bytes per chunk: 2048 = 13 * 150 + 98 gives 14 chunks with 98
// bytes in the last, and 1280 = 8 * 150 + 80 gives 9 with 80. The unit is sent high byte first, so
// 300 is 01 2C and 4000 is 0F A0.
void TestMatrixDownload::matrixDialogSendsAllChunks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("frameType");
    QTest::addColumn<QByteArray>("unitBytes");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("lastSize");
    QTest::newRow("name to 12") << 0 << 12 << 0x06 << hex("00 0C") << 14 << 98;
    QTest::newRow("career to 300") << 1 << 300 << 0x07 << hex("01 2C") << 14 << 98;
    QTest::newRow("message to all") << 2 << 4000 << 0x08 << hex("0F A0") << 9 << 80;
}

// Follows one download from end to end: the dialog sends a chunk, the host acknowledges it, and
// that brings out the next chunk until the matrix is used up. First and last frame are compared
// byte by byte, the rest through the joined data and the packet numbers.
void TestMatrixDownload::matrixDialogSendsAllChunks()
{
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(int, frameType);
    QFETCH(QByteArray, unitBytes);
    QFETCH(int, chunks);
    QFETCH(int, lastSize);
    const int length = kind == 2 ? 1280 : 2048;
    const QByteArray matrix = sample(length);
    QPointer<CDlgHostDataLoad> dlg =
        new CDlgHostDataLoad(nullptr, reinterpret_cast<const unsigned char*>(matrix.constData()), unit, kind);
    // Integer division gives 13 + 1 = 14 for a name and 8 + 1 = 9 for a message, the same as the
    // number of chunks.
    QCOMPARE(dlg->progressMaximum(), length / 150 + 1);
    Prompts::runDialog(dlg);
    QTRY_VERIFY(dlg.isNull()); // closed and deleted after the last chunk
    // The dialog can be gone while its last bytes are still crossing the socket, so the frame
    // count is waited for.
    QTRY_COMPARE(m_host.frames().size(), chunks);

    const QList<QByteArray> frames = m_host.frameBytes();
    QCOMPARE(frames.size(), chunks);
    QCOMPARE(frames.first(), chunkFrame(frameType, unitBytes, 0, matrix.left(150)));
    QCOMPARE(frames.last(), chunkFrame(frameType, unitBytes, chunks - 1, matrix.right(lastSize)));
    QCOMPARE(m_host.matrixData(frameType), matrix);
    QList<int> packets;
    for (int i = 0; i < chunks; ++i)
        packets << i;
    QCOMPARE(m_host.matrixPackets(frameType), packets);
}

// Here the test plays the host: automatic answers are off and the acknowledgement signals are
// emitted by hand, so the number of chunks released by each step is known exactly. The dialog is
// not run modally, because its constructor already sends chunk 0.
void TestMatrixDownload::lateAndForeignAcknowledgementsSendNothing()
{
    m_host.setAnswerDownloads(false);
    const QByteArray matrix = sample(2048);
    QPointer<CDlgHostDataLoad> dlg =
        new CDlgHostDataLoad(nullptr, reinterpret_cast<const unsigned char*>(matrix.constData()), 7, 0);
    QTRY_COMPARE(m_host.frames().size(), 1); // the first chunk at construction

    // A career or message acknowledgement belongs to another dialog.
    QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        emit g_pHost->si_VFDCareerMatrix();
        emit g_pHost->si_MessagePointMatrix();
        QCoreApplication::sendPostedEvents(); // the queued acknowledgements
    });
    QCOMPARE(written, QList<QByteArray>());

    written = HostLink::framesOf(m_host, [&] {
        // Chunk 0 is already out, so 13 acknowledgements release chunks 1 to 13 and complete the
        // 14. The last one carries packet number 13 and the remaining 98 bytes.
        for (int i = 0; i < 13; ++i)
            emit g_pHost->si_VFDNameMatrix();
        QCoreApplication::sendPostedEvents(); // the queued acknowledgements
    });
    QCOMPARE(written.size(), 13);
    QCOMPARE(written.last(), chunkFrame(0x06, hex("00 07"), 13, matrix.right(98)));
    QTRY_VERIFY(dlg.isNull());

    // Late acknowledgements after the last chunk send nothing.
    written = HostLink::framesOf(m_host, [&] {
        for (int i = 0; i < 3; ++i)
            emit g_pHost->si_VFDNameMatrix();
        QCoreApplication::sendPostedEvents(); // the queued acknowledgements
    });
    QCOMPARE(written, QList<QByteArray>());
}

// In this mode a member goes out as two pictures, the name as type 06 and then the career as type
// 07, each in a dialog of its own. With 14 chunks per picture the host receives 28 frames.
void TestMatrixDownload::memberInfoInPictureMode()
{
    g_pHost->m_nVfdSendMode = 1;
    QCOMPARE(m_nRealNameToCareerMs, 1000);
    // This test needs the real pause, since the gap is measured below; cleanup() shortens it
    // again.
    CHost::setNameToCareerMs(m_nRealNameToCareerMs);
    g_pHost->sendMemberInfo(5, "Li Ming", "Chair");
    // Both dialogs have run when sendMemberInfo() returns, because the runner's exec() holds the
    // call until each is closed.
    QCOMPARE(m_nRuns, 2);
    QTRY_COMPARE(m_host.frames().size(), 28);
    QImage name(256, 64, QImage::Format_RGB32), career(256, 64, QImage::Format_RGB32);
    // The expected pictures come from the same renderText(), so this checks that the right text
    // reaches the right type, not how the letters look.
    CHost::renderText(name, "Li Ming", 256, 64, 1);
    CHost::renderText(career, "Chair", 256, 64, 1);
    QCOMPARE(m_host.matrixData(0x06), bitsOf(name));
    QCOMPARE(m_host.matrixData(0x07), bitsOf(career));

    // Name chunks, a pause of at least 1000 ms, then career chunks.
    const QList<CTestHost::Frame> frames = m_host.frames();
    QCOMPARE(frames.size(), 28);
    for (int i = 0; i < 28; ++i)
        QVERIFY(isMatrixFrame(frames[i].bytes, i < 14 ? 0x06 : 0x07));
    // Frame 13 ends the name and frame 14 starts the career. The bound is 50 ms below the pause
    // because the times belong to received frames, whose delivery may vary a little.
    QVERIFY2(frames[14].msecs - frames[13].msecs >= 950, qPrintable(QString::number(frames[14].msecs - frames[13].msecs)));
    QCOMPARE(frames[0].bytes.mid(4, 2), hex("00 05"));
}

// Cancelling the name must not drop the career. With answers off a dialog cannot get beyond its
// first chunk, so two cancelled dialogs leave exactly two frames, one of each type.
void TestMatrixDownload::careerFollowsACancelledName()
{
    g_pHost->m_nVfdSendMode = 1;
    m_host.setAnswerDownloads(false);
    QList<int> kinds;
    // This runner replaces the one from init() and refers to the local list, so it must not be
    // called after this test. The next init() installs the usual one again.
    Prompts::setDialogRunner([&kinds](QDialog* dlg) {
        auto* load = qobject_cast<CDlgHostDataLoad*>(dlg);
        kinds << (load ? load->kind() : -1);
        // The operator gives up on every picture at once.
        QMetaObject::invokeMethod(load->cancelButton(), "click", Qt::QueuedConnection);
        // The queued click is delivered once exec() runs the event loop, so the dialog is
        // cancelled while it is open and not before.
        return dlg->exec();
    });
    const QList<QByteArray> written = HostLink::framesOf(m_host, [] { g_pHost->sendMemberInfo(9, "A", "B"); });
    QCOMPARE(kinds, QList<int>({0, 1}));
    QCOMPARE(written.size(), 2); // the first chunk of each
    QVERIFY(isMatrixFrame(written[0], 0x06));
    QVERIFY(isMatrixFrame(written[1], 0x07));
}

// In mode 2 the call sends neither a text frame nor a picture and opens no dialog.
void TestMatrixDownload::otherModesSendNoMemberInfo()
{
    g_pHost->m_nVfdSendMode = 2;
    const QList<QByteArray> written = HostLink::framesOf(m_host, [] { g_pHost->sendMemberInfo(5, "Li", "Chair"); });
    QCOMPARE(written, QList<QByteArray>());
    QCOMPARE(m_nRuns, 0);
}

// Unlike member info, a message goes out as a picture in mode 2 as well as in mode 1. Two sends of
// 9 chunks make 18 frames.
void TestMatrixDownload::messageInPictureModeOneDialogPerSend()
{
    for (int mode : {1, 2}) {
        g_pHost->m_nVfdSendMode = mode;
        // Both modes run inside one test function, so init() does not come between them and the
        // records are cleared by hand.
        m_host.clearDownloads();
        m_host.clearFrames();
        m_nRuns = 0;
        g_pHost->sendMessage(7, "Break");
        g_pHost->sendMessage(12, "Break");
        QCOMPARE(m_nRuns, 2);
        QTRY_COMPARE(m_host.frames().size(), 18);
        QImage image(320, 32, QImage::Format_RGB32);
        CHost::renderText(image, "Break", 320, 32, 2);
        // The host joins the data of both downloads under one type, so the same picture is
        // expected twice.
        QCOMPARE(m_host.matrixData(0x08), bitsOf(image) + bitsOf(image));
        const QList<QByteArray> frames = m_host.frameBytes();
        QCOMPARE(frames.size(), 18);
        QCOMPARE(frames[0].mid(4, 2), hex("00 07"));
        // Frame 9 is the first chunk of the second send, so it must name unit 12.
        QCOMPARE(frames[9].mid(4, 2), hex("00 0C"));
    }
}

// Chen at seat 30 is added before Bai at seat 4, so sorting by name or by seat would reverse the
// two frames. The member with seat 0 gets no frame.
void TestMatrixDownload::memberSenderSendsSeatedMembersInListOrder()
{
    MeetingTest::clearMembers();
    MeetingTest::addMember(1, "Chen", 30);
    MeetingTest::addMember(2, "Unseated", 0);
    MeetingTest::addMember(3, "Bai", 4);
    g_pHost->m_nVfdSendMode = 0;
    QElapsedTimer clock;
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&clock] {
        clock.start();
        CThread_SendMemberInfo sender;
        // run() is called directly, so the sender works in this thread and is finished when the
        // call returns.
        sender.run();
    });
    // The member without a seat takes its 15 ms too, which makes 3 * 15 = 45 although two frames
    // are sent.
    QVERIFY(clock.elapsed() >= 45); // 15 ms after each of the three
    QCOMPARE(written.size(), 2);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toString(), QStringLiteral("Names sent to 2 unit(s)."));
    // The length 00 26 is 38: type, zero, two unit bytes, 16 for the name, 16 for the position and
    // two closing bytes. Seat 30 is 1E.
    QCOMPARE(written[0].mid(0, 6), hex("00 26 03 00 00 1E"));
    QCOMPARE(written[0].mid(6, 4), QByteArray("Chen"));
    QCOMPARE(written[1].mid(0, 6), hex("00 26 03 00 00 04"));
    MeetingTest::clearMembers();
}

void TestMatrixDownload::memberSenderStopsAfterTheCurrentMember()
{
    // 400 members take 6 s at 15 ms each; the progress dialog comes up after
    // its usual delay, and "Stop" is pressed as soon as it lets events in.
    MeetingTest::clearMembers();
    // Member i sits at seat i, so the unit bytes of a frame also give the member's place in the
    // list.
    for (int i = 1; i <= 400; ++i)
        MeetingTest::addMember(i, QString("M%1").arg(i), i);
    g_pHost->m_nVfdSendMode = 0;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w))
                progress->cancel();
    });
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    const QList<QByteArray> written = HostLink::framesOf(m_host, [] {
        CThread_SendMemberInfo sender;
        sender.run();
    });
    QVERIFY(!written.isEmpty());
    // Together with the line above this allows any stopping point inside the list; the exact one
    // depends on when the dialog lets events in.
    QVERIFY2(written.size() < 400, "the run went on after Stop");
    QCOMPARE(told.count(), 1);
    // The number in the notice is compared with the frames that arrived, so a member skipped by
    // the stop must not be counted as sent.
    QCOMPARE(told.first().first().toString(),
             QStringLiteral("Names sent to %1 unit(s); stopped before the last member.").arg(written.size()));
    // The members before the stop, in list order, and none after.
    for (int i = 0; i < written.size(); ++i)
        QCOMPARE(written[i].mid(4, 2), QByteArray(1, char((i + 1) >> 8)) + QByteArray(1, char((i + 1) & 0xFF)));
    MeetingTest::clearMembers();
}

QTEST_MAIN(TestMatrixDownload)
#include "tst_matrixdownload.moc"
