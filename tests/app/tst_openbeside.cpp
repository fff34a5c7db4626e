// Opening a package over a hall's meeting, and "Save As" of it, with
// hundreds of photos: the files move on a thread of their own while the
// window answers, under a work dialog that shows the progress; the earlier
// photo folder is set aside as one rename; a failure still puts every file
// back; and Save As still writes the package byte for byte as the format
// lays it out.

#include "support/FileTree.h"
#include "support/PackageTree.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "platform/widgets/WorkProgress.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

using Step = CZipFileMgr::OpenStep;
using Files = KelTest::FileMap;
using KelTest::filesIn;
using KelTest::foldersIn;
using KelTest::openingLeftovers;
using KelTest::packageOf;
using KelTest::writeTree;

// A hall's photos, each told apart by its bytes.
Files photos(int count, const char* which)
{
    Files files;
    for (int i = 1; i <= count; ++i)
        files.insert(QStringLiteral("Photo/%1.jpg").arg(i), QByteArray(which) + " photo " + QByteArray::number(i));
    return files;
}

constexpr int kPhotos = 300;

} // namespace

class TestOpenBeside : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    Files m_oldMeeting;

    QString meetingDir() const { return m_program + QStringLiteral("/Project"); }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("kel.*.warning=false"));
        m_oldMeeting = photos(kPhotos, "old");
        m_oldMeeting.insert(QStringLiteral("project.db"), "old database");
        m_oldMeeting.insert(QStringLiteral("Image/hall.png"), "old picture");
        m_oldMeeting.insert(QStringLiteral("pdf/5/0001.ppm"), "old page");
        m_oldMeeting.insert(QStringLiteral(".keep"), "old hidden");
        WorkProgress::setShowDelay(0);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_program = QFileInfo(m_dir->path()).canonicalFilePath() + QStringLiteral("/program");
        QVERIFY(writeTree(meetingDir(), m_oldMeeting));
        QVERIFY(QDir().mkpath(meetingDir() + QStringLiteral("/pdf/9")));
    }

    void cleanup() { CZipFileMgr::setOpenStepHook({}); }

    // The opening's moves run on a thread of their own, the earlier photos
    // go aside as one folder, and the work dialog shows meanwhile: the
    // opening waits, before its first new file moves in, until the window
    // has shown it.
    void aLargeOpeningMovesOffTheWindowThreadWithItsProgressShown()
    {
        Files package = photos(kPhotos, "new");
        package.insert(QStringLiteral("project.db"), "new database");
        package.insert(QStringLiteral("pdf/17/0001.ppm"), "new page");
        const QString packagePath = m_dir->filePath(QStringLiteral("hall.kel"));
        QVERIFY(KelTest::writeFileBytes(packagePath, packageOf(package)));

        QThread* const window = QThread::currentThread();
        std::atomic_int onWindowThread{0};
        std::atomic_int steps{0};
        std::atomic_int photosLeftAtFirstMove{-1};
        std::atomic_int photosAsideAtFirstMove{-1};
        QSemaphore dialogSeen;
        std::atomic_bool waitedForDialog{false};
        std::atomic_bool workingMeanwhile{false};
        const QString live = meetingDir();
        const QString program = m_program;
        CZipFileMgr::setOpenStepHook([&](Step step, int count) {
            ++steps;
            if (QThread::currentThread() == window)
                ++onWindowThread;
            if (step == Step::MovedOut && count == 1) {
                photosLeftAtFirstMove = int(QDir(live + QStringLiteral("/Photo")).entryList(QDir::Files).size());
                const QStringList backups = QDir(program).entryList({QStringLiteral(".kel-old-*")},
                                                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
                if (backups.size() == 1)
                    photosAsideAtFirstMove = int(
                        QDir(program + QLatin1Char('/') + backups.first() + QStringLiteral("/Photo"))
                            .entryList(QDir::Files)
                            .size());
            }
            if (step == Step::MovedIn && count == 1) {
                // Another opening that comes meanwhile waits for this one.
                workingMeanwhile = CZipFileMgr::isWorking();
                waitedForDialog = dialogSeen.tryAcquire(1, 60000);
            }
        });
        QString title;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, this, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(top);
                if (dialog && dialog->isVisible()) {
                    title = dialog->windowTitle();
                    look.stop();
                    dialogSeen.release();
                    return;
                }
            }
        });
        look.start();

        KelTest::ReportCatcher errors;
        CZipFileMgr packages;
        const bool opened = packages.openPackage(packagePath, meetingDir());
        look.stop();

        QVERIFY(opened);
        QCOMPARE(errors.reports, QStringList());
        QVERIFY(steps.load() > 2 * kPhotos);
        QCOMPARE(onWindowThread.load(), 0);
        QVERIFY(waitedForDialog.load());
        QVERIFY(workingMeanwhile.load());
        QVERIFY(!CZipFileMgr::isWorking());
        QCOMPARE(title, QStringLiteral("Open"));
        // Every earlier photo was aside before the first was announced.
        QCOMPARE(photosLeftAtFirstMove.load(), 0);
        QCOMPARE(photosAsideAtFirstMove.load(), kPhotos);

        Files expected = package;
        expected.insert(QStringLiteral(".keep"), "old hidden");
        QCOMPARE(filesIn(meetingDir()), expected);
        QCOMPARE(openingLeftovers(m_program), QStringList());
    }

    // An opening that fails after the earlier photos went aside as one
    // folder, on the work's thread, still puts every file and folder back.
    void aLargeOpeningThatFailsPutsEverythingBack()
    {
        const Files before = filesIn(meetingDir());
        const QStringList foldersBefore = foldersIn(meetingDir());
        // A file "Photo" cannot take the place of the photo folder.
        Files package;
        package.insert(QStringLiteral("project.db"), "new database");
        package.insert(QStringLiteral("Photo"), "a file");
        for (int i = 1; i <= kPhotos; ++i)
            package.insert(QStringLiteral("Image/%1.png").arg(i), "new picture");
        const QString packagePath = m_dir->filePath(QStringLiteral("clash.kel"));
        QVERIFY(KelTest::writeFileBytes(packagePath, packageOf(package)));
        QThread* const window = QThread::currentThread();
        std::atomic_int onWindowThread{0};
        std::atomic_int movedOut{0};
        CZipFileMgr::setOpenStepHook([&](Step step, int count) {
            if (QThread::currentThread() == window)
                ++onWindowThread;
            if (step == Step::MovedOut)
                movedOut = count;
        });

        KelTest::ReportCatcher errors;
        CZipFileMgr packages;
        QVERIFY(!packages.openPackage(packagePath, meetingDir()));
        QCOMPARE(onWindowThread.load(), 0);
        QVERIFY(movedOut.load() > kPhotos);
        QCOMPARE(errors.reports.size(), 1);
        QCOMPARE(filesIn(meetingDir()), before);
        QCOMPARE(foldersIn(meetingDir()), foldersBefore);
        QCOMPARE(openingLeftovers(m_program), QStringList());
    }

    // Save As writes each carried file as its record, sub-folders first and
    // then files, each by name, whatever thread writes it.
    void saveAsWritesThePackageAsTheFormatLaysItOut()
    {
        QVERIFY(writeTree(meetingDir(), {{QStringLiteral("NoDot"), "left out"},
                                         {QStringLiteral("pdf/17/0002.ppm"), QByteArray(30000, 'p')}}));
        // The carried files in record order: sub-folders, by name, first.
        QStringList order;
        for (const QString& folder : {QStringLiteral("Image"), QStringLiteral("Photo")}) {
            QStringList inside;
            for (auto it = m_oldMeeting.cbegin(); it != m_oldMeeting.cend(); ++it) {
                if (it.key().startsWith(folder + QLatin1Char('/')))
                    inside << it.key();
            }
            inside.sort();
            order += inside;
        }
        order << QStringLiteral("pdf/17/0002.ppm") << QStringLiteral("pdf/5/0001.ppm") << QStringLiteral("project.db");
        QByteArray expected;
        for (const QString& name : qAsConst(order))
            expected += KelTest::packageRecord(name, KelTest::fileBytes(meetingDir() + QLatin1Char('/') + name));

        const QString chosen = m_dir->filePath(QStringLiteral("copy.kel"));
        const auto previous =
            KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return chosen; });
        const auto restore = qScopeGuard([&] { Prompts::setFileHandler(previous); });
        KelTest::ReportCatcher errors;
        CZipFileMgr packages;
        QCOMPARE(packages.saveAs(meetingDir()), chosen);
        QCOMPARE(errors.reports, QStringList());
        QCOMPARE(KelTest::fileBytes(chosen), expected);
        // The same bytes as the plain pack of the folder.
        const QString plain = m_dir->filePath(QStringLiteral("plain.kel"));
        QCOMPARE(packages.pack(meetingDir(), plain), int(order.size()));
        QCOMPARE(KelTest::fileBytes(plain), expected);
    }
};

QTEST_MAIN(TestOpenBeside)
#include "tst_openbeside.moc"
