/*
 * Checks how the program starts: the data folders it makes, the path globals that follow from
 * them, the lookups of the current scene, the stored language, and the real program run in an
 * empty folder. The tests in this process share the program's globals, and those that make folders
 * point the path globals at a temporary folder of their own. Qt Test runs the slots in the order
 * they are declared, so a test that sets the window, a scene or the language puts that global back
 * for the ones after it. The last test works from outside, on a separate process and a host played
 * here.
 */
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/CIni_LanguageSetting.h"
#include <QSettings>
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "app/CProjectionExpandScreen.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test.
    void initTestCase() { createGlobalObjects(); }

    void firstStartCreatesFoldersInOrder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList created = createDataFolders(dir.path());
        // Ends in one slash, so cutting root.size() characters leaves a path as listed below: root
        // + "Project/Photo/" becomes "Project/Photo/".
        const QString root = QDir(dir.path()).absolutePath() + "/";
        // Compared in order: a parent comes before the folders inside it.
        const QStringList expected = {
            "Project/", "Project/Photo/", "Project/Image/", "SeatTemplate/", "InstallerData/",
            "InstallerData/Image/", "projectTemp/", "projectTemp/projectTemp_CN/",
            "projectTemp/projectTemp_EN/", "sceneTemp/", "sceneTemp/sceneTemp_CN/",
            "sceneTemp/sceneTemp_EN/", "Project/pdf/", "Language/"};
        QStringList relative;
        for (const QString& p : created)
            relative.append(p.mid(root.size()));
        QCOMPARE(relative, expected);

        // Nothing else appears in the program folder.
        QStringList all;
        QDirIterator it(dir.path(), QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // The iterator gives folders without a closing slash, so one is added to match the list. A
        // stray file would show up here too and fail the comparison. Its order is not defined,
        // hence the sorting of both lists.
        while (it.hasNext())
            all.append(it.next().mid(root.size()) + "/");
        all.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(all, sortedExpected);

        QCOMPARE(g_strProjectTempDir, root + "projectTemp/projectTemp_EN/");
        QCOMPARE(g_strSceneTempDir, root + "sceneTemp/sceneTemp_EN/");
        QCOMPARE(g_strPdfDir, root + "Project/pdf/");
        QCOMPARE(g_strLanguageDir, root + "Language/");

        // A second start finds everything in place.
        QVERIFY(createDataFolders(dir.path()).isEmpty());
    }

    void folderGlobalsEndWithOneSlash()
    {
        QTemporaryDir dir;
        // The folder is passed with a slash already at its end, the case in which plain joining
        // would give "//".
        createDataFolders(dir.path() + "/");
        const QStringList globals = {g_strAppDir, g_strProjectDir, g_strPhotoDir, g_strImageDir,
                                     g_strPdfDir, g_strInstallDir, g_strInstallImageDir, g_strSeatTemplateDir,
                                     g_strProjectTempDir, g_strSceneTempDir, g_strLanguageDir};
        for (const QString& g : globals) {
            QVERIFY2(g.endsWith('/') && !g.endsWith("//"), qPrintable(g));
            QVERIFY2(!g.contains('\\'), qPrintable(g));
        }
    }

    void lookupsWithoutMainWindow()
    {
        // Needs the global still null; each lookup must then give null or an empty list.
        QVERIFY(!g_pMainWindow);
        QVERIFY(!currentView());
        QVERIFY(!currentScene());
        QVERIFY(currentSceneViews().isEmpty());
    }

    void currentSceneViewsHoldsEachSceneOnce()
    {
        QTemporaryDir dir;
        createDataFolders(dir.path());
        MainWindow window;
        g_pMainWindow = &window;
        window.loadInstallProject();
        QGraphicsScene* scene = currentScene();
        QVERIFY(scene);
        QCOMPARE(currentSceneViews(), QList<QGraphicsScene*>{scene});
        // The window and the projection screen now show the same scene, which must still be listed
        // once.
        g_pProjectionScreen->setShownScene(scene);
        QCOMPARE(currentSceneViews(), QList<QGraphicsScene*>{scene});
        CArrangeView other;
        g_pProjectionScreen->setShownScene(other.scene());
        // With two different scenes, the window's comes first.
        QCOMPARE(currentSceneViews(), (QList<QGraphicsScene*>{scene, other.scene()}));
        // Both globals are cleared before the local view and window they refer to are destroyed.
        g_pProjectionScreen->setShownScene(nullptr);
        g_pMainWindow = nullptr;
    }

    void setResultSceneKeepsPreviousOnNull()
    {
        CArrangeView view;
        QVERIFY(setResultScene(view.scene()));
        QCOMPARE(g_pResultScene, view.scene());
        // Null is answered with false and leaves the earlier scene in place.
        QVERIFY(!setResultScene(nullptr));
        QCOMPARE(g_pResultScene, view.scene());
        g_pResultScene = nullptr;
    }

    // A fresh install takes the system's language (see tst_dataplaces) with
    // its template folders, and stores it at exit; the stored one wins then.
    void freshInstallStoresLanguageAtExit()
    {
        QTemporaryDir dir;
        prepareApplication(dir.path());
        const int first = g_nLanguage;
        QVERIFY(first == 0 || first == 1);
        // Language 1 goes with the _EN folders, 0 with _CN.
        const QString suffix = first == 1 ? "_EN/" : "_CN/";
        QVERIFY(g_strProjectTempDir.endsWith("projectTemp/projectTemp" + suffix));
        QVERIFY(g_strSceneTempDir.endsWith("sceneTemp/sceneTemp" + suffix));
        {
            // Made and destroyed at once: the language must be in the ini by the end of this
            // block, before it is read below.
            MainWindow window;
        }
        QSettings ini(g_strLanguageDir + "KelSoftConfigure.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("/config/Language").toInt(), first);

        // Swaps the two languages, 0 to 1 or 1 to 0; sync() puts the value on disk before
        // loadLanguage() reads it.
        ini.setValue("/config/Language", 1 - first);
        ini.sync();
        loadLanguage();
        QCOMPARE(g_nLanguage, 1 - first);
        QVERIFY(g_strSceneTempDir.endsWith(first == 1 ? "sceneTemp/sceneTemp_CN/" : "sceneTemp/sceneTemp_EN/"));
        g_nLanguage = 0;
    }

    // The real program in an empty folder: it creates its folders, opens its
    // window (which starts the host link, asking for the host state first)
    // and keeps running until it is stopped.
    void programStartsInEmptyFolder()
    {
        QTemporaryDir dir;
        const QString program = QStringLiteral(KEL_BIN_DIR "/kel");
        QVERIFY(QFile::exists(program));
        const QString copy = dir.path() + "/kel";
        QVERIFY(QFile::copy(program, copy));
        QFile::setPermissions(copy, QFile::permissions(program));
        const QString address = KelTest::loopbackAddress(5);
        KelTest::writeLoopbackHostIni(dir.path(), address);
        CTestHost host;
        // Longer than the waits up to the last check: 10 s for the start and three times 30 s, 100
        // s in all.
        host.setLifetime(120000);
        // Listening before the program starts, so that its first attempt to connect can succeed.
        QVERIFY(host.listen(address));

        QProcess kel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // The socket the program leaves when it is ended goes with the test.
        env.insert("TMPDIR", dir.path());
        kel.setProcessEnvironment(env);
        kel.setWorkingDirectory(dir.path());
        kel.start(copy, {});
        QVERIFY(kel.waitForStarted(10000));
        // Runs on a failed check as well, since those return early. Declared after the folder and
        // the host, it ends the program before either goes away.
        const auto stop = qScopeGuard([&kel] {
            kel.terminate();
            if (!kel.waitForFinished(10000))
                kel.kill();
        });
        // Language/ is the last folder made, so once it exists Project/pdf needs no wait of its
        // own below.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(dir.path() + "/Language").exists(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(host.isConnected(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!host.frames().isEmpty(), 30000);
        QCOMPARE(host.frames().first().bytes, QByteArray::fromHex("000600000300FCFC"));
        QCOMPARE(kel.state(), QProcess::Running);
        QVERIFY(QDir(dir.path() + "/Project/pdf").exists());
    }
};

// Supplies the application object that the windows made in these tests need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
