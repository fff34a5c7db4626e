// Where the program finds its shipped data and keeps the operator's work,
// the first start's language, the command line, and opening a project
// package named on it.

#include "support/FileTree.h"
#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CIni_LanguageSetting.h"
#include "app/CommandLine.h"
#include "app/CZipFileMgr.h"
#include "app/DataPlaces.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextLayout>
#include <QtTest>

using KelTest::filesBelow;
using KelTest::setTreeWritable;

namespace {

// A box's text as the operator reads it: without the invisible marks that
// say where its lines may break.
QString visible(QString text)
{
    return text.remove(QChar(0x200B)).remove(QChar(0x2060));
}

// Where a label of the given width breaks the text: the offsets, in the
// visible text, at which its lines after the first begin.
QList<int> lineStarts(const QString& text, int width)
{
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    QList<int> starts;
    for (int i = 1; i < layout.lineCount(); ++i)
        starts << int(visible(text.left(layout.lineAt(i).textStart())).size());
    return starts;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An installed tree: <root>/bin with the program, <root>/share/kel with the
// shipped data.
struct Install
{
    QTemporaryDir dir;
    QString bin() const { return dir.path() + QStringLiteral("/usr/bin"); }
    QString shared() const { return dir.path() + QStringLiteral("/usr/share/kel"); }
    QString userData() const { return dir.path() + QStringLiteral("/home/.local/share/kel"); }
    QString userConfig() const { return dir.path() + QStringLiteral("/home/.config/kel"); }

    Install()
    {
        QDir().mkpath(bin());
        writeFile(bin() + QStringLiteral("/kel"), "program");
        writeFile(shared() + QStringLiteral("/SeatTemplate/defaultMember.png"), "png");
        writeFile(shared() + QStringLiteral("/sceneTemp/sceneTemp_EN/page.kel"), "page");
    }
    ~Install() { setTreeWritable(dir.path(), true); }

    // Read-only by its mode; as root, whom the mode does not stop, through
    // the seam as well.
    void makeReadOnly()
    {
        setTreeWritable(dir.path() + QStringLiteral("/usr"), false);
        const QString sharedFolder = shared();
        setFolderWriteProbe([sharedFolder](const QString& folder) {
            if (QDir(folder) == QDir(sharedFolder))
                return false;
            QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
            return probe.open();
        });
    }
};

} // namespace

class TestDataPlaces : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void cleanup()
    {
        setFolderWriteProbe(nullptr);
        setErrorReportHandler(nullptr);
        KelTest::initGlobals(m_dir);
    }

    // A build or a kel.sh working folder: everything beside the program, as
    // it always was.
    void flatFolderHoldsEverything()
    {
        QTemporaryDir program;
        const DataPlaces places = settleDataPlaces(program.path(), program.path() + "/user", program.path() + "/cfg");
        QVERIFY(!places.inUserFolders);
        QCOMPARE(places.shared, program.path());
        QCOMPARE(places.data, program.path());
        QCOMPARE(places.config, program.path());
        QVERIFY(!QFileInfo::exists(program.path() + "/user"));
        createDataFolders(places);
        const QString root = program.path() + "/";
        QCOMPARE(g_strAppDir, root);
        QCOMPARE(g_strSharedDir, root);
        QCOMPARE(g_strConfigDir, root);
        QCOMPARE(g_strLanguageDir, root + "Language/");
        QCOMPARE(g_strSeatTemplateDir, root + "SeatTemplate/");
        QCOMPARE(g_pHost->settingsPath(), root + "HostInfor.ini");
    }

    // Installed where it may be written: the data stays in share/kel.
    void writableInstallKeepsItsData()
    {
        Install install;
        const DataPlaces places = settleDataPlaces(install.bin(), install.userData(), install.userConfig());
        QVERIFY(!places.inUserFolders);
        QCOMPARE(QDir(places.shared), QDir(install.shared()));
        QCOMPARE(QDir(places.data), QDir(install.shared()));
        QVERIFY(!QFileInfo::exists(install.userData()));
    }

    // Installed read-only: the working folders and databases go to the user's
    // data folder and the ini files to the config folder, seeded on the
    // first start from what the install ships; the read-only data is read
    // where it lies, and nothing is written into the install.
    void readOnlyInstallUsesTheUsersFolders()
    {
        Install install;
        writeFile(install.shared() + "/HostInfor.ini", "[config]\nHostIP=127.0.0.9\n");
        writeFile(install.shared() + "/InstallerData/Image/hall.png", "hall");
        install.makeReadOnly();
        const QStringList shipped = filesBelow(install.dir.path() + "/usr");

        const DataPlaces first = settleDataPlaces(install.bin(), install.userData(), install.userConfig());
        QVERIFY(first.inUserFolders);
        QVERIFY(first.firstStart);
        QVERIFY(first.writable);
        QCOMPARE(first.data, install.userData());
        QCOMPARE(first.config, install.userConfig());
        QCOMPARE(readFile(install.userConfig() + "/HostInfor.ini"), QByteArray("[config]\nHostIP=127.0.0.9\n"));
        QCOMPARE(readFile(install.userData() + "/InstallerData/Image/hall.png"), QByteArray("hall"));
        QVERIFY(QFileInfo(install.userConfig() + "/HostInfor.ini").isWritable());

        createDataFolders(first);
        QCOMPARE(QDir(g_strSeatTemplateDir), QDir(install.shared() + "/SeatTemplate"));
        QCOMPARE(QDir(g_strInstallDir), QDir(install.userData() + "/InstallerData"));
        QCOMPARE(QDir(g_strProjectDir), QDir(install.userData() + "/Project"));
        QCOMPARE(QDir(g_strLanguageDir), QDir(install.userConfig() + "/Language"));
        g_pHost->loadSettings();
        QCOMPARE(g_pHost->m_strHostIP, QStringLiteral("127.0.0.9"));
        applyLanguageFolders(1);
        QCOMPARE(QDir(g_strSceneTempDir), QDir(install.shared() + "/sceneTemp/sceneTemp_EN"));

        // The operator's work lands in the user's folders.
        {
            MainWindow window;
            window.loadInstallProject();
            QVERIFY(window.saveInstallProject());
        }
        QVERIFY(QFileInfo::exists(install.userData() + "/InstallerData/Install.db"));
        QVERIFY(QFileInfo::exists(install.userConfig() + "/Language/KelSoftConfigure.ini"));
        QCOMPARE(filesBelow(install.dir.path() + "/usr"), shipped);

        // The next start finds the folders; what the operator changed stays.
        writeFile(install.userConfig() + "/HostInfor.ini", "[config]\nHostIP=127.0.0.10\n");
        const DataPlaces second = settleDataPlaces(install.bin(), install.userData(), install.userConfig());
        QVERIFY(second.inUserFolders);
        QVERIFY(!second.firstStart);
        QCOMPARE(readFile(install.userConfig() + "/HostInfor.ini"), QByteArray("[config]\nHostIP=127.0.0.10\n"));
    }

    // An install that serves every user never keeps anyone's work in its
    // data, even where it can be written (root can write anywhere): the mark
    // the install leaves is enough. Nothing is made inside the install.
    void installForEveryUserUsesTheUsersFolders()
    {
        Install install;
        writeFile(install.shared() + "/HostInfor.ini", "[config]\nHostIP=127.0.0.9\n");
        writeFile(install.shared() + "/" + kEveryUserInstallMarker, "");
        const QStringList shipped = filesBelow(install.dir.path() + "/usr");
        QVERIFY(canWriteFolder(install.shared()));

        const DataPlaces places = settleDataPlaces(install.bin(), install.userData(), install.userConfig());
        QVERIFY(places.inUserFolders);
        QVERIFY(places.forEveryUser);
        QVERIFY(places.firstStart);
        QVERIFY(places.writable);
        QCOMPARE(places.data, install.userData());
        QCOMPARE(places.config, install.userConfig());
        QCOMPARE(readFile(install.userConfig() + "/HostInfor.ini"), QByteArray("[config]\nHostIP=127.0.0.9\n"));
        // The install lacks some of its folders: they are not made there.
        createDataFolders(places);
        QVERIFY(!QFileInfo::exists(install.shared() + "/projectTemp"));
        QCOMPARE(QDir(g_strProjectDir), QDir(install.userData() + "/Project"));
        QVERIFY(QFileInfo(g_strProjectDir).isDir());
        QCOMPARE(filesBelow(install.dir.path() + "/usr"), shipped);
        QDirIterator folders(install.shared(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList made;
        while (folders.hasNext())
            made << folders.next().mid(install.shared().size() + 1);
        made.sort();
        QCOMPARE(made, (QStringList{"SeatTemplate", "sceneTemp", "sceneTemp/sceneTemp_EN"}));
    }

    // Which install prefixes serve every user: the system's own.
    void systemPrefixes_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("system");
        QTest::newRow("/usr") << "/usr" << true;
        QTest::newRow("/usr/") << "/usr/" << true;
        QTest::newRow("/usr/local") << "/usr/local" << true;
        QTest::newRow("/opt/kel") << "/opt/kel" << true;
        QTest::newRow("/opt/kel/") << "/opt/kel/" << true;
        QTest::newRow("a checkout below /opt") << "/opt/src/kel/run" << false;
        QTest::newRow("a working folder") << "/home/op/kel/run" << false;
        QTest::newRow("a build below /usr/local") << "/usr/local/src/kel/build" << false;
        QTest::newRow("/usr2") << "/usr2" << false;
        QTest::newRow("a staging folder") << "/tmp/stage/usr" << false;
        QTest::newRow("/optional") << "/optional/kel" << false;
    }

    void systemPrefixes()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, system);
        QCOMPARE(isSystemPrefix(prefix), system);
    }

    // The operator hears where the work is kept on the first start in the
    // user's folders only, and on every start when nothing can be kept.
    void operatorIsToldOnce()
    {
        QStringList told;
        KelTest::answerBoxes([&told](const QString& title, const QString& text, const QStringList& buttons) {
            told << title << text << buttons.join('|');
            return 0;
        });
        QStringList errors;
        setErrorReportHandler([&errors](const QString& title, const QString& text) { errors << title << text; });
        MainWindow window;

        DataPlaces places;
        places.shared = "/usr/share/kel";
        places.data = "/home/op/.local/share/kel";
        places.config = "/home/op/.config/kel";
        places.inUserFolders = true;
        places.firstStart = true;
        window.tellDataPlaces(places);
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.at(0), QStringLiteral("Data folders"));
        for (const QString& path : {places.shared, places.data, places.config})
            QVERIFY2(visible(told.at(1)).contains(path), qPrintable(told.at(1)));
        QCOMPARE(told.at(2), QStringLiteral("OK"));

        places.firstStart = false;
        window.tellDataPlaces(places);
        QCOMPARE(told.size(), 3);
        window.tellDataPlaces(DataPlaces::flat("/opt/kel"));
        QCOMPARE(told.size(), 3);
        QVERIFY(errors.isEmpty());

        places.writable = false;
        window.tellDataPlaces(places);
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.at(1).contains(places.data));

        // An install for every user: why the work is elsewhere, truly told
        // (root could write into it).
        places.writable = true;
        places.firstStart = true;
        places.forEveryUser = true;
        window.tellDataPlaces(places);
        QCOMPARE(told.size(), 6);
        QVERIFY2(told.at(4).contains("every user") && !told.at(4).contains("cannot be written"),
                 qPrintable(told.at(4)));
        for (const QString& path : {places.shared, places.data, places.config})
            QVERIFY2(visible(told.at(4)).contains(path), qPrintable(told.at(4)));
        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
    }

    // However narrow the box, a folder's path breaks only after one of its
    // inner slashes or before it as a whole: never after its leading "/",
    // nor inside a name ("kel-photos").
    void folderPathsBreakOnlyAtSlashes_data()
    {
        QTest::addColumn<bool>("forEveryUser");
        QTest::newRow("installed for every user") << true;
        QTest::newRow("program folder not writable") << false;
    }

    void folderPathsBreakOnlyAtSlashes()
    {
        QFETCH(bool, forEveryUser);
        QString told;
        KelTest::answerBoxes([&told](const QString&, const QString& text, const QStringList&) {
            told = text;
            return 0;
        });
        MainWindow window;
        DataPlaces places;
        places.shared = "/usr/share/kel";
        places.data = "/home/operator/.local/share/kel-work";
        places.config = "/home/operator/.config/kel";
        places.inUserFolders = true;
        places.firstStart = true;
        places.forEveryUser = forEveryUser;
        window.tellDataPlaces(places);
        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
        const QString shown = visible(told);
        QStringList wrong;
        int breaksInPaths = 0;
        for (int width = 60; width <= 700; width += 5) {
            for (int start : lineStarts(told, width)) {
                for (const QString& path : {places.shared, places.data, places.config}) {
                    const int at = int(shown.indexOf(path));
                    QVERIFY(at >= 0);
                    if (start <= at || start >= at + path.size())
                        continue;
                    ++breaksInPaths;
                    // Right after a slash, and not the path's first one.
                    if (shown.at(start - 1) != QLatin1Char('/') || start - 1 == at)
                        wrong << QStringLiteral("%1 px: %2|%3").arg(width).arg(shown.mid(at, start - at),
                                                                           shown.mid(start, at + path.size() - start));
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // The narrow boxes do break the long paths, at their slashes.
        QVERIFY(breaksInPaths > 0);
    }

    void nothingWritableIsKnown()
    {
        Install install;
        setFolderWriteProbe([](const QString&) { return false; });
        const DataPlaces places = settleDataPlaces(install.bin(), install.userData(), install.userConfig());
        QVERIFY(places.inUserFolders);
        QVERIFY(!places.writable);
    }

    // The first start follows the system's language; a stored choice wins.
    void firstStartLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<int>("language");
        QTest::newRow("zh_CN, first start") << "zh_CN" << "" << 0;
        QTest::newRow("zh_TW, first start") << "zh_TW" << "" << 0;
        QTest::newRow("en_US, first start") << "en_US" << "" << 1;
        QTest::newRow("de_DE, first start") << "de_DE" << "" << 1;
        QTest::newRow("C, first start") << "C" << "" << 1;
        QTest::newRow("zh_CN, English stored") << "zh_CN" << "1" << 1;
        QTest::newRow("en_US, Chinese stored") << "en_US" << "0" << 0;
        QTest::newRow("en_US, 2 stored") << "en_US" << "2" << 0;
    }

    void firstStartLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(int, language);
        QTemporaryDir dir;
        const QString path = dir.path() + "/KelSoftConfigure.ini";
        if (!stored.isEmpty())
            writeFile(path, "[config]\nLanguage=" + stored.toLatin1() + "\n");
        g_nLanguage = -1;
        CIni_LanguageSetting(path).readLanguage(QLocale(locale));
        QCOMPARE(g_nLanguage, language);
        g_nLanguage = 0;
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing") << QStringList{} << int(CommandLineRequest::Start) << QString();
        QTest::newRow("a meeting") << QStringList{"/tmp/x.kel"} << int(CommandLineRequest::Start) << "/tmp/x.kel";
        QTest::newRow("Qt's own options")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "-reverse", "a.Ikel"}
            << int(CommandLineRequest::Start) << "a.Ikel";
        QTest::newRow("--platform") << QStringList{"--platform", "xcb"} << int(CommandLineRequest::Start) << QString();
        QTest::newRow("--help") << QStringList{"--help"} << int(CommandLineRequest::Help) << QString();
        QTest::newRow("--version") << QStringList{"--version"} << int(CommandLineRequest::Version) << QString();
        QTest::newRow("-v beside a file") << QStringList{"a.kel", "-v"} << int(CommandLineRequest::Version) << QString();
        QTest::newRow("unknown") << QStringList{"--bogus"} << int(CommandLineRequest::Error) << QString();
        QTest::newRow("value missing") << QStringList{"-platform"} << int(CommandLineRequest::Error) << QString();
        QTest::newRow("two files") << QStringList{"a.kel", "b.kel"} << int(CommandLineRequest::Error) << QString();
    }

    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, file);
        const CommandLineRequest request = readCommandLine(QStringList{"kel"} + args);
        QCOMPARE(int(request.action), action);
        QCOMPARE(request.file, file);
        QCOMPARE(request.error.isEmpty(), action != int(CommandLineRequest::Error));
    }

    // A package named on the command line opens as the open buttons open
    // it; what is not a package is reported.
    void openingAPackageFromTheCommandLine()
    {
        QTemporaryDir dir;
        writeFile(dir.path() + "/layout/marker-layout.txt", "layout");
        writeFile(dir.path() + "/meeting/marker-meeting.txt", "meeting");
        // Each holds its project, as a package must to be opened.
        CDatabaseProject(dir.path() + "/layout/Install.db").commit();
        CDatabaseProject(dir.path() + "/meeting/project.db").commit();
        QVERIFY(g_pZipFileMgr->pack(dir.path() + "/layout", dir.path() + "/hall.Ikel") == 2);
        QVERIFY(g_pZipFileMgr->pack(dir.path() + "/meeting", dir.path() + "/day.kel") == 2);
        writeFile(dir.path() + "/notes.txt", "text");
        QStringList errors;
        setErrorReportHandler([&errors](const QString&, const QString& text) { errors << text; });
        QStringList asked;
        KelTest::answerBoxes([&asked](const QString&, const QString& text, const QStringList&) {
            asked << text;
            return 0;
        });
        {
            MainWindow window;
            g_pMainWindow = &window;
            window.loadInstallProject();
            window.loadMeetingProject();
            window.openPackageFile(dir.path() + "/hall.Ikel");
            QCOMPARE(readFile(g_strInstallDir + "marker-layout.txt"), QByteArray("layout"));
            QVERIFY(asked.isEmpty());
            window.openPackageFile(dir.path() + "/day.kel");
            QCOMPARE(asked.size(), 1); // the meeting replaces the open one only when the operator says so
            QCOMPARE(readFile(g_strProjectDir + "marker-meeting.txt"), QByteArray("meeting"));
            QVERIFY(errors.isEmpty());

            window.openPackageFile(dir.path() + "/notes.txt");
            window.openPackageFile(dir.path() + "/missing.kel");
            QCOMPARE(errors.size(), 2);
            QVERIFY(errors.at(0).contains("notes.txt"));
            QVERIFY(errors.at(1).contains("missing.kel"));
            g_pMainWindow = nullptr;
        }
        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
    }
};

QTEST_MAIN(TestDataPlaces)
#include "tst_dataplaces.moc"
