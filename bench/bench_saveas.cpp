// Save As of a working meeting into a new package, and "Save" of it into the
// package it came from: 1000, 3999 and 8000 members, each with a photo file
// (300 x 400 JPEG), the first 3999 on the seats of one main seat page. The
// window is shown in meeting edit with the meeting loaded; Save As and Save
// are the window's own entries (each writes "project.db", then the
// package), Save As's file chooser answered through the prompts seam with a
// name not yet taken, Save writing over the package it wrote the round
// before.
//
// Timed whole: until the call returns and the package is on the disk at its
// full size; the longest single turn of the window's event loop meanwhile.
//
// Baseline, taking turns with the program round by round: the same bytes by
// plain code on a thread while the window's loop turns: every file of the
// meeting folder read and written as the package's records into a new file,
// synced to the disk and renamed into place.
//
// Usage: bench_saveas [size ...] [--rounds n] [--quick]   (--quick: 8000 only, 3 rounds)

#include "WindowSteps.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"

#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/PhotoFolder.h"
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace WindowSteps;

namespace {

void appendLittleEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The baseline: the folder's files (hidden ones left out, as a package
// leaves them) as records of the package format, synced and renamed in.
qint64 plainPack(const QString& folder, const QString& package)
{
    const QString part = package + QStringLiteral(".part");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly))
        return -1;
    qint64 written = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains(QLatin1String("/.")))
            continue;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = QDir(folder).relativeFilePath(file).replace(QLatin1Char('/'), QLatin1Char('\\')).toUtf8();
        const QByteArray bytes = in.readAll();
        QByteArray head;
        appendLittleEndian(head, quint32(name.size()));
        head += name;
        appendLittleEndian(head, quint32(bytes.size()));
        written += out.write(head) + out.write(bytes);
    }
    out.flush();
    ::fsync(out.handle());
    out.close();
    QFile::remove(package);
    QFile::rename(part, package);
    return written;
}

struct Figures
{
    std::vector<double> call, whole, turn, baseWhole, baseTurn, saveWhole, saveTurn;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const WindowSteps::Runs runs = WindowSteps::parseRuns(argc, argv, 5, 8000, 3);
    const QList<int> sizes = runs.sizes;
    const int rounds = runs.rounds;

    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    MeetingTest::resetMeetingState();
    const QString programDir = QDir(dir.path()).absolutePath();

    QString chosen;
    Prompts::setFileHandler([&chosen](const Prompts::FileQuestion&) { return QStringList{chosen}; });

    MainWindow window;
    g_pMainWindow = &window;
    window.loadInstallProject();
    window.loadMeetingProject();
    window.show();
    g_pUserMgr->switchMode(USER_EDIT);
    QCoreApplication::processEvents();
    // (Entering meeting edit asked whether to load the scene layout into the
    // meeting; the default answer, No, kept it as it was.) From here on
    // every question is one of the step's own.
    int unexpected = 0;
    Prompts::setBoxHandler([&unexpected](const Prompts::Box& box) {
        ++unexpected;
        std::fprintf(stderr, "asked: %s: %s %s\n", qPrintable(box.title), qPrintable(box.text),
                     qPrintable(box.informativeText));
        return box.escapeButton;
    });

    std::printf("Save As and Save: a working meeting written into a new package and into its own, each member "
                "with a 300 x 400 JPEG photo; program and baseline taking turns, %d rounds\n",
                rounds);
    int counter = 0;
    for (int size : qAsConst(sizes)) {
        QDir(g_strProjectDir).removeRecursively();
        createDataFolders(programDir);
        if (!writeMeetingHall(size, QStringLiteral("Member "), QStringLiteral("m"))) {
            std::fprintf(stderr, "the meeting of %d members was not written\n", size);
            return 1;
        }
        PhotoFolder::instance().rescan();
        window.loadMeetingProject();
        if (g_pMemberMgr->m_listMembers.size() != size) {
            std::fprintf(stderr, "the load made %d members of %d\n", int(g_pMemberMgr->m_listMembers.size()), size);
            return 1;
        }
        const QString meetingDir = QDir(g_strProjectDir).absolutePath();
        // One Save As first: the files are in the page cache for both, and
        // the package's size is known.
        chosen = dir.filePath(QStringLiteral("saved-%1.kel").arg(++counter));
        window.sl_clickToolASave();
        QCoreApplication::processEvents();
        PhotoFolder::instance().waitForRemovals();
        const qint64 packageBytes = QFileInfo(chosen).size();
        QFile::remove(chosen);
        if (packageBytes <= 0) {
            std::fprintf(stderr, "Save As wrote no package\n");
            return 1;
        }
        Figures f;
        qint64 plainBytes = 0;
        for (int round = 0; round < rounds; ++round) {
            chosen = dir.filePath(QStringLiteral("saved-%1.kel").arg(++counter));
            const QString written = chosen;
            const StepTimes t = timeUntil([&] { window.sl_clickToolASave(); },
                                          [&] { return QFileInfo(written).size() == packageBytes; }, 100, 120000);
            f.call.push_back(t.callMs);
            f.whole.push_back(t.wholeMs);
            f.turn.push_back(t.longestMs);
            if (!t.done)
                std::fprintf(stderr, "round %d: the package was not written whole\n", round);
            QFile::remove(written);
            // Save: into the meeting's own package, written over.
            window.m_strProjectFile = dir.filePath(QStringLiteral("own-%1.kel").arg(size));
            const QString own = window.m_strProjectFile;
            QFile::remove(own);
            const StepTimes s = timeUntil([&] { window.sl_clickToolSave(); },
                                          [&] { return QFileInfo(own).size() == packageBytes; }, 100, 120000);
            f.saveWhole.push_back(s.wholeMs);
            f.saveTurn.push_back(s.longestMs);
            if (!s.done)
                std::fprintf(stderr, "round %d: Save did not write the package whole\n", round);
            const QString plain = dir.filePath(QStringLiteral("plain-%1.kel").arg(counter));
            const StepTimes b = onThread([&] { plainBytes = plainPack(meetingDir, plain); });
            f.baseWhole.push_back(b.wholeMs);
            f.baseTurn.push_back(b.longestMs);
            QFile::remove(plain);
        }
        const double whole = median(f.whole);
        const double base = median(f.baseWhole);
        std::printf("Save As of %d members with photos: package of %lld bytes, %d files (baseline wrote %lld "
                    "bytes)\n",
                    size, packageBytes, filesBelow(meetingDir), plainBytes);
        std::printf("  program:  the call returns after median %8.1f ms; the package whole after %8.1f ms, %.3f ms "
                    "per member; the window's longest turn median %.1f ms (goal <= 100)\n",
                    median(f.call), whole, whole / size, median(f.turn));
        std::printf("  baseline: median %8.1f ms, %.3f ms per member, the window's longest turn %.1f ms (the same "
                    "files written as records on a thread, synced, renamed in)\n",
                    base, base / size, median(f.baseTurn));
        std::printf("  ratio %.2f (goal <= 3)\n", whole / std::max(0.1, base));
        const double saved = median(f.saveWhole);
        std::printf("  Save:     the package whole after median %8.1f ms, %.3f ms per member; the window's longest "
                    "turn median %.1f ms (goal <= 100); ratio %.2f to the baseline (goal <= 3)\n",
                    saved, saved / size, median(f.saveTurn), saved / std::max(0.1, base));
        std::fflush(stdout);
    }
    if (unexpected > 0)
        std::printf("questions not expected: %d (shown on stderr)\n", unexpected);
    g_pMainWindow = nullptr;
    return 0;
}
