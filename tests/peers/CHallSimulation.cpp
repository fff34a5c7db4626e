/*
 * Plays a crowd of units through a test host, driven by the frames the host receives. A start
 * frame makes startRun draw all events of the run in advance from a seeded generator and sort them
 * by time; sendDue then passes on those that are due and sets a single-shot timer for the next.
 * The send method adds to the last entry of m_runs what the host accepted. When the last event has
 * gone out runSent is emitted, but the run stays open until a matching stop or another start
 * closes it through stopRun.
 */
#include "CHallSimulation.h"

#include "CTestHost.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// A small generator whose numbers are the same on every platform and
// library, so a seed repeats a rehearsal exactly.
class SplitMix64
{
public:
    explicit SplitMix64(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 next()
    {
        // Unsigned arithmetic wraps by definition, and the sequence relies on that. The stored
        // state just advances by a constant; the mixing below works on a copy.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1; 0 for n below 1.
    int below(int n) { return n < 1 ? 0 : int(next() % quint64(n)); }

private:
    quint64 m_state;
};

// Swaps from the end downwards, and i + 1 lets an element stay where it is. The draws come from
// rng directly, since the order std::shuffle produces may differ between libraries.
void shuffle(QList<int>& list, SplitMix64& rng)
{
    for (int i = int(list.size()) - 1; i > 0; --i)
        list.swapItemsAt(i, rng.below(i + 1));
}

// The first two bytes give the length of what follows, 6, which makes 8 bytes in all. These frames
// are compared whole, so every byte has to match.
const QByteArray kVoteStart = QByteArray::fromHex("000600020200FCFC");
const QByteArray kVoteStop = QByteArray::fromHex("000600020100FCFC");
const QByteArray kSignInStop = QByteArray::fromHex("000600030100FCFC");

} // namespace

// A vote run counts units in a map keyed by unit, so a unit is counted once however many of its
// reports went out.
int CHallSimulation::RunCount::pressed() const
{
    return kind == SignIn ? int(signedIn.size()) : int(keyOfUnit.size());
}

CHallSimulation::CHallSimulation(CTestHost* host, const Plan& plan, QObject* parent)
    : QObject(parent)
    , m_pHost(host)
    , m_plan(plan)
    , m_pTimer(new QTimer(this))
{
    // Bounded before the loop and the drop-out choice below, which both rely on at least one unit.
    m_plan.units = qBound(1, m_plan.units, kMaxUnits);
    m_pTimer->setSingleShot(true);
    m_pTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pTimer, &QTimer::timeout, this, &CHallSimulation::sendDue);
    for (int id = 1; id <= m_plan.units; ++id)
        m_pHost->setUnitType(id, 0x02);
    // Sees each frame after the host has answered it, so a run's first
    // report follows the host's "started".
    connect(m_pHost, &CTestHost::frameReceived, this, &CHallSimulation::onFrame);
    // Uses a generator of its own, so choosing the unit takes no numbers from any run. With 60
    // units the result lies in 1 to 60, which leaves 0 free to mean that no drop-out is planned.
    if (m_plan.dropOut)
        m_nDropPlanned = 1 + SplitMix64(m_plan.seed ^ 0xD209D209ULL).below(m_plan.units);
}

bool CHallSimulation::parseDuration(const QString& text, int* ms)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*(ms|s|m)?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const double value = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    // A missing unit falls through to seconds: "20" gives 20000 ms, "2.5s" gives 2500 and "1m"
    // gives 60000.
    const double factor = unit == QLatin1String("ms") ? 1.0 : unit == QLatin1String("m") ? 60000.0 : 1000.0;
    const double result = value * factor;
    if (!(result >= 0.0) || result > 3600000.0)
        return false;
    if (ms)
        *ms = int(std::lround(result));
    return true;
}

// Empty text is refused, because split yields one empty part that is not a number. The output is
// written on success alone, so a caller's old shares survive bad input.
bool CHallSimulation::parseShares(const QString& text, QList<int>* shares)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > kMaxKeys)
        return false;
    QList<int> out;
    int sum = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok || v < 0 || v > 100)
            return false;
        sum += v;
        out.append(v);
    }
    if (sum > 100)
        return false;
    if (shares)
        *shares = out;
    return true;
}

QList<int> CHallSimulation::unitsPerKey(int present, const QList<int>& shares)
{
    QList<int> counts;
    QList<int> remainders;
    int total = 0;
    int sharesSum = 0;
    for (int share : shares) {
        // Whole units are given first and the hundredths kept. With 7 present and 60, 25, 15 this
        // gives 4, 1, 1 with remainders 20, 75, 5; 7 should press, so the missing unit goes to key
        // 2 and the result is 4, 2, 1.
        counts.append(present * share / 100);
        remainders.append(present * share % 100);
        total += counts.last();
        sharesSum += share;
    }
    // Those who press at all, rounded to the nearest unit.
    const int pressing = (present * sharesSum + 50) / 100;
    while (total < pressing) {
        int best = -1;
        for (int k = 0; k < remainders.size(); ++k) {
            // The strict comparison keeps the lower key on a tie. A remainder is zeroed once used,
            // so a key gains at most one extra unit.
            if (remainders[k] > 0 && (best < 0 || remainders[k] > remainders[best]))
                best = k;
        }
        if (best < 0)
            break;
        ++counts[best];
        remainders[best] = 0;
        ++total;
    }
    return counts;
}

QString CHallSimulation::describe(const RunCount& run)
{
    QString line;
    if (run.kind == RunCount::SignIn) {
        line = QStringLiteral("sign-in run %1: %2 of %3 units signed in")
                   .arg(run.number)
                   .arg(run.signedIn.size())
                   .arg(run.present);
    } else {
        QStringList keys;
        for (int k = 1; k <= kMaxKeys; ++k) {
            if (run.keyCounts[k] > 0)
                keys << QStringLiteral("key %1: %2").arg(k).arg(run.keyCounts[k]);
        }
        // The present count was taken at the start of the run, so a unit that dropped out before
        // pressing is among those with no key.
        line = QStringLiteral("vote run %1: %2; %3 of %4 units pressed no key")
                   .arg(run.number)
                   .arg(keys.isEmpty() ? QStringLiteral("no key") : keys.join(QStringLiteral(", ")))
                   .arg(run.present - run.pressed())
                   .arg(run.present);
    }
    line += QStringLiteral("; %1 microphone reports, %2 tea requests").arg(run.microphoneReports).arg(run.teaRequests);
    if (run.droppedUnit)
        line += QStringLiteral("; unit %1 dropped out").arg(run.droppedUnit);
    if (!run.complete)
        line += QStringLiteral("; stopped before all reports went out");
    return line;
}

QList<int> CHallSimulation::presentUnits() const
{
    QList<int> units;
    for (int id = 1; id <= m_plan.units; ++id) {
        // m_nDropped is 0 until a unit leaves, and ids start at 1, so nobody is skipped before
        // then.
        if (id != m_nDropped)
            units.append(id);
    }
    return units;
}

void CHallSimulation::onFrame(const QByteArray& frame)
{
    if (frame.size() != 8 || frame[2] != 0x00)
        return;
    const int group = quint8(frame[3]);
    const int code = quint8(frame[4]);
    if (frame == kVoteStart)
        startRun(RunCount::Vote);
    else if (frame == kVoteStop)
        stopRun(RunCount::Vote);
    else if (frame == kSignInStop)
        stopRun(RunCount::SignIn);
    else if (group == 0x03 && (code & 0x0F) == 0x02)
        startRun(RunCount::SignIn);
}

// The result of the host's send is ignored: the run starts even with no program connected, but its
// reports are then not counted.
void CHallSimulation::hostStartsRun(int kind)
{
    m_pHost->send(QByteArray::fromHex(kind == RunCount::SignIn ? "FE030200FC" : "FE020200FC"));
    startRun(kind);
}

void CHallSimulation::hostStopsRun(int kind)
{
    m_pHost->send(QByteArray::fromHex(kind == RunCount::SignIn ? "FE030100FC" : "FE020100FC"));
    stopRun(kind);
}

void CHallSimulation::startRun(int kind)
{
    // A start during an open run closes that run first, so its runStopped comes before anything of
    // the new run.
    if (m_bRunning)
        stopRun(m_runs.last().kind);
    RunCount run;
    run.kind = kind;
    run.number = int(m_runs.size()) + 1;
    const QList<int> present = presentUnits();
    run.present = int(present.size());
    m_runs.append(run);

    // Each run draws from its own stream, so what it does depends only on
    // the seed, the plan and its place in the rehearsal.
    SplitMix64 rng(m_plan.seed * 0x100000001B3ULL + quint64(run.number) * 0x9E37ULL + quint64(kind));
    const int over = qMax(0, m_plan.overMs);
    // Each call takes a number from the run's stream, so adding or moving a call changes every
    // later draw for the same seed.
    auto at = [&rng, over] { return qint64(rng.below(over + 1)); };
    QList<Event> events;
    QList<int> order = present;
    shuffle(order, rng);
    if (kind == RunCount::SignIn) {
        // A share of 0.9 with 60 present gives 54 sign-ins. The bounds keep a share outside 0 to 1
        // from indexing past the list.
        const int n = qBound(0, int(std::lround(m_plan.signInShare * double(order.size()))), int(order.size()));
        for (int i = 0; i < n; ++i)
            events.append(Event{at(), order[i], Event::SignIn, 0});
    } else {
        const QList<int> perKey = unitsPerKey(int(order.size()), m_plan.voteShares);
        int next = 0;
        // The index next moves through the shuffled list once, so no unit gets two keys; the units
        // left at the end press none.
        for (int k = 0; k < perKey.size(); ++k) {
            for (int i = 0; i < perKey[k] && next < order.size(); ++i)
                events.append(Event{at(), order[next++], Event::Key, k + 1});
        }
    }
    if (m_plan.microphones && !present.isEmpty()) {
        // One microphone for every 20 units present and at least one, so 60 units give 3. Each
        // closes within a quarter of the run's time after opening, but no later than its end.
        for (int i = qMax(1, int(present.size()) / 20); i > 0; --i) {
            const int unit = present[rng.below(int(present.size()))];
            const qint64 open = at();
            events.append(Event{open, unit, Event::MicOpen, 0});
            events.append(Event{qMin<qint64>(over, open + rng.below(over / 4 + 1)), unit, Event::MicClose, 0});
        }
    }
    if (m_plan.teaRequests && !present.isEmpty()) {
        // Both draws sit inside braces, which C++ evaluates from left to right, so time and unit
        // are taken in a fixed order on every compiler.
        for (int i = qMax(1, int(present.size()) / 30); i > 0; --i)
            events.append(Event{at(), present[rng.below(int(present.size()))], Event::Tea, 0});
    }
    if (m_nDropPlanned && !m_nDropped && run.number == 1)
        events.append(Event{at(), m_nDropPlanned, Event::DropOut, 0});
    // The stable sort leaves equal times in the order they were added, so a microphone that closes
    // in the millisecond it opened still opens first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.atMs < b.atMs; });

    m_events = events;
    m_nNext = 0;
    m_bRunning = true;
    m_clock.start();
    // Events at time 0 go out before startRun returns; with overMs at 0 that is the whole run,
    // including runSent.
    sendDue();
}

void CHallSimulation::stopRun(int kind)
{
    // A stop of the other kind is ignored, so a sign-in stop doesn't end a vote run.
    if (!m_bRunning || m_runs.isEmpty() || m_runs.last().kind != kind)
        return;
    // The host takes no more presses for this run.
    m_pTimer->stop();
    m_bRunning = false;
    m_events.clear();
    m_nNext = 0;
    // Emitted after the state is reset, so a slot already sees isRunning() as false and may start
    // another run.
    emit runStopped(m_runs.last());
}

void CHallSimulation::sendDue()
{
    if (!m_bRunning)
        return;
    const qint64 now = m_clock.elapsed();
    // Sends everything that has fallen due, so a late timer catches up and the wait set below is
    // positive.
    while (m_nNext < m_events.size() && m_events[m_nNext].atMs <= now)
        send(m_events[m_nNext++]);
    if (m_nNext < m_events.size()) {
        m_pTimer->start(int(m_events[m_nNext].atMs - now));
        return;
    }
    // The flag lets runSent go out once per run.
    if (!m_runs.last().complete) {
        m_runs.last().complete = true;
        emit runSent(m_runs.last());
    }
}

void CHallSimulation::send(const Event& e)
{
    RunCount& run = m_runs.last();
    // A unit that left the hall says nothing more.
    if (e.unit == m_nDropped)
        return;
    switch (e.what) {
    case Event::SignIn:
        if (m_pHost->send(CTestHost::unitReport(0x03, e.unit, 3)))
            run.signedIn.append(e.unit);
        break;
    case Event::Key:
        if (m_pHost->send(CTestHost::unitReport(0x12, e.unit, e.key))) {
            run.keyOfUnit.insert(e.unit, e.key);
            ++run.keyCounts[e.key];
        }
        break;
    case Event::MicOpen:
    case Event::MicClose:
        if (m_pHost->send(CTestHost::unitReport(0x11, e.unit, e.what == Event::MicOpen ? 0 : 1)))
            ++run.microphoneReports;
        break;
    case Event::Tea:
        if (m_pHost->send(CTestHost::unitReport(0x0F, e.unit, 0)))
            ++run.teaRequests;
        break;
    case Event::DropOut:
        // From here on the unit's remaining events are skipped, later runs leave it out, and the
        // host no longer answers a unit check for it.
        m_nDropped = e.unit;
        m_pHost->removeUnitType(e.unit);
        run.droppedUnit = e.unit;
        break;
    }
}
