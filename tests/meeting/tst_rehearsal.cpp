// Rehearsing a meeting against the simulated hall of the test host: a seeded
// sign-in and vote give the same records every time, and the records hold
// what the hall says it sent. Also the hall's own arithmetic, and the
// stand-alone test host keeping to loopback and stopping by itself.

#include "host/HostLinkFixture.h"
#include "peers/CHallSimulation.h"
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kAddress = KelTest::loopbackAddress(79);
const int kUnits = 60;

// What one rehearsal left: the program's two records and the hall's counts.
struct Rehearsal {
    int signedCount = -1;
    QStringList arrived;
    QStringList absent;
    int votedCount = -1;
    QList<int> keyCounts;
    QList<QStringList> keyNames;
    QList<CHallSimulation::RunCount> sent;
};

bool sameRun(const CHallSimulation::RunCount& a, const CHallSimulation::RunCount& b)
{
    for (int k = 0; k <= CHallSimulation::kMaxKeys; ++k) {
        if (a.keyCounts[k] != b.keyCounts[k])
            return false;
    }
    return a.kind == b.kind && a.signedIn == b.signedIn && a.keyOfUnit == b.keyOfUnit && a.present == b.present
        && a.microphoneReports == b.microphoneReports && a.teaRequests == b.teaRequests
        && a.droppedUnit == b.droppedUnit && a.complete == b.complete;
}

} // namespace

class TestRehearsal : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    CTestHost m_host;

    // A whole sign-in, then a whole vote, with the hall's given seed; each
    // run is stopped once the hall has sent everything it planned.
    Rehearsal rehearse(quint64 seed)
    {
        Rehearsal out;
        CHallSimulation::Plan plan;
        plan.units = kUnits;
        // Long enough that the reports come in many reads, not one.
        plan.overMs = 400;
        plan.seed = seed;
        CHallSimulation hall(&m_host, plan);
        QSignalSpy sent(&hall, &CHallSimulation::runSent);

        g_pSignOpt->runState = 2;
        g_pSignOpt->start(kUnits);
        if (!QTest::qWaitFor([&sent] { return sent.size() == 1; }, 20000))
            return out;
        // The reports are on the wire; an online answer to a query sent
        // after them shows they have all been handled.
        if (!deliverAll())
            return out;
        g_pSignOpt->runState = 0;
        g_pSignOpt->stop();
        // The record is finished when the host reports the run stopped.
        if (!QTest::qWaitFor([] { return !g_pSignOpt->running && !g_pSignResults->current; }, 5000))
            return out;
        const CSignRecord* sign = g_pSignResults->allRecords().last();
        out.signedCount = sign->signedCount;
        out.arrived = sign->arrivedNames;
        out.absent = sign->absentNames;

        g_pVoteOpt->runState = 2;
        g_pVoteOpt->start(1);
        if (!QTest::qWaitFor([&sent] { return sent.size() == 2; }, 20000) || !deliverAll())
            return out;
        g_pVoteOpt->runState = 0;
        g_pVoteOpt->stop();
        if (!QTest::qWaitFor([] { return !g_pVoteOpt->running && !g_pVoteResults->current; }, 5000))
            return out;
        const CVoteRecord* vote = g_pVoteResults->allRecords().last();
        out.votedCount = vote->votedCount;
        for (int k = 1; k <= 5; ++k)
            out.keyCounts << vote->keyCount(k);
        for (int k = 0; k <= 5; ++k)
            out.keyNames << vote->voterNames[k];
        out.sent = hall.runs();
        return out;
    }

    bool deliverAll()
    {
        const QByteArray answer = QByteArray::fromHex("000600000E00FCFC");
        const int before = m_host.countFrames(answer);
        m_host.send(CTestHost::onlineQuery());
        return QTest::qWaitFor([&] { return m_host.countFrames(answer) > before; }, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(HostLink::start(m_dir, m_host, kAddress));
        m_host.setSimulateUnits(true);
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = kUnits;
        g_pHost->m_nVoteType = 2;
        g_pHost->m_nVoteSum = kUnits;
        MeetingTest::clearMembers();
        for (int id = 1; id <= kUnits; ++id)
            MeetingTest::addMember(id, QStringLiteral("Member %1").arg(id, 2, 10, QLatin1Char('0')), id);
    }

    void cleanupTestCase()
    {
        g_pHost->m_socket.abort();
        MeetingTest::clearMembers();
    }

    void durations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("ms");
        QTest::newRow("seconds") << "20s" << true << 20000;
        QTest::newRow("fraction") << "2.5s" << true << 2500;
        QTest::newRow("milliseconds") << "800ms" << true << 800;
        QTest::newRow("minutes") << "1m" << true << 60000;
        QTest::newRow("bare number") << "3" << true << 3000;
        QTest::newRow("an hour") << "60m" << true << 3600000;
        QTest::newRow("over an hour") << "61m" << false << 0;
        QTest::newRow("negative") << "-1s" << false << 0;
        QTest::newRow("unit only") << "s" << false << 0;
        QTest::newRow("unknown unit") << "5h" << false << 0;
    }

    void durations()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, ms);
        int got = 0;
        QCOMPARE(CHallSimulation::parseDuration(text, &got), ok);
        if (ok)
            QCOMPARE(got, ms);
    }

    void shares_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("shares");
        QTest::newRow("three keys") << "60,25,15" << true << QList<int>{60, 25, 15};
        QTest::newRow("some press none") << "50, 20" << true << QList<int>{50, 20};
        QTest::newRow("five keys") << "20,20,20,20,20" << true << QList<int>{20, 20, 20, 20, 20};
        QTest::newRow("six keys") << "10,10,10,10,10,10" << false << QList<int>{};
        QTest::newRow("over 100") << "60,50" << false << QList<int>{};
        QTest::newRow("not a number") << "60,x" << false << QList<int>{};
        QTest::newRow("negative") << "-5,50" << false << QList<int>{};
    }

    void shares()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QList<int>, shares);
        QList<int> got;
        QCOMPARE(CHallSimulation::parseShares(text, &got), ok);
        if (ok)
            QCOMPARE(got, shares);
    }

    void unitsPerKey_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<QList<int>>("shares");
        QTest::addColumn<QList<int>>("units");
        // 59 x 60 % = 35.4, x 25 % = 14.75, x 15 % = 8.85: the two largest
        // remainders get the two units left.
        QTest::newRow("59 units") << 59 << QList<int>{60, 25, 15} << QList<int>{35, 15, 9};
        QTest::newRow("60 units") << 60 << QList<int>{60, 25, 15} << QList<int>{36, 15, 9};
        // 3 x 50 % = 1.5 pressing key 1, 3 x 20 % = 0.6 key 2; 2.1 press at all.
        QTest::newRow("3 units, some press none") << 3 << QList<int>{50, 20} << QList<int>{1, 1};
        // Equal remainders: the lower key first.
        QTest::newRow("tie") << 3 << QList<int>{50, 50} << QList<int>{2, 1};
        QTest::newRow("nobody") << 0 << QList<int>{60, 40} << QList<int>{0, 0};
        QTest::newRow("3999 units") << 3999 << QList<int>{1, 99} << QList<int>{40, 3959};
    }

    void unitsPerKey()
    {
        QFETCH(int, present);
        QFETCH(QList<int>, shares);
        QFETCH(QList<int>, units);
        QCOMPARE(CHallSimulation::unitsPerKey(present, shares), units);
    }

    // The same seed twice: the same reports, the same records; the records
    // agree with the hall's own count.
    void seededRehearsalRepeatsExactly()
    {
        const Rehearsal first = rehearse(7);
        QCOMPARE(first.sent.size(), 2);
        const Rehearsal second = rehearse(7);
        QCOMPARE(second.sent.size(), 2);

        for (int r = 0; r < 2; ++r)
            QVERIFY2(sameRun(first.sent[r], second.sent[r]), qPrintable(CHallSimulation::describe(second.sent[r])));
        QCOMPARE(second.signedCount, first.signedCount);
        QCOMPARE(second.arrived, first.arrived);
        QCOMPARE(second.absent, first.absent);
        QCOMPARE(second.votedCount, first.votedCount);
        QCOMPARE(second.keyCounts, first.keyCounts);
        QCOMPARE(second.keyNames, first.keyNames);

        // What the hall sent is what the program recorded.
        const CHallSimulation::RunCount& signIn = first.sent[0];
        QCOMPARE(signIn.kind, int(CHallSimulation::RunCount::SignIn));
        QVERIFY(signIn.complete);
        QCOMPARE(first.signedCount, int(signIn.signedIn.size()));
        QStringList arrived;
        for (int id = 1; id <= kUnits; ++id)
            if (signIn.signedIn.contains(id))
                arrived << QStringLiteral("Member %1").arg(id, 2, 10, QLatin1Char('0'));
        QCOMPARE(first.arrived, arrived);
        // 90 % of the hall signs in; one unit dropped out during the run and
        // may have gone before its turn.
        QCOMPARE(signIn.present, kUnits);
        QVERIFY(signIn.droppedUnit >= 1 && signIn.droppedUnit <= kUnits);
        QVERIFY(signIn.signedIn.size() == 54 || signIn.signedIn.size() == 53);
        // Three microphones open and close, two tea requests, less what the
        // unit that dropped out did not get to send.
        QVERIFY(signIn.microphoneReports >= 4 && signIn.microphoneReports <= 6);
        QVERIFY(signIn.teaRequests >= 1 && signIn.teaRequests <= 2);

        const CHallSimulation::RunCount& vote = first.sent[1];
        QCOMPARE(vote.present, kUnits - 1);
        QCOMPARE(QList<int>({vote.keyCounts[1], vote.keyCounts[2], vote.keyCounts[3]}), QList<int>({35, 15, 9}));
        QCOMPARE(first.keyCounts, QList<int>({35, 15, 9, 0, 0}));
        QCOMPARE(first.votedCount, 59);
        QVERIFY(!vote.keyOfUnit.contains(signIn.droppedUnit));

        // Another seed is another rehearsal.
        const Rehearsal other = rehearse(8);
        QCOMPARE(other.sent.size(), 2);
        QVERIFY(other.sent[0].signedIn != first.sent[0].signedIn);
    }

    // The stand-alone host: loopback only, and it ends by itself.
    void standAloneHostKeepsToLoopbackAndStops()
    {
        const QString program = QStringLiteral(KEL_BIN_DIR "/testhost");
        QProcess refused;
        refused.start(program, {QStringLiteral("192.0.2.1"), QStringLiteral("--simulate")});
        QVERIFY(refused.waitForFinished(10000));
        QCOMPARE(refused.exitCode(), 1);
        QVERIFY(refused.readAllStandardError().contains("loopback addresses only"));

        QProcess bad;
        bad.start(program, {KelTest::loopbackAddress(80), QStringLiteral("--simulate"), QStringLiteral("--vote"),
                            QStringLiteral("70,40")});
        QVERIFY(bad.waitForFinished(10000));
        QCOMPARE(bad.exitCode(), 2);

        QProcess host;
        host.start(program, {KelTest::loopbackAddress(80), QStringLiteral("--simulate"), QStringLiteral("--lifetime"),
                             QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("3")});
        QVERIFY(host.waitForFinished(15000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        const QByteArray said = host.readAllStandardOutput();
        QVERIFY2(said.contains("simulated hall of 60 units, seed 3"), said.constData());
    }
};

QTEST_MAIN(TestRehearsal)
#include "tst_rehearsal.moc"
