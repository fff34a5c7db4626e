#include "support/PromptAnswers.h"
// Downloads that end: a host that falls silent at any step, or a link that
// breaks at any step, ends the download with a message that says why and how
// far it got, and leaves the dialog ready for another try. The answer
// time-outs are shortened here; their real values are pinned first. The
// pauses of the handshake are short throughout (their real values are read
// by the download test).

#include "DownloadFixture.h"
#include "HostLinkFixture.h"

#include "app/MainWindow.h"
#include "host/CDlgHostDataLoad.h"
#include "scene/CArrangeScene.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using HostLink::hex;

namespace {
const QString kAddress = KelTest::loopbackAddress(73);
const QString kNobody = KelTest::loopbackAddress(74); // no host listens here
const int kLongWait = 30000;
const int kTargetToHeaderMs = 40;
const int kHeaderToDataMs = 20;
const QByteArray kEndToAll = hex("00 06 00 52 FE FF FC FC");
const char* const kFailText = "Upadta data fail,Pls check file or Internet connection!\n";

using DownloadFixture::Box;
using DownloadFixture::pattern;

CDlgHostDataLoad::AnswerTimeouts allIn(int ms)
{
    CDlgHostDataLoad::AnswerTimeouts t;
    t.modeMs = t.readyMs = t.ackMs = t.overMs = ms;
    return t;
}
} // namespace

class TestDownloadFailures : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    CTestHost m_host;
    MainWindow* m_pWindow = nullptr;
    QList<Box> m_boxes;
    QString m_chosen;

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.path() + "/" + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // A dialog with a project file of the given content loaded, not started.
    CDlgHostDataLoad* openWith(const QString& path)
    {
        auto* dlg = new CDlgHostDataLoad(m_pWindow, currentScene());
        dlg->show();
        dlg->kindCombo()->setCurrentIndex(1);
        dlg->kindCombo()->setCurrentIndex(0);
        m_chosen = path;
        QTest::mouseClick(dlg->importButton(), Qt::LeftButton);
        return dlg;
    }

    // The dialog is usable again: with the host answering, the same file goes
    // through whole.
    void retrySucceeds(CDlgHostDataLoad* dlg, const QByteArray& content)
    {
        QCOMPARE(dlg->step(), CDlgHostDataLoad::StepIdle);
        QCOMPARE(dlg->state(), 1);
        QVERIFY(dlg->downloadButton()->isEnabled());
        QVERIFY(dlg->importButton()->isEnabled());
        QVERIFY(dlg->cancelButton()->isEnabled());
        m_host.setDownloadAnswerLimit(-1);
        m_host.clearDownloads();
        m_host.clearFrames();
        QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->successBox(), kLongWait);
        QCOMPARE(m_host.downloadedFile(), content);
    }

private Q_SLOTS:
    // The real time-outs, before any test shortens them.
    void initTestCase()
    {
        const CDlgHostDataLoad::AnswerTimeouts real = CDlgHostDataLoad::answerTimeouts();
        QCOMPARE(real.modeMs, 5000);
        QCOMPARE(real.readyMs, 10000);
        QCOMPARE(real.ackMs, 5000);
        QCOMPARE(real.overMs, 10000);
        CDlgHostDataLoad::setPauses(kTargetToHeaderMs, kHeaderToDataMs);

        QVERIFY(m_dir.isValid());
        QVERIFY(HostLink::start(m_dir, m_host, kAddress));
        m_pWindow = new MainWindow;
        g_pMainWindow = m_pWindow;
        m_pWindow->loadInstallProject();
        QVERIFY(currentScene());
        Prompts::setBoxHandler([this](const Prompts::Box& box) {
            if (!box.modeless)
                m_boxes.append({box.title, box.text});
            return -1;
        });
        KelTest::answerFiles([this](const QString&, const QString&, const QString&) { return m_chosen; });
    }

    void cleanupTestCase()
    {
        CDlgHostDataLoad::setAnswerTimeouts(CDlgHostDataLoad::AnswerTimeouts());
        CDlgHostDataLoad::setPauses(CDlgHostDataLoad::kTargetToHeaderMs, CDlgHostDataLoad::kHeaderToDataMs);
        Prompts::setBoxHandler(nullptr);
        Prompts::setFileHandler(nullptr);
        g_pHost->m_socket.abort();
        g_pMainWindow = nullptr;
        delete m_pWindow;
    }

    void init()
    {
        m_boxes.clear();
        m_host.clearDownloads();
        m_host.setAnswerDownloads(true);
        m_host.setDownloadAnswerLimit(-1);
        m_host.clearFrames();
        if (!g_pHost->isLinkUp() || !m_host.isConnected())
            QVERIFY(HostLink::connectTo(m_host, kAddress));
    }

    void cleanup()
    {
        CDlgHostDataLoad::setAnswerTimeouts(CDlgHostDataLoad::AnswerTimeouts());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) || qobject_cast<CDlgHostDataLoad*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void silentHostEndsTheDownload_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("progress");
        QTest::newRow("no answer to the mode")
            << 0 << 1200 << "The host did not enter the download mode within 0.4 s." << "Nothing of %1 was sent.";
        QTest::newRow("not ready") << 1 << 1200 << "The host did not get ready for the file within 0.4 s."
                                   << "Nothing of %1 was sent.";
        QTest::newRow("header not acknowledged")
            << 2 << 1200 << "The host did not acknowledge the header within 0.4 s."
            << "%1: 0 of 1200 bytes sent, in 0 packets after the header.";
        QTest::newRow("packet 2 not acknowledged")
            << 4 << 1200 << "The host did not acknowledge packet 2 within 0.4 s."
            << "%1: 1000 of 1200 bytes sent, in 2 packets after the header.";
        QTest::newRow("no report of the whole file")
            << 4 << 300 << "The host did not report the file complete within 0.4 s."
            << "%1: 300 of 300 bytes sent, in 1 packets after the header.";
    }

    void silentHostEndsTheDownload()
    {
        QFETCH(int, answers);
        QFETCH(int, size);
        QFETCH(QString, reason);
        QFETCH(QString, progress);
        CDlgHostDataLoad::setAnswerTimeouts(allIn(400));
        const QByteArray content = pattern(size);
        // A name holding a place marker of the message itself.
        const QString path = writeFile(QString("silent%1 %3.bin").arg(answers), content);
        m_host.setDownloadAnswerLimit(answers);
        QPointer<CDlgHostDataLoad> dlg = openWith(path);
        m_host.clearFrames();
        QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, kLongWait);
        QCOMPARE(m_boxes[0].title, QString("Dowload Fail"));
        QCOMPARE(m_boxes[0].text, QString(kFailText) + reason + '\n' + progress.arg(path));
        // The units are told the download ended: once, the file's own end
        // frame included.
        g_pHost->sl_SendHostOnline();
        QTRY_VERIFY(m_host.frameBytes().contains(HostLink::marker()));
        QCOMPARE(m_host.countFrames(kEndToAll), 1);
        retrySucceeds(dlg, content);
        dlg->close();
    }

    void brokenLinkEndsTheDownload_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("progress");
        QTest::newRow("waiting for the mode")
            << 0 << 1200 << int(CDlgHostDataLoad::StepWaitMode) << "Nothing of %1 was sent.";
        QTest::newRow("waiting for ready") << 1 << 1200 << int(CDlgHostDataLoad::StepWaitReady) << "Nothing of %1 was sent.";
        QTest::newRow("waiting for the header's acknowledgement")
            << 2 << 1200 << int(CDlgHostDataLoad::StepWaitFirstAck)
            << "%1: 0 of 1200 bytes sent, in 0 packets after the header.";
        QTest::newRow("waiting for packet 2's acknowledgement")
            << 4 << 1200 << int(CDlgHostDataLoad::StepSending)
            << "%1: 1000 of 1200 bytes sent, in 2 packets after the header.";
        QTest::newRow("waiting for the report of the whole file")
            << 4 << 300 << int(CDlgHostDataLoad::StepEndSent)
            << "%1: 300 of 300 bytes sent, in 1 packets after the header.";
    }

    void brokenLinkEndsTheDownload()
    {
        QFETCH(int, answers);
        QFETCH(int, size);
        QFETCH(int, step);
        QFETCH(QString, progress);
        // The real time-outs: only the broken link may end these.
        const QByteArray content = pattern(size);
        const QString path = writeFile(QString("broken%1.bin").arg(step), content);
        m_host.setDownloadAnswerLimit(answers);
        QPointer<CDlgHostDataLoad> dlg = openWith(path);
        m_host.clearFrames();
        QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(dlg->step()), step, kLongWait);
        // The last frame of the step is out: the one the host leaves
        // unanswered, after one frame for each answer.
        QTRY_COMPARE_WITH_TIMEOUT(int(m_host.frames().size()), answers + 1, kLongWait);
        const int link = m_host.connectionCount();
        const int endsBefore = m_host.countFrames(kEndToAll);
        m_host.dropConnection();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, 5000);
        // The program finds the host again by itself; no end frame follows
        // the break, on the old link or the new one before a marker.
        QTRY_VERIFY_WITH_TIMEOUT(m_host.connectionCount() > link, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_host.isConnected() && g_pHost->isLinkUp(), 5000);
        g_pHost->sl_SendHostOnline();
        QTRY_VERIFY(m_host.frameBytes().contains(HostLink::marker()));
        QCOMPARE(m_host.countFrames(kEndToAll), endsBefore);
        QCOMPARE(m_boxes[0].title, QString("Dowload Fail"));
        QCOMPARE(m_boxes[0].text, QString(kFailText) + "The link to the host was lost.\n" + progress.arg(path));
        QVERIFY(HostLink::quietUnitCheck(m_host));
        retrySucceeds(dlg, content);
        dlg->close();
    }

    // The wait for "download over" is its own: with the real waits its
    // timer holds 10 s (the acknowledgements' is 5 s); with only it made
    // short, the silent host ends the download after it and its time is
    // the one the operator reads.
    void downloadOverHasItsOwnWait()
    {
        const QByteArray content = pattern(300);
        const QString path = writeFile("over.bin", content);
        m_host.setDownloadAnswerLimit(4); // the end frame goes unanswered
        QPointer<CDlgHostDataLoad> dlg = openWith(path);
        QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(dlg->step()), int(CDlgHostDataLoad::StepEndSent), kLongWait);
        QList<QTimer*> waiting;
        for (QTimer* t : dlg->findChildren<QTimer*>()) {
            if (t->isActive() && t != dlg->stepTimer())
                waiting << t;
        }
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.first()->interval(), 10000);
        QVERIFY(waiting.first()->isSingleShot());
        dlg->close();
        QTRY_VERIFY(dlg.isNull() || !dlg->isVisible());
        // Whatever the closed download still sent reaches the host before
        // its answers are counted again.
        g_pHost->sl_SendHostOnline();
        QTRY_VERIFY(m_host.frameBytes().contains(HostLink::marker()));
        m_boxes.clear();

        CDlgHostDataLoad::AnswerTimeouts t;
        t.overMs = 300;
        CDlgHostDataLoad::setAnswerTimeouts(t);
        m_host.clearDownloads();
        m_host.setDownloadAnswerLimit(4);
        QPointer<CDlgHostDataLoad> again = openWith(path);
        m_host.clearFrames();
        QTest::mouseClick(again->downloadButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, kLongWait);
        QCOMPARE(m_boxes[0].text, QString(kFailText) + "The host did not report the file complete within 0.3 s.\n"
                                      + QStringLiteral("%1: 300 of 300 bytes sent, in 1 packets after the header.").arg(path));
        again->close();
    }

    // With no link the download does not start; the operator is told at once.
    void noLinkNoDownload()
    {
        const QString path = writeFile("nolink.bin", pattern(100));
        QPointer<CDlgHostDataLoad> dlg = openWith(path);
        g_pHost->m_strHostIP = kNobody;
        g_pHost->connectHost();
        QTRY_VERIFY(!g_pHost->isLinkUp());
        QTest::mouseClick(dlg->downloadButton(), Qt::LeftButton);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text, QString(kFailText) + "The host is not connected; nothing was sent.");
        QCOMPARE(dlg->step(), CDlgHostDataLoad::StepIdle);
        QVERIFY(dlg->downloadButton()->isEnabled());
        QVERIFY(HostLink::connectTo(m_host, kAddress));
        m_boxes.clear();
        retrySucceeds(dlg, pattern(100));
        dlg->close();
    }

    // A name-plate picture whose chunks are not acknowledged, or whose link
    // breaks, closes its dialog and says so in the status bar.
    void matrixDownloadEnds_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("dropLink");
        QTest::addColumn<QString>("message");
        QTest::newRow("silent host") << 3 << false
                                     << "Name picture for unit 7 not sent: The host did not acknowledge chunk 3 within "
                                        "0.4 s. 4 of 14 chunks went out.";
        QTest::newRow("broken link") << 5 << true
                                     << "Name picture for unit 7 not sent: The link to the host was lost. 6 of 14 "
                                        "chunks went out.";
    }

    void matrixDownloadEnds()
    {
        QFETCH(int, answers);
        QFETCH(bool, dropLink);
        QFETCH(QString, message);
        CDlgHostDataLoad::setAnswerTimeouts(allIn(dropLink ? 5000 : 400));
        m_host.setDownloadAnswerLimit(answers);
        const QByteArray matrix = pattern(2048);
        QPointer<CDlgHostDataLoad> dlg =
            new CDlgHostDataLoad(m_pWindow, reinterpret_cast<const unsigned char*>(matrix.constData()), 7, 0);
        dlg->show();
        QTRY_COMPARE_WITH_TIMEOUT(m_host.matrixPackets(0x06).size(), answers + 1, 5000);
        if (dropLink)
            m_host.dropConnection();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isNull(), 10000);
        QCOMPARE(m_pWindow->statusBar()->currentMessage(), message);
        QVERIFY(!m_pWindow->statusBar()->isHidden());
        QVERIFY(m_boxes.isEmpty());
    }

    // With no link a name-plate picture does not wait for acknowledgements
    // that cannot come.
    void matrixWithoutLinkEndsAtOnce()
    {
        g_pHost->m_strHostIP = kNobody;
        g_pHost->connectHost();
        QTRY_VERIFY(!g_pHost->isLinkUp());
        const QByteArray matrix = pattern(1280);
        QPointer<CDlgHostDataLoad> dlg =
            new CDlgHostDataLoad(m_pWindow, reinterpret_cast<const unsigned char*>(matrix.constData()), 4000, 2);
        QElapsedTimer clock;
        clock.start();
        Prompts::runDialog(dlg);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isNull(), 2000);
        QVERIFY(clock.elapsed() < CDlgHostDataLoad::answerTimeouts().ackMs);
        QCOMPARE(m_pWindow->statusBar()->currentMessage(),
                 QString("Message picture for unit 4000 not sent: The host is not connected; nothing was sent."));
        QVERIFY(HostLink::connectTo(m_host, kAddress));
    }
};

QTEST_MAIN(TestDownloadFailures)
#include "tst_downloadfailures.moc"
