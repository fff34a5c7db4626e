/*
 * Checks the live figures that CFindData::findData gives for the statistic kinds 0 to 19, and the
 * captions that initTypeNames puts into g_dynamicTypeNames. The inputs are shared globals: the
 * host's sign-in and vote settings, the tallies of g_pSignOpt and g_pVoteOpt, and the member
 * store. A test sets them directly and then reads the figures through a finder built on a null
 * pointer. As the globals outlive a test, init() resets them before the next one; the language is
 * not among them, so the caption test puts it back itself.
 */
#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/MeetingGlobals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CFindData.h"
#include "scene/SceneGlobals.h"
#include "support/KelTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

// The live figures behind the statistic kinds, read from the tallies.
class TestFindData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Clears the store first, so a second call replaces the members instead of adding to them. The
    // ids run from 1 to count, and a count of 0 leaves no member.
    void setMembers(int count)
    {
        g_pMemberMgr->store().clear();
        for (int i = 0; i < count; ++i)
            g_pMemberMgr->createMember()->m_nId = i + 1;
    }

    // Both types go back to 0, the setting that takes the member count as the expected figure, so
    // the custom counts of 1 play no part until a test changes the type.
    void resetTallies()
    {
        g_pHost->m_nSignInType = 0;
        g_pHost->m_nSignInSum = 1;
        g_pHost->m_nVoteType = 0;
        g_pHost->m_nVoteSum = 1;
        g_pSignOpt->signedCount = 0;
        g_pVoteOpt->votedCount = 0;
        for (int& c : g_pVoteOpt->keyCounts)
            c = 0;
        setMembers(0);
    }

private Q_SLOTS:
    void initTestCase() { KelTest::initGlobals(m_dir); }
    void init() { resetTallies(); }
    void cleanupTestCase() { resetTallies(); }

    void outsideTheKindsIsZero_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("-1") << -1;
        // The kinds end at 19, so 20 is the first value past them.
        QTest::newRow("20") << 20;
        QTest::newRow("huge") << 1000000;
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
    }
    void outsideTheKindsIsZero()
    {
        QFETCH(int, kind);
        // Nonzero tallies give the check its force: a kind that slipped through to a counter would
        // read 3, 4 or 7 instead of 0.
        setMembers(7);
        g_pSignOpt->signedCount = 3;
        for (int& c : g_pVoteOpt->keyCounts)
            c = 4;
        QCOMPARE(CFindData(nullptr).findData(kind), 0);
    }

    void signInFigures_data()
    {
        QTest::addColumn<int>("signType");
        QTest::addColumn<int>("customCount");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("signedIn");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("absent");
        // The absent figure is the expected one less those signed in, with a floor of 0: 30 - 12 =
        // 18 here, while 30 - 35 = -5 becomes 0 in the next row. Sign type 0 takes the 50 members
        // and ignores the custom 30, so 50 - 12 = 38.
        QTest::newRow("custom 30, 12 signed") << 1 << 30 << 50 << 12 << 30 << 18;
        QTest::newRow("custom 30, 35 signed: never negative") << 1 << 30 << 50 << 35 << 30 << 0;
        QTest::newRow("all members") << 0 << 30 << 50 << 12 << 50 << 38;
        QTest::newRow("no members") << 0 << 30 << 0 << 0 << 0 << 0;
    }
    void signInFigures()
    {
        QFETCH(int, signType);
        QFETCH(int, customCount);
        QFETCH(int, members);
        QFETCH(int, signedIn);
        QFETCH(int, expected);
        QFETCH(int, absent);
        g_pHost->m_nSignInType = signType;
        g_pHost->m_nSignInSum = customCount;
        setMembers(members);
        g_pSignOpt->signedCount = signedIn;
        const CFindData finder(nullptr);
        QCOMPARE(finder.findData(0), members);
        QCOMPARE(finder.findData(1), expected);
        QCOMPARE(finder.findData(2), signedIn);
        QCOMPARE(finder.findData(3), absent);
    }

    void voteFigures_data()
    {
        QTest::addColumn<int>("voteType");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("notVoted");
        // 40 members, 25 signed in, custom count 12, 20 voted.
        QTest::newRow("all members") << 0 << 40 << 20;
        QTest::newRow("signed-in") << 1 << 25 << 5;
        // 12 expected less 20 voted would be -8, hence the 0.
        QTest::newRow("custom: never negative") << 2 << 12 << 0;
    }
    void voteFigures()
    {
        QFETCH(int, voteType);
        QFETCH(int, expected);
        QFETCH(int, notVoted);
        setMembers(40);
        g_pSignOpt->signedCount = 25;
        g_pHost->m_nVoteType = voteType;
        g_pHost->m_nVoteSum = 12;
        g_pVoteOpt->votedCount = 20;
        const CFindData finder(nullptr);
        QCOMPARE(finder.findData(4), expected);
        QCOMPARE(finder.findData(5), 20);
        QCOMPARE(finder.findData(6), notVoted);
    }

    void vote_election_and_rating_share_the_key_counters()
    {
        // Five different values, so a kind that reads the wrong counter shows up: kinds 9, 12 and
        // 17 must each give 33.
        const int counts[5] = {11, 22, 33, 44, 55};
        for (int i = 0; i < 5; ++i)
            g_pVoteOpt->keyCounts[i] = counts[i];
        const CFindData finder(nullptr);
        // Vote keys agree, abstain, disagree.
        QCOMPARE(finder.findData(7), 11);
        QCOMPARE(finder.findData(8), 22);
        QCOMPARE(finder.findData(9), 33);
        // Candidates 1..5 and grades "--" .. "++".
        for (int key = 0; key < 5; ++key) {
            QCOMPARE(finder.findData(10 + key), counts[key]);
            QCOMPARE(finder.findData(15 + key), counts[key]);
        }
    }

    void figuresFollowTheTalliesAtEachCall()
    {
        // One finder is kept across the changes below, so figures copied at construction would
        // still read 0.
        const CFindData finder(nullptr);
        QCOMPARE(finder.findData(2), 0);
        g_pSignOpt->signedCount = 9;
        QCOMPARE(finder.findData(2), 9);
        g_pVoteOpt->keyCounts[0] = 3;
        QCOMPARE(finder.findData(15), 3);
    }

    void captionsInBothLanguages()
    {
        const int saved = g_nLanguage;
        g_nLanguage = 1;
        CFindData::initTypeNames();
        QCOMPARE(g_dynamicTypeNames.size(), 20);
        QCOMPARE(g_dynamicTypeNames.at(0), QStringLiteral("Total Attendance"));
        QCOMPARE(g_dynamicTypeNames.at(9), QStringLiteral("Veto"));
        QCOMPARE(g_dynamicTypeNames.at(14), QStringLiteral("candidate 5"));
        QCOMPARE(g_dynamicTypeNames.at(17), QStringLiteral("0"));
        QCOMPARE(g_dynamicTypeNames.at(19), QStringLiteral("++"));

        g_nLanguage = 0;
        CFindData::initTypeNames();
        QCOMPARE(g_dynamicTypeNames.size(), 20);
        QCOMPARE(g_dynamicTypeNames.at(0), QStringLiteral("与会总人数"));
        QCOMPARE(g_dynamicTypeNames.at(2), QStringLiteral("已到人数"));
        QCOMPARE(g_dynamicTypeNames.at(9), QStringLiteral("反对人数"));
        QCOMPARE(g_dynamicTypeNames.at(10), QStringLiteral("候选人1"));
        QCOMPARE(g_dynamicTypeNames.at(15), QStringLiteral("--"));

        // An unknown language leaves the list empty rather than mixed.
        g_nLanguage = 5;
        CFindData::initTypeNames();
        QVERIFY(g_dynamicTypeNames.isEmpty());

        // The caption list is global and empty at this point, so it is built again for the saved
        // language before other tests run.
        g_nLanguage = saved;
        CFindData::initTypeNames();
    }
};

QTEST_MAIN(TestFindData)
#include "tst_finddata.moc"
