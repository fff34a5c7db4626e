// The program killed at each moment of opening a package. The opening runs
// in a child process (this test program started again in its child role)
// that ends itself with SIGKILL at the moment a row names, as a crash or a
// power cut would end it: nothing of its own clean-up runs. Then the
// program's start runs over the same folders, and the working folder must
// hold, byte for byte, the project as it was before the opening or, once
// the opening had finished, as opened; nothing of the opening is left
// beside it, and the operator hears what was done.

#include "support/FileTree.h"
#include "support/KelTestSupport.h"
#include "support/PackageTree.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CZipFileMgr.h"
#include "app/DataPlaces.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

using Step = CZipFileMgr::OpenStep;
using KelTest::ReportCatcher;

const char* const kChildFlag = "--open-child";

// The child: the data folders of the program folder given, then the
// opening of the package into the meeting's or the layout's folder, ended
// by a kill at the step named (at its count-th file, for the steps that
// move files).
int runOpenChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString package = QString::fromLocal8Bit(argv[3]);
    const bool layout = qstrcmp(argv[4], "layout") == 0;
    const int step = std::atoi(argv[5]);
    const int count = std::atoi(argv[6]);
    createDataFolders(folder);
    setErrorReportHandler([](const QString& title, const QString& text) {
        std::fprintf(stderr, "report: %s: %s\n", qPrintable(title), qPrintable(text));
    });
    CZipFileMgr::setOpenStepHook([step, count](Step reached, int n) {
        if (int(reached) == step && (count == 0 || n == count))
            ::kill(::getpid(), SIGKILL);
    });
    CZipFileMgr packages;
    const bool opened = packages.openPackage(package, layout ? g_strInstallDir : g_strProjectDir);
    // Reached only when the moment never came.
    return opened ? 3 : 4;
}

const char* const kSettleChildFlag = "--settle-child";

// The child of a start after the kill: the data folders of the program
// folder given, then the start's settling of the opening cut short, ended
// by a kill once it has moved the count-th folder back as one rename.
int runSettleChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    createDataFolders(folder);
    CZipFileMgr::setOpenStepHook([count](Step reached, int n) {
        if (reached == Step::PutBackWhole && n == count)
            ::kill(::getpid(), SIGKILL);
    });
    settleInterruptedOpens();
    return 3;
}

using Files = KelTest::FileMap;
using KelTest::filesIn;
using KelTest::foldersIn;
using KelTest::openingLeftovers;
using KelTest::packageOf;
using KelTest::writeTree;

// A project database with one row telling which project it is.
QByteArray databaseNamed(const QString& folder, const QString& name)
{
    const QString path = folder + QStringLiteral("/") + name + QStringLiteral(".db");
    if (!KelTest::execOnFile(path, {QStringLiteral("CREATE TABLE Which(name TEXT)"),
                                    QStringLiteral("INSERT INTO Which VALUES ('%1')").arg(name)}))
        return QByteArray();
    return KelTest::fileBytes(path);
}

}

class TestOpenKill : public QObject
{
    Q_OBJECT
    QTemporaryDir m_scratch; // databases made once
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;       // the program folder of the row
    Files m_oldMeeting, m_newMeeting, m_oldLayout, m_newLayout;

    QString meetingDir() const { return m_program + QStringLiteral("/Project"); }
    QString layoutDir() const { return m_program + QStringLiteral("/InstallerData"); }

    // The program folder with the working meeting and layout in place, and
    // both packages beside it.
    void seedProgram()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_program = QFileInfo(m_dir->path()).canonicalFilePath() + QStringLiteral("/program");
        QVERIFY(QDir().mkpath(m_program));
        createDataFolders(m_program);
        QVERIFY(writeTree(meetingDir(), m_oldMeeting));
        QVERIFY(writeTree(layoutDir(), m_oldLayout));
        // A folder that holds nothing is part of the meeting too.
        QVERIFY(QDir().mkpath(meetingDir() + QStringLiteral("/pdf/9")));
        QVERIFY(KelTest::writeFileBytes(m_dir->filePath(QStringLiteral("day.kel")), packageOf(m_newMeeting)));
        QVERIFY(KelTest::writeFileBytes(m_dir->filePath(QStringLiteral("hall.Ikel")), packageOf(m_newLayout)));
    }

    // Opens the package in a child that is killed at the step; true once
    // the kill ended it.
    void openKilledAt(bool layout, int step, int count)
    {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kChildFlag), m_program,
                            m_dir->filePath(layout ? QStringLiteral("hall.Ikel") : QStringLiteral("day.kel")),
                            QLatin1String(layout ? "layout" : "meeting"), QString::number(step),
                            QString::number(count)});
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start();
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("the child was not killed; it ended with %1").arg(child.exitCode())));
    }

    // The start's settling in a child that is killed once it has moved the
    // count-th folder back whole.
    void settleKilledAt(int count)
    {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kSettleChildFlag), m_program, QString::number(count)});
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start();
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("the settling was not killed; it ended with %1").arg(child.exitCode())));
    }

    // The program's start over the program folder, up to the point where
    // the window reads the projects; the boxes and reports it gives once
    // the window is up are caught.
    struct Told
    {
        QStringList information;
        QStringList errors;
    };
    Told startAgain(const std::function<void()>& beforeTheWindow = {})
    {
        Told told;
        const auto boxes = KelTest::answerBoxes([&told](const QString& title, const QString& text, const QStringList&) {
            told.information << title + QLatin1Char('|') + text;
            return 0;
        });
        ReportCatcher errors;
        prepareProgramStart(DataPlaces::flat(m_program));
        finishProjectChecks();
        if (beforeTheWindow)
            beforeTheWindow();
        finishStartup();
        Prompts::setBoxHandler(boxes);
        told.errors = errors.reports;
        return told;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("kel.*.warning=false"));
        const QString db = m_scratch.path();
        // The new meeting takes some places of the old one (a photo, the
        // hidden file), has folders the old one has not, and leaves out a
        // file the old one has.
        m_oldMeeting = {{"project.db", databaseNamed(db, "old-meeting")},
                        {"Photo/1.jpg", "old photo 1"},
                        {"Photo/2.jpg", "old photo 2"},
                        {"Image/hall.png", "old picture"},
                        {"pdf/5/0001.ppm", "old page 1"},
                        {"pdf/5/0002.ppm", "old page 2"},
                        {"RunJournal", "old runs"},
                        {".keep", "old hidden"}};
        m_newMeeting = {{"project.db", databaseNamed(db, "new-meeting")},
                        {"Photo/1.jpg", "new photo 1"},
                        {"Photo/3.jpg", "new photo 3"},
                        {"Image/.thumbs", "new hidden thumbs"},
                        {"pdf/17/0001.ppm", "new page"},
                        {"pdf/17/sub/0002.ppm", "new page deeper"},
                        {".keep", "new hidden"}};
        m_oldLayout = {{"Install.db", databaseNamed(db, "old-layout")}, {"Image/a.png", "old a"}};
        m_newLayout = {{"Install.db", databaseNamed(db, "new-layout")},
                       {"Image/a.png", "new a"},
                       {"Image/b.png", "new b"},
                       {"Image/more/c.png", "new c"}};
        for (const Files* files : {&m_oldMeeting, &m_newMeeting, &m_oldLayout, &m_newLayout})
            QVERIFY(!files->first().isEmpty());
    }

    void killedWhileOpeningComesBackWhole_data()
    {
        QTest::addColumn<bool>("layout");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("opened"); // the opening had finished

        auto row = [](const char* name, bool layout, Step step, int count, bool opened) {
            QTest::newRow(name) << layout << int(step) << count << opened;
        };
        // Before its record the opening has changed nothing the start
        // should tell of.
        row("meeting, killed once the package is read", false, Step::Unpacked, 0, false);
        row("meeting, killed before the backup move", false, Step::Recorded, 0, false);
        row("layout, killed before the backup move", true, Step::Recorded, 0, false);
        row("meeting, killed moving the old files out", false, Step::MovedOut, 3, false);
        row("layout, killed moving the old files out", true, Step::MovedOut, 1, false);
        row("meeting, killed between the two moves", false, Step::AllOut, 0, false);
        row("meeting, killed moving the new files in", false, Step::MovedIn, 3, false);
        row("layout, killed moving the new files in", true, Step::MovedIn, 2, false);
        row("meeting, killed with every file moved in", false, Step::AllIn, 0, false);
        row("meeting, killed before the cleanup", false, Step::Finished, 0, true);
        row("layout, killed before the cleanup", true, Step::Finished, 0, true);
        row("meeting, killed in the middle of the cleanup", false, Step::StagingRemoved, 0, true);
    }

    void killedWhileOpeningComesBackWhole()
    {
        QFETCH(bool, layout);
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(bool, opened);
        seedProgram();
        const QString target = layout ? layoutDir() : meetingDir();
        const QString other = layout ? meetingDir() : layoutDir();
        const Files before = filesIn(target);
        const QStringList foldersBefore = foldersIn(target);
        const Files otherBefore = filesIn(other);

        openKilledAt(layout, step, count);
        const Told told = startAgain();

        if (opened) {
            // As the opening leaves it: the package's files, and the hidden
            // files it does not replace (such files are never moved).
            Files expected = layout ? m_newLayout : m_newMeeting;
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (it.key().startsWith(QLatin1Char('.')) && !expected.contains(it.key()))
                    expected.insert(it.key(), it.value());
            }
            QCOMPARE(filesIn(target), expected);
        } else {
            QCOMPARE(filesIn(target), before);
            QCOMPARE(foldersIn(target), foldersBefore);
        }
        QCOMPARE(filesIn(other), otherBefore);
        QCOMPARE(openingLeftovers(m_program), QStringList());

        QCOMPARE(told.errors, QStringList());
        if (step == int(Step::Unpacked)) {
            QCOMPARE(told.information, QStringList());
            return;
        }
        QCOMPARE(told.information.size(), 1);
        const QString text = told.information.first();
        const QString package = m_dir->filePath(layout ? QStringLiteral("hall.Ikel") : QStringLiteral("day.kel"));
        QVERIFY2(text.contains(QDir::toNativeSeparators(package)), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(target)), qPrintable(text));
        QVERIFY2(text.contains(layout ? QLatin1String("scene layout") : QLatin1String("meeting")), qPrintable(text));
        QVERIFY2(text.contains(opened ? QLatin1String("is the one the package holds")
                                      : QLatin1String("as it was before the opening")),
                 qPrintable(text));

        // Told once: the next start finds nothing to settle.
        const Told again = startAgain();
        QCOMPARE(again.information, QStringList());
        QCOMPARE(again.errors, QStringList());
    }

    // A hall's photo folder goes aside, and the package's comes in, as one
    // rename each: killed around those renames, the start still puts the
    // meeting back, or keeps it as opened.
    void killedWithAHallsPhotosComesBackWhole_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("opened");
        QTest::newRow("photos aside, first file told") << int(Step::MovedOut) << 1 << false;
        QTest::newRow("every earlier file aside") << int(Step::AllOut) << 0 << false;
        QTest::newRow("photos in, first file told") << int(Step::MovedIn) << 1 << false;
        QTest::newRow("every new file in") << int(Step::AllIn) << 0 << false;
        QTest::newRow("recorded as finished") << int(Step::Finished) << 0 << true;
    }

    void killedWithAHallsPhotosComesBackWhole()
    {
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(bool, opened);
        seedProgram();
        Files hall;
        Files package = m_newMeeting;
        for (int i = 10; i < 60; ++i) {
            hall.insert(QStringLiteral("Photo/%1.jpg").arg(i), "old hall photo " + QByteArray::number(i));
            package.insert(QStringLiteral("Photo/%1.jpg").arg(i + 20), "new hall photo " + QByteArray::number(i));
        }
        QVERIFY(writeTree(meetingDir(), hall));
        QVERIFY(KelTest::writeFileBytes(m_dir->filePath(QStringLiteral("day.kel")), packageOf(package)));
        const Files before = filesIn(meetingDir());
        const QStringList foldersBefore = foldersIn(meetingDir());

        openKilledAt(false, step, count);
        const Told told = startAgain();

        if (opened) {
            package.insert(QStringLiteral(".keep"), m_newMeeting.value(QStringLiteral(".keep")));
            QCOMPARE(filesIn(meetingDir()), package);
        } else {
            QCOMPARE(filesIn(meetingDir()), before);
            QCOMPARE(foldersIn(meetingDir()), foldersBefore);
        }
        QCOMPARE(openingLeftovers(m_program), QStringList());
        QCOMPARE(told.errors, QStringList());
        QCOMPARE(told.information.size(), 1);
        QVERIFY2(told.information.first().contains(opened ? QLatin1String("is the one the package holds")
                                                           : QLatin1String("as it was before the opening")),
                 qPrintable(told.information.first()));
    }

    // The start puts a hall's photo folders back as the opening moved
    // them, one rename each: the package's into the staging folder, the
    // earlier one into its place. Killed after either rename, the next
    // start still puts the meeting back whole.
    void killedWhileSettlingAHallsPhotosComesBackWhole_data()
    {
        QTest::addColumn<int>("step");     // where the opening was killed
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("killedAt"); // the settling's whole move it was killed after; 0: not killed
        QTest::addColumn<int>("whole");    // the whole moves of the start after
        QTest::newRow("photos in, settled in one go") << int(Step::MovedIn) << 1 << 0 << 2;
        QTest::newRow("every file in, settled in one go") << int(Step::AllIn) << 0 << 0 << 2;
        QTest::newRow("photos in, killed with the new photos back in staging") << int(Step::MovedIn) << 1 << 1 << 1;
        QTest::newRow("photos in, killed with the earlier photos back") << int(Step::MovedIn) << 1 << 2 << 0;
        QTest::newRow("every file in, killed with the new photos back") << int(Step::AllIn) << 0 << 1 << 1;
        QTest::newRow("photos aside, killed with them back") << int(Step::AllOut) << 0 << 1 << 0;
    }

    void killedWhileSettlingAHallsPhotosComesBackWhole()
    {
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(int, killedAt);
        QFETCH(int, whole);
        seedProgram();
        Files hall;
        Files package = m_newMeeting;
        for (int i = 10; i < 60; ++i) {
            hall.insert(QStringLiteral("Photo/%1.jpg").arg(i), "old hall photo " + QByteArray::number(i));
            package.insert(QStringLiteral("Photo/%1.jpg").arg(i + 20), "new hall photo " + QByteArray::number(i));
        }
        QVERIFY(writeTree(meetingDir(), hall));
        QVERIFY(KelTest::writeFileBytes(m_dir->filePath(QStringLiteral("day.kel")), packageOf(package)));
        const Files before = filesIn(meetingDir());
        const QStringList foldersBefore = foldersIn(meetingDir());

        openKilledAt(false, step, count);
        if (killedAt > 0)
            settleKilledAt(killedAt);
        int movedWhole = 0;
        CZipFileMgr::setOpenStepHook([&movedWhole](Step reached, int) {
            if (reached == Step::PutBackWhole)
                ++movedWhole;
        });
        const Told told = startAgain();
        CZipFileMgr::setOpenStepHook({});

        QCOMPARE(movedWhole, whole);
        QCOMPARE(filesIn(meetingDir()), before);
        QCOMPARE(foldersIn(meetingDir()), foldersBefore);
        QCOMPARE(openingLeftovers(m_program), QStringList());
        QCOMPARE(told.errors, QStringList());
        QCOMPARE(told.information.size(), 1);
        QVERIFY2(told.information.first().contains(QLatin1String("as it was before the opening")),
                 qPrintable(told.information.first()));
    }

    // An earlier file whose place was taken before the start cannot go
    // back over what is there: it stays in the backup, which the operator
    // is told of, the others go back, and later starts keep that backup.
    void aBackupThatCannotGoBackWholeStaysAndIsNamed()
    {
        seedProgram();
        const Files before = filesIn(meetingDir());
        openKilledAt(false, int(Step::MovedOut), 4);
        const QStringList backups =
            QDir(m_program).entryList({QStringLiteral(".kel-old-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(backups.size(), 1);
        const QString backup = m_program + QLatin1Char('/') + backups.first();
        const Files aside = filesIn(backup);
        QCOMPARE(aside.size(), 4);
        const QString taken = aside.firstKey();
        QVERIFY(KelTest::writeFileBytes(meetingDir() + QLatin1Char('/') + taken, "put there meanwhile"));

        const Told told = startAgain();
        QCOMPARE(told.information, QStringList());
        QCOMPARE(told.errors.size(), 1);
        QVERIFY2(told.errors.first().contains(QDir::toNativeSeparators(backup)), qPrintable(told.errors.first()));
        QCOMPARE(filesIn(backup), (Files{{taken, aside.value(taken)}}));
        Files expected = before;
        expected.insert(taken, "put there meanwhile");
        QCOMPARE(filesIn(meetingDir()), expected);
        QCOMPARE(openingLeftovers(m_program), QStringList{backups.first()});

        const Told again = startAgain();
        QCOMPARE(again.errors, QStringList());
        QCOMPARE(filesIn(backup), (Files{{taken, aside.value(taken)}}));
    }

    // A record that cannot be read says nothing of what it covers: it and
    // every folder beside it stay as they are, and the operator hears where.
    void anUnreadableRecordTouchesNothing()
    {
        seedProgram();
        openKilledAt(false, int(Step::MovedIn), 2);
        const QString record = QDir(m_program)
                                   .entryInfoList({QStringLiteral(".kel-open-*.journal")}, QDir::Files | QDir::Hidden)
                                   .value(0)
                                   .filePath();
        QVERIFY(!record.isEmpty());
        QVERIFY(KelTest::writeFileBytes(record, "{\"format\": 1, \"target\": \"Project\""));
        const QStringList leftovers = openingLeftovers(m_program);
        QCOMPARE(leftovers.size(), 3);
        const Files meeting = filesIn(meetingDir());

        const Told told = startAgain();
        QCOMPARE(told.errors.size(), 1);
        QVERIFY2(told.errors.first().contains(QDir::toNativeSeparators(record)), qPrintable(told.errors.first()));
        QCOMPARE(openingLeftovers(m_program), leftovers);
        QCOMPARE(filesIn(meetingDir()), meeting);
    }

    // A record that names a link as its staging or backup folder would
    // have the start empty the folder the link leads to. Such a record is
    // set aside and told of, and nothing it names is touched, finished or
    // not.
    void aRecordNamingALinkTouchesNothingOutside_data()
    {
        QTest::addColumn<bool>("backupLinked");
        QTest::addColumn<bool>("finished");
        QTest::newRow("staging a link, unfinished") << false << false;
        QTest::newRow("staging a link, finished") << false << true;
        QTest::newRow("backup a link, unfinished") << true << false;
        QTest::newRow("backup a link, finished") << true << true;
    }

    void aRecordNamingALinkTouchesNothingOutside()
    {
        QFETCH(bool, backupLinked);
        QFETCH(bool, finished);
        seedProgram();
        const QString outside = m_dir->filePath(QStringLiteral("outside"));
        const Files precious = {{"keep.txt", "precious"}, {"sub/deeper.txt", "precious too"}, {".hidden", "h"}};
        QVERIFY(writeTree(outside, precious));
        const QString staging = QStringLiteral(".kel-open-x");
        const QString backup = QStringLiteral(".kel-old-x");
        QVERIFY(QFile::link(outside, m_program + QLatin1Char('/') + (backupLinked ? backup : staging)));
        QVERIFY(QDir().mkpath(m_program + QLatin1Char('/') + (backupLinked ? staging : backup)));
        const QString record = m_program + QLatin1Char('/') + staging + QStringLiteral(".journal");
        QVERIFY(KelTest::writeFileBytes(
            record, QStringLiteral("{\"format\":1,\"target\":\"Project\",\"staging\":\"%1\",\"backup\":\"%2\","
                                   "\"package\":\"/tmp/x.kel\",\"files\":[\"keep.txt\",\"project.db\"],"
                                   "\"folders\":[\"sub\"],\"finished\":%3}")
                        .arg(staging, backup, QLatin1String(finished ? "true" : "false"))
                        .toUtf8()));
        const Files meeting = filesIn(meetingDir());

        const Told told = startAgain();
        QCOMPARE(filesIn(outside), precious);
        QCOMPARE(filesIn(meetingDir()), meeting);
        QVERIFY(!QFileInfo::exists(record));
        QVERIFY(QFileInfo(record + QStringLiteral(".set-aside")).isFile());
        QCOMPARE(told.information, QStringList());
        QCOMPARE(told.errors.size(), 1);
        const QString text = told.errors.first();
        QVERIFY2(text.contains(QDir::toNativeSeparators(record)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("set aside")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("is a link")), qPrintable(text));

        // Set aside, it stops no later start, and the link stays untouched.
        const Told again = startAgain();
        QCOMPARE(again.errors, QStringList());
        QCOMPARE(filesIn(outside), precious);
    }

    // A record no opening could have written (past the bound of its reader,
    // or one that never ends) would stop or kill every start: it is set
    // aside and told of, and the start goes on.
    void aRecordPastItsBoundIsSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("one byte past 64 MiB") << "large" << "larger than any such record can be";
        QTest::newRow("a link to /dev/zero") << "endless" << "is not a plain file";
    }

    void aRecordPastItsBoundIsSetAside()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        seedProgram();
        const QString record = m_program + QStringLiteral("/.kel-open-y.journal");
        if (kind == QLatin1String("large")) {
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("{\"format\":1,") > 0);
            QVERIFY(file.resize(CZipFileMgr::kMaxOpenRecordSize + 1));
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), record));
        }
        const Files meeting = filesIn(meetingDir());

        const Told first = startAgain();
        QCOMPARE(filesIn(meetingDir()), meeting);
        QVERIFY(!QFileInfo(record).exists() && !QFileInfo(record).isSymLink());
        const QFileInfo aside(record + QStringLiteral(".set-aside"));
        QVERIFY(aside.exists() || aside.isSymLink());
        QCOMPARE(first.errors.size(), 1);
        QVERIFY2(first.errors.first().contains(told), qPrintable(first.errors.first()));
        QVERIFY2(first.errors.first().contains(QDir::toNativeSeparators(aside.filePath())),
                 qPrintable(first.errors.first()));

        const Told again = startAgain();
        QCOMPARE(again.errors, QStringList());
    }

    // An opening that fails on its own after moving files in puts the
    // folder back too, the hidden file a new one took the place of included.
    void aFailedOpenPutsBackWhatItReplaced()
    {
        seedProgram();
        const Files before = filesIn(meetingDir());
        const QStringList foldersBefore = foldersIn(meetingDir());
        // The file "Photo" cannot take the place of the folder; ".keep" and
        // "Image/.thumbs" have moved in by then.
        Files clash = m_newMeeting;
        clash.insert(QStringLiteral("Photo"), "a file");
        clash.remove(QStringLiteral("Photo/1.jpg"));
        clash.remove(QStringLiteral("Photo/3.jpg"));
        const QString package = m_dir->filePath(QStringLiteral("clash.kel"));
        QVERIFY(KelTest::writeFileBytes(package, packageOf(clash)));
        int movedIn = 0;
        CZipFileMgr::setOpenStepHook([&movedIn](Step step, int n) {
            if (step == Step::MovedIn)
                movedIn = n;
        });
        ReportCatcher errors;
        CZipFileMgr packages;
        const bool opened = packages.openPackage(package, meetingDir());
        CZipFileMgr::setOpenStepHook({});
        QVERIFY(!opened);
        QVERIFY(movedIn >= 2);
        QCOMPARE(errors.reports.size(), 1);
        QCOMPARE(filesIn(meetingDir()), before);
        QCOMPARE(foldersIn(meetingDir()), foldersBefore);
        QCOMPARE(openingLeftovers(m_program), QStringList());
    }
};

int main(int argc, char** argv)
{
    if (argc >= 7 && qstrcmp(argv[1], kChildFlag) == 0)
        return runOpenChild(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], kSettleChildFlag) == 0)
        return runSettleChild(argc, argv);
    QApplication app(argc, argv);
    TestOpenKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_openkill.moc"
