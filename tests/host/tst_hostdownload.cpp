// File downloads to the units through a test host that answers like the
// host: the exact frames, the least pauses, the file put back together, and
// what happens when the file or the host misbehaves. The pauses are
// shortened for the test; one test holds the real ones.

#include "DownloadFixture.h"
#include "HostLinkFixture.h"

#include "app/MainWindow.h"
#include "host/CDlgHostDataLoad.h"
#include "host/CUnitDataOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

using HostLink::hex;

namespace {
const QString kAddress = KelTest::loopbackAddress(134);
// An upper limit and not a delay: the QTRY macros go on as soon as their condition holds.
const int kLongWait = 30000;
// The test's pauses: target to header, header to the first chunk.
const int kTargetToHeader = 40;
const int kHeaderToData = 20;

// Two bytes, high byte first: 1001 is 0x03E9 and becomes 03 E9. Bits above the sixteenth are
// dropped.
QByteArray be16(int v)
{
    return QByteArray(1, char((v >> 8) & 0xFF)) + QByteArray(1, char(v & 0xFF));
}

// The high half goes first. The value is unsigned, so the shift brings in zeros even for lengths
// above 0x7FFFFFFF; 70000 becomes 00 01 11 70.
QByteArray be32(quint32 v)
{
    return be16(int(v >> 16)) + be16(int(v & 0xFFFF));
}

// The frames as the host's protocol gives them, written out by hand.
QByteArray headerFrame(const QByteArray& unit, quint32 length, int code)
{
    // The frame is 20 bytes long and its length field says 0x12, which is 18: the two bytes of the
    // field itself are not counted. The inner 0x0A covers the ten bytes of the zero, the file
    // length and the code. The zero stands where a data frame carries its packet number, so the
    // chunks count from 1.
    return hex("00 12 05 00") + unit + hex("00 0A") + be32(0) + be32(length) + be16(code) + hex("FC FC");
}

QByteArray dataFrame(const QByteArray& unit, quint32 packet, const QByteArray& data)
{
    // Data of odd length gets one zero byte, which the outer length counts and the inner one does
    // not. The last chunk of a 1001-byte file has 1 byte: the outer length is 1 + 1 + 12 = 14, the
    // inner 1 + 4 = 5, and the inner one tells where the data ends.
    const int pad = data.size() % 2;
    return be16(int(data.size()) + pad + 12) + hex("05 00") + unit + be16(int(data.size()) + 4) + be32(packet) + data
        + QByteArray(pad, '\0') + hex("FC FC");
}

using DownloadFixture::Box;
using DownloadFixture::pattern;

// Frames as hex lines, so that a difference shows which frame it is.
QStringList hexes(const QList<QByteArray>& frames)
{
    QStringList out;
    for (const QByteArray& f : frames)
        out << QString::fromLatin1(f.toHex(' '));
    return out;
}

int indexOf(const QList<CTestHost::Frame>& frames, const QByteArray& bytes)
{
    for (int i = 0; i < frames.size(); ++i)
        if (frames[i].bytes == bytes)
            return i;
    return -1;
}
} // namespace

class TestHostDownload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void realPausesHoldTheStepsBack();
    void kindTable_data();
    void kindTable();
    void fileDownload_data();
    void fileDownload();
    void userData();
    void repeatedAnswersSendEachChunkOnce();
    void answersOutOfStepAreIgnored();
    void truncatedFileFails();
    void silentHost_data();
    void silentHost();
    void noFileChosen();
    void unbuildableUserDataSendsNothing();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);
    CDlgHostDataLoad* openDialog();
    // Imports the file (when given) and presses "Download Update".
    void start(CDlgHostDataLoad* dlg, int kindIndex, const QString& file);
    // Everything the host sent so far has been read, and what the dialog
    // does about it has run: the host's online query sent behind it has
    // been answered.
    bool hostSettled();

    QTemporaryDir m_dir;
    CTestHost m_host;
    MainWindow* m_pWindow = nullptr;
    CArrangeScene* m_pScene = nullptr;
    // Title and text of the prompts shown since init(), without the modeless ones. The success
    // message is modeless and is looked up through the dialog instead.
    QList<Box> m_boxes;
    // The path the replaced file chooser hands back; an empty one acts like a chooser closed
    // without a choice.
    QString m_chosen;
    // The program's own pauses, kept so that one test can check them and cleanupTestCase() can
    // restore them.
    int m_nRealTargetToHeader = 0;
    int m_nRealHeaderToData = 0;
};

void TestHostDownload::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before setPauses(), otherwise the shortened values would be remembered as the
    // real ones.
    m_nRealTargetToHeader = CDlgHostDataLoad::targetToHeaderMs();
    m_nRealHeaderToData = CDlgHostDataLoad::headerToDataMs();
    CDlgHostDataLoad::setPauses(kTargetToHeader, kHeaderToData);
    QVERIFY(HostLink::start(m_dir, m_host, kAddress));
    m_pWindow = new MainWindow;
    g_pMainWindow = m_pWindow;
    m_pWindow->loadInstallProject();
    m_pScene = qobject_cast<CArrangeScene*>(currentScene());
    QVERIFY(m_pScene);
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        if (!box.modeless)
            m_boxes.append({box.title, box.text});
        return -1;
    });
    // The member is read when the chooser is opened, so a test can set m_chosen at any time before
    // it clicks the import button.
    KelTest::answerFiles([this](const QString&, const QString&, const QString&) { return m_chosen; });
}

void TestHostDownload::cleanupTestCase()
{
    CDlgHostDataLoad::setPauses(m_nRealTargetToHeader, m_nRealHeaderToData);
    // Both handlers capture this object, so they are removed before it goes away.
    Prompts::setBoxHandler(nullptr);
    Prompts::setFileHandler(nullptr);
    g_pHost->m_socket.abort();
    // Cleared before the window is deleted, so that nothing running during its destruction reaches
    // it through the global pointer.
    g_pMainWindow = nullptr;
    delete m_pWindow;
}

void TestHostDownload::init()
{
    // Set again for each test because realPausesHoldTheStepsBack() leaves other values behind,
    // even when it stops early on a failure.
    CDlgHostDataLoad::setPauses(kTargetToHeader, kHeaderToData);
    m_boxes.clear();
    m_chosen.clear();
    m_host.clearDownloads();
    m_host.setAnswerDownloads(true);
    // Lifts the limit that silentHost() and answersOutOfStepAreIgnored() set, so that a full
    // transfer gets its answers to the end.
    m_host.setDownloadAnswerLimit(-1);
    m_host.setRepeatDownloadAnswers(false);
    m_pScene->clearSelection();
    m_host.clearFrames();
}

void TestHostDownload::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<CDlgHostDataLoad*>(w))
            w->close();
    // Plain event processing does not deliver deferred deletions posted from here, so they are
    // asked for by type. Dialogs closed above are then gone before the next test looks through the
    // top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Whatever a test left on the way, in either direction, arrives before
    // the next one starts counting.
    HostLink::framesOf(m_host, [] {});
    QVERIFY(hostSettled());
}

QString TestHostDownload::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.path() + "/" + name;
    QFile f(path);
    // An open that fails or a short write gives an empty path. Passed on to start(), an empty path
    // would skip the import, so a test that depends on the file should check it. The file is
    // closed when f leaves scope, before the path is used.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

CDlgHostDataLoad* TestHostDownload::openDialog()
{
    // Tests hold the result in a QPointer because the dialog deletes itself when it is cancelled;
    // a plain pointer would dangle after the click.
    auto* dlg = new CDlgHostDataLoad(m_pWindow, m_pScene);
    dlg->show();
    return dlg;
}

void TestHostDownload::start(CDlgHostDataLoad* dlg, int kindIndex, const QString& file)
{
    // The kind is chosen before the import, as the dialog applies both together. An empty file
    // leaves out the import, which is what user data needs.
    dlg->kindCombo()->setCurrentIndex(kindIndex);
    if (!file.isEmpty()) {
        m_chosen = file;
        QTest::mouseClick(dlg->importButton(), Qt::LeftButton);
    }
    // Clearing right before the click makes the recorded frames start with the mode frame of this
    // download.
    m_host.clearFrames();
    QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
}

bool TestHostDownload::hostSettled()
{
    // Older markers may still be in the list, so the test is for one more than before and not for
    // any. The bytes of a connection arrive in order, so once the new marker is back, what the
    // host sent earlier has been read as well. The marker stays in the recorded frames, and tests
    // that count frames after this call have to include it.
    const int before = m_host.countFrames(HostLink::marker());
    if (!m_host.send(CTestHost::onlineQuery()))
        return false;
    if (!QTest::qWaitFor([&] { return m_host.countFrames(HostLink::marker()) > before; }, 10000))
        return false;
    // Runs what the arriving bytes have queued, so the caller sees the dialog after it has
    // reacted.
    QCoreApplication::sendPostedEvents();
    return true;
}

// The units need 3000 ms between the target and the header and 1000 ms
// between the header and the first chunk. Each pause is read where the
// program keeps it and seen in the timer that holds the step back; the
// transfer is cancelled instead of waited for.
void TestHostDownload::realPausesHoldTheStepsBack()
{
    QCOMPARE(m_nRealTargetToHeader, 3000);
    QCOMPARE(m_nRealHeaderToData, 1000);
    const QString path = writeFile("paused.bin", pattern(700));

    // The header waits for the target's pause.
    CDlgHostDataLoad::setPauses(m_nRealTargetToHeader, kHeaderToData);
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    QElapsedTimer sinceClick;
    // Started before the click, so the time measured later cannot be shorter than the time since
    // the target frame went out.
    sinceClick.start();
    start(dlg, 0, path);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->step(), CDlgHostDataLoad::StepHeaderDue, kLongWait);
    // The pause counts from the target frame, which went out after the click.
    const qint64 upper = sinceClick.elapsed();
    QVERIFY(dlg->stepTimer()->isActive());
    // The timer holds what is left of the pause once the step becomes due. If the step is seen 40
    // ms after the click, the interval must lie between 2960 and 3000; a shorter one would mean a
    // pause cut short.
    QVERIFY2(dlg->stepTimer()->interval() <= 3000 && dlg->stepTimer()->interval() >= 3000 - upper,
             qPrintable(QString("interval %1 after %2 ms").arg(dlg->stepTimer()->interval()).arg(upper)));
    QCOMPARE(m_host.frames().size(), 2); // mode and target, no header yet
    QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(dlg.isNull());

    // The first chunk waits for the header's pause.
    CDlgHostDataLoad::setPauses(0, m_nRealHeaderToData);
    // Forgets the cancelled transfer, so the length and packet checks below speak of the second
    // one alone.
    m_host.clearDownloads();
    dlg = openDialog();
    sinceClick.restart();
    start(dlg, 0, path);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->step(), CDlgHostDataLoad::StepFirstChunkDue, kLongWait);
    const qint64 upperData = sinceClick.elapsed();
    QVERIFY(dlg->stepTimer()->isActive());
    QVERIFY2(dlg->stepTimer()->interval() <= 1000 && dlg->stepTimer()->interval() >= 1000 - upperData,
             qPrintable(QString("interval %1 after %2 ms").arg(dlg->stepTimer()->interval()).arg(upperData)));
    QCOMPARE(m_host.announcedLength(), quint32(700)); // the header went
    // An empty list of packet numbers shows that the header went out without a chunk behind it.
    QCOMPARE(m_host.filePackets(), QList<quint32>());
    // The header has been sent, so cancelling has to close the transfer with the end frame.
    QCOMPARE(HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton); }),
             QList<QByteArray>{hex("00 06 00 52 FE FF FC FC")});
    QTRY_VERIFY(dlg.isNull());
}

void TestHostDownload::kindTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("Project Update") << 0 << 5 << 0;
    QTest::newRow("Card Update") << 1 << 4 << 1;
    QTest::newRow("User Data Update") << 2 << 3 << 2;
    // In the PDF rows the low byte of the code is 3 and the high byte is the number of the PDF, so
    // PDF3 is 0x0303. The four rows share kind 6 and are told apart by the code.
    QTest::newRow("PDF1 Update") << 3 << 6 << 0x0103;
    QTest::newRow("PDF2 Update") << 4 << 6 << 0x0203;
    QTest::newRow("PDF3 Update") << 5 << 6 << 0x0303;
    QTest::newRow("PDF4 Update") << 6 << 6 << 0x0403;
}

void TestHostDownload::kindTable()
{
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(int, code);
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    QCOMPARE(dlg->kind(), 7); // nothing applied before a file is chosen
    QCOMPARE(dlg->kindCombo()->currentIndex(), 0);
    // Switch away first, so that index 0 also changes.
    dlg->kindCombo()->setCurrentIndex(index == 0 ? 1 : 0);
    dlg->kindCombo()->setCurrentIndex(index);
    QCOMPARE(dlg->kind(), kind);
    QCOMPARE(dlg->fileCode(), code);
    QCOMPARE(dlg->fileNameEdit()->text(), index == 2 ? QString("project.db") : QString());
    // User data is built by the program from its own records, so there is no file to import for
    // it.
    QCOMPARE(dlg->importButton()->isEnabled(), index != 2);
    dlg->close();
}

void TestHostDownload::fileDownload_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("kindIndex");
    QTest::addColumn<bool>("appoint");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modeFlag");
    QTest::addColumn<int>("progressMax");
    // The sizes sit on the edges of the 500-byte chunks: 0 bytes need no chunk, 1000 bytes exactly
    // two full ones, and 1001 bytes a third that holds a single padded byte.
    QTest::newRow("0 bytes, project, all units") << 0 << 0 << false << 0 << 0 << 1;
    QTest::newRow("1000 bytes, card, all units") << 1000 << 1 << false << 1 << 1 << 1;
    QTest::newRow("1001 bytes, PDF3, seat 12") << 1001 << 5 << true << 0x0303 << 0 << 1;
}

void TestHostDownload::fileDownload()
{
    QFETCH(int, size);
    QFETCH(int, kindIndex);
    QFETCH(bool, appoint);
    QFETCH(int, code);
    QFETCH(int, modeFlag);
    QFETCH(int, progressMax);
    const QByteArray content = pattern(size);
    const QString path = writeFile(QString("file%1.bin").arg(size), content);
    QVERIFY(!path.isEmpty());

    // The project may lack a seat 12, or an earlier row may have added it, so it is looked up
    // before one is made.
    CArrangeSeat* seat = m_pScene->seatById(12);
    if (!seat) {
        seat = m_pScene->addSeat(QPointF(500, 500));
        m_pScene->setSeatId(12, seat);
    }
    // The selection has to be in place before the dialog is opened, as the appointed unit is
    // checked directly after that.
    seat->setSelected(true);
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    QCOMPARE(dlg->appointedUnit(), 12);
    if (appoint)
        dlg->appointBox()->click();
    start(dlg, kindIndex, path);
    // Checked right after the click, before the event loop runs again: a second download cannot be
    // started while this one is on its way.
    QVERIFY(!dlg->importButton()->isEnabled());
    QVERIFY(!dlg->downloadButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(dlg->successBox(), kLongWait);
    QCOMPARE(dlg->successBox()->windowTitle(), QString("Dowload Over"));
    QCOMPARE(dlg->successBox()->text(), QString("Upadta succeed!"));
    QVERIFY(!dlg->successBox()->isModal());
    QVERIFY(m_boxes.isEmpty());

    // Unit 12 is addressed as 00 0C; FF FF addresses the units together.
    const QByteArray unit = appoint ? hex("00 0C") : hex("FF FF");
    QList<QByteArray> expected;
    expected << (modeFlag ? hex("00 06 00 01 05 01 FC FC") : hex("00 06 00 01 05 00 FC FC"));
    // The target frame and the end frame differ in one digit: F here and E in the end frame below,
    // as in 0F 0C against 0E 0C for unit 12.
    expected << (appoint ? hex("00 06 00 52 0F 0C FC FC") : hex("00 06 00 52 FF FF FC FC"));
    expected << headerFrame(unit, quint32(size), code);
    // For 1001 bytes the offsets 0, 500 and 1000 give packets 1, 2 and 3, the last with one byte.
    // For an empty file the loop does not run, and the end frame follows the header directly.
    for (int offset = 0, packet = 1; offset < size; offset += 500, ++packet)
        expected << dataFrame(unit, quint32(packet), content.mid(offset, 500));
    expected << (appoint ? hex("00 06 00 52 0E 0C FC FC") : hex("00 06 00 52 FE FF FC FC"));
    QCOMPARE(hexes(m_host.frameBytes()), hexes(expected));
    QCOMPARE(m_host.downloadedFile(), content);
    QCOMPARE(m_host.announcedLength(), quint32(size));
    QCOMPARE(m_host.announcedCode(), code);

    QCOMPARE(dlg->progressMaximum(), progressMax);
    // The chosen file stays in place after a success, so the same download can be started again.
    QCOMPARE(dlg->state(), 1);
    QVERIFY(dlg->importButton()->isEnabled());
    QVERIFY(dlg->downloadButton()->isEnabled());
    dlg->close();
}

void TestHostDownload::userData()
{
    MeetingTest::clearMembers();
    // Seats 3 and 9 get their texts from the unit data and seat 7 gets its texts from a member, so
    // the file has to bring both sources together.
    g_pUnitDataOpt->clear();
    g_pUnitDataOpt->setName(3, "Zhang");
    g_pUnitDataOpt->setCareer(3, "Chair");
    g_pUnitDataOpt->setOther(9, "Row 2");
    MeetingTest::addMember(77, "Li", 7);
    g_pMemberMgr->memberBySeat(7)->m_strCareer = "Deputy";

    QPointer<CDlgHostDataLoad> dlg = openDialog();
    start(dlg, 2, QString());
    QCOMPARE(dlg->fileNameEdit()->text(), QString("project.db"));
    QTRY_VERIFY_WITH_TIMEOUT(dlg->successBox(), kLongWait);

    QFile db(CDlgHostDataLoad::downloadDbPath());
    QVERIFY(db.open(QIODevice::ReadOnly));
    // Compared with the file on disk byte for byte, so the checks of its rows below also hold for
    // what the host received.
    QCOMPARE(m_host.downloadedFile(), db.readAll());
    QCOMPARE(m_host.announcedCode(), 2);
    QCOMPARE(m_host.frameBytes().first(), hex("00 06 00 01 05 00 FC FC"));

    {
        // A connection with its own name leaves the program's database connections alone. The
        // inner block destroys the query and the database object before removeDatabase(), which Qt
        // requires for a connection that is no longer in use.
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "checkDownload");
        check.setDatabaseName(CDlgHostDataLoad::downloadDbPath());
        QVERIFY(check.open());
        QSqlQuery q(check);
        QVERIFY(q.exec("SELECT SM_SeatID, SM_Name, SM_Position, SM_Other FROM CSeatMemberInfor ORDER BY SM_SeatID"));
        QStringList rows;
        while (q.next())
            rows << QString("%1|%2|%3|%4").arg(q.value(0).toInt()).arg(q.value(1).toString(), q.value(2).toString(),
                                                                   q.value(3).toString());
        // Texts that were not set come out as empty strings: seat 9 has neither name nor position,
        // just its third text.
        QCOMPARE(rows, QStringList({"3|Zhang|Chair|", "7|Li|Deputy|", "9|||Row 2"}));
    }
    QSqlDatabase::removeDatabase("checkDownload");

    // A second download rebuilds the file from the data as it is now.
    delete dlg->successBox();
    g_pUnitDataOpt->setName(3, "Wang");
    m_host.clearDownloads();
    m_host.clearFrames();
    QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
    // The first success box was deleted above; had it stayed, this wait would end at once and the
    // checks would see an unfinished download.
    QTRY_VERIFY_WITH_TIMEOUT(dlg->successBox(), kLongWait);
    QVERIFY(m_host.downloadedFile().contains("Wang"));
    // The old name must be gone from the bytes, which shows that the file is made anew and not
    // added to.
    QVERIFY(!m_host.downloadedFile().contains("Zhang"));
    dlg->close();
    MeetingTest::clearMembers();
    g_pUnitDataOpt->clear();
}

void TestHostDownload::repeatedAnswersSendEachChunkOnce()
{
    const QByteArray content = pattern(1001);
    const QString path = writeFile("repeat.bin", content);
    // The host now sends its answers more than once, so a dialog that took a repeated answer for
    // the next one would skip ahead or send a chunk twice.
    m_host.setRepeatDownloadAnswers(true);
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    start(dlg, 0, path);
    QTRY_VERIFY_WITH_TIMEOUT(dlg->successBox(), kLongWait);
    QTRY_VERIFY(m_host.fileEnded());
    QVERIFY(hostSettled()); // the repeated over report as well
    QCOMPARE(m_host.downloadedFile(), content);
    // 1001 bytes make chunks of 500, 500 and 1 byte, and a packet sent twice would show up as a
    // repeated number.
    QCOMPARE(m_host.filePackets(), QList<quint32>({1, 2, 3}));
    QCOMPARE(m_host.countFrames(hex("00 06 00 52 FF FF FC FC")), 1);
    QCOMPARE(m_host.countFrames(hex("00 06 00 52 FE FF FC FC")), 1);
    // The dialog hands out a single box, so a second one would go unnoticed there; the count goes
    // over the top-level widgets instead.
    int successBoxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == "Upadta succeed!")
            ++successBoxes;
    QCOMPARE(successBoxes, 1);
    dlg->close();
}

void TestHostDownload::answersOutOfStepAreIgnored()
{
    const QString path = writeFile("quiet.bin", pattern(700));
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    dlg->kindCombo()->setCurrentIndex(3);
    m_chosen = path;
    QTest::mouseClick(dlg->importButton(), Qt::LeftButton);
    // State 1 means that a file is chosen; noFileChosen() sees 0 without one.
    QCOMPARE(dlg->state(), 1);

    // Nothing asked yet: an acknowledgement, a ready, an over and a mode
    // answer change nothing and make nothing go out.
    const QList<QByteArray> written = HostLink::answersTo(
        m_host, hex("FE 0D 04 06 FC") + hex("FE 52 FF FF FC") + hex("FE 52 FE FF FC") + hex("FE 01 05 00 FC"));
    QCOMPARE(written, QList<QByteArray>());
    QVERIFY(!dlg->stepTimer()->isActive());
    QCOMPARE(dlg->step(), CDlgHostDataLoad::StepIdle);
    QCOMPARE(dlg->state(), 1);
    QVERIFY(!dlg->successBox());

    // Waiting for the ready report: an acknowledgement is not the ready.
    m_host.setAnswerDownloads(true);
    m_host.setDownloadAnswerLimit(1); // the mode answer only
    m_host.clearDownloads();
    m_host.clearFrames();
    QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
    // With the mode answered and the target left unanswered, the dialog stays in this step until
    // the test sends something itself.
    QTRY_COMPARE(dlg->step(), CDlgHostDataLoad::StepWaitReady);
    const QList<QByteArray> after = HostLink::answersTo(m_host, hex("FE 0D 04 06 FC") + hex("FE 52 FE FF FC"));
    QCOMPARE(after, QList<QByteArray>());
    QCOMPARE(dlg->step(), CDlgHostDataLoad::StepWaitReady);
    QVERIFY(!dlg->stepTimer()->isActive());
    dlg->close();
}

void TestHostDownload::truncatedFileFails()
{
    const QString path = writeFile("shrinks.bin", pattern(1001));
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    dlg->kindCombo()->setCurrentIndex(0);
    m_chosen = path;
    QTest::mouseClick(dlg->importButton(), Qt::LeftButton);
    // The length is taken at the import, and the header announces this number even if the file
    // changes later.
    QCOMPARE(dlg->length(), 1001);
    // The file loses its end after it was measured.
    QVERIFY(QFile::resize(path, 600));
    m_host.clearFrames();
    QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, kLongWait);
    QCOMPARE(m_boxes[0].title, QString("Dowload Fail"));
    // At 600 bytes the first chunk of 500 can still be read, but the second finds 100 bytes where
    // 500 are due. It is not sent in part, so the message counts 500 bytes in 1 packet.
    QCOMPARE(m_boxes[0].text, QString("Upadta data fail,Pls check file or Internet connection!\n"
                                      "The file could not be read to its end.\n"
                                      "%1: 500 of 1001 bytes sent, in 1 packets after the header.")
                                  .arg(path));
    // The host answers the end frame with its over report: no success.
    QTRY_VERIFY(m_host.fileEnded());
    QVERIFY(hostSettled());
    QVERIFY(!dlg->successBox());
    const QByteArray unit = hex("FF FF");
    // The mode and target frames are skipped. The header has gone out, so the failed transfer is
    // still closed with the end frame; the marker at the end comes from hostSettled().
    QCOMPARE(m_host.frameBytes().mid(2),
             QList<QByteArray>({headerFrame(unit, 1001, 0), dataFrame(unit, 1, pattern(1001).left(500)),
                                hex("00 06 00 52 FE FF FC FC"), HostLink::marker()}));
    QVERIFY(dlg->downloadButton()->isEnabled());
    QCOMPARE(dlg->state(), 1);
    dlg->close();
}

void TestHostDownload::silentHost_data()
{
    // The host answers this many frames and then falls silent. The dialog sends one frame ahead of
    // the answers, so 4 answers (mode, ready, header, first chunk) lead to 5 frames, the last
    // being the second chunk. Cancelling sends an end frame in the rows where the header has gone
    // out.
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("framesBeforeCancel");
    QTest::addColumn<bool>("endOnCancel");
    QTest::newRow("no answer at all") << 0 << 1 << false;
    QTest::newRow("no ready") << 1 << 2 << false;
    QTest::newRow("no acknowledgement of the header") << 2 << 3 << true;
    QTest::newRow("silent after the first chunk") << 4 << 5 << true;
}

void TestHostDownload::silentHost()
{
    QFETCH(int, answers);
    QFETCH(int, framesBeforeCancel);
    QFETCH(bool, endOnCancel);
    // 1200 bytes make three chunks, so in the last row there is still data left to send when the
    // host falls silent.
    const QString path = writeFile("silent.bin", pattern(1200));
    m_host.setDownloadAnswerLimit(answers);
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    start(dlg, 0, path);
    QTRY_VERIFY_WITH_TIMEOUT(m_host.frames().size() >= framesBeforeCancel, kLongWait);
    // Nothing further comes: the host's last answer has been acted on, no
    // step is held back by a timer, and a marker follows the last frame.
    QVERIFY(hostSettled());
    QVERIFY(!dlg->stepTimer()->isActive());
    // The extra frame is the marker that hostSettled() has just produced.
    QCOMPARE(m_host.frames().size(), framesBeforeCancel + 1);
    QCOMPARE(m_host.frameBytes().constLast(), HostLink::marker());
    // The transfer still counts as running, and it is the cancel button that ends it.
    QVERIFY(!dlg->downloadButton()->isEnabled());
    const QList<QByteArray> written =
        HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton); });
    QCOMPARE(written, endOnCancel ? QList<QByteArray>({hex("00 06 00 52 FE FF FC FC")}) : QList<QByteArray>());
    QTRY_VERIFY(dlg.isNull());
}

void TestHostDownload::noFileChosen()
{
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    const QList<QByteArray> written =
        HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton); });
    QCOMPARE(written, QList<QByteArray>());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, QString("Select File"));
    QCOMPARE(m_boxes[0].text, QString("Pls select download file !"));
    // A chooser closed without a file leaves the dialog without one.
    m_chosen.clear();
    QTest::mouseClick(dlg->importButton(), Qt::LeftButton);
    // State 0 again shows that the closed chooser did not count as a choice.
    QCOMPARE(dlg->state(), 0);
    dlg->close();
}

void TestHostDownload::unbuildableUserDataSendsNothing()
{
    const QString saved = g_strProjectDir;
    // The trailing slash is needed because file names are appended to this path directly.
    const QString blocked = m_dir.path() + "/blocked/";
    QVERIFY(QDir().mkpath(blocked + "Download.db")); // a folder where the file should be
    g_strProjectDir = blocked;
    QPointer<CDlgHostDataLoad> dlg = openDialog();
    dlg->kindCombo()->setCurrentIndex(2);
    const QList<QByteArray> written =
        HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton); });
    // Restored before the first comparison, because a failing QCOMPARE returns at once and would
    // leave the later tests with the blocked folder.
    g_strProjectDir = saved;
    QCOMPARE(written, QList<QByteArray>());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, QString("Dowload Fail"));
    // The failure comes before anything is sent, and the dialog must be ready for another attempt.
    QVERIFY(dlg->downloadButton()->isEnabled());
    dlg->close();
}

// The tests click through real widgets, so a full application object is needed.
QTEST_MAIN(TestHostDownload)
#include "tst_hostdownload.moc"
