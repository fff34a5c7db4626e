// The host link tries only the decoders that can accept the bytes at the
// read index. Here the link is run side by side with a plain reference that
// tries every decoder in the fixed order, on random streams cut at random
// places: every report acted on, every field set, the read index and the
// emptying of the microphone lists must come out the same.

#include "host/CHost.h"
#include "host/CHostFrameCodec.h"
#include "support/TestHelpers.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

// Runs random byte streams through CHost and through ReferenceLink, a simple ring with its own
// dispatcher, and compares the two after each piece. CHost's signals are written into a log in the
// same words the reference uses, and observe() copies its fields into a Model, so both sides are
// compared as text. Both start with equal read and write indexes, and a piece is appended to both
// before either comparison is made. State accumulates over the whole stream, so one wrong step
// shows up at the piece where it happens.
typedef CHostFrameCodec C;
typedef unsigned char uchar;

namespace {

// What the link does, as text, so two runs compare with one QCOMPARE.
struct Model {
    // The log is not part of describe(), so a comparison of two models has to look at both.
    QStringList log;
    int micMode = 0, micMaxOpen = 0, vfd = 0, input = 0, output = 0, bass = 0, treble = 0, ir = 0;
    bool speaker = false, tea = false;
    std::vector<int> open, wait;
    int readPos = 0;

    QString describe() const
    {
        QStringList o, w;
        for (int i : open)
            o << QString::number(i);
        for (int i : wait)
            w << QString::number(i);
        return QStringLiteral("rd %1 mic %2/%3 vfd %4 in %5 out %6 bass %7 treble %8 ir %9 spk %10 tea %11 open [%12] wait [%13]")
            .arg(readPos).arg(micMode).arg(micMaxOpen).arg(vfd).arg(input).arg(output).arg(bass).arg(treble).arg(ir)
            .arg(speaker).arg(tea).arg(o.join(','), w.join(','));
    }
};

// Stops the dispatcher on a finished report, after running its effect, and also on an incomplete
// one, so that later decoders do not get to judge bytes that are still arriving. Any other result
// falls through to the next line. The do/while makes the macro one statement that takes a
// semicolon.
#define REF_TRY(decode, effect)              \
    do {                                     \
        const int r_ = (decode);             \
        if (r_ == C::DECODE_DONE) {          \
            effect;                          \
            return r_;                       \
        }                                    \
        if (r_ == C::DECODE_INCOMPLETE)      \
            return r_;                       \
    } while (false)

// Every decoder in the fixed order, as the link did before it learned to skip.
int referenceDispatch(const uchar* ring, int& rd, int wr, Model& m)
{
    // Scratch outputs shared by the decoders below. An effect reads them just after its own
    // decoder has reported a finished report, so leftovers from a refused attempt do no harm.
    int id = 0, k = 0, v = 0;
    bool on = false;
    auto log = [&m](const QString& s) { m.log << s; };
    // Needs at least one unread byte; parse() guarantees it by calling while the read and write
    // indexes differ.
    const uchar first = ring[rd];
    // A byte that can start none of the reports still empties both lists before it is refused. The
    // link has to do the same, or its lists would differ after a single byte of noise.
    if (first != 0xFE && first != 0x00 && first != 0x03) {
        m.open.clear();
        m.wait.clear();
        return C::DECODE_NOT_THIS;
    }
    if (first == 0xFE) {
        REF_TRY(C::parseHostOnline(ring, rd, wr), log("online"));
        REF_TRY(C::parseSignInUnit(ring, rd, wr, id), log(QStringLiteral("sign %1").arg(id)));
        REF_TRY(C::parseMicState(ring, rd, wr, id, k), log(QStringLiteral("mic %1 %2").arg(id).arg(k)));
        REF_TRY(C::parseVoteKey(ring, rd, wr, id, k), log(QStringLiteral("vote %1 %2").arg(id).arg(k)));
        REF_TRY(C::parseTeaRequest(ring, rd, wr, id, k), log(QStringLiteral("tea %1 %2").arg(id).arg(k)));
        // An empty effect means the report is consumed without a log entry or a changed field; the
        // read index still has to agree.
        REF_TRY(C::parseVoteOptionsAck(ring, rd, wr), {});
        REF_TRY(C::parseVoteModeAck(ring, rd, wr), {});
        REF_TRY(C::parseVoteStarted(ring, rd, wr), log("get state"));
        REF_TRY(C::parseVoteEndAck(ring, rd, wr), {});
        REF_TRY(C::parseVoteStopped(ring, rd, wr), {});
        REF_TRY(C::parseGroup13Key(ring, rd, wr, id, k), {});
        REF_TRY(C::parseSignInStarted(ring, rd, wr), log("get state"));
        REF_TRY(C::parseSignInStopped(ring, rd, wr), {});
        // The braced block counts as one macro argument because it has no comma outside
        // parentheses. A declaration such as int a, b in here would split it in two.
        REF_TRY(C::parseMicMode(ring, rd, wr, k, v), {
            m.micMode = k;
            m.micMaxOpen = v;
            log("conf");
        });
        REF_TRY(C::parseUnitType(ring, rd, wr, id, k), log(QStringLiteral("type %1 %2").arg(id).arg(k)));
        REF_TRY(C::parseSystemAck(ring, rd, wr), {});
        REF_TRY(C::parseVfdDisplayMode(ring, rd, wr, v), m.vfd = v);
        REF_TRY(C::parseHostAck0405(ring, rd, wr), {});
        REF_TRY(C::parseSaveSettingsAck(ring, rd, wr), {});
        REF_TRY(C::parseSpeaker(ring, rd, wr, on), m.speaker = on);
        REF_TRY(C::parseTeaService(ring, rd, wr, on), m.tea = on);
        REF_TRY(C::parseInputVol(ring, rd, wr, v), m.input = v);
        REF_TRY(C::parseOutputVol(ring, rd, wr, v), m.output = v);
        REF_TRY(C::parseBass(ring, rd, wr, v), m.bass = v);
        REF_TRY(C::parseTreble(ring, rd, wr, v), m.treble = v);
        REF_TRY(C::parseUnitEnableAck(ring, rd, wr), {});
        REF_TRY(C::parseEnableAck0F(ring, rd, wr), {});
        REF_TRY(C::parseChairmanSignInAck(ring, rd, wr), {});
        REF_TRY(C::parseChairmanVoteAck(ring, rd, wr), {});
        REF_TRY(C::parseHostAck0305(ring, rd, wr), {});
        REF_TRY(C::parseMicSoundAck(ring, rd, wr, id), {});
        REF_TRY(C::parseSignInUnitAck(ring, rd, wr, id), {});
        REF_TRY(C::parseShowVersionAck(ring, rd, wr), {});
    }
    // Reached with a first byte of 0x00 or 0x03, or with an 0xFE that the decoders above all
    // refused. The lists are emptied before the state frame is known to be complete, so a lone
    // 0x00 at the read index already clears them, and a state frame arriving in pieces clears them
    // again on later attempts.
    m.open.clear();
    m.wait.clear();
    C::HostState state;
    REF_TRY(C::parseHostState(ring, rd, wr, state), {
        m.micMode = state.micMode;
        m.micMaxOpen = state.micMaxOpen;
        m.input = state.inputVol;
        m.bass = state.bass;
        m.treble = state.treble;
        m.output = state.outputVol;
        m.ir = state.irVol;
        for (int o : state.openIds)
            if (o != 0)
                m.open.push_back(o);
        for (int w : state.waitIds)
            if (w != 0)
                m.wait.push_back(w);
        log("state");
    });
    REF_TRY(C::parseICCard(ring, rd, wr, id, v), log(QStringLiteral("card %1 %2").arg(id).arg(v)));
    // The remaining decoders are tried for reports that start with 0xFE, so a 0x00 or 0x03 that
    // was neither a state frame nor a card ends here.
    if (first != 0xFE)
        return C::DECODE_NOT_THIS;
    REF_TRY(C::parseDownloadReady(ring, rd, wr), log("ready"));
    REF_TRY(C::parseFileDataAck(ring, rd, wr), log("data ack"));
    REF_TRY(C::parseDownloadOver(ring, rd, wr), log("over"));
    REF_TRY(C::parseNameMatrixAck(ring, rd, wr), log("name matrix"));
    REF_TRY(C::parseCareerMatrixAck(ring, rd, wr), log("career matrix"));
    REF_TRY(C::parseMessageMatrixAck(ring, rd, wr), log("message matrix"));
    REF_TRY(C::parseDownloadModeAck(ring, rd, wr), log("download com"));
    return C::DECODE_NOT_THIS;
}

// The reference's ring, filled and parsed like the link's.
struct ReferenceLink {
    std::vector<uchar> ring = std::vector<uchar>(C::kRingSize, 0);
    int wr = 0;
    Model m;

    int ringFree() const { return C::kRingSize - 1 - (wr - m.readPos + C::kRingSize) % C::kRingSize; }
    void append(const char* bytes, int n)
    {
        // There is no check for room here. The caller has to keep the pieces small and parse after
        // each one; the test feeds at most 63 bytes at a time.
        for (int i = 0; i < n; ++i) {
            ring[size_t(wr)] = uchar(bytes[i]);
            wr = (wr + 1) % C::kRingSize;
        }
    }
    void parse()
    {
        // A reference into the model, so the decoders move the very index that describe() prints.
        int& rd = m.readPos;
        while (rd != wr) {
            const int r = referenceDispatch(ring.data(), rd, wr, m);
            if (r == C::DECODE_INCOMPLETE)
                break;
            if (r == C::DECODE_DONE)
                continue;
            // A refused report is skipped in one step if it has the outer shape of a five-byte
            // one, otherwise the read index moves by a single byte. FE 20 00 01 FC, refused by the
            // decoders, costs 5 bytes; a stray 02 costs 1. The count is taken modulo the ring
            // size: a read index three before the end and a write index of 2 give 5 bytes.
            const int available = (wr - rd + C::kRingSize) % C::kRingSize;
            const bool whole = available >= 5 && ring[size_t(rd)] == 0xFE && ring[size_t((rd + 4) % C::kRingSize)] == 0xFC;
            rd = (rd + (whole ? 5 : 1)) % C::kRingSize;
        }
    }
};

// The link's observable state in the reference's terms.
Model observe(const CHost& host, const QStringList& log)
{
    // Reads the link's fields directly and leaves it unchanged, so it can be called after any
    // piece without disturbing the run.
    Model m;
    m.log = log;
    m.micMode = host.m_eMicOpenSwitchMode;
    m.micMaxOpen = host.m_eMicMaxOpen;
    m.vfd = host.m_eVFDDisplayMode;
    m.input = host.m_nInputVol;
    m.output = host.m_nOutputVol;
    m.bass = host.m_nBass;
    m.treble = host.m_nTreble;
    m.ir = host.m_nIRVol;
    m.speaker = host.m_bEnableSpeaker;
    m.tea = host.m_bTeaService;
    m.open = host.m_openList;
    m.wait = host.m_waitList;
    m.readPos = host.m_nReadPos;
    return m;
}

using KelTest::hex;

// A state frame that opens microphones 7 and 300 and queues 9.
QByteArray stateFrame()
{
    // The ids are two bytes, high byte first: 01 2C is 300, and 00 07 is 7. The list slots left at
    // zero must not turn up as ids.
    QByteArray s(36, '\0');
    s[1] = 0x02;
    s[2] = char(0x32);
    s[3] = 10;
    s[9] = 7;
    s[10] = 0x01;
    s[11] = 0x2C;
    s[25] = 9;
    return s;
}

// Pieces of real reports, fixed and unit-numbered, and noise.
QByteArray randomPiece(QRandomGenerator& rng)
{
    static const QList<QByteArray> fixed = {
        hex("FE000E00FC"), hex("FE020300FC"), hex("FE020001FC"), hex("FE020200FC"),
        hex("FE020700FC"), hex("FE020100FC"), hex("FE030100FC"), hex("FE010023FC"),
        hex("FE000011FC"), hex("FE000802FC"), hex("FE0D0405FC"), hex("FE016108FC"),
        hex("FE000D01FC"), hex("FE000900FC"), hex("FE01110AFC"), hex("FE01410BFC"),
        hex("FE01310CFC"), hex("FE01210DFC"), hex("FE0C1605FC"), hex("FE0C0F01FC"),
        hex("FE0C0FFAFC"), hex("FE0C0FF9FC"), hex("FE0D0305FC"), hex("FE0B0001FC"),
        hex("FE520F05FC"), hex("FE0D0406FC"), hex("FE520E05FC"), hex("FE0D0407FC"),
        hex("FE0D0408FC"), hex("FE0D0409FC"), hex("FE010501FF"), hex("03000005002AFCFC"),
        hex("0300010203FCFC"), stateFrame()};
    // Out of six draws, two on average give an intact fixed report, two a report built around a
    // random unit number, one a damaged report and one plain noise.
    switch (rng.bounded(6)) {
    case 0:
    case 1:
        return fixed.at(int(rng.bounded(fixed.size())));
    case 2:
    case 3: {
        static const int groups[] = {0x03, 0x11, 0x12, 0x0F, 0x13, 0x14, 0x0C, 0x41, 0x20, 0x52, 0x02, 0x00};
        // The upper bound is excluded, so ids run from 1 to 4095 and fit into 12 bits.
        const int id = int(rng.bounded(1, 4096));
        QByteArray r(5, '\0');
        r[0] = char(0xFE);
        r[1] = char(groups[rng.bounded(12)]);
        // The top four bits of the id share this byte with a random key. Unit 300 is 0x12C, so
        // with key 2 the byte is 0x12 and the next one 0x2C; in group 0x11 the report reads FE 11
        // 12 2C FC.
        r[2] = char(((id >> 8) << 4) | int(rng.bounded(16)));
        r[3] = char(id & 0xFF);
        // One draw in eight replaces the end byte with a random one, so reports with a wrong
        // ending also occur at random units.
        r[4] = char(rng.bounded(8) ? 0xFC : rng.bounded(256));
        return r;
    }
    case 4: {
        // A report cut short, or with one byte changed.
        QByteArray r = fixed.at(int(rng.bounded(fixed.size())));
        // Cutting leaves at least one byte and drops at least one. The other branch overwrites a
        // byte at random, which may now and then write the value that was there.
        if (rng.bounded(2))
            r.truncate(int(rng.bounded(1, int(r.size()))));
        else
            r[int(rng.bounded(int(r.size())))] = char(rng.bounded(256));
        return r;
    }
    default: {
        static const char bytes[] = {char(0xFE), char(0xFC), 0x00, 0x02, 0x03, 0x0C, 0x0D, 0x01, 0x12, 0x52};
        QByteArray r;
        const int n = int(rng.bounded(1, 8));
        // About two bytes in three come from the short list of values that also occur in real
        // reports, so the noise often gets past the first checks of a decoder. The length is 1 to
        // 7.
        for (int i = 0; i < n; ++i)
            r += rng.bounded(3) ? bytes[rng.bounded(10)] : char(rng.bounded(256));
        return r;
    }
    }
}

} // namespace

class TestHostDispatchOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsEveryDecoderInOrder_data();
    void sameAsEveryDecoderInOrder();
};

void TestHostDispatchOrder::sameAsEveryDecoderInOrder_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("startAt");
    // Streams that start at the ring's beginning and just before its wrap,
    // so that reports straddle the wrap again and again.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // The start position does not feed the generator, so the two rows of a seed carry the same
        // stream in the same pieces and differ just in where the wrap falls.
        QTest::addRow("seed %u from 0", seed) << seed << 0;
        QTest::addRow("seed %u near the wrap", seed) << seed << C::kRingSize - 3;
    }
}

void TestHostDispatchOrder::sameAsEveryDecoderInOrder()
{
    QFETCH(quint32, seed);
    QFETCH(int, startAt);
    QRandomGenerator rng(seed);

    CHost host;
    QStringList log;
    // The lambdas run inside the emitting call, so the log keeps the order in which the link
    // acted. Their texts have to match those in referenceDispatch() letter for letter.
    connect(&host, &CHost::si_SendHostOnline, [&log] { log << "online"; });
    connect(&host, &CHost::si_AddOneSign, [&log](int id) { log << QStringLiteral("sign %1").arg(id); });
    connect(&host, &CHost::si_AddOneMic, [&log](int id, EMicState k) { log << QStringLiteral("mic %1 %2").arg(id).arg(int(k)); });
    connect(&host, &CHost::si_AddOneVote, [&log](int id, EVoteResultKey k) { log << QStringLiteral("vote %1 %2").arg(id).arg(int(k)); });
    connect(&host, &CHost::si_AddOneTea, [&log](int id, ETeaRequestMode k) { log << QStringLiteral("tea %1 %2").arg(id).arg(int(k)); });
    connect(&host, &CHost::si_SendGetHostState, [&log] { log << "get state"; });
    connect(&host, &CHost::si_HostConf, [&log] { log << "conf"; });
    connect(&host, &CHost::si_AddOneType, [&log](int id, U_CHAR k) { log << QStringLiteral("type %1 %2").arg(id).arg(int(k)); });
    connect(&host, &CHost::si_RevHostState, [&log] { log << "state"; });
    connect(&host, &CHost::si_ICCard, [&log](int id, int card) { log << QStringLiteral("card %1 %2").arg(id).arg(card); });
    connect(&host, &CHost::si_HostReadlyData, [&log] { log << "ready"; });
    connect(&host, &CHost::si_HostSucceRecvData, [&log] { log << "data ack"; });
    connect(&host, &CHost::si_HostRecvDowladOver, [&log] { log << "over"; });
    connect(&host, &CHost::si_VFDNameMatrix, [&log] { log << "name matrix"; });
    connect(&host, &CHost::si_VFDCareerMatrix, [&log] { log << "career matrix"; });
    connect(&host, &CHost::si_MessagePointMatrix, [&log] { log << "message matrix"; });
    connect(&host, &CHost::si_SelcetDownloadCOM, [&log] { log << "download com"; });

    ReferenceLink ref;
    // Equal indexes mean an empty ring, so neither side sees old bytes. With a start three before
    // the end, the first five-byte report is split after its third byte.
    host.m_nReadPos = host.m_nWritePos = startAt;
    ref.m.readPos = ref.wr = startAt;

    QByteArray stream;
    while (stream.size() < 60000)
        stream += randomPiece(rng);

    // Fed in pieces of random size, as the network hands them over; both
    // sides compared after every piece, since the lists are emptied and
    // refilled in between.
    int pos = 0;
    int pieces = 0;
    while (pos < stream.size()) {
        const int n = qMin(int(rng.bounded(1, 64)), int(stream.size()) - pos);
        // The link must accept the whole piece; if it took fewer bytes, the two rings would no
        // longer hold the same stream.
        QCOMPARE(host.appendReceived(stream.constData() + pos, n), n);
        ref.append(stream.constData() + pos, n);
        host.parseReceived();
        ref.parse();
        pos += n;
        ++pieces;
        const Model seen = observe(host, log);
        // The full logs are compared here, and the QCOMPAREs print a short tail on a difference.
        // Both tails are cut at the position given by the reference's log, so the printed entries
        // line up.
        if (seen.log != ref.m.log || seen.describe() != ref.m.describe()) {
            QCOMPARE(seen.log.mid(qMax(0, int(ref.m.log.size()) - 5)), ref.m.log.mid(qMax(0, int(ref.m.log.size()) - 5)));
            QCOMPARE(seen.describe(), ref.m.describe());
        }
    }
    // Pieces average 32 bytes, so 60000 bytes come to about 1875 pieces, well above this floor.
    QVERIFY(pieces > 1000);
    // The streams are rich enough to mean something.
    QVERIFY(ref.m.log.size() > 1000);
    // Compares whole entries, so a "get state" does not count as a state frame. The card entries
    // carry numbers, hence the substring search on the next line.
    QVERIFY(ref.m.log.contains("state"));
    QVERIFY(ref.m.log.filter(QStringLiteral("card")).size() > 0);
}

// The link is a QObject without widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestHostDispatchOrder)
#include "tst_hostdispatchorder.moc"
