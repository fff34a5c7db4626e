#ifndef KEL_BENCH_LONGESTTURN_H
#define KEL_BENCH_LONGESTTURN_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

// How long a step the operator waits for takes, and the longest single turn
// of the window's event loop meanwhile: a zero timer on the window's thread
// notes every turn, nested loops' turns included.
struct Timed
{
    double ms = 0;
    double longestPauseMs = 0;
};

// With settleMs the turns after the step count too, until that long has
// passed without a turn over 20 ms (a view lays out a change of its rows a
// turn later).
inline Timed timeStep(const std::function<void()>& step, int settleMs = 0)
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
    const qint64 end = clock.nsecsElapsed();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < settleMs) {
        const qint64 before = clock.nsecsElapsed();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.nsecsElapsed() - before > 20'000'000)
            quiet.restart();
    }
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return {end / 1e6, longest / 1e6};
}

#endif
