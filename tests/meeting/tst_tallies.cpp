/*
 * Feeds seat reports into the sign-in tally (g_pSignOpt) and the vote tally (g_pVoteOpt) and
 * checks the counters, the per-seat answers, the figures live items show and the stored run
 * records. Reports go in either as host signals or as direct slot calls. Both tallies, the host
 * options and the record lists are globals shared by the tests, so init() resets them first and
 * each test then sets the rules it needs. Record tests follow one order: options, beginRecord(),
 * reports, finishRecord(), then a look at the record. Tests with a _data() partner run once per
 * row.
 */
#include "support/KelTestSupport.h"
#include "support/ItemTestHelpers.h"
#include "support/MeetingTestSupport.h"

#include "app/CProjectionExpandScreen.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CFindData.h"

#include <QApplication>
#include <QTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Reports = QList<QPair<int, int>>; // seat id, key (sign-in: key unused)
using IntList = QList<int>;
// The alias is needed here: the macro takes a single argument, and the comma inside QPair<int,
// int> would split the bare type in two.
Q_DECLARE_METATYPE(Reports)

class TestTallies : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Member i is named M<i> and sits on seat i, so a name in a record tells which seat it came
    // from. A count of 0 adds nobody.
    static void addMembersOnSeats(int count)
    {
        for (int i = 1; i <= count; ++i)
            MeetingTest::addMember(i, QStringLiteral("M%1").arg(i), i);
    }

    // The figures the live items show, kinds 0..19.
    static IntList figures(std::initializer_list<int> kinds)
    {
        // As the tests use them, kinds 0 to 3 are members, due, signed in and absent; 4 to 6 are
        // voters due, voted and still to vote; 7 to 9, 10 to 14 and 15 to 19 are three groups that
        // read the key counters from key 1 up.
        CFindData finder(nullptr);
        IntList out;
        for (int k : kinds)
            out.append(finder.findData(k));
        return out;
    }

    // Scans the ids upwards, so the result is sorted whatever the order of arrival: reports 4, 2
    // give {2, 4}. Id 0 is included to show that it never gets flagged; 4000 lies past the scan
    // and could only show up in the counts.
    static IntList flaggedSeats()
    {
        IntList out;
        for (int id = 0; id < 4000; ++id) {
            if (g_pSignOpt->isSigned(id))
                out.append(id);
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase() keeps QtTest from running the test functions at all.
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        qRegisterMetaType<Reports>();
        qRegisterMetaType<CArrangeView*>();
    }

    // QtTest calls this before each test function and again before each data row. A failed check
    // returns from its test at once and skips the lines at its end, so the shown scene is dropped
    // here as well.
    void init()
    {
        MeetingTest::resetMeetingState();
        g_pProjectionScreen->setShownScene(nullptr);
    }

    // Sign type 0 makes every member due, and customNum is then ignored; type 1 makes customNum
    // the number due, whatever the member count.
    void signInReports_data()
    {
        QTest::addColumn<int>("signType");
        QTest::addColumn<int>("customNum");
        QTest::addColumn<int>("members");
        QTest::addColumn<IntList>("reports");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("signedCount");
        QTest::addColumn<int>("absent");
        QTest::addColumn<IntList>("flagged");

        // Seven reports, three arrivals: the second 2 is a repeat, and 0, 4000 and -1 are no seat
        // ids.
        QTest::newRow("all members, repeats and bad ids")
            << 0 << 9 << 3 << IntList{1, 2, 2, 0, 4000, -1, 3} << 3 << 3 << 0 << IntList{1, 2, 3};
        // The custom number 9 plays no part under type 0: 5 members due, 2 signed, 3 absent.
        QTest::newRow("partly signed") << 0 << 9 << 5 << IntList{4, 2} << 5 << 2 << 3 << IntList{2, 4};
        // The cap limits the count, not the flags: seat 7 arrives when 2 of 2 are counted, so it
        // is flagged while the count stays at 2.
        QTest::newRow("custom cap flags every seat")
            << 1 << 2 << 10 << IntList{5, 6, 7} << 2 << 2 << 0 << IntList{5, 6, 7};
        // Every member due: a seat without a member is not among those who
        // sign in, so it takes no member's place in the count.
        QTest::newRow("no members counts nobody") << 0 << 9 << 0 << IntList{1, 2} << 0 << 0 << 0 << IntList{};
        // Seats 3 and 4 report first but have no member, so they are neither counted nor flagged,
        // and both places stay free for seats 1 and 2.
        QTest::newRow("seats without a member first")
            << 0 << 9 << 2 << IntList{3, 4, 1, 2} << 2 << 2 << 0 << IntList{1, 2};
        // 3999 is the last valid seat id. Under the custom number it counts without any member: 5
        // due, 1 signed, 4 absent.
        QTest::newRow("highest seat") << 1 << 5 << 0 << IntList{3999} << 5 << 1 << 4 << IntList{3999};
    }

    void signInReports()
    {
        QFETCH(int, signType);
        QFETCH(int, customNum);
        QFETCH(int, members);
        QFETCH(IntList, reports);
        g_pSignOpt->setSignType(signType);
        g_pSignOpt->setCustomNum(customNum);
        addMembersOnSeats(members);
        // Going through the host signal also covers its connection to the tally. The figures are
        // compared without running any events, so delivery has to be immediate.
        for (int id : reports)
            Q_EMIT g_pHost->si_AddOneSign(id);
        QFETCH(int, expected);
        QFETCH(int, signedCount);
        QFETCH(int, absent);
        QCOMPARE(figures({0, 1, 2, 3}), (IntList{members, expected, signedCount, absent}));
        QTEST(flaggedSeats(), "flagged");
    }

    // Lowering the custom number during a run must not make the next arrival
    // take a seat off the signed-in count.
    void arrivalNeverLowersCount()
    {
        // With 5 due, seats 1 to 3 are counted. Lowering the number to 2 leaves the count at 3,
        // and absent stops at 0 instead of becoming 2 - 3 = -1.
        g_pSignOpt->setSignType(1);
        g_pSignOpt->setCustomNum(5);
        for (int id : {1, 2, 3})
            g_pSignOpt->sl_addOneSign(id);
        QCOMPARE(g_pSignOpt->signedCount, 3);
        g_pSignOpt->setCustomNum(2);
        QCOMPARE(g_pSignOpt->absentCount(), 0);
        g_pSignOpt->sl_addOneSign(4);
        QCOMPARE(g_pSignOpt->signedCount, 3);
        QVERIFY(g_pSignOpt->isSigned(4));
        // Raising the number makes room again, but only for new arrivals: seat 5 takes the count
        // from 3 to 4, while seat 4, flagged when there was no room, is not counted afterwards.
        g_pSignOpt->setCustomNum(6);
        g_pSignOpt->sl_addOneSign(5);
        QCOMPARE(g_pSignOpt->signedCount, 4);
    }

    // Vote type 0 makes every member a voter, type 1 allows as many votes as seats have signed in,
    // and type 2 uses customNum. A seat key of 0 means no accepted vote.
    void voteReports_data()
    {
        QTest::addColumn<int>("voteType");
        QTest::addColumn<int>("customNum");
        QTest::addColumn<int>("members");
        QTest::addColumn<IntList>("signedSeats");
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("voted");
        QTest::addColumn<IntList>("keys");      // counts of keys 1..5
        QTest::addColumn<IntList>("seatKeys");  // keys of seats 1..4

        // Seat 3 comes third with a cap of 2, so neither the counter of key 1 nor the seat's own
        // key changes.
        QTest::newRow("first votes beyond the cap are refused")
            << 2 << 2 << 0 << IntList{} << Reports{{1, 1}, {2, 3}, {3, 1}} << 2 << 2 << IntList{1, 0, 1, 0, 0}
            << IntList{1, 3, 0, 0};
        // Seat 1 already holds a place, so its change from key 1 to key 3 moves one vote between
        // counters: key 1 drops from 2 to 1, key 3 rises to 1, and the voted count stays at 2.
        QTest::newRow("key change accepted at the cap")
            << 2 << 2 << 0 << IntList{} << Reports{{1, 1}, {2, 1}, {1, 3}} << 2 << 2 << IntList{1, 0, 1, 0, 0}
            << IntList{3, 1, 0, 0};
        QTest::newRow("repeated key") << 0 << 0 << 4 << IntList{} << Reports{{1, 2}, {1, 2}} << 4 << 1
                                      << IntList{0, 1, 0, 0, 0} << IntList{0 + 2, 0, 0, 0};
        // Nobody signed in means a cap of 0, so both votes are refused even though four members
        // exist.
        QTest::newRow("type 1 with nobody signed in")
            << 1 << 9 << 4 << IntList{} << Reports{{1, 1}, {2, 2}} << 0 << 0 << IntList{0, 0, 0, 0, 0}
            << IntList{0, 0, 0, 0};
        // The signed-in count acts as a cap, not as a list of allowed seats: seats 1 and 2 signed
        // in, yet seats 3 and 4 vote first and take both places, and seat 1 is then refused.
        QTest::newRow("type 1 counts the signed-in")
            << 1 << 9 << 4 << IntList{1, 2} << Reports{{3, 1}, {4, 2}, {1, 5}} << 2 << 2 << IntList{1, 1, 0, 0, 0}
            << IntList{0, 0, 1, 2};
        // Valid keys are 1 to 5. A bad key leaves the seat as if it had never reported, so only
        // seat 3 is counted.
        QTest::newRow("keys outside the keypad are ignored")
            << 0 << 0 << 4 << IntList{} << Reports{{1, 6}, {1, 0}, {2, -1}, {3, 4}} << 4 << 1
            << IntList{0, 0, 0, 1, 0} << IntList{0, 0, 4, 0};
        QTest::newRow("seat ids outside 1..3999")
            << 0 << 0 << 4 << IntList{} << Reports{{0, 1}, {4000, 1}, {4095, 2}} << 4 << 0
            << IntList{0, 0, 0, 0, 0} << IntList{0, 0, 0, 0};
        // Every member due: a seat without a member is not among the
        // voters, so it takes no member's place in the count.
        QTest::newRow("seats without a member first")
            << 0 << 0 << 2 << IntList{} << Reports{{3, 1}, {4, 2}, {1, 3}, {2, 1}} << 2 << 2
            << IntList{1, 0, 1, 0, 0} << IntList{3, 1, 0, 0};
        // Seats 5 and 6 both press key 5, hence its count of 2; seatKeys covers only seats 1 to 4.
        QTest::newRow("all five keys") << 2 << 9 << 0 << IntList{}
                                       << Reports{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 5}} << 9 << 6
                                       << IntList{1, 1, 1, 1, 2} << IntList{1, 2, 3, 4};
    }

    void voteReports()
    {
        QFETCH(int, voteType);
        QFETCH(int, customNum);
        QFETCH(int, members);
        QFETCH(IntList, signedSeats);
        QFETCH(Reports, reports);
        // Sign-in runs on a custom number of 100 because members are added only further down; with
        // every member due, the seats signing in below would not count yet.
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = 100;
        for (int id : signedSeats)
            g_pSignOpt->sl_addOneSign(id);
        g_pVoteOpt->setVoteType(voteType);
        g_pVoteOpt->setCustomNum(customNum);
        addMembersOnSeats(members);
        for (const auto& r : reports)
            Q_EMIT g_pHost->si_AddOneVote(r.first, r.second);
        QFETCH(int, expected);
        QFETCH(int, voted);
        QFETCH(IntList, keys);
        QCOMPARE(figures({4, 5, 6}), (IntList{expected, voted, qMax(0, expected - voted)}));
        // Vote, election and rating kinds read the same five key counters.
        QCOMPARE(figures({7, 8, 9}), keys.mid(0, 3));
        QCOMPARE(figures({10, 11, 12, 13, 14}), keys);
        QCOMPARE(figures({15, 16, 17, 18, 19}), keys);
        IntList seats;
        for (int id = 1; id <= 4; ++id)
            seats.append(g_pVoteOpt->voteKey(id));
        QTEST(seats, "seatKeys");
        // Ids just outside the range read as 0, the same answer as a seat that has not voted.
        QCOMPARE(g_pVoteOpt->voteKey(0), 0);
        QCOMPARE(g_pVoteOpt->voteKey(4000), 0);
    }

    // A counted report repaints the seat and the live items of the shown
    // scenes; a report that changes nothing repaints nothing.
    void reportsRepaintOnlyWhatChanged()
    {
        CArrangeScene scene;
        CArrangeSeat* seat = scene.addSeat(QPointF(0, 0));
        scene.setSeatId(7, seat);
        auto* live = new CArrangeDynamicText;
        scene.addItem(live);
        scene.addLiveItem(live);
        g_pProjectionScreen->setShownScene(&scene);
        QCoreApplication::processEvents();
        // Gives seat 7 a member; when every member is due, its reports would not count without
        // one.
        addMembersOnSeats(10);

        QSignalSpy changed(&scene, &QGraphicsScene::changed);
        // QGraphicsScene emits changed() from the event loop, not from the call that dirties it.
        // Several rounds of events are run before the spy is emptied, so that a late repaint from
        // one step is not blamed on the next.
        auto settle = [&changed] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            changed.clear();
        };
        // Nothing the no-op reports asked for may touch the seat or the live item.
        auto unchangedUpToFence = [&] {
            // Only the areas of the seat and the live item are checked, so changes elsewhere in
            // the scene pass. A failed QVERIFY leaves just this lambda; the test is marked failed
            // but goes on.
            for (const QRectF& r : KelTest::changesUpToFence(&scene, changed)) {
                QVERIFY(!r.intersects(seat->sceneBoundingRect()));
                QVERIFY(!r.intersects(live->sceneBoundingRect()));
            }
        };
        settle();
        g_pSignOpt->sl_addOneSign(7);
        QTRY_VERIFY(changed.count() > 0);
        settle();
        g_pSignOpt->sl_addOneSign(7);
        g_pSignOpt->sl_addOneSign(0);
        unchangedUpToFence();

        g_pVoteOpt->sl_addOneVote(7, 1);
        QTRY_VERIFY(changed.count() > 0);
        settle();
        // The same key again changes nothing, and 9 is no valid key.
        g_pVoteOpt->sl_addOneVote(7, 1);
        g_pVoteOpt->sl_addOneVote(7, 9);
        unchangedUpToFence();
        // The scene is a local object, so the screen has to let go of it before it is destroyed.
        g_pProjectionScreen->setShownScene(nullptr);
    }

    void signInRecord_data()
    {
        QTest::addColumn<int>("signType");
        QTest::addColumn<int>("customNum");
        QTest::addColumn<IntList>("signedSeats");
        QTest::addColumn<QStringList>("arrived");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("due");
        // Members sit on seats 1..5; member "Free" has no seat; seat 9 has no
        // member. Every member is due, the seatless one too: six.
        QTest::newRow("custom 3 of five signed") << 1 << 3 << IntList{5, 4, 3, 2, 1}
                                                 << QStringList{"M1", "M2", "M3"} << QStringList{} << 3 << 3;
        // Seat 9 is not counted: with every member due, those who sign in
        // are the members.
        QTest::newRow("every member listed") << 0 << 0 << IntList{2, 4, 9} << QStringList{"M2", "M4"}
                                             << QStringList{"M1", "M3", "M5"} << 2 << 6;
        // Seat 9 counts towards the 2 but has no member to name, so only M3 is listed. A custom
        // number does not say who was expected, so nobody is listed as absent.
        QTest::newRow("custom lists only the signed") << 1 << 10 << IntList{9, 3} << QStringList{"M3"}
                                                      << QStringList{} << 2 << 10;
    }

    void signInRecord()
    {
        QFETCH(int, signType);
        QFETCH(int, customNum);
        QFETCH(IntList, signedSeats);
        addMembersOnSeats(5);
        // The member without a seat raises the number due from 5 to 6 but appears in neither name
        // list.
        MeetingTest::addMember(99, QStringLiteral("Free"), 0);
        g_pSignOpt->setSignType(signType);
        g_pSignOpt->setCustomNum(customNum);
        CArrangeScene page;
        page.m_strName = QStringLiteral("Sign page");
        setResultScene(&page);
        g_pSignOpt->beginRecord();
        QCOMPARE(g_pSignResults->records.size(), 1);
        CSignRecord* r = g_pSignResults->records[0];
        QCOMPARE(r->title, QStringLiteral("Sign page"));
        // Checked before any report arrives: the title, time and number due are already in the
        // record once beginRecord() returns.
        QTEST(r->dueCount, "due");
        QVERIFY(QDateTime::fromString(r->time, "yyyy-MM-dd hh:mm:ss").isValid());
        for (int id : signedSeats)
            g_pSignOpt->sl_addOneSign(id);
        // Created after the reports, so the one signal it counts comes from finishRecord().
        QSignalSpy tree(g_pSignOpt, &CSignOpt::si_notifyUpdateTreeItem);
        g_pSignOpt->finishRecord();
        QCOMPARE(tree.count(), 1);
        QVERIFY(!g_pSignResults->current);
        QTEST(r->arrivedNames, "arrived");
        QTEST(r->absentNames, "absent");
        QTEST(r->signedCount, "count");
        g_pResultScene = nullptr;
    }

    void stopWithoutStartStoresNothing()
    {
        // Seat 1 signs in first so that there is something to store. Without beginRecord() no
        // record may appear, yet each finishRecord() still sends its one tree update.
        addMembersOnSeats(3);
        g_pSignOpt->sl_addOneSign(1);
        QSignalSpy signTree(g_pSignOpt, &CSignOpt::si_notifyUpdateTreeItem);
        QSignalSpy voteTree(g_pVoteOpt, &CVoteOpt::si_notifyUpdateTreeItem);
        g_pSignOpt->finishRecord();
        g_pVoteOpt->finishRecord();
        QVERIFY(g_pSignResults->records.isEmpty());
        QVERIFY(g_pVoteResults->records.isEmpty());
        QCOMPARE(signTree.count(), 1);
        QCOMPARE(voteTree.count(), 1);
    }

    void voteRecord_data()
    {
        QTest::addColumn<int>("voteType");
        QTest::addColumn<int>("customNum");
        QTest::addColumn<bool>("checkinFirst");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<IntList>("signedSeats");
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<QList<QStringList>>("lists"); // keys 1..5, then not voted
        QTest::addColumn<int>("voted");
        QTest::addColumn<IntList>("keys"); // counts of keys 1..5
        // Stands in for each name in an anonymous run, once per person, so list lengths still
        // match the counts.
        const QString hidden = QStringLiteral("Don't record Name");
        // Members on seats 1..5.
        QTest::newRow("every member") << 0 << 0 << false << false << IntList{} << Reports{{1, 1}, {3, 3}, {2, 1}}
                                      << QList<QStringList>{{"M1", "M2"}, {}, {"M3"}, {}, {}, {"M4", "M5"}} << 3
                                      << IntList{2, 0, 1, 0, 0};
        // Seats 1, 2 and 4 signed in and seat 2 did not vote, so M2 alone is listed as not voted;
        // M3 and M5 never signed in and are left out.
        QTest::newRow("sign-in required leaves out the absent")
            << 1 << 0 << true << false << IntList{1, 2, 4} << Reports{{1, 2}, {4, 2}}
            << QList<QStringList>{{}, {"M1", "M4"}, {}, {}, {}, {"M2"}} << 2 << IntList{0, 2, 0, 0, 0};
        QTest::newRow("custom lists voters only, lowest seats first")
            << 2 << 2 << false << false << IntList{} << Reports{{5, 1}, {3, 2}, {4, 4}}
            << QList<QStringList>{{"M5"}, {"M3"}, {}, {}, {}, {}} << 2 << IntList{1, 1, 0, 0, 0}; // the third vote is beyond the cap
        // Two of five members vote, which leaves three placeholders in the last list.
        QTest::newRow("anonymous keeps list lengths")
            << 0 << 0 << false << true << IntList{} << Reports{{1, 1}, {2, 5}}
            << QList<QStringList>{{hidden}, {}, {}, {}, {hidden}, {hidden, hidden, hidden}} << 2
            << IntList{1, 0, 0, 0, 1};
    }

    void voteRecord()
    {
        QFETCH(int, voteType);
        QFETCH(int, customNum);
        QFETCH(bool, checkinFirst);
        QFETCH(bool, secret);
        QFETCH(IntList, signedSeats);
        QFETCH(Reports, reports);
        addMembersOnSeats(5);
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = 100;
        for (int id : signedSeats)
            g_pSignOpt->sl_addOneSign(id);
        g_pVoteOpt->setVoteType(voteType);
        g_pVoteOpt->setCustomNum(customNum);
        g_pHost->m_bCheckinBeforeVote = checkinFirst;
        g_pHost->m_bSceretVote = secret;
        g_pHost->m_nVoteMode = 1;
        g_pVoteOpt->beginRecord();
        CVoteRecord* r = g_pVoteResults->records.value(0);
        QVERIFY(r);
        QCOMPARE(r->mode, 1);
        QCOMPARE(r->secret, secret);
        // With no result page set, the record gets an empty title as well as empty key captions.
        QCOMPARE(r->title, QString());
        for (const auto& rep : reports)
            g_pVoteOpt->sl_addOneVote(rep.first, rep.second);
        g_pVoteOpt->finishRecord();
        QFETCH(QList<QStringList>, lists);
        // Index l holds the voters of key l + 1; index 5 holds those who did not vote.
        for (int l = 0; l < 6; ++l)
            QCOMPARE(r->voterNames[l], lists[l]);
        QTEST(r->votedCount, "voted");
        QFETCH(IntList, keys);
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(r->keyCount(k), keys[k - 1]);
            QVERIFY(r->keyName(k).isEmpty()); // no result page: no captions
        }
    }

    void customListingStopsAtCustomNumber()
    {
        addMembersOnSeats(5);
        g_pVoteOpt->setVoteType(2);
        g_pVoteOpt->setCustomNum(4);
        g_pVoteOpt->beginRecord();
        for (int id : {5, 4, 2, 1})
            g_pVoteOpt->sl_addOneVote(id, 1);
        // Lowered after four votes were accepted: the name list is cut to the two lowest seats, M1
        // and M2, although 5 and 4 voted first, while the counters keep all 4 votes.
        g_pVoteOpt->setCustomNum(2);
        g_pVoteOpt->finishRecord();
        CVoteRecord* r = g_pVoteResults->records[0];
        QCOMPARE(r->voterNames[0], (QStringList{"M1", "M2"}));
        QCOMPARE(r->votedCount, 4);
        QCOMPARE(r->keyCount1, 4);
    }

    // Whether names are stored is fixed when the run starts: switching the
    // anonymity option during the run changes nothing in the record.
    void secrecyIsTakenAtStart()
    {
        addMembersOnSeats(2);
        g_pHost->m_bSceretVote = true;
        g_pVoteOpt->beginRecord();
        g_pVoteOpt->sl_addOneVote(1, 1);
        g_pHost->m_bSceretVote = false;
        g_pVoteOpt->finishRecord();
        CVoteRecord* first = g_pVoteResults->records[0];
        QCOMPARE(first->voterNames[0], QStringList{"Don't record Name"});
        QCOMPARE(first->voterNames[5], QStringList{"Don't record Name"});

        // Clears the votes of the first run but keeps its record. Seat 1 therefore shows up as not
        // voted in the second run, whose record is at index 1.
        g_pVoteOpt->reset();
        g_pHost->m_bSceretVote = false;
        g_pVoteOpt->beginRecord();
        g_pVoteOpt->sl_addOneVote(2, 3);
        g_pHost->m_bSceretVote = true;
        g_pVoteOpt->finishRecord();
        CVoteRecord* second = g_pVoteResults->records[1];
        QVERIFY(!second->secret);
        QCOMPARE(second->voterNames[2], QStringList{"M2"});
        QCOMPARE(second->voterNames[5], QStringList{"M1"});
    }

    void keyCaptionsFromResultPage_data()
    {
        QTest::addColumn<IntList>("types"); // dynamic types, in the order added (last added is topmost)
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("vote keys") << IntList{7, 8, 9} << QStringList{"L7", "L8", "L9", "", ""};
        // Items are met from the top down: 19, 16, 10, 17, 5. Types 19, 16, 10 and 17 caption keys
        // 5, 2, 1 and 3; then type 5, which belongs to no key, puts the default words on keys 1 to
        // 3 and leaves L19 on key 5.
        QTest::newRow("other type met last resets 1..3")
            << IntList{5, 17, 10, 16, 19} << QStringList{"Agree", "Give up", "Disagree", "", "L19"};
        // Type 0 is topmost and sets the three default words first; 14, 13 and 12 then caption
        // keys 5, 4 and 3, so L12 replaces "Disagree".
        QTest::newRow("other type met first is overwritten")
            << IntList{12, 13, 14, 0} << QStringList{"Agree", "Give up", "L12", "L13", "L14"};
        QTest::newRow("no dynamic texts") << IntList{} << QStringList{"", "", "", "", ""};
    }

    void keyCaptionsFromResultPage()
    {
        QFETCH(IntList, types);
        QFETCH(QStringList, captions);
        CArrangeScene page;
        page.m_strName = QStringLiteral("Result \"page\"");
        for (int t : types) {
            // The scene takes ownership in addItem(), so the texts are deleted along with the
            // page.
            auto* text = new CArrangeDynamicText;
            text->m_nDynamicType = t;
            text->m_strText = QStringLiteral("L%1").arg(t);
            page.addItem(text);
        }
        setResultScene(&page);
        g_pVoteOpt->beginRecord();
        g_pVoteOpt->finishRecord();
        CVoteRecord* r = g_pVoteResults->records.value(0);
        QVERIFY(r);
        QCOMPARE(r->title, page.m_strName);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(r->keyName(k), captions[k - 1]);
        g_pResultScene = nullptr;
    }

    // The tally slots run for every unit report: they must return at once,
    // never wait in a message box or an event loop of their own, whatever
    // the report (repeats, ids out of range, keys beyond the cap).
    void tallySlotsNeverWait()
    {
        addMembersOnSeats(3);
        g_pVoteOpt->setVoteType(2);
        // With a cap of 1, seat 1 takes the only place and the vote of seat 2 below goes through
        // the refusal path.
        g_pVoteOpt->setCustomNum(1);
        CArrangeScene scene;
        scene.setSeatId(2, scene.addSeat(QPointF(0, 0)));
        g_pProjectionScreen->setShownScene(&scene);
        // Runs on an early return from a failed check too, and before the scene is destroyed,
        // since locals are destroyed in reverse order.
        const auto restore = qScopeGuard([] { g_pProjectionScreen->setShownScene(nullptr); });
        // Any event loop run inside a slot lets this timer fire; it also
        // closes any window that would wait for an answer.
        bool loopRan = false;
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&loopRan] {
            loopRan = true;
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
            if (QWidget* w = QApplication::activePopupWidget())
                w->close();
        });
        watcher.start();
        for (int id : {2, 2, 0, -1, 4000, 3999})
            g_pSignOpt->sl_addOneSign(id);
        for (const auto& k : QList<QPair<int, int>>{{1, 1}, {2, 3}, {2, 9}, {0, 1}, {4000, 2}, {3, 0}})
            g_pVoteOpt->sl_addOneVote(k.first, EVoteResultKey(k.second));
        // No events are run between starting the timer and this line, so the flag can be set only
        // if a slot ran a loop itself.
        QVERIFY(!loopRan);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(loopRan); // the watcher itself works
    }

    void startAndStopFromTally()
    {
        g_pHost->m_nVoteMode = 0;
        // A vote from before the start, there to show that starting a run clears the count.
        g_pVoteOpt->sl_addOneVote(1, 1);
        g_pVoteOpt->toggle(3);
        QCOMPARE(g_pVoteOpt->runState, 2);
        QCOMPARE(g_pHost->m_nVoteMode, 2);
        QCOMPARE(g_pVoteOpt->votedCount, 0);
        QVERIFY(!g_pVoteOpt->running); // rises only with the host's report
        // Plays the part of the host's report. Stopping a vote then clears running at once, unlike
        // the sign-in below, where only runState changes.
        g_pVoteOpt->running = true;
        g_pVoteOpt->toggle(3);
        QVERIFY(!g_pVoteOpt->running);
        QCOMPARE(g_pVoteOpt->runState, 0);
        g_pVoteOpt->start(7); // unknown kind leaves the mode
        QCOMPARE(g_pHost->m_nVoteMode, 2);

        // As with the vote, an arrival from before the start has to be gone, both from the count
        // and from the seat's flag.
        g_pSignOpt->sl_addOneSign(3);
        g_pSignOpt->toggle();
        QCOMPARE(g_pSignOpt->runState, 2);
        QCOMPARE(g_pSignOpt->signedCount, 0);
        QVERIFY(!g_pSignOpt->isSigned(3));
        g_pSignOpt->running = true;
        g_pSignOpt->toggle();
        QVERIFY(g_pSignOpt->running); // falls only with the host's report
        QCOMPARE(g_pSignOpt->runState, 0);
    }
};

// Supplies main() with the application object the scenes and widgets need. The class is declared
// in a .cpp file, so the moc output has to be included after it, or its meta-object code would be
// missing at link time.
QTEST_MAIN(TestTallies)
#include "tst_tallies.moc"
