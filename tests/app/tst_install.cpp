// The program as a Linux user installs it: the tree "cmake --install" makes,
// its desktop entry, icon and file types, the terminal answers of
// --help/--version, and an install that cannot be written.

#include "peers/CTestHost.h"
#include "support/FileTree.h"
#include "support/KelTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using KelTest::filesBelow;
using KelTest::setTreeWritable;

namespace {

const QString kVersion = QStringLiteral("3.929.1.7");
const QList<int> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The entry's keys of the [Desktop Entry] group, as written.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// Every file and folder below the root with its size and time, to tell
// that nothing was made, changed or removed there.
QStringList entriesBelow(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath().mid(root.size()))
                       .arg(info.isDir() ? -1 : info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

// An environment with no display of any kind.
QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;
    QString m_root; // the installed tree

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        m_root = m_prefix.path() + QStringLiteral("/usr");
        QProcess install;
        install.start(QStringLiteral(KEL_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(KEL_BUILD_DIR), QStringLiteral("--prefix"), m_root});
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    }

    void cleanupTestCase()
    {
        setTreeWritable(m_prefix.path(), true); // so the temporary folder can go
    }

    // bin/ holds the programs, share/kel the read-only data, and the desktop
    // finds the entry, the icon and the file types in their standard places.
    void installLayout()
    {
        QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"bin", "libexec", "share"}));
        // The user's path gets the program alone: the PDF converter is a
        // helper of kel's own, and the test peers are not installed.
        QCOMPARE(QDir(m_root + "/bin").entryList(QDir::Files), (QStringList{"kel"}));
        QVERIFY(QFileInfo(m_root + "/bin/kel").isExecutable());
        QCOMPARE(QDir(m_root + "/libexec/kel").entryList(QDir::Files), (QStringList{"bmp"}));
        QVERIFY(QFileInfo(m_root + "/libexec/kel/bmp").isExecutable());
        QCOMPARE(QDir(m_root + "/share").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"applications", "doc", "icons", "kel", "lintian", "man", "metainfo", "mime"}));
        QCOMPARE(QDir(m_root + "/share/lintian/overrides").entryList(QDir::Files), (QStringList{"kel"}));
        QCOMPARE(QDir(m_root + "/share/doc/kel").entryList(QDir::Files), (QStringList{"changelog.gz", "copyright"}));
        const QStringList data = filesBelow(m_root + "/share/kel");
        for (const QString& expected :
             {"Language/Kel_zh_CN.qm", "Language/Kel_zh_EN.qm", "SeatTemplate/defaultMember.png",
              "(Ch)KEL software user's manual.pdf", "(En)KEL software user's manual.pdf"})
            QVERIFY2(data.contains(expected), qPrintable(expected));
        QVERIFY(!data.filter(QRegularExpression("^SeatTemplate/default/.+\\.svg$")).isEmpty());
        QVERIFY(!data.filter(QRegularExpression("^projectTemp/projectTemp_CN/.+\\.Ikel$")).isEmpty());
        QVERIFY(!data.filter(QRegularExpression("^projectTemp/projectTemp_EN/.+\\.Ikel$")).isEmpty());
        QVERIFY(!data.filter(QRegularExpression("^sceneTemp/sceneTemp_CN/.+\\.kel$")).isEmpty());
        // No working data is shipped: the operator's folders are made at the
        // first start.
        for (const QString& working : {"Project", "InstallerData", "HostInfor.ini"})
            QVERIFY2(!QFileInfo::exists(m_root + "/share/kel/" + working), qPrintable(working));
    }

    void desktopEntryValidates()
    {
        const QString entry = m_root + "/share/applications/kel.desktop";
        QVERIFY(QFileInfo::exists(entry));
        if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY(validate.waitForFinished(30000));
        const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
    }

    // What the entry names is installed: the program, the icon in every
    // size, the file types.
    void desktopEntryNamesWhatIsInstalled()
    {
        const QMap<QString, QString> keys = desktopEntry(m_root + "/share/applications/kel.desktop");
        QCOMPARE(keys.value("Type"), QStringLiteral("Application"));
        QCOMPARE(keys.value("Exec").section(' ', 0, 0), QStringLiteral("kel"));
        QVERIFY(QFileInfo(m_root + "/bin/kel").isExecutable());
        QVERIFY(keys.value("Categories").split(';').contains("Office"));

        const QString icon = keys.value("Icon");
        QCOMPARE(icon, QStringLiteral("kel"));
        const QString hicolor = m_root + "/share/icons/hicolor/";
        QVERIFY(QFileInfo::exists(hicolor + "scalable/apps/" + icon + ".svg"));
        for (int size : kIconSizes) {
            const QImage png(hicolor + QStringLiteral("%1x%1/apps/").arg(size) + icon + ".png");
            QCOMPARE(png.size(), QSize(size, size));
            QVERIFY(png.hasAlphaChannel());
            QCOMPARE(qAlpha(png.pixel(0, 0)), 0); // a rounded square on a clear ground
            QVERIFY(qAlpha(png.pixel(size / 2, size / 2)) > 0);
        }

        QFile mime(m_root + "/share/mime/packages/kel.xml");
        QVERIFY(mime.open(QIODevice::ReadOnly));
        const QString types = QString::fromUtf8(mime.readAll());
        const QStringList declared = keys.value("MimeType").split(';', Qt::SkipEmptyParts);
        QCOMPARE(declared, (QStringList{"application/x-kel-project", "application/x-kel-layout"}));
        for (const QString& type : declared)
            QVERIFY2(types.contains("type=\"" + type + "\""), qPrintable(type));
    }

    // The shared MIME database built from the installed file names a
    // meeting package application/x-kel-project and a scene-layout package
    // application/x-kel-layout.
    void fileTypesOfThePackages()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QSKIP("update-mime-database (shared-mime-info) is not installed");
        QTemporaryDir mime;
        QVERIFY(QDir().mkpath(mime.path() + "/packages"));
        QVERIFY(QFile::copy(m_root + "/share/mime/packages/kel.xml", mime.path() + "/packages/kel.xml"));
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {mime.path()});
        QVERIFY(update.waitForFinished(60000));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());
        QFile globs(mime.path() + "/globs2");
        QVERIFY(globs.open(QIODevice::ReadOnly));
        QMap<QString, QString> typeOfGlob;
        for (const QByteArray& line : globs.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(':');
            if (parts.size() >= 3)
                typeOfGlob.insert(QString::fromUtf8(parts.at(2)).toLower(), QString::fromUtf8(parts.at(1)));
        }
        QCOMPARE(typeOfGlob.value("*.kel"), QStringLiteral("application/x-kel-project"));
        QCOMPARE(typeOfGlob.value("*.ikel"), QStringLiteral("application/x-kel-layout"));
    }

    // Every program on the user's path has its manual page, and it tells
    // the options the program answers to.
    void manualPages()
    {
        const QStringList programs = QDir(m_root + "/bin").entryList(QDir::Files);
        QVERIFY(!programs.isEmpty());
        for (const QString& program : programs) {
            const QString page = m_root + "/share/man/man1/" + program + ".1.gz";
            QVERIFY2(QFileInfo::exists(page), qPrintable(page));
            QProcess unzip;
            unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
            QVERIFY(unzip.waitForFinished(30000) && unzip.exitCode() == 0);
            const QString roff = QString::fromUtf8(unzip.readAllStandardOutput());
            QVERIFY2(roff.startsWith(".TH " + program.toUpper() + " 1 "), qPrintable(roff.left(80)));
            QVERIFY(roff.contains(kVersion));
            for (const QString& option : {"\\-\\-help", "\\-\\-version", ".SH OPTIONS", ".SH SYNOPSIS"})
                QVERIFY2(roff.contains(option), qPrintable(option));
        }
    }

    // Software centres list the program from its AppStream description,
    // which names the installed desktop entry and the release installed.
    void appStreamMetadataValidates()
    {
        const QStringList found = QDir(m_root + "/share/metainfo").entryList({"*.metainfo.xml"}, QDir::Files);
        QCOMPARE(found.size(), 1);
        const QString file = m_root + "/share/metainfo/" + found.first();
        QFile xml(file);
        QVERIFY(xml.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(xml.readAll());
        const QString id = found.first().chopped(int(qstrlen(".metainfo.xml")));
        QVERIFY2(text.contains("<id>" + id + "</id>"), qPrintable(id));
        QVERIFY(text.contains("<launchable type=\"desktop-id\">kel.desktop</launchable>"));
        QVERIFY(QFileInfo::exists(m_root + "/share/applications/kel.desktop"));
        QVERIFY(text.contains("<release version=\"" + kVersion + "\""));
        QVERIFY(text.contains("<screenshot type=\"default\">"));
        if (QStandardPaths::findExecutable(QStringLiteral("appstreamcli")).isEmpty())
            QSKIP("appstreamcli (appstream) is not installed");
        QProcess validate;
        validate.start(QStringLiteral("appstreamcli"),
                       {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"), file});
        QVERIFY(validate.waitForFinished(60000));
        const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0, said.constData());
    }

    // Answered on the terminal with no display: nothing of the window or the
    // host link starts, and the install is not written.
    void commandLineWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "kel " + kVersion + "\n" << QString();
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "kel " + kVersion + "\n" << QString();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "--version" << QString();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "[file]" << QString();
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 1 << QString() << "frobnicate";
        QTest::newRow("two projects") << QStringList{"a.kel", "b.Ikel"} << 1 << QString() << "--help";
    }

    void commandLineWithoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QStringList before = filesBelow(m_root);
        QProcess kel;
        kel.setProcessEnvironment(headless());
        kel.start(m_root + "/bin/kel", args);
        QVERIFY(kel.waitForFinished(30000));
        QCOMPARE(kel.exitStatus(), QProcess::NormalExit);
        const QString stdOut = QString::fromUtf8(kel.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(kel.readAllStandardError());
        QVERIFY2(kel.exitCode() == status, qPrintable(stdOut + stdErr));
        if (out.endsWith('\n'))
            QCOMPARE(stdOut, out);
        else if (!out.isEmpty())
            QVERIFY2(stdOut.contains("Usage:") && stdOut.contains(out), qPrintable(stdOut));
        if (!err.isEmpty())
            QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
        else
            QCOMPARE(stdErr, QString());
        QCOMPARE(filesBelow(m_root), before);
    }

    // The help speaks the language the window would: the one the operator
    // saved, else the system's on a first start. KEL_LANGUAGE overrides
    // both, as the manual page's build does.
    void helpFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("saved"); // the language ini's value, empty for none
        QTest::addColumn<QString>("forced");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("Chinese locale, first start") << "zh_CN.UTF-8" << "" << "" << true;
        QTest::newRow("Chinese locale, English saved") << "zh_CN.UTF-8" << "1" << "" << false;
        QTest::newRow("English locale, Chinese saved") << "C.UTF-8" << "0" << "" << true;
        QTest::newRow("English locale, first start") << "C.UTF-8" << "" << "" << false;
        QTest::newRow("Chinese saved, English forced") << "zh_CN.UTF-8" << "0" << "en" << false;
    }

    void helpFollowsTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, saved);
        QFETCH(QString, forced);
        QFETCH(bool, chinese);
        // A program in a prefix of its own keeps its settings beside its data.
        const QString ini = m_root + "/share/kel/Language/KelSoftConfigure.ini";
        QFile::remove(ini);
        const auto removeIni = qScopeGuard([ini] { QFile::remove(ini); });
        if (!saved.isEmpty()) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[config]\nLanguage=" + saved.toLatin1() + "\n");
        }
        QProcessEnvironment env = headless();
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
        env.remove("LC_MESSAGES");
        env.remove("LANGUAGE");
        env.remove("KEL_LANGUAGE");
        if (!forced.isEmpty())
            env.insert("KEL_LANGUAGE", forced);
        QProcess kel;
        kel.setProcessEnvironment(env);
        kel.start(m_root + "/bin/kel", {QStringLiteral("--help")});
        QVERIFY(kel.waitForFinished(30000));
        QCOMPARE(kel.exitCode(), 0);
        const QString help = QString::fromUtf8(kel.readAllStandardOutput());
        const QString english = QStringLiteral("The operator's program of a digital conference system");
        const QString inChinese = QStringLiteral("数字会议系统的操作程序");
        QVERIFY2(help.contains(chinese ? inChinese : english), qPrintable(help));
        QVERIFY2(!help.contains(chinese ? english : inChinese), qPrintable(help));
        // Qt's own words of the help follow as well.
        const bool qtChinese =
            QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm");
        if (chinese && !qtChinese)
            return; // Qt's own translations (qt6-translations-l10n) are not installed
        const QString usage = chinese ? QStringLiteral("用法：") : QStringLiteral("Usage:");
        QVERIFY2(help.contains(usage), qPrintable(help));
    }

    // A copy of the install that cannot be written, run by an ordinary user
    // (the test drops to "nobody" when it runs as root, for whom the mode of
    // a folder stops nothing): the program starts, takes the site's host
    // settings shipped beside its data, keeps its working folders and
    // databases in the user's data folder, and writes nothing into the
    // install.
    void readOnlyInstallKeepsTheWorkInTheUsersFolders()
    {
        const bool root = geteuid() == 0;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (root) {
            // "nobody" must reach the copy through the folders above it.
            for (QDir up(QFileInfo(dir.path()).absolutePath()); !up.isRoot(); up.cdUp()) {
                if (!(QFile::permissions(up.path()) & QFileDevice::ExeOther))
                    QSKIP(qPrintable(QStringLiteral("%1 is closed to other users").arg(up.path())));
            }
        }
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther
                                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        const QString copy = dir.path() + "/usr";
        QProcess cp;
        cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), m_root, copy});
        QVERIFY(cp.waitForFinished(120000) && cp.exitCode() == 0);
        const QString address = KelTest::loopbackAddress(34);
        KelTest::writeLoopbackHostIni(copy + "/share/kel", address);
        setTreeWritable(copy, false);
        const auto writableAgain = qScopeGuard([copy] { setTreeWritable(copy, true); });
        const QStringList shipped = filesBelow(copy);

        const QString home = dir.path() + "/home";
        for (const QString& folder : {home, home + "/.local/share", home + "/.config", home + "/tmp"}) {
            QVERIFY(QDir().mkpath(folder));
            QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        }
        QFile::setPermissions(home + "/.local", QFileDevice::Permissions(0x7777));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        // The socket a program leaves when it is ended goes with the test.
        env.insert("TMPDIR", home + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("XDG_RUNTIME_DIR");

        CTestHost host;
        host.setLifetime(120000);
        QVERIFY(host.listen(address));
        QProcess kel;
        kel.setProcessEnvironment(env);
        kel.setWorkingDirectory(home);
        kel.setChildProcessModifier([root] {
            if (root && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(77);
        });
        kel.start(copy + "/bin/kel", {});
        QVERIFY(kel.waitForStarted(10000));
        const auto stop = qScopeGuard([&kel] {
            kel.terminate();
            if (!kel.waitForFinished(10000))
                kel.kill();
        });
        // It reached the host named by the seeded settings.
        QTRY_VERIFY_WITH_TIMEOUT(host.isConnected(), 60000);
        QCOMPARE(kel.state(), QProcess::Running);
        const QString data = home + "/.local/share/kel/";
        const QString config = home + "/.config/kel/";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "InstallerData/Install.db"), 30000);
        for (const QString& folder : {"Project/Photo", "Project/Image", "Project/pdf", "InstallerData/Image"})
            QVERIFY2(QFileInfo(data + folder).isDir(), qPrintable(folder));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "bmpRc"), 30000);
        QFile ini(config + "HostInfor.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains(address.toLatin1()));
        QVERIFY(QFileInfo(config + "Language").isDir());
        QCOMPARE(filesBelow(copy), shipped);
    }

    // An install for every user of the computer, made as a package is made
    // (into /usr, staged below DESTDIR), started by the user the tests run
    // as: root on the build machines, who could write into it. The work goes
    // to that user's own folders and nothing is written into the install. A
    // site's HostInfor.ini put into share/kel reaches the user's folders.
    void installForEveryUserIsNotWrittenByRoot()
    {
        QTemporaryDir dest;
        QVERIFY(dest.isValid());
        QProcess install;
        QProcessEnvironment installEnv = QProcessEnvironment::systemEnvironment();
        installEnv.insert("DESTDIR", dest.path());
        install.setProcessEnvironment(installEnv);
        install.start(QStringLiteral(KEL_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(KEL_BUILD_DIR), QStringLiteral("--prefix"),
                       QStringLiteral("/usr")});
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QString prefix = dest.path() + "/usr";
        QVERIFY(QFileInfo(prefix + "/bin/kel").isExecutable());
        QVERIFY(QFileInfo::exists(prefix + "/share/kel/installed-for-every-user"));
        // A prefix of one's own carries no such mark.
        QVERIFY(!QFileInfo::exists(m_root + "/share/kel/installed-for-every-user"));

        const QString address = KelTest::loopbackAddress(213);
        KelTest::writeLoopbackHostIni(prefix + "/share/kel", address);
        const QStringList shipped = entriesBelow(prefix);

        QTemporaryDir homeDir;
        const QString home = homeDir.path();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        // The socket a program leaves when it is ended goes with the test.
        QVERIFY(QDir().mkpath(home + "/tmp"));
        env.insert("TMPDIR", home + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        CTestHost host;
        host.setLifetime(120000);
        QVERIFY(host.listen(address));
        QProcess kel;
        kel.setProcessEnvironment(env);
        kel.setWorkingDirectory(home);
        kel.start(prefix + "/bin/kel", {});
        QVERIFY(kel.waitForStarted(10000));
        const auto stop = qScopeGuard([&kel] {
            kel.terminate();
            if (!kel.waitForFinished(10000))
                kel.kill();
        });
        // Up and connected to the host the site's settings name.
        QTRY_VERIFY_WITH_TIMEOUT(host.isConnected(), 60000);
        const QString data = home + "/.local/share/kel/";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "InstallerData/Install.db"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "bmpRc"), 30000);
        QVERIFY(QFileInfo::exists(data + "kel.lock"));
        QFile ini(home + "/.config/kel/HostInfor.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains(address.toLatin1()));
        kel.terminate();
        QVERIFY(kel.waitForFinished(30000));
        QCOMPARE(entriesBelow(prefix), shipped);
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
