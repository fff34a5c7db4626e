// What every send operation puts on the wire, read back by the test host
// over real TCP on a loopback address.

#include "HostLinkFixture.h"
#include "support/HostCommandFrames.h"

#include "host/CHost.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

// Q_DECLARE_METATYPE lets QVariant carry the type, which a test column and QFETCH rely on. With
// that, a table row can hold a piece of code to run instead of plain data.
typedef std::function<void(CHost*)> Op;
Q_DECLARE_METATYPE(Op)

namespace {

using KelTest::hex;
// Frames the encoder table holds already: the same bytes, written once.
using KelTest::commandFrame;
// Ends the run on an unknown name instead of returning an empty array. In the table an empty array
// means "nothing is written", so a mistyped name could otherwise pass for a refused operation.
QByteArray frame(const char* name)
{
    const QByteArray bytes = commandFrame(name);
    if (bytes.isEmpty())
        qFatal("no command frame %s", name);
    return bytes;
}

const QString kAddress = KelTest::loopbackAddress(3);
// The frame that sl_SendHostOnline() writes. Bytes on one TCP link arrive in order, so once the
// marker is at the host, whatever was written before it has arrived too.
const QByteArray kMarker = HostLink::marker();

} // namespace

// All cases share one test host and one link, opened in initTestCase(). Qt Test runs the slots in
// the order they are declared, so a case that drops the link has to leave a new one up for those
// after it, as nothingIsWrittenWhileDisconnected() does.
class TestHostCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void sendOperations_data();
    void sendOperations();
    void nothingIsWrittenWhileDisconnected();
    void postCommandFromAnotherThread();
    void queuedPermissionRequestsFromAWorker();

private:
    // Runs the operation and returns the bytes it wrote, up to a marker frame.
    QByteArray written(const Op& op);

    QTemporaryDir m_dir;
    CTestHost m_host;
};

// A failed check here makes Qt Test skip the cases, so none of them runs without a link.
void TestHostCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(HostLink::start(m_dir, m_host, kAddress));
}

// Qt Test calls this before each row of sendOperations() as well as before each other case.
void TestHostCommands::init()
{
    // Every row starts from the same settings, whatever the rows before it set.
    g_pHost->loadSettings();
    // Set after loadSettings(), so that these values win over whatever was loaded. Some rows
    // change them and do not put them back.
    g_pHost->m_nComIndex = 0;
    g_pHost->m_bTeaService = false;
    g_pHost->m_bCardCheck = false;
    g_pHost->m_bNeedCardFirst = false;
    // A check, not an assignment: the message and member info rows need mode 0, and mode 2 sends
    // no member info at all.
    QCOMPARE(g_pHost->m_nVfdSendMode, 0);
}

void TestHostCommands::cleanupTestCase()
{
    g_pHost->m_socket.abort();
}

// Joins the frames without a separator, so a row that sends two frames expects them back to back.
// An empty result means that the operation wrote nothing ahead of the marker.
QByteArray TestHostCommands::written(const Op& op)
{
    return HostLink::framesOf(m_host, [&op] { op(g_pHost); }).join();
}

// Only stores the operations; each runs later, in sendOperations(), after init() has reset the
// settings. An empty expected array stands for an operation that must be refused as a whole.
void TestHostCommands::sendOperations_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QByteArray>("expected");
    // The parameter type turns each lambda into an Op. Streamed directly, a lambda would not have
    // the type of the "op" column.
    auto row = [](const char* name, Op op, const QByteArray& bytes) { QTest::newRow(name) << op << bytes; };

    // The first two bytes are the frame's size less two: 12 bytes in all give 00 0A. Port index 1
    // is the fourth byte, then comes the text length 00 04 and the text.
    row("command MUTE on COM2", [](CHost* h) { h->m_nComIndex = 1; h->sendCommand("MUTE"); },
        hex("00 0A 09 01 00 04 4D 55 54 45 FC FC"));
    // The C++ literal holds the four characters \x0D, which go out as the single byte 0D. The text
    // length is therefore 4, not 7.
    row("command with escape on COM1", [](CHost* h) { h->m_nComIndex = 0; h->sendCommand("PWR\\x0D"); },
        hex("00 0A 09 00 00 04 50 57 52 0D FC FC"));
    row("empty command", [](CHost* h) { h->sendCommand(QString()); }, QByteArray());
    row("command too long", [](CHost* h) { h->sendCommand(QString(2000, 'A')); }, QByteArray());
    // The text length stays 1 while a zero byte fills the text up to an even size. That byte does
    // count in the frame size, 00 08.
    row("command keeps its port", [](CHost* h) {
            h->m_nComIndex = 1;
            h->sl_SendCommand("A");
            QCOMPARE(h->m_nComIndex, 1);
        },
        hex("00 08 09 01 00 01 41 00 FC FC"));
    row("message to 12", [](CHost* h) { h->m_nVfdSendMode = 0; h->sendMessage(12, "Hi"); },
        hex("00 08 01 00 00 0C 48 69 FC FC"));
    // 4000 addresses all units and goes out here as FF FF, not as the number itself.
    row("message to all", [](CHost* h) { h->m_nVfdSendMode = 0; h->sendMessage(4000, "Hi"); },
        hex("00 08 01 00 FF FF 48 69 FC FC"));
    row("message to 0", [](CHost* h) { h->m_nVfdSendMode = 0; h->sendMessage(0, "Hi"); }, QByteArray());
    // Both texts are filled with zeros to 16 bytes: 2 + 14 and 5 + 11. The frame is 40 bytes long,
    // so its size field is 38, hex 26.
    row("member info", [](CHost* h) { h->m_nVfdSendMode = 0; h->sendMemberInfo(3, "Li", "Chair"); },
        hex("00 26 03 00 00 03") + QByteArray("Li") + QByteArray(14, '\0') + QByteArray("Chair")
            + QByteArray(11, '\0') + hex("FC FC"));
    row("member info mode 2", [](CHost* h) { h->m_nVfdSendMode = 2; h->sendMemberInfo(3, "Li", "Chair"); h->m_nVfdSendMode = 0; },
        QByteArray());
    row("member info to all is refused", [](CHost* h) { h->m_nVfdSendMode = 0; h->sendMemberInfo(4000, "Li", "Chair"); },
        QByteArray());
    row("mac address in one write", [](CHost* h) { h->sendMacAddress(); }, frame("mac address"));
    row("vfd display mode", [](CHost* h) { h->m_eVFDDisplayMode = 1; h->sendVfdDisplayMode(); },
        hex("00 06 00 00 08 01 FC FC"));
    // Both settings share one byte, the mode in the high half and the maximum in the low half: 3
    // and 2 give 32.
    row("mic mode", [](CHost* h) { h->setMicMode(3); h->setMicMaxOpen(2); h->sendMicMode(); },
        hex("00 06 00 01 00 32 FC FC"));
    row("vote options", [](CHost* h) { h->m_bFirstVoteValid = true; h->m_bCheckinBeforeVote = false; h->sendVoteOptions(); },
        hex("00 06 00 02 03 10 FC FC"));
    row("vote mode", [](CHost* h) { h->m_nVoteMode = 1; h->sendVoteMode(); }, hex("00 06 00 02 00 01 FC FC"));
    row("vote start", [](CHost* h) { h->sendVoteStart(); }, frame("voteStart"));
    row("vote end then stop", [](CHost* h) { h->sendVoteEnd(); h->sendVoteStop(); },
        frame("voteEnd") + frame("voteStop"));
    row("sign-in start 120", [](CHost* h) { h->sendSignInStart(120); }, hex("00 06 00 03 02 78 FC FC"));
    row("sign-in stop", [](CHost* h) { h->sendSignInStop(); }, frame("signInStop"));
    // The highest single unit. 3999 is hex F9F: its top four bits go into the high half of the
    // fifth byte, beside the 5, and 9F follows. 4000 in the next row is refused.
    row("sign-in unit 3999", [](CHost* h) { h->sendSignInUnit(3999); }, hex("00 06 00 03 F5 9F FC FC"));
    row("sign-in unit 4000", [](CHost* h) { h->sendSignInUnit(4000); }, QByteArray());
    row("mic open 5", [](CHost* h) { h->sendMicSwitch(5, 0); }, frame("micSwitch open 5"));
    // 300 is hex 12C, so its upper 1 shares a byte with the 1 for closing, giving 11 2C.
    row("mic close 300", [](CHost* h) { h->sendMicSwitch(300, 1); }, hex("00 06 00 11 11 2C FC FC"));
    row("mic switch all is refused", [](CHost* h) { h->sendMicSwitch(4000, 0); }, QByteArray());
    row("mic switch 0 is refused", [](CHost* h) { h->sendMicSwitch(0, 0); }, QByteArray());
    row("mic sound 9", [](CHost* h) { h->sendMicSound(9); }, hex("00 06 00 14 00 09 FC FC"));
    row("mic sound all", [](CHost* h) { h->sendMicSound(4000); }, frame("micSound all"));
    row("tea reply", [](CHost* h) { h->sendTeaReply(12, TEA_NONE); }, frame("teaReply 12 answered"));
    row("tea reply all is refused", [](CHost* h) { h->sendTeaReply(4000, TEA_NONE); }, QByteArray());
    // In the permission frames the lowest bit of the fifth byte is on or off: 3 and 2 for the
    // microphone, 5 and 4 for voting, 7 and 6 for sign-in, 1 and 0 for the whole unit.
    row("enable mic", [](CHost* h) { h->sl_sendEnableMic(7, true); }, hex("00 06 00 0C 03 07 FC FC"));
    row("disable mic", [](CHost* h) { h->sl_sendEnableMic(7, false); }, hex("00 06 00 0C 02 07 FC FC"));
    row("sign permission", [](CHost* h) { h->sl_sendEnableSign(7, true); h->sl_sendEnableSign(7, false); },
        hex("00 06 00 0C 07 07 FC FC 00 06 00 0C 06 07 FC FC"));
    row("vote permission", [](CHost* h) { h->sl_sendEnableVote(7, true); h->sl_sendEnableVote(7, false); },
        hex("00 06 00 0C 05 07 FC FC 00 06 00 0C 04 07 FC FC"));
    row("unit permission", [](CHost* h) { h->sl_sendEnableAll(7, true); h->sl_sendEnableAll(7, false); },
        hex("00 06 00 0C 01 07 FC FC 00 06 00 0C 00 07 FC FC"));
    row("permission for 4000 refused", [](CHost* h) { h->sl_sendEnableAll(4000, true); }, QByteArray());
    row("unit type request", [](CHost* h) { h->sl_SendCheckUnitType(2); }, hex("00 06 00 20 00 02 FC FC"));
    // Twelve bits end at 4095. Cut to them, 5000 would come out as 904 and address another unit,
    // so nothing may be sent.
    row("unit type beyond 12 bits", [](CHost* h) { h->sl_SendCheckUnitType(5000); }, QByteArray());
    row("state request", [](CHost* h) { h->sl_SendGetHostState(); }, frame("getHostState"));
    row("card back", [](CHost* h) { h->sl_SendICCardBack(5, 42); }, frame("icCardBack 5"));
    row("card back 0 refused", [](CHost* h) { h->sl_SendICCardBack(0, 42); }, QByteArray());
    row("save settings", [](CHost* h) { h->sendSaveSettings(); }, frame("saveSettings"));
    row("desk card left", [](CHost* h) { h->sendDeskCardMove(3); }, hex("00 06 00 00 08 03 FC FC"));
    row("desk card 0", [](CHost* h) { h->sendDeskCardMove(0); }, QByteArray());
    row("tea service", [](CHost* h) { h->m_bTeaService = true; h->sendTeaService(); }, hex("00 06 00 00 09 01 FC FC"));
    row("speaker", [](CHost* h) { h->m_bEnableSpeaker = false; h->sendSpeaker(); }, hex("00 06 00 00 0D 00 FC FC"));
    row("show version thrice", [](CHost* h) { h->m_bEnableDisplayVersion = true; h->sendShowVersion(); },
        hex("00 06 00 00 0B 01 FC FC").repeated(3));
    row("card check", [](CHost* h) { h->m_bCardCheck = true; h->sendCardCheck(); }, hex("00 06 00 00 07 01 FC FC"));
    row("need card first", [](CHost* h) { h->m_bNeedCardFirst = true; h->sendNeedCardFirst(); h->m_bNeedCardFirst = false; h->sendNeedCardFirst(); },
        frame("needCardFirst on") + frame("needCardFirst off"));
    row("chairman vote", [](CHost* h) { h->m_bEnableStartVote = true; h->sendChairmanVote(); }, frame("chairmanVote on"));
    row("chairman sign-in", [](CHost* h) { h->m_bEnableStartCheckin = false; h->sendChairmanSignIn(); }, frame("chairmanSignIn off"));
    row("host language", [](CHost* h) { h->m_nLanguage = 0; h->sendHostLanguage(); }, hex("00 06 00 0D 0F 00 FC FC"));
    // Four different values, so that two controls mixed up would show in the bytes.
    row("volumes", [](CHost* h) {
            h->m_nInputVol = 1; h->m_nOutputVol = 2; h->m_nTreble = 3; h->m_nBass = 4;
            h->sendInputVol(); h->sendOutputVol(); h->sendTreble(); h->sendBass();
        },
        hex("00 06 00 01 11 01 FC FC 00 06 00 01 41 02 FC FC 00 06 00 01 21 03 FC FC 00 06 00 01 31 04 FC FC"));
    // 1 is sent as it is, while 7 goes out as 0.
    row("download mode card", [](CHost* h) { h->sendDownloadMode(1); h->sendDownloadMode(7); },
        hex("00 06 00 01 05 01 FC FC 00 06 00 01 05 00 FC FC"));
    row("download target all", [](CHost* h) { h->sendDownloadTarget(4000); }, frame("downloadTarget all"));
    row("download end 3", [](CHost* h) { h->sendDownloadEnd(3); }, hex("00 06 00 52 0E 03 FC FC"));
    row("download end all", [](CHost* h) { h->sendDownloadEnd(4000); }, frame("downloadEnd all"));
    // 00 0A counts the ten bytes between itself and the closing FC FC. Among them 1000 takes four
    // bytes, 00 00 03 E8.
    row("file header", [](CHost* h) { h->sendFileHeader(2, 0, 1000, 2); },
        hex("00 12 05 00 00 02 00 0A 00 00 00 00 00 00 03 E8 00 02 FC FC"));
    // The inner length 7 is the four-byte index plus three data bytes. The zero that makes the
    // data even is left out of it but counted in the frame size, 00 10.
    row("file data", [](CHost* h) {
            static const unsigned char d[3] = {9, 8, 7};
            h->sendFileData(d, 3, 1, 4000);
        },
        hex("00 10 05 00 FF FF 00 07 00 00 00 01 09 08 07 00 FC FC"));
    // Here "all" stays the plain number, 4000 as 0F A0, unlike the FF FF of the message and file
    // frames.
    row("name matrix", [](CHost* h) {
            static const unsigned char d[2] = {1, 2};
            h->sendNameMatrix(d, 2, 5, 4000);
        },
        hex("00 0A 06 00 0F A0 00 05 01 02 FC FC"));
    // One byte more than a 1024-byte frame holds: refused whole, not cut.
    row("file data too large is refused", [](CHost* h) {
            // 12 bytes ahead of the data, 1011 of data and 2 at the end make 1025.
            static const QByteArray d(1011, '\x5A');
            h->sendFileData(reinterpret_cast<const unsigned char*>(d.constData()), 1011, 1, 2);
        },
        QByteArray());
    row("name matrix too large is refused", [](CHost* h) {
            // The header is shorter here, 8 bytes, so the limit lies higher: 8 + 1015 + 2 is again
            // 1025.
            static const QByteArray d(1015, '\x5A');
            h->sendNameMatrix(reinterpret_cast<const unsigned char*>(d.constData()), 1015, 1, 2);
        },
        QByteArray());
    row("message matrix too large is refused", [](CHost* h) {
            static const QByteArray d(1015, '\x5A');
            h->sendMessageMatrix(reinterpret_cast<const unsigned char*>(d.constData()), 1015, 1, 2);
        },
        QByteArray());
    // Unlike the name and message matrices, this one cannot go to all units.
    row("career matrix all refused", [](CHost* h) {
            static const unsigned char d[2] = {1, 2};
            h->sendCareerMatrix(d, 2, 5, 4000);
        },
        QByteArray());
    // An odd amount of matrix data is not filled up: the frame ends right after 80.
    row("message matrix to all", [](CHost* h) {
            static const unsigned char d[1] = {0x80};
            h->sendMessageMatrix(d, 1, 0, 4000);
        },
        hex("00 09 08 00 0F A0 00 00 80 FC FC"));
}

void TestHostCommands::sendOperations()
{
    QFETCH(Op, op);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex, so that a failure prints in the same form as the table.
    QCOMPARE(written(op).toHex(' '), expected.toHex(' '));
}

// Operations called without a link must be dropped, not kept and sent once a new link is up.
void TestHostCommands::nothingIsWrittenWhileDisconnected()
{
    // Made before the abort, so that the signal cannot come too early to be counted.
    QSignalSpy left(&m_host, &CTestHost::clientDisconnected);
    g_pHost->m_socket.abort();
    // Until the host has noticed the loss, isConnected() below could still be answering for the
    // old link.
    QTRY_VERIFY_WITH_TIMEOUT(left.count() > 0, 5000);
    g_pHost->m_nVfdSendMode = 0;
    g_pHost->sendMicSwitch(5, 0);
    g_pHost->sendCommand("MUTE");
    g_pHost->sendMessage(4000, "x");
    g_pHost->sendShowVersion();
    g_pHost->sl_SendHostOnline();
    g_pHost->sendVoteStart();
    m_host.clearFrames();
    // Not the fixture's way in: what the new link writes first is the point.
    g_pHost->connectHost();
    QTRY_VERIFY_WITH_TIMEOUT(m_host.isConnected(), 10000);
    // The host may see the connection before the client socket does, and a marker sent in between
    // would be dropped.
    QTRY_VERIFY_WITH_TIMEOUT(g_pHost->m_socket.state() == QAbstractSocket::ConnectedState, 10000);
    g_pHost->sl_SendHostOnline();
    QTRY_VERIFY(m_host.frameBytes().contains(kMarker));
    // The new link starts with the state request; nothing from before it.
    QCOMPARE(m_host.frameBytes(), (QList<QByteArray>{hex("00 06 00 00 03 00 FC FC"), kMarker}));
}

// The worker only posts the command; the write happens in the main thread. wait() blocks that
// thread's event loop, so the post must not wait for an answer.
void TestHostCommands::postCommandFromAnotherThread()
{
    g_pHost->m_nComIndex = 0;
    const QList<QByteArray> frames = HostLink::framesOf(m_host, [] {
        QThread* worker = QThread::create([] { g_pHost->postCommand(QStringLiteral("PLAY")); });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        // The post is a queued call: it is handled before the marker goes.
        QCoreApplication::sendPostedEvents();
    });
    QCOMPARE(frames, QList<QByteArray>{hex("00 0A 09 00 00 04 50 4C 41 59 FC FC")});
}

void TestHostCommands::queuedPermissionRequestsFromAWorker()
{
    // The unit check walk reaches the link only through queued calls.
    const QList<QByteArray> frames = HostLink::framesOf(m_host, [] {
        QThread* worker = QThread::create([] {
            // The slot is looked up by name at run time. A changed name or argument type still
            // compiles, but the call fails and its frame is missing below.
            QMetaObject::invokeMethod(g_pHost, "sl_sendEnableMic", Qt::QueuedConnection, Q_ARG(int, 9),
                                      Q_ARG(bool, false));
            QMetaObject::invokeMethod(g_pHost, "sl_SendCheckUnitType", Qt::QueuedConnection, Q_ARG(int, 9));
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QCoreApplication::sendPostedEvents();
    });
    // Checks the order as well: the calls must reach the link as they were posted. The outer
    // parentheses keep the comma in the list from splitting the macro's arguments.
    QCOMPARE(frames, (QList<QByteArray>{hex("00 06 00 0C 02 09 FC FC"), hex("00 06 00 20 00 09 FC FC")}));
}

QTEST_MAIN(TestHostCommands)
#include "tst_hostcommands.moc"
