// Decoder throughput of the host link: a 1 MB stream of mixed reports and
// three pathological streams, each cut and dispatched exactly as received
// bytes are. Sizes from 256 KB to 2 MB show that the cost grows linearly.
//
// The mixed stream is measured against a baseline over the same buffer:
// memchr finding every FC end byte, the least any decoder must do to see
// where the reports end. Decoder and baseline take turns in one process;
// the medians give the ratio (decoder throughput / baseline throughput).
//
// The ratio is taken on the program's own path: in the program the vote
// and sign-in tallies, the microphone, unit type and tea tables listen to
// the link for the whole run, so every report of the stream reaches a
// receiver here too (stand-ins that only count, so that the tallies' own
// work is not charged to the decoder). The same stream with nothing
// listening is printed below it, to show what the signals cost.
//
// "bench_host_decoder mixed" measures the mixed stream only (for profiling);
// "bench_host_decoder bare" the mixed stream with no receiver added.

#include "host/CHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QByteArray unitReport(int group, int id, int code)
{
    QByteArray r(5, '\0');
    r[0] = char(0xFE);
    r[1] = char(group);
    r[2] = char((((id >> 8) & 0x0F) << 4) | (code & 0x0F));
    r[3] = char(id & 0xFF);
    r[4] = char(0xFC);
    return r;
}

// What a busy meeting sends: votes, sign-ins, microphones, online queries,
// tea requests, acknowledgements, a state frame and a card now and then.
QByteArray mixedStream(int size, int& reports)
{
    QRandomGenerator rng(7);
    QByteArray s;
    reports = 0;
    while (s.size() < size) {
        const int id = int(rng.bounded(1, 4000));
        switch (rng.bounded(10)) {
        case 0: case 1: case 2: s += unitReport(0x12, id, int(rng.bounded(1, 6))); break;
        case 3: case 4: s += unitReport(0x03, id, 3); break;
        case 5: s += unitReport(0x11, id, int(rng.bounded(0, 3))); break;
        case 6: s += QByteArray::fromHex("FE000E00FC"); break;
        case 7: s += QByteArray::fromHex("FE0C1605FC"); break;
        case 8: s += unitReport(0x41, id, 6); break;
        default:
            if (rng.bounded(2)) {
                QByteArray st(36, '\0');
                st[1] = 0x02;
                s += st;
            } else {
                s += QByteArray::fromHex("03000005002AFCFC");
            }
        }
        ++reports;
    }
    return s;
}

// Feeds the stream through the ring in the largest pieces it takes.
double feed(CHost& host, const QByteArray& stream)
{
    host.m_nReadPos = host.m_nWritePos = 0;
    QElapsedTimer t;
    t.start();
    int pos = 0;
    while (pos < stream.size()) {
        const int n = std::min(host.ringFree(), int(stream.size()) - pos);
        host.appendReceived(stream.constData() + pos, n);
        host.parseReceived();
        pos += n;
    }
    return double(t.nsecsElapsed());
}

// Every FC of the buffer found with memchr; the count keeps the work alive.
double memchrWalk(const QByteArray& stream, int& found)
{
    QElapsedTimer t;
    t.start();
    const char* p = stream.constData();
    const char* end = p + stream.size();
    int n = 0;
    while (p < end) {
        const void* hit = std::memchr(p, 0xFC, size_t(end - p));
        if (!hit)
            break;
        ++n;
        p = static_cast<const char*>(hit) + 1;
    }
    found = n;
    return double(t.nsecsElapsed());
}

// One vote signal to the stand-in receiver, emitted on its own: the least
// the program's path pays per heard report, whatever the decoding costs.
double emitOnly(CHost& host, int count)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i)
        emit host.si_AddOneVote(i & 0xFFF, EVoteResultKey(1 + (i & 3)));
    return double(t.nsecsElapsed());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double best(CHost& host, const QByteArray& stream, int runs = 5)
{
    double b = 1e300;
    for (int i = 0; i < runs; ++i)
        b = std::min(b, feed(host, stream));
    return b;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool mixedOnly = argc > 1 && std::strcmp(argv[1], "mixed") == 0;
    const bool bareOnly = argc > 1 && std::strcmp(argv[1], "bare") == 0;

    // The receivers the program has for its whole run, as stand-ins.
    CHost host;
    QObject sink;
    int votes = 0, signs = 0, mics = 0, types = 0, teas = 0, confs = 0;
    QObject::connect(&host, &CHost::si_AddOneVote, &sink, [&votes](int, EVoteResultKey) { ++votes; });
    QObject::connect(&host, &CHost::si_AddOneSign, &sink, [&signs](int) { ++signs; });
    QObject::connect(&host, &CHost::si_AddOneMic, &sink, [&mics](int, EMicState) { ++mics; });
    QObject::connect(&host, &CHost::si_AddOneType, &sink, [&types](int, U_CHAR) { ++types; });
    QObject::connect(&host, &CHost::si_AddOneTea, &sink, [&teas](int, ETeaRequestMode) { ++teas; });
    QObject::connect(&host, &CHost::si_HostConf, &sink, [&confs] { ++confs; });
    // The same link with no receiver of its own added.
    CHost bare;

    const int mb = 1 << 20;
    int reports = 0;
    const QByteArray mixed = mixedStream(mb, reports);
    if (bareOnly) {
        CHost quiet;
        std::vector<double> t;
        for (int i = 0; i < 401; ++i)
            t.push_back(feed(quiet, mixed));
        std::printf("mixed stream, no receivers added: %.1f ns/report\n", median(t) / reports);
        return 0;
    }
    feed(host, mixed); // warm the ring, the tables and the caches
    feed(bare, mixed);
    std::vector<double> decoder, unheard, baseline, emits;
    int fcs = 0;
    const int rounds = mixedOnly ? 201 : 21;
    votes = signs = mics = types = teas = confs = 0;
    for (int i = 0; i < rounds; ++i) {
        decoder.push_back(feed(host, mixed));
        unheard.push_back(feed(bare, mixed));
        baseline.push_back(memchrWalk(mixed, fcs));
        emits.push_back(emitOnly(host, reports));
    }
    votes -= reports * rounds;
    const double ns = median(decoder);
    const double bareNs = median(unheard);
    const double base = median(baseline);
    const double mbps = mixed.size() / (ns / 1e9) / mb;
    const double bareMbps = mixed.size() / (bareNs / 1e9) / mb;
    const double baseMbps = mixed.size() / (base / 1e9) / mb;
    std::printf("mixed stream: %d bytes, %d reports: %.2f ms, %.2f M reports/s, %.1f MB/s, %.1f ns/report"
                " (median of %d)\n",
                int(mixed.size()), reports, ns / 1e6, reports / (ns / 1e9) / 1e6, mbps, ns / reports, rounds);
    std::printf("baseline, memchr for every FC of the same buffer (%d found): %.3f ms, %.1f MB/s\n", fcs,
                base / 1e6, baseMbps);
    std::printf("ratio decoder/baseline throughput: %.2f (floor 0.10)\n", mbps / baseMbps);
    std::printf("signals heard per stream: %d votes, %d sign-ins, %d microphones, %d unit types, %d tea,"
                " %d mode changes\n",
                votes / rounds, signs / rounds, mics / rounds, types / rounds, teas / rounds, confs / rounds);
    std::printf("same stream, no receivers added: %.2f ms, %.1f MB/s, %.1f ns/report, ratio %.2f\n", bareNs / 1e6,
                bareMbps, bareNs / reports, bareMbps / baseMbps);
    const double emitNs = median(emits) / reports;
    std::printf("one signal to one receiver, emitted alone: %.1f ns\n", emitNs);
    // The floor the signals set: with the decoding itself free, the stream
    // still costs one emission per heard report.
    const double heard = double(votes + signs + mics + types + teas + confs) / rounds;
    const double floorNs = heard * emitNs;
    std::printf("the signals alone: %.0f x %.1f ns = %.2f ms, so the best ratio the program's path can reach"
                " here is %.2f\n",
                heard, emitNs, floorNs / 1e6, (mixed.size() / (floorNs / 1e9) / mb) / baseMbps);
    if (mixedOnly)
        return 0;

    struct Kind {
        const char* name;
        std::function<char(QRandomGenerator&)> byte;
    };
    const Kind kinds[] = {
        {"all FE", [](QRandomGenerator&) { return char(0xFE); }},
        {"all 00", [](QRandomGenerator&) { return char(0x00); }},
        {"random", [](QRandomGenerator& r) { return char(r.bounded(256)); }},
    };
    for (const Kind& kind : kinds) {
        std::printf("%s:", kind.name);
        for (int size : {mb / 4, mb / 2, mb, 2 * mb}) {
            QRandomGenerator rng(11);
            QByteArray s(size, '\0');
            for (char& c : s)
                c = kind.byte(rng);
            const double t = best(host, s, 3);
            std::printf("  %4d KB %.1f ms (%.1f ns/byte)", size / 1024, t / 1e6, t / size);
        }
        std::printf("\n");
    }
    return 0;
}
