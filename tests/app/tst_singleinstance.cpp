// One program per working folder: this test plays the program at work in a
// folder; the program itself, copied into that folder, is started again
// there as the desktop starts it for a double-clicked package.

#include "support/FileTree.h"
#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "app/CIni_LanguageSetting.h"
#include "app/DataPlaces.h"
#include "app/Startup.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using KelTest::filesBelow;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A working folder as a build has it: the program with its data beside it,
// its host a loopback address.
void makeProgramFolder(const QString& folder, const QString& hostAddress)
{
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QStringLiteral(KEL_BIN_DIR "/kel"), folder + "/kel"));
    KelTest::writeLoopbackHostIni(folder, hostAddress);
}

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Ends a program the test started and did not see end.
void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(10000);
}

// A package of a meeting (a database of the program's making) with a
// marker file beside it, made in the folder.
QString meetingPackage(const QString& folder, const QString& name, const QString& marker, const QByteArray& text)
{
    const QString meeting = folder + "/" + name + "-meeting";
    writeFile(meeting + "/" + marker, text);
    if (!QFile::copy(g_strProjectDir + "project.db", meeting + "/project.db"))
        return QString();
    const QString package = folder + "/" + name + ".kel";
    return g_pZipFileMgr->pack(meeting, package) == 2 ? package : QString();
}

}

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir; // the working folder of the program at work
    QString m_folder;
    SingleInstance m_instance;
    std::unique_ptr<MainWindow> m_window;

    QString projectDb() const { return g_strProjectDir + QStringLiteral("project.db"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path();
        KelTest::initGlobals(m_dir);
        makeProgramFolder(m_folder, KelTest::loopbackAddress(211));
        QCOMPARE(m_instance.claim(m_folder, QString()), SingleInstance::First);
        QVERIFY(m_instance.isListening());
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
        m_window->sl_clickToolEditSave();
        QVERIFY(QFileInfo(projectDb()).size() > 0);
        m_instance.deliverTo(m_window.get());
    }

    void cleanupTestCase()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    void cleanup()
    {
        KelTest::answerPromptsByDefault();
        setErrorReportHandler(nullptr);
    }

    // A package opened from the file manager while the program runs: the
    // second start hands it over and ends; the running window asks its
    // usual question and opens it. Until then the meeting on disk is the
    // running one's, byte for byte.
    void aSecondStartHandsItsPackageOver()
    {
        QTemporaryDir elsewhere;
        QVERIFY(!meetingPackage(elsewhere.path(), "day", "marker-meeting.txt", "handed over").isEmpty());
        const QByteArray before = readFile(projectDb());
        QVERIFY(!before.isEmpty());
        QStringList questions;
        QByteArray atQuestion;
        KelTest::answerBoxes([&](const QString&, const QString& text, const QStringList&) {
            questions << text;
            atQuestion = readFile(projectDb());
            return 0; // OK: replace the meeting
        });
        QSignalSpy opens(&m_instance, &SingleInstance::si_openRequested);

        QProcess second;
        second.setProcessEnvironment(programEnvironment());
        // As the desktop starts it: in another folder, the file named from there.
        second.setWorkingDirectory(elsewhere.path());
        second.start(m_folder + "/kel", {"day.kel"});
        QVERIFY(second.waitForStarted(10000));
        const auto ended = qScopeGuard([&second] { stop(second); });
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(readFile(g_strProjectDir + "marker-meeting.txt"), QByteArray("handed over"), 10000);
        QCOMPARE(opens.size(), 1);
        QCOMPARE(opens.at(0).at(0).toString(), elsewhere.path() + "/day.kel");
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains("replace"), qPrintable(questions.first()));
        QVERIFY(atQuestion == before);
    }

    // Without a file the second start only brings the running window forward.
    void aSecondStartWithoutAFileBringsTheWindowForward()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        const QByteArray before = readFile(projectDb());
        int asked = 0;
        KelTest::answerBoxes([&asked](const QString&, const QString&, const QStringList&) {
            ++asked;
            return 1;
        });
        QSignalSpy raised(&m_instance, &SingleInstance::si_raiseRequested);

        QProcess second;
        second.setProcessEnvironment(programEnvironment());
        second.start(m_folder + "/kel", {});
        QVERIFY(second.waitForStarted(10000));
        const auto ended = qScopeGuard([&second] { stop(second); });
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(raised.size(), 1);
        QTRY_VERIFY(!m_window->isMinimized());
        QCOMPARE(asked, 0);
        QVERIFY(readFile(projectDb()) == before);
        m_window->hide();
    }

    // A package handed over while a dialog is open on the running window
    // waits until it is closed: the dialog may be editing what the open
    // replaces.
    void anOpenWaitsForTheDialogOnTop()
    {
        QTemporaryDir elsewhere;
        QVERIFY(!meetingPackage(elsewhere.path(), "later", "marker-waited.txt", "waited").isEmpty());
        int asked = 0;
        KelTest::answerBoxes([&asked](const QString&, const QString&, const QStringList&) {
            ++asked;
            return 0;
        });
        QSignalSpy opens(&m_instance, &SingleInstance::si_openRequested);
        QSignalSpy raised(&m_instance, &SingleInstance::si_raiseRequested);
        m_window->showMinimized();
        QDialog dialog(m_window.get());
        dialog.setModal(true);
        dialog.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
        const auto send = [this](const SingleInstance::Request& request) {
            QLocalSocket client;
            client.connectToServer(SingleInstance::serverName(m_folder));
            QVERIFY(client.waitForConnected(5000));
            client.write(SingleInstance::encodeRequest(request));
            QByteArray got;
            QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).endsWith('\n'), 10000);
            QCOMPARE(got, QByteArray("ok\n"));
        };
        send({elsewhere.path() + "/later.kel"});
        QCOMPARE(opens.size(), 1);
        QTRY_VERIFY(!m_window->isMinimized()); // served, the open left waiting
        // A request after it: once the window has come forward again, the
        // waiting open had its turn too, and still waits.
        m_window->showMinimized();
        send({});
        QCOMPARE(raised.size(), 1);
        QTRY_VERIFY(!m_window->isMinimized());
        QCOMPARE(asked, 0);
        QVERIFY(!QFileInfo::exists(g_strProjectDir + "marker-waited.txt"));
        dialog.close();
        QTRY_COMPARE_WITH_TIMEOUT(asked, 1, 10000);
        QCOMPARE(readFile(g_strProjectDir + "marker-waited.txt"), QByteArray("waited"));
        m_window->hide();
    }

    // A closing window saves both projects: no request is taken after that,
    // and a later start hears that the folder is still in use.
    void aClosingWindowTakesNoMoreRequests()
    {
        QTemporaryDir folder;
        SingleInstance running;
        QCOMPARE(running.claim(folder.path(), QString()), SingleInstance::First);
        {
            MainWindow window;
            running.deliverTo(&window);
            QVERIFY(running.isListening());
            window.close();
            QVERIFY(!running.isListening());
        }
        QLocalSocket client;
        client.connectToServer(SingleInstance::serverName(folder.path()));
        QVERIFY(!client.waitForConnected(1000));
    }

    // The terminal's answers need no folder: they never reach the running
    // program.
    void terminalAnswersLeaveTheRunningProgramAlone()
    {
        QSignalSpy raised(&m_instance, &SingleInstance::si_raiseRequested);
        QProcess version;
        version.setProcessEnvironment(programEnvironment());
        version.start(m_folder + "/kel", {"--version"});
        QVERIFY(version.waitForStarted(10000));
        const auto ended = qScopeGuard([&version] { stop(version); });
        QTRY_COMPARE_WITH_TIMEOUT(version.state(), QProcess::NotRunning, 30000);
        QCOMPARE(version.exitCode(), 0);
        QVERIFY(version.readAllStandardOutput().startsWith("kel "));
        QCOMPARE(raised.size(), 0);
    }

    // The folder is taken but its program does not answer: the start says so
    // and ends without changing anything in the folder.
    void refusedWhenTheRunningProgramDoesNotAnswer_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("says");
        QTest::newRow("with a package") << "day.kel" << "day.kel was not opened";
        QTest::newRow("without a file") << "" << "This start ends";
    }

    void refusedWhenTheRunningProgramDoesNotAnswer()
    {
        QFETCH(QString, file);
        QFETCH(QString, says);
        QTemporaryDir folder;
        writeFile(folder.path() + "/Project/project.db", "the meeting at work");
        QLockFile held(SingleInstance::lockFileName(folder.path()));
        QVERIFY(held.tryLock(0));
        // A meeting runs for days: a lock is not stale by its age.
        {
            QFile lock(SingleInstance::lockFileName(folder.path()));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        }
        const QStringList before = filesBelow(folder.path());
        QStringList told;
        setErrorReportHandler([&told](const QString& title, const QString& text) { told << title << text; });
        // The real wait for a program that is still starting.
        const int wait = SingleInstance::setHandOverWait(200);
        QCOMPARE(wait, 5000);
        const auto restore = qScopeGuard([wait] { SingleInstance::setHandOverWait(wait); });

        SingleInstance later;
        const QString path = file.isEmpty() ? QString() : folder.path() + "/" + file;
        QCOMPARE(later.claim(folder.path(), path), SingleInstance::Refused);
        QVERIFY(!later.isListening());
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(0), QStringLiteral("Already running"));
        QVERIFY2(told.at(1).contains(folder.path()) && told.at(1).contains(says), qPrintable(told.at(1)));
        QCOMPARE(filesBelow(folder.path()), before);
        QCOMPARE(readFile(folder.path() + "/Project/project.db"), QByteArray("the meeting at work"));
    }

    // The running program is busy past the later start's wait: that start
    // says the package was not opened, and tells the running one it gave
    // up, which then opens nothing of it when it reads the request at last.
    // A package handed over after it is opened, with the one question.
    void aStartThatGaveUpGetsNothingOpened()
    {
        QTemporaryDir elsewhere;
        const QString late = meetingPackage(elsewhere.path(), "late", "marker-late.txt", "given up");
        const QString next = meetingPackage(elsewhere.path(), "next", "marker-next.txt", "handed over");
        QVERIFY(!late.isEmpty() && !next.isEmpty());
        QStringList told;
        setErrorReportHandler([&told](const QString& title, const QString& text) { told << title << text; });
        int asked = 0;
        KelTest::answerBoxes([&asked](const QString&, const QString&, const QStringList&) {
            ++asked;
            return 0; // OK: replace the meeting
        });
        QSignalSpy opens(&m_instance, &SingleInstance::si_openRequested);
        const int wait = SingleInstance::setHandOverWait(300);
        const auto restore = qScopeGuard([wait] { SingleInstance::setHandOverWait(wait); });

        // This program does not turn its event loop while the later start
        // waits for it, as a program still starting or deep in a long step.
        SingleInstance later;
        QCOMPARE(later.claim(m_folder, late), SingleInstance::Refused);
        QCOMPARE(told.size(), 2);
        QVERIFY2(told.at(1).contains("late.kel was not opened"), qPrintable(told.at(1)));

        // The next request, made once the loop turns, comes after it.
        QLocalSocket client;
        client.connectToServer(SingleInstance::serverName(m_folder));
        QVERIFY(client.waitForConnected(5000));
        client.write(SingleInstance::encodeRequest({next}));
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).endsWith('\n'), 10000);
        QCOMPARE(got, QByteArray("ok\n"));
        client.disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(readFile(g_strProjectDir + "marker-next.txt"), QByteArray("handed over"), 10000);
        QCOMPARE(asked, 1);
        QCOMPARE(opens.size(), 1);
        QCOMPARE(opens.at(0).at(0).toString(), next);
        QCOMPARE(told.size(), 2);
    }

    // The refusal of a later start is in the operator's language, read
    // from the folder's language setting before anything else is.
    void aRefusalIsInTheOperatorsLanguage()
    {
        QTemporaryDir folder;
        writeFile(folder.path() + "/Language/KelSoftConfigure.ini", "[config]\nLanguage=0\n");
        QVERIFY(QFile::copy(QStringLiteral(KEL_BIN_DIR "/Language/Kel_zh_CN.qm"),
                            folder.path() + "/Language/Kel_zh_CN.qm"));
        QLockFile held(SingleInstance::lockFileName(folder.path()));
        QVERIFY(held.tryLock(0));
        QStringList told;
        setErrorReportHandler([&told](const QString& title, const QString& text) { told << title << text; });
        const int wait = SingleInstance::setHandOverWait(200);
        const int language = g_nLanguage;
        std::unique_ptr<QTranslator> messages;
        const auto restore = qScopeGuard([wait, language, &messages] {
            SingleInstance::setHandOverWait(wait);
            messages.reset();
            g_nLanguage = language;
            loadQtTranslation(1);
        });

        SingleInstance later;
        QCOMPARE(later.claim(folder.path(), folder.path() + "/day.kel",
                             [&] { messages = loadMessageLanguage(DataPlaces::flat(folder.path())); }),
                 SingleInstance::Refused);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(0), QString::fromUtf8("已在运行"));
        QVERIFY2(!told.at(1).contains("was not opened") && told.at(1).contains("day.kel"), qPrintable(told.at(1)));
    }

    // The lock and the socket of a program that was killed do not keep the
    // next start out; the socket is the user's alone.
    void aKilledProgramsLockIsTakenOver()
    {
        QTemporaryDir dir;
        makeProgramFolder(dir.path(), KelTest::loopbackAddress(212));
        QProcess killed;
        killed.setProcessEnvironment(programEnvironment());
        killed.start(dir.path() + "/kel", {});
        QVERIFY(killed.waitForStarted(10000));
        const auto ended = qScopeGuard([&killed] { stop(killed); });
        const QString name = SingleInstance::serverName(dir.path());
        QString socketPath;
        const auto answers = [&name, &socketPath] {
            QLocalSocket probe;
            probe.connectToServer(name);
            if (!probe.waitForConnected(1000))
                return false;
            socketPath = probe.fullServerName();
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(answers(), 60000);
        QCOMPARE(QFile::permissions(socketPath) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                   | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        killed.kill();
        QVERIFY(killed.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(SingleInstance::lockFileName(dir.path())));

        SingleInstance next;
        QCOMPARE(next.claim(dir.path(), QString()), SingleInstance::First);
        QVERIFY(next.isListening());
    }

    // What arrives on the socket is a path to open and nothing more; any
    // other line is refused and opens nothing.
    void requestsOnTheSocket_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("open"); // "-": nothing; "": come to the front
        const QString odd = QStringLiteral("/tmp/a meeting/会议 100%.kel");
        QTest::newRow("raise") << QByteArray("raise\n") << QByteArray("ok\n") << "";
        QTest::newRow("a path as sent") << SingleInstance::encodeRequest({odd}) << QByteArray("ok\n") << odd;
        QTest::newRow("a plain path") << QByteArray("open /tmp/x.kel\n") << QByteArray("ok\n") << "/tmp/x.kel";
        QTest::newRow("dots go") << QByteArray("open /tmp/a/../b/./x.kel\n") << QByteArray("ok\n") << "/tmp/b/x.kel";
        QTest::newRow("relative") << QByteArray("open x.kel\n") << QByteArray("no\n") << "-";
        QTest::newRow("NUL inside") << QByteArray("open /tmp/a%00.kel\n") << QByteArray("no\n") << "-";
        QTest::newRow("not UTF-8") << QByteArray("open /tmp/%FF%FE.kel\n") << QByteArray("no\n") << "-";
        QTest::newRow("a raw blank") << QByteArray("open /tmp/a b.kel\n") << QByteArray("no\n") << "-";
        QTest::newRow("no path") << QByteArray("open \n") << QByteArray("no\n") << "-";
        QTest::newRow("another word") << QByteArray("delete /tmp/x.kel\n") << QByteArray("no\n") << "-";
        QTest::newRow("endless") << QByteArray(70 * 1024, 'a') << QByteArray("no\n") << "-";
    }

    void requestsOnTheSocket()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, answer);
        QFETCH(QString, open);
        QTemporaryDir folder;
        SingleInstance running;
        QCOMPARE(running.claim(folder.path(), QString()), SingleInstance::First);
        QSignalSpy raised(&running, &SingleInstance::si_raiseRequested);
        QSignalSpy opens(&running, &SingleInstance::si_openRequested);
        QLocalSocket client;
        client.connectToServer(SingleInstance::serverName(folder.path()));
        QVERIFY(client.waitForConnected(5000));
        client.write(line);
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).endsWith('\n'), 10000);
        QCOMPARE(got, answer);
        QCOMPARE(raised.size(), open.isEmpty() ? 1 : 0);
        QCOMPARE(opens.size(), open.isEmpty() || open == "-" ? 0 : 1);
        if (!opens.isEmpty())
            QCOMPARE(opens.at(0).at(0).toString(), open);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
