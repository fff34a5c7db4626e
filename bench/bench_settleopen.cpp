// The start's settling of a package opening that a kill cut short, over a
// hall of 1000, 3999 and 8000 photos: a meeting folder whose photos the
// opening had set aside as one folder, the package's photos moved in as
// one folder, when the program was killed (the opening runs in a child,
// this program started again in its child role, ended by SIGKILL once the
// first new file is told moved in). The start then puts the meeting back.
//
// Timed: the settling itself, as the start waits for it (the record read,
// the folders put back), and apart from it the removal of what it set
// aside, which runs on a thread of its own meanwhile.
//
// Two baselines, taking turns with the program round by round, over the
// same folders left by the same kill: plain code reading the record file as
// JSON and putting the two photo folders back with one rename each, synced
// (the least any settling does), and plain code putting the same files back one
// by one, a rename each (what the settling did before it moved folders).
//
// Usage: bench_settleopen [size ...] [--rounds n] [--quick]   (--quick: 8000 only, 3 rounds)

#include "WindowSteps.h"

#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/OpenRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace WindowSteps;

namespace {

const char* const kChildFlag = "--open-child";

// The child: the opening of the package into the program folder's meeting
// folder, killed once the first new file is told moved in.
int runOpenChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    createDataFolders(QString::fromLocal8Bit(argv[2]));
    CZipFileMgr::setOpenStepHook([](CZipFileMgr::OpenStep step, int count) {
        if (step == CZipFileMgr::OpenStep::MovedIn && count == 1)
            ::kill(::getpid(), SIGKILL);
    });
    CZipFileMgr packages;
    packages.openPackage(QString::fromLocal8Bit(argv[3]), g_strProjectDir);
    return 3;
}

// Opens the package in a child killed midway; true once the kill ended it.
bool openKilled(const QString& program, const QString& package)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(kChildFlag), program, package});
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start();
    return child.waitForStarted(10000) && child.waitForFinished(300000) && child.exitStatus() == QProcess::CrashExit;
}

// The record the kill left beside the meeting folder.
QString recordBeside(const QString& program)
{
    const QStringList records = QDir(program).entryList({PackageFiles::kStagingPrefix + QStringLiteral("*")
                                                         + PackageFiles::kRecordSuffix},
                                                        QDir::Files | QDir::Hidden);
    return records.size() == 1 ? program + QLatin1Char('/') + records.first() : QString();
}

// The photo folders a record names: in the meeting, in the staging folder
// and in the backup; read from the record's file as the baselines' part of
// the work.
struct RecordFolders
{
    QString live, stage, back;
    int files = 0;
};

bool readRecord(const QString& program, const QString& record, const QString& photo, RecordFolders* folders)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    const QString root = program + QLatin1Char('/');
    folders->live = root + json.value(QStringLiteral("target")).toString() + photo;
    folders->stage = root + json.value(QStringLiteral("staging")).toString() + photo;
    folders->back = root + json.value(QStringLiteral("backup")).toString() + photo;
    folders->files = int(json.value(QStringLiteral("files")).toArray().size());
    return true;
}

// The baseline: the record read, the two folders renamed back.
bool plainPutBack(const QString& program, const QString& record)
{
    RecordFolders f;
    if (!readRecord(program, record, QStringLiteral("/Photo"), &f))
        return false;
    const bool put = f.files > 0
        && ::rename(QFile::encodeName(f.live).constData(), QFile::encodeName(f.stage).constData()) == 0
        && ::rename(QFile::encodeName(f.back).constData(), QFile::encodeName(f.live).constData()) == 0;
    // On the disk, as the settling's own end is.
    const int folder = ::open(QFile::encodeName(program).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return put;
}

// The second baseline: the record read, the same files renamed back one
// by one.
bool plainPutBackFiles(const QString& program, const QString& record)
{
    RecordFolders f;
    if (!readRecord(program, record, QStringLiteral("/Photo/"), &f) || !QDir().mkpath(f.stage))
        return false;
    bool whole = true;
    for (const QString& name : QDir(f.live).entryList(QDir::Files))
        whole = whole && QFile::rename(f.live + name, f.stage + name);
    for (const QString& name : QDir(f.back).entryList(QDir::Files))
        whole = whole && QFile::rename(f.back + name, f.live + name);
    return whole;
}

// What the kill and the baseline leave beside the meeting folder goes.
void removeLeftovers(const QString& program)
{
    const QFileInfoList entries = QDir(program).entryInfoList({QStringLiteral(".kel-*")},
                                                              QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], kChildFlag) == 0)
        return runOpenChild(argc, argv);
    QCoreApplication app(argc, argv);
    const WindowSteps::Runs runs = WindowSteps::parseRuns(argc, argv, 5, 8000, 3);

    QTemporaryDir dir;
    const QString program = QDir(dir.path()).absolutePath() + QStringLiteral("/program");
    QDir().mkpath(program);
    createDataFolders(program);
    QLoggingCategory::setFilterRules(QStringLiteral("kel.*.warning=false"));

    std::printf("Settling at start of an opening killed midway, the earlier photos set aside and the package's "
                "moved in, each as one folder; program and baseline taking turns, %d rounds\n",
                runs.rounds);
    for (int size : qAsConst(runs.sizes)) {
        QDir(g_strProjectDir).removeRecursively();
        removeLeftovers(program);
        createDataFolders(program);
        QStringList old, fresh;
        for (int id = 1; id <= size; ++id) {
            old << QStringLiteral("m%1.jpg").arg(id);
            fresh << QStringLiteral("n%1.jpg").arg(id);
        }
        writePhotos(g_strPhotoDir, old);
        QFile db(g_strProjectDir + QStringLiteral("project.db"));
        db.open(QIODevice::WriteOnly);
        db.write("the meeting before");
        db.close();
        const QString source = dir.filePath(QStringLiteral("source-%1").arg(size));
        writePhotos(source + QStringLiteral("/Photo"), fresh);
        const QString package = dir.filePath(QStringLiteral("hall-%1.kel").arg(size));
        CZipFileMgr packages;
        if (packages.pack(source, package) != size) {
            std::fprintf(stderr, "the package of %d photos was not written\n", size);
            return 1;
        }
        QDir(source).removeRecursively();

        std::vector<double> settle, removal, base, baseFiles;
        for (int round = 0; round < runs.rounds; ++round) {
            if (!openKilled(program, package)) {
                std::fprintf(stderr, "round %d: the opening was not killed\n", round);
                return 1;
            }
            QElapsedTimer clock;
            clock.start();
            const QList<CZipFileMgr::InterruptedOpen> opens = CZipFileMgr::settleInterruptedOpens({g_strProjectDir});
            settle.push_back(clock.nsecsElapsed() / 1e6);
            clock.restart();
            CZipFileMgr::waitForSettledRemovals();
            removal.push_back(clock.nsecsElapsed() / 1e6);
            if (opens.size() != 1 || opens.first().outcome != CZipFileMgr::InterruptedOpen::PutBack
                || filesBelow(g_strPhotoDir) != size || !recordBeside(program).isEmpty()) {
                std::fprintf(stderr, "round %d: the meeting was not put back\n", round);
                return 1;
            }

            if (!openKilled(program, package)) {
                std::fprintf(stderr, "round %d: the opening was not killed\n", round);
                return 1;
            }
            const QString record = recordBeside(program);
            bool put = false;
            clock.restart();
            put = plainPutBack(program, record);
            base.push_back(clock.nsecsElapsed() / 1e6);
            removeLeftovers(program);
            if (!put || filesBelow(g_strPhotoDir) != size) {
                std::fprintf(stderr, "round %d: the baseline did not put the photos back\n", round);
                return 1;
            }

            if (!openKilled(program, package)) {
                std::fprintf(stderr, "round %d: the opening was not killed\n", round);
                return 1;
            }
            const QString again = recordBeside(program);
            clock.restart();
            put = plainPutBackFiles(program, again);
            baseFiles.push_back(clock.nsecsElapsed() / 1e6);
            removeLeftovers(program);
            if (!put || filesBelow(g_strPhotoDir) != size) {
                std::fprintf(stderr, "round %d: the baseline did not put the photos back one by one\n", round);
                return 1;
            }
        }
        const double s = median(settle);
        const double b = median(base);
        std::printf("Settling over %d photos in and %d aside:\n", size, size);
        std::printf("  program:  the start waits median %8.1f ms, %.4f ms per photo; the removal of the package's "
                    "photos beside it %8.1f ms more on its own thread\n",
                    s, s / size, median(removal));
        const double bf = median(baseFiles);
        std::printf("  baseline: median %8.1f ms (the record read as JSON, the two photo folders renamed back, synced); "
                    "ratio %.2f\n",
                    b, s / std::max(0.1, b));
        std::printf("  baseline: median %8.1f ms (the record read as JSON, the same files renamed back one by one); "
                    "ratio %.2f (goal <= 3)\n",
                    bf, s / std::max(0.1, bf));
        std::fflush(stdout);
    }
    return 0;
}
