// Opening a meeting package over a working meeting of the same size: 1000,
// 3999 and 8000 members, each with a photo file (300 x 400 JPEG), the first
// 3999 on the seats of one main seat page. The window is shown in meeting
// edit; File > Open is the window's own entry, the file chooser answered
// with the package and "It will replace the old Meeting" with OK through the
// prompts seam. Two packages of different members take turns (each round
// opens the one not in the folder), so every open replaces a full meeting.
//
// Timed whole: until the call returns with the meeting shown, and until
// what it leaves behind (folders set aside, removed beside the window) is
// gone from the disk; the longest single turn of the window's event loop
// over both. Noted too: whether a progress dialog showed during the open.
//
// Baseline, taking turns with the program round by round: the same files by
// plain code on a thread while the window's loop turns: the package read and
// its files written into a staging folder, the old files renamed one by one
// into a backup folder, the new ones renamed one by one into place, the
// backup and staging folders removed.
//
// Usage: bench_packageopen [size ...] [--rounds n] [--quick]   (--quick: 8000 only, 2 rounds)

#include "LongestTurn.h"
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
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

using namespace WindowSteps;

namespace {

// The package's records as files below the folder: the plain reading of the
// format, with nothing checked that a well-formed package needs checked.
int plainUnpack(const QString& package, const QString& folder)
{
    QFile in(package);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = in.readAll();
    int files = 0;
    qsizetype at = 0;
    while (at + 4 <= bytes.size()) {
        const quint32 nameLength = qFromLittleEndian<quint32>(bytes.constData() + at);
        at += 4;
        const QString name = QString::fromUtf8(bytes.constData() + at, int(nameLength)).replace(QLatin1Char('\\'),
                                                                                                QLatin1Char('/'));
        at += nameLength;
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at);
        at += 4;
        const QString path = folder + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes.constData() + at, size);
        at += size;
        ++files;
    }
    return files;
}

// Every file below `from` renamed into the same place below `to`.
void renameEach(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    for (const QString& file : qAsConst(files)) {
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::rename(file, target);
    }
}

// The baseline's open of the package over the folder.
void plainOpen(const QString& package, const QString& folder)
{
    const QString staging = folder + QStringLiteral(".staging");
    const QString backup = folder + QStringLiteral(".backup");
    plainUnpack(package, staging);
    renameEach(folder, backup);
    renameEach(staging, folder);
    QDir(backup).removeRecursively();
    QDir(staging).removeRecursively();
}

void emptyMeetingFolder(const QString& programDir)
{
    QDir(g_strProjectDir).removeRecursively();
    createDataFolders(programDir);
    PhotoFolder::instance().rescan();
}

// What the folder holds now that it did not hold at rest.
QStringList addedTo(const QString& folder, const QStringList& atRest)
{
    QStringList added;
    for (const QString& name : entriesOf(folder))
        if (!atRest.contains(name))
            added.append(name);
    return added;
}

struct Figures
{
    std::vector<double> call, whole, turn, baseWhole, baseTurn;
    int notSettled = 0;
    int progressShown = 0;
    QSet<QString> labels; // what the progress dialogs said
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const WindowSteps::Runs runs = WindowSteps::parseRuns(argc, argv, 4, 8000, 2);
    const QList<int> sizes = runs.sizes;
    const int rounds = runs.rounds;

    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    MeetingTest::resetMeetingState();
    const QString programDir = QDir(dir.path()).absolutePath();
    // The packages and the baseline's folder lie outside the program's.
    QTemporaryDir work;

    QString chosen;
    Prompts::setFileHandler([&chosen](const Prompts::FileQuestion&) { return QStringList{chosen}; });
    // The replace question gets OK; anything else is counted and shown,
    // and gets the answer that changes nothing.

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
        if (box.title == QLatin1String("Warning") && box.icon != QMessageBox::Critical)
            return 0;
        ++unexpected;
        std::fprintf(stderr, "asked: %s: %s %s\n", qPrintable(box.title), qPrintable(box.text),
                     qPrintable(box.informativeText));
        return box.escapeButton;
    });

    std::printf("package open: File > Open of a meeting package over a working meeting of as many members, each "
                "with a 300 x 400 JPEG photo; program and baseline taking turns, %d rounds\n",
                rounds);
    for (int size : qAsConst(sizes)) {
        // The two packages, each made from its own meeting folder.
        const QStringList packages{work.filePath(QStringLiteral("A-%1.kel").arg(size)),
                                   work.filePath(QStringLiteral("B-%1.kel").arg(size))};
        const QStringList prefixes{QStringLiteral("Member A"), QStringLiteral("Member B")};
        for (int p = 0; p < 2; ++p) {
            emptyMeetingFolder(programDir);
            if (!writeMeetingHall(size, prefixes.at(p), p ? QStringLiteral("b") : QStringLiteral("a"))
                || g_pZipFileMgr->pack(g_strProjectDir, packages.at(p)) <= 0) {
                std::fprintf(stderr, "the package of %d members was not written\n", size);
                return 1;
            }
        }
        emptyMeetingFolder(programDir);
        // The working meeting: package A, opened by the program itself.
        chosen = packages.at(0);
        window.sl_clickToolOpen();
        PhotoFolder::instance().waitForRemovals();
        if (g_pMemberMgr->m_listMembers.size() != size) {
            std::fprintf(stderr, "the first open made %d members of %d\n", int(g_pMemberMgr->m_listMembers.size()),
                         size);
            return 1;
        }
        // What the folders hold at rest, to tell when an open has cleaned up
        // (what it adds beside them is gone again).
        const QString meetingDir = QDir(g_strProjectDir).absolutePath();
        const QString photoDir = QDir(g_strPhotoDir).absolutePath();
        const QString beside = QFileInfo(meetingDir).absolutePath();
        // (Anything the first open leaves to clean up beside the window is
        // given time to go first.)
        QStringList besideAtRest;
        QStringList meetingAtRest;
        for (int settled = 0, tries = 0; settled < 2 && tries < 60; ++tries) {
            const QStringList b = entriesOf(beside);
            const QStringList m = entriesOf(meetingDir);
            settled = (b == besideAtRest && m == meetingAtRest) ? settled + 1 : 0;
            besideAtRest = b;
            meetingAtRest = m;
            timeStep([] {}, 500);
        }
        const int filesPerMeeting = filesBelow(meetingDir);

        // The baseline's own folder, holding package A's files.
        const QString plain = work.filePath(QStringLiteral("plain-%1/Project").arg(size));
        plainUnpack(packages.at(0), plain);

        Figures f;
        for (int round = 0; round < rounds; ++round) {
            const int next = (round + 1) % 2; // B, A, B, ...
            chosen = packages.at(next);
            const QString expected = prefixes.at(next) + QLatin1Char('1');
            // Whether the operator sees the open's progress: a progress
            // dialog shown at some turn of the open.
            bool progressShown = false;
            QTimer watch;
            watch.setInterval(20);
            QObject::connect(&watch, &QTimer::timeout, [&progressShown, &f] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) {
                        progressShown = true;
                        f.labels.insert(dialog->labelText());
                    }
            });
            watch.start();
            const StepTimes t = timeUntil([&] { window.sl_clickToolOpen(); },
                                          [&] {
                                              return g_pMemberMgr->m_listMembers.size() == size
                                                  && g_pMemberMgr->memberAt(0)->m_strName == expected
                                                  && addedTo(beside, besideAtRest).isEmpty()
                                                  && addedTo(meetingDir, meetingAtRest).isEmpty();
                                          },
                                          100, 120000);
            watch.stop();
            f.progressShown += progressShown ? 1 : 0;
            f.call.push_back(t.callMs);
            f.whole.push_back(t.wholeMs);
            f.turn.push_back(t.longestMs);
            // (Counted after the step: listing a folder of a hall's photos
            // while it is timed would lengthen the turns measured.)
            const int photos = int(QDir(photoDir).entryList(QDir::Files).size());
            if (photos != size)
                std::fprintf(stderr, "round %d: the photo folder holds %d files, not %d\n", round, photos, size);
            if (!t.done) {
                ++f.notSettled;
                std::fprintf(stderr, "round %d: the open did not settle: %d members, first %s; left: %s\n", round,
                             int(g_pMemberMgr->m_listMembers.size()),
                             g_pMemberMgr->m_listMembers.isEmpty()
                                 ? "none"
                                 : qPrintable(g_pMemberMgr->memberAt(0)->m_strName),
                             qPrintable((addedTo(beside, besideAtRest) + addedTo(meetingDir, meetingAtRest))
                                            .join(QStringLiteral(", "))));
            }
            const StepTimes b = onThread([&] { plainOpen(packages.at(next), plain); });
            f.baseWhole.push_back(b.wholeMs);
            f.baseTurn.push_back(b.longestMs);
        }
        const double whole = median(f.whole);
        const double base = median(f.baseWhole);
        std::printf("package of %d members with photos over a working meeting of %d: %lld bytes, %d files\n", size,
                    size, QFileInfo(packages.at(0)).size(), filesPerMeeting);
        std::printf("  program:  the call returns after median %8.1f ms; until its leftovers are gone %8.1f ms, "
                    "%.3f ms per member; the window's longest turn median %.1f ms (goal <= 100)\n",
                    median(f.call), whole, whole / size, median(f.turn));
        std::printf("  baseline: median %8.1f ms, %.3f ms per member, the window's longest turn %.1f ms (the "
                    "package's files written, the old files and the new renamed one by one, the old removed, on a "
                    "thread)\n",
                    base, base / size, median(f.baseTurn));
        QStringList labels = f.labels.values();
        labels.sort();
        std::printf("  a progress dialog was shown in %d of %d opens%s%s\n", f.progressShown, rounds,
                    labels.isEmpty() ? "" : ", saying: ", qPrintable(labels.join(QStringLiteral(" | "))));
        std::printf("  ratio %.2f (goal <= 3)%s\n", whole / std::max(0.1, base),
                    f.notSettled ? qPrintable(QStringLiteral("; %1 open(s) did not settle").arg(f.notSettled)) : "");
        std::fflush(stdout);
        QDir(work.filePath(QStringLiteral("plain-%1").arg(size))).removeRecursively();
        for (const QString& p : packages)
            QFile::remove(p);
    }
    if (unexpected > 0)
        std::printf("questions not expected: %d (shown on stderr)\n", unexpected);
    g_pMainWindow = nullptr;
    return 0;
}
