#ifndef KEL_BENCH_WINDOWSTEPS_H
#define KEL_BENCH_WINDOWSTEPS_H

// Helpers of the benchmarks that time the window's longest waits on a full
// hall: a step that may go on after its call returns (work on a thread of
// its own, files removed beside the window), the plain baselines run on a
// thread while the window's loop turns, the hall's photo files and its
// meeting project.

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <vector>

namespace WindowSteps {

// What a benchmark is told on its command line: the sizes to run (1000,
// 3999 and 8000 unless named) and how many rounds; "--quick" runs one size
// in fewer rounds.
struct Runs
{
    QList<int> sizes;
    int rounds;
};

inline Runs parseRuns(int argc, char** argv, int rounds, int quickSize, int quickRounds)
{
    Runs runs{{}, rounds};
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds" && i + 1 < argc)
            runs.rounds = std::max(1, atoi(argv[++i]));
        else if (QByteArray(argv[i]) == "--quick") {
            runs.sizes = {quickSize};
            runs.rounds = quickRounds;
        } else if (atoi(argv[i]) > 0)
            runs.sizes.append(atoi(argv[i]));
    }
    if (runs.sizes.isEmpty())
        runs.sizes = {1000, 3999, 8000};
    return runs;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A step timed whole: the call itself, then until done() holds (what goes on
// after the call: a thread's work, files removed beside the window), and the
// longest single turn of the window's event loop over both (a zero timer on
// the window's thread notes every turn, nested loops' turns included). After
// done() the turns count on until settleMs have passed without a turn over
// 20 ms. done() runs on the window's thread between turns and counts in
// them: it must ask only what costs next to nothing.
struct StepTimes
{
    double callMs = 0;    // until the call returned
    double wholeMs = 0;   // until done() held
    double longestMs = 0; // the window's longest turn over all of it
    bool done = true;     // false: done() did not hold within the time allowed
};

inline StepTimes timeUntil(const std::function<void()>& step, const std::function<bool()>& done = {},
                           int settleMs = 100, int timeoutMs = 300000)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    turns.start();
    clock.start();
    step();
    StepTimes t;
    t.callMs = clock.nsecsElapsed() / 1e6;
    if (done) {
        while (!done()) {
            if (clock.elapsed() > timeoutMs) {
                t.done = false;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // A short wait for the work beside the window, not a busy loop.
            QThread::usleep(200);
        }
    }
    t.wholeMs = clock.nsecsElapsed() / 1e6;
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < settleMs) {
        const qint64 before = clock.nsecsElapsed();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.nsecsElapsed() - before > 20'000'000)
            quiet.restart();
    }
    longest = std::max(longest, clock.nsecsElapsed() - last);
    t.longestMs = longest / 1e6;
    return t;
}

// Plain work on a thread of its own while the window's loop turns: the
// baselines' way, timed as the program's steps are.
inline StepTimes onThread(const std::function<void()>& work)
{
    std::atomic_bool finished{false};
    QThread* thread = nullptr;
    const StepTimes t = timeUntil(
        [&] {
            thread = QThread::create([&] {
                work();
                finished = true;
            });
            thread->start();
        },
        [&] { return finished.load(); }, 0);
    thread->wait();
    delete thread;
    return t;
}

// Photos of 300 x 400 as the photo import writes them: a few distinct JPEGs,
// encoded once, whose bytes the files take in turn (what the file work costs
// does not depend on the picture drawn).
inline const QList<QByteArray>& photoBytes()
{
    static const QList<QByteArray> photos = [] {
        QList<QByteArray> list;
        QImage picture(300, 400, QImage::Format_RGB32);
        for (int i = 0; i < 31; ++i) {
            picture.fill(QColor::fromHsv((i * 37) % 360, 60 + i * 4, 100 + i * 4));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "JPG");
            list.append(bytes);
        }
        return list;
    }();
    return photos;
}

// Writes each named file of the folder with photo bytes, beside the caller.
inline void writePhotos(const QString& folder, const QStringList& fileNames)
{
    QDir().mkpath(folder);
    const QList<QByteArray>& photos = photoBytes();
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    const int chunk = 250;
    for (int from = 0; from < fileNames.size(); from += chunk)
        pool.start([&, from] {
            for (int i = from; i < std::min(int(fileNames.size()), from + chunk); ++i) {
                QFile f(folder + QLatin1Char('/') + fileNames.at(i));
                if (f.open(QIODevice::WriteOnly))
                    f.write(photos.at(i % photos.size()));
            }
        });
    pool.waitForDone();
}

// A meeting of `members` members written into "project.db" of the meeting
// folder, with a photo file each in "Photo" (written "<prefix><n>.jpg",
// recorded ".JPG", as the photo import leaves them) and one main seat page
// whose seats 1 .. min(members, 3999) hold the first members. The global
// member list and unit texts are emptied again afterwards: the program reads
// the meeting from its files.
inline bool writeMeetingHall(int members, const QString& namePrefix, const QString& photoPrefix)
{
    g_pMemberMgr->clear();
    QStringList photos;
    for (int id = 1; id <= members; ++id)
        photos.append(photoPrefix + QString::number(id) + QStringLiteral(".jpg"));
    writePhotos(g_strPhotoDir, photos);

    auto* view = new CArrangeView(nullptr);
    CArrangeScene* scene = view->arrangeScene();
    scene->m_strName = QStringLiteral("Hall");
    scene->m_nPageKind = 1;
    const int seats = std::min(members, 3999);
    for (int id = 1; id <= seats; ++id) {
        auto* seat = new CArrangeSeat;
        scene->addItem(seat);
        seat->setPos(40 + ((id - 1) % 80) * 60.0, 40 + ((id - 1) / 80) * 60.0);
        scene->setSeatId(id, seat);
    }
    QList<CMember*> list;
    for (int id = 1; id <= members; ++id) {
        auto* m = new CMember;
        m->m_nId = id;
        m->m_nSeatId = id <= seats ? id : 0;
        m->m_strName = namePrefix + QString::number(id);
        m->m_strCareer = QStringLiteral("Delegate");
        m->m_strPhotoName = photoPrefix + QString::number(id) + QStringLiteral(".JPG");
        list.append(m);
    }
    g_pMemberMgr->appendMembers(list);
    bool stored = false;
    {
        CMem_OneProject project;
        project.m_pageList.append(view);
        CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
        project.saveTo(db);
        stored = db.commit();
        project.m_pageList.clear();
    }
    delete view;
    g_pMemberMgr->clear();
    return stored;
}

// Files below the folder, hidden ones included.
inline int filesBelow(const QString& folder)
{
    int n = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Names in the folder itself, hidden ones included: what a step leaves
// beside its target until it has cleaned up.
inline QStringList entriesOf(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace WindowSteps

#endif
