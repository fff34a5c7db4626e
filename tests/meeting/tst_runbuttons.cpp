/*
 * Drives the four run buttons (sign, vote, elect, rate) against the real host object and checks
 * which clicks start a run, which are refused, what gets painted and what survives a save and
 * load. Clicks enter through the item's press, click and release calls, while the host's answers
 * enter as raw bytes that its own parser turns into state. The outcome is read from shared
 * globals: the host's settings, the sign and vote options with their running flags, the id of the
 * running button and the result page. Because those globals outlive a test, initTestCase() sets
 * them up once and init() resets them before each test.
 */
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunButtonKind.h"
#include "meeting/RunButtonState.h"
#include "meeting/RunButtonStore.h"
#include "scene/CArrangeScene.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Declared by hand so that savedAndLoaded() can rewind the counter before loading and see what the
// loaders leave in it.
extern int g_itemIdCounter;

namespace {

using KelTest::click;

// The host's started and stopped reports go through the real host link:
// straight into its receive ring, then parsed as if they came off the wire.
void hostReports(const char* text)
{
    // A failed comparison in this helper returns from the helper only; the calling test is marked
    // as failed but runs on.
    const QByteArray bytes = KelTest::hex(text);
    QCOMPARE(g_pHost->appendReceived(bytes.constData(), int(bytes.size())), int(bytes.size()));
    g_pHost->parseReceived();
    // Equal positions mean the parser used up the whole message. Bytes left in the ring would
    // stand in front of the next report and spoil its parsing.
    QCOMPARE(g_pHost->m_nReadPos, g_pHost->m_nWritePos);
}

// The four messages differ in two bytes only: the second is 03 for sign-in and 02 for vote, the
// third is 02 for started and 01 for stopped.
void hostReportsSignStarted() { hostReports("FE 03 02 00 FC"); }
void hostReportsSignStopped() { hostReports("FE 03 01 00 FC"); }
void hostReportsVoteStarted() { hostReports("FE 02 02 00 FC"); }
void hostReportsVoteStopped() { hostReports("FE 02 01 00 FC"); }

// Text of the box raised by the latest clickWithAnswer(); empty when that click raised none.
QString s_lastBoxText;

// Clicks an item while a handler stands in for message boxes, so nothing waits for a user. The
// handler answers 0 to whatever is asked and keeps the text for the test to compare.
void clickWithAnswer(CArrangeItem* item)
{
    // Cleared first, otherwise the text of an earlier click could pass for this one's.
    s_lastBoxText.clear();
    const Prompts::BoxHandler previous = Prompts::setBoxHandler([](const Prompts::Box& box) {
        s_lastBoxText = box.text;
        return 0;
    });
    item->pressAt(QPointF());
    item->clickAt(QPointF());
    item->releaseAt(QPointF());
    // The earlier handler goes back in, so later plain clicks are not answered by this one.
    Prompts::setBoxHandler(previous);
}

// Paints the item at the origin of a white image the size of a default button and samples one
// pixel, centred across but only 3 pixels below the top. The option and widget are null, so this
// works only while paint() leaves both alone.
QColor centreColour(CArrangeItem* item)
{
    QImage image(100, 35, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    item->paint(&p, nullptr, nullptr);
    p.end();
    return image.pixelColor(50, 3);
}

// Turns the letter of a data row into a button owned by the caller. 'r' has no case of its own:
// whatever is not s, v or e gives a rate button.
std::unique_ptr<CArrangeItem> make(char which)
{
    switch (which) {
    case 's': return std::make_unique<CArrangeSign>();
    case 'v': return std::make_unique<CArrangeVote>();
    case 'e': return std::make_unique<CArrangeElect>();
    default: return std::make_unique<CArrangeRate>();
    }
}

// The leaf classes other code tells the buttons apart by.
QString leafOf(CArrangeItem* item)
{
    // Each class is asked for separately and all hits are joined, so a button that also passed for
    // another kind would show two names, such as "sign,vote", and fail the comparison.
    QStringList hits;
    if (qobject_cast<CArrangeSign*>(item))
        hits << QStringLiteral("sign");
    if (qobject_cast<CArrangeVote*>(item))
        hits << QStringLiteral("vote");
    if (qobject_cast<CArrangeElect*>(item))
        hits << QStringLiteral("elect");
    if (qobject_cast<CArrangeRate*>(item))
        hits << QStringLiteral("rate");
    // qobject_cast goes by the meta-object and dynamic_cast by the C++ type. Only the vote class
    // is asked for both ways, so a vote button yields "vote,vote (dynamic)".
    if (dynamic_cast<CArrangeVote*>(item))
        hits << QStringLiteral("vote (dynamic)");
    return hits.join(QLatin1Char(','));
}

}

class TestRunButtons : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    // Runs before each data row too, so a run or a language set by one row does not reach the
    // next.
    void init()
    {
        MeetingTest::resetMeetingState();
        g_nLanguage = 0;
    }

    // The host's values are set before the buttons are made, because a new button takes its
    // counting type and number from the host: the sign-in pair for sign, the vote pair for the
    // others.
    void construction()
    {
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = 12;
        g_pHost->m_nVoteType = 2;
        g_pHost->m_nVoteSum = 34;
        CArrangeSign sign;
        CArrangeVote vote;
        CArrangeElect elect;
        CArrangeRate rate;
        // Two fields bear the name m_nType. The one in CArrangeItem tells the item type; the
        // button's own hides it and holds the counting type, so the qualified name is needed here.
        QCOMPARE(sign.CArrangeItem::m_nType, int(ITEM_SIGN));
        QCOMPARE(vote.CArrangeItem::m_nType, int(ITEM_VOTE));
        QCOMPARE(elect.CArrangeItem::m_nType, int(ITEM_ELECT));
        QCOMPARE(rate.CArrangeItem::m_nType, int(ITEM_RATE));
        for (CArrangeItem* item : QList<CArrangeItem*>{&sign, &vote, &elect, &rate}) {
            QCOMPARE(item->width(), 100.0);
            QCOMPARE(item->height(), 35.0);
            QVERIFY(item->propertyMask()[PROP_SIZE]);
            QVERIFY(item->propertyMask()[PROP_POSITION]);
            QVERIFY(!item->propertyMask()[PROP_DYNAMICTYPE]);
            // The two settings exclude each other: sign offers the sign-in one, the other three
            // the vote one.
            QCOMPARE(item->propertyMask()[PROP_SIGNSETTING], item == &sign);
            QCOMPARE(item->propertyMask()[PROP_VOTESETTING], item != &sign);
        }
        QCOMPARE(sign.m_nType, 1);
        QCOMPARE(sign.m_nCustomNum, 12);
        QCOMPARE(vote.m_nType, 2);
        QCOMPARE(rate.m_nCustomNum, 34);

        // The host settings dialog's changes reach every button of the kind.
        g_pHost->m_nVoteType = 0;
        // Writing the host's fields tells nobody; the buttons read them again when the signals
        // below are emitted.
        g_pHost->m_nSignInSum = 99;
        Q_EMIT g_pHost->si_notifyChangeVoteType();
        Q_EMIT g_pHost->si_notifyChangeSignCustomNum();
        QCOMPARE(vote.m_nType, 0);
        QCOMPARE(elect.m_nType, 0);
        QCOMPARE(sign.m_nType, 1);
        QCOMPARE(sign.m_nCustomNum, 99);
        QCOMPARE(vote.m_nCustomNum, 34);
    }

    // duplicate() puts the copy in the same scene under a new id. Counting settings, size and
    // position go along; the jump page and the pressed mark do not.
    void cloneKeepsSettingsNotState()
    {
        CArrangeScene scene;
        auto* rate = new CArrangeRate;
        scene.addItem(rate);
        rate->setPos(10, 20);
        rate->setWidth(120);
        rate->m_nType = 2;
        rate->m_nCustomNum = 7;
        rate->m_strJumpView = QStringLiteral("Data page");
        // Pressed before copying, so that the unpressed copy further down proves something.
        rate->pressAt(QPointF());
        auto* copy = qobject_cast<CArrangeRate*>(rate->duplicate());
        QVERIFY(copy);
        QCOMPARE(copy->scene(), &scene);
        QVERIFY(copy->m_nItemId != rate->m_nItemId);
        QCOMPARE(copy->m_nType, 2);
        QCOMPARE(copy->m_nCustomNum, 7);
        QCOMPARE(copy->width(), 120.0);
        QCOMPARE(copy->pos(), QPointF(10, 20));
        QVERIFY(copy->m_strJumpView.isEmpty());
        QVERIFY(!copy->m_bPressed);
        QCOMPARE(copy->CArrangeItem::m_nType, int(ITEM_RATE));
    }

    // A press makes the button's page the result page, and the release clears only the pressed
    // mark.
    void pressSetsResultPage()
    {
        CArrangeScene page;
        // Items added to a scene belong to it and are deleted with it, so they are made with new
        // and not deleted here.
        auto* vote = new CArrangeVote;
        page.addItem(vote);
        vote->pressAt(QPointF());
        QVERIFY(vote->m_bPressed);
        QCOMPARE(g_pResultScene, &page);
        vote->releaseAt(QPointF());
        QVERIFY(!vote->m_bPressed);

        CArrangeSign loose; // in no scene: the result page stays
        loose.pressAt(QPointF());
        QVERIFY(loose.m_bPressed);
        QCOMPARE(g_pResultScene, &page);
        // The page is a local about to be destroyed, so the global pointer to it is dropped first.
        g_pResultScene = nullptr;
    }

    // With the member list empty, a named vote or rating is refused: a box names the kind of run,
    // no button id is taken and runState stays 0.
    void voteClickWithoutMembersAsks()
    {
        CArrangeScene page;
        auto* vote = new CArrangeVote;
        auto* rate = new CArrangeRate;
        page.addItem(vote);
        page.addItem(rate);
        clickWithAnswer(vote);
        QCOMPARE(s_lastBoxText, QStringLiteral("You should import people's information when you chose sign-vote!"));
        QCOMPARE(g_nRunningButtonId, -1);
        QCOMPARE(g_pVoteOpt->runState, 0);
        clickWithAnswer(rate);
        QCOMPARE(s_lastBoxText, QStringLiteral("You should import people's information when you chose sign-rate!"));

        // Anonymous votes need no members.
        g_pHost->m_bSceretVote = true;
        clickWithAnswer(vote);
        QVERIFY(s_lastBoxText.isEmpty());
        QCOMPARE(g_nRunningButtonId, vote->m_nItemId);
        // 2 marks a run begun by a button; one begun at the host gives 1, as
        // runEndFreesTheRunningButton() checks.
        QCOMPARE(g_pVoteOpt->runState, 2);
        QCOMPARE(g_pHost->m_nVoteMode, 0);
        g_pResultScene = nullptr;
    }

    // Walks one set of buttons through start, refusal and stop. The steps build on each other, so
    // their order matters: each click meets the state left by the click or host report before it.
    void clicksFollowTheRunState()
    {
        // One member is enough to let named runs start, and it accounts for the single record
        // expected in each result list.
        MeetingTest::addMember(1, QStringLiteral("A"), 1);
        CArrangeScene page;
        auto* sign = new CArrangeSign;
        auto* sign2 = new CArrangeSign;
        auto* vote = new CArrangeVote;
        auto* elect = new CArrangeElect;
        for (CArrangeItem* i : QList<CArrangeItem*>{sign, sign2, vote, elect})
            page.addItem(i);

        // Settings made on the button itself must be handed to the host when it starts: type 1 and
        // number 40 are read back from there.
        sign->m_nType = 1;
        sign->m_nCustomNum = 40;
        click(sign);
        QCOMPARE(g_nRunningButtonId, sign->m_nItemId);
        QCOMPARE(g_pHost->m_nSignInType, 1);
        QCOMPARE(g_pHost->m_nSignInSum, 40);
        QCOMPARE(g_pSignOpt->runState, 2);
        hostReportsSignStarted();
        QCOMPARE(g_pSignResults->records.size(), 1);

        click(sign2); // another button's run: refused
        QCOMPARE(g_nRunningButtonId, sign->m_nItemId);
        click(vote); // a sign-in is going: nothing
        QCOMPARE(g_nRunningButtonId, sign->m_nItemId);
        QCOMPARE(g_pVoteOpt->runState, 0);

        click(sign); // stop: the flag stays until the host's report
        QCOMPARE(g_nRunningButtonId, -1);
        QVERIFY(g_pSignOpt->running);
        hostReportsSignStopped();
        QVERIFY(!g_pSignOpt->running);

        vote->m_nType = 1;
        elect->m_nType = 1;
        // Set to false so that the two clicks below can be told apart. Both buttons have type 1,
        // yet elect leaves the flag alone while vote turns it on.
        g_pHost->m_bCheckinBeforeVote = false;
        click(elect);
        QVERIFY(!g_pHost->m_bCheckinBeforeVote);
        // Elect and vote share the vote options; the mode tells the host which one is going, 1 for
        // elect and 0 for vote.
        QCOMPARE(g_pHost->m_nVoteMode, 1);
        click(elect); // before the host's report: starts again
        QCOMPARE(g_nRunningButtonId, -1);
        QCOMPARE(g_pVoteOpt->runState, 2);
        // The running id is -1 again, so another button may start although the host has reported
        // nothing yet.
        click(vote);
        QVERIFY(g_pHost->m_bCheckinBeforeVote);
        QCOMPARE(g_pHost->m_nVoteMode, 0);
        hostReportsVoteStarted();
        click(vote); // stop clears the flag at once
        QVERIFY(!g_pVoteOpt->running);
        QCOMPARE(g_nRunningButtonId, -1);
        hostReportsVoteStopped();
        QCOMPARE(g_pVoteResults->records.size(), 1);
    }

    // When the host ends a run that a button started (for example from the
    // chairman unit), the other buttons must not stay locked out.
    void runEndFreesTheRunningButton()
    {
        MeetingTest::addMember(1, QStringLiteral("A"), 1);
        CArrangeScene page;
        auto* vote = new CArrangeVote;
        auto* vote2 = new CArrangeVote;
        auto* sign = new CArrangeSign;
        page.addItem(vote);
        page.addItem(vote2);
        page.addItem(sign);
        click(vote);
        hostReportsVoteStarted();
        QCOMPARE(g_nRunningButtonId, vote->m_nItemId);
        // A sign-in ending meanwhile does not touch the vote button's run.
        hostReportsSignStarted();
        hostReportsSignStopped();
        QCOMPARE(g_nRunningButtonId, vote->m_nItemId);
        // The host's stop report alone must free the id; no button is clicked.
        hostReportsVoteStopped();
        QCOMPARE(g_nRunningButtonId, -1);
        // Had the id stayed with the first button, this click would be refused, as the second sign
        // button is in clicksFollowTheRunState().
        click(vote2);
        QCOMPARE(g_nRunningButtonId, vote2->m_nItemId);
        QCOMPARE(g_pVoteOpt->runState, 2);

        // Closing the page (another project opened) drops the id as well.
        delete vote2;
        // vote2 held the id, so its destruction has to release it; otherwise the id would name a
        // button that no longer exists.
        QCOMPARE(g_nRunningButtonId, -1);

        // A vote started at the host and stopped by a button is over at
        // once: another button can start the next run before any report.
        g_pVoteOpt->runState = 0;
        // With runState at 0, a start report counts as a run begun at the host and sets it to 1.
        hostReportsVoteStarted();
        QCOMPARE(g_pVoteOpt->runState, 1);
        // No button holds the id now, so any vote button may stop the host's run; this one did not
        // start it.
        click(vote);
        QVERIFY(!g_pVoteOpt->running);
        QCOMPARE(g_nRunningButtonId, -1);
        auto* elect = new CArrangeElect;
        page.addItem(elect);
        click(elect);
        QCOMPARE(g_nRunningButtonId, elect->m_nItemId);
        QCOMPARE(g_pVoteOpt->runState, 2);
    }

    // The rows follow one rule. Nothing running gives the start picture, the kind's own tally
    // running gives stop for the button holding the id and grey for the rest, and the other tally
    // running gives grey. Language 1 puts "(En)" before the extension.
    void pictures_data()
    {
        QTest::addColumn<int>("kind"); // 0 sign, 1 vote, 2 elect, 3 rate
        QTest::addColumn<bool>("signRunning");
        QTest::addColumn<bool>("voteRunning");
        QTest::addColumn<bool>("isRunningButton");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("sign idle") << 0 << false << false << false << 0 << ":/images/startCheckin.svg";
        QTest::newRow("sign idle en") << 0 << false << false << false << 1 << ":/images/startCheckin(En).svg";
        // The stop pictures of sign and vote end in "Ex" while those of elect and rate do not, so
        // the names do not follow one pattern for all kinds.
        QTest::newRow("sign running own") << 0 << true << false << true << 0 << ":/images/stopCheckinEx.svg";
        QTest::newRow("sign running other") << 0 << true << false << false << 0 << ":/images/startCheckinGray.svg";
        // This button holds the id and is still grey: a run of the other tally outweighs the id.
        QTest::newRow("sign during vote") << 0 << false << true << true << 1 << ":/images/startCheckinGray(En).svg";
        QTest::newRow("vote running own") << 1 << false << true << true << 1 << ":/images/stopVoteEx(En).svg";
        QTest::newRow("vote during sign") << 1 << true << false << true << 0 << ":/images/startVoteGray.svg";
        QTest::newRow("elect idle") << 2 << false << false << false << 0 << ":/images/startElect.svg";
        QTest::newRow("elect running own") << 2 << false << true << true << 0 << ":/images/stopElect.svg";
        QTest::newRow("rate running other") << 3 << false << true << false << 1 << ":/images/startRateGray(En).svg";
        QTest::newRow("rate running own") << 3 << false << true << true << 0 << ":/images/stopRate.svg";
    }

    void pictures()
    {
        QFETCH(int, kind);
        QFETCH(bool, signRunning);
        QFETCH(bool, voteRunning);
        QFETCH(bool, isRunningButton);
        QFETCH(int, language);
        // The order must match the numbers in the "kind" column, since the row's number indexes
        // this array.
        const RunButtonKind* kinds[] = {&RunButtonKind::sign(), &RunButtonKind::vote(), &RunButtonKind::elect(),
                                        &RunButtonKind::rate()};
        g_pSignOpt->running = signRunning;
        g_pVoteOpt->running = voteRunning;
        g_nLanguage = language;
        // 4242 is the id of the button being asked about and 17 stands for some other button; the
        // values matter only in being different.
        g_nRunningButtonId = isRunningButton ? 4242 : 17;
        const QString picture = RunButton::currentPicture(*kinds[kind], 4242);
        QTEST(picture, "picture");
        // The path points into the compiled-in resources, so this also catches a picture that is
        // named correctly but was never added.
        QVERIFY(QFile::exists(picture));
    }

    // The pictures are drawn as the state says: green to start, grey while
    // locked, red to stop.
    void paintedStates()
    {
        CArrangeVote vote;
        QColor start = centreColour(&vote);
        // The margin of 40 keeps a near-grey pixel from passing as green; the check for red below
        // works the same way.
        QVERIFY2(start.green() > start.red() + 40, qPrintable(start.name()));
        g_pVoteOpt->running = true;
        g_nRunningButtonId = vote.m_nItemId;
        QColor stop = centreColour(&vote);
        QVERIFY2(stop.red() > stop.green() + 40, qPrintable(stop.name()));
        g_nRunningButtonId = -1;
        QColor gray = centreColour(&vote);
        // Grey means nearly equal channels. A pixel of 120, 125, 128 passes with differences of 5
        // and 3, while the green and red pictures, at least 40 apart, cannot.
        QVERIFY2(qAbs(gray.red() - gray.green()) < 12 && qAbs(gray.green() - gray.blue()) < 12,
                 qPrintable(gray.name()));
        // Set directly, as pressAt() would also touch the result page. The grey picture is still
        // the one drawn, so only the opacity changes: a channel of 128 becomes about 0.7 * 128 +
        // 0.3 * 255 = 166, which is lighter.
        vote.m_bPressed = true;
        QColor pressed = centreColour(&vote);
        QVERIFY(pressed.lightness() > gray.lightness()); // drawn at 0.7 over white
        g_pVoteOpt->running = false;
        // KEL_GRAB=folder writes a sheet of every picture for a look by eye.
        const QString grab = qEnvironmentVariable("KEL_GRAB");
        if (!grab.isEmpty()) {
            for (int lang : {0, 1}) {
                g_nLanguage = lang;
                // Four columns of 110 and three rows of 40 hold buttons of 100 by 35, leaving gaps
                // of 10 and 5 pixels.
                QImage sheet(440, 120, QImage::Format_ARGB32);
                sheet.fill(Qt::white);
                QPainter p(&sheet);
                QList<CArrangeItem*> items{new CArrangeSign, new CArrangeVote, new CArrangeElect, new CArrangeRate};
                for (int col = 0; col < items.size(); ++col) {
                    for (int state = 0; state < 3; ++state) {
                        // The rows are idle, run by another button and run by this one. Column 0
                        // is the sign button and follows the sign-in flag; the others follow the
                        // vote flag.
                        g_pSignOpt->running = col == 0 && state > 0;
                        g_pVoteOpt->running = col != 0 && state > 0;
                        g_nRunningButtonId = state == 2 ? items[col]->m_nItemId : -1;
                        p.save();
                        p.translate(col * 110, state * 40);
                        items[col]->paint(&p, nullptr, nullptr);
                        p.restore();
                    }
                }
                // These buttons were never added to a scene, so nobody else deletes them.
                qDeleteAll(items);
                p.end();
                sheet.save(QStringLiteral("%1/runbuttons_%2.png").arg(grab).arg(lang));
            }
            g_pSignOpt->running = g_pVoteOpt->running = false;
            g_nRunningButtonId = -1;
            g_nLanguage = 0;
        }
    }

    // Saves a page, adds rows by hand, checks the stored columns and then loads everything into a
    // second scene with the same id. The first page stays alive, so loaded buttons can be compared
    // with their originals.
    void savedAndLoaded()
    {
        QSqlDatabase db = MeetingTest::openDatabase(m_dir.filePath("buttons.db"), "buttons");
        MeetingTest::createMeetingTables(db);
        CArrangeScene page;
        auto* sign = new CArrangeSign;
        auto* vote = new CArrangeVote;
        auto* elect = new CArrangeElect;
        auto* rate = new CArrangeRate;
        page.addItem(sign);
        page.addItem(vote);
        page.addItem(elect);
        page.addItem(rate);
        sign->setPos(12.5, 30);
        sign->m_nType = 1;
        sign->m_nCustomNum = 8;
        // An apostrophe would end an SQL string early if the text were pasted into the statement,
        // so this text must come back unchanged.
        sign->m_strJumpView = QStringLiteral("Chair's \"page\" 100%");
        sign->setWidth(140.25);
        vote->m_nType = 2;
        vote->m_nCustomNum = 5;
        vote->setPos(200, 10);
        vote->setWidth(150.7);
        elect->m_strJumpView = QString::fromUtf8("选举结果");
        rate->setHeight(40);
        {
            // Each query lives in its own block, so its statement is finished before the next step
            // uses the tables.
            QSqlQuery q(db);
            page.saveItems(&q);
            // Rows a loader must skip or size by the picture.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO CArrangeVote VALUES (90005, 0, 0, 0, 0, '', 8, %1, 0, 0)")
                               .arg(page.m_nSceneId)));
            // The last two values are width and height. Neither 0 nor 0.5 is a usable size, so
            // this button must get the picture's 100 by 35.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO CArrangeVote VALUES (90001, 5, 5, 0, 0, '', 7, %1, 0, 0.5)")
                               .arg(page.m_nSceneId)));
            // Scene id -1 is not this page's, so the loader must leave the row out.
            QVERIFY(q.exec("INSERT INTO CArrangeVote VALUES (90002, 5, 5, 0, 0, '', 7, -1, 0, 0)"));
        }
        {
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT * FROM CArrangeSign"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), sign->m_nItemId);
            QCOMPARE(q.value(1).toDouble(), 12.5);
            QCOMPARE(q.value(5).toString(), sign->m_strJumpView);
            QCOMPARE(q.value(6).toInt(), page.m_nSceneId);
            QCOMPARE(q.value(7).toDouble(), 140.25);
            // Vote, elect and rate share one table, and VOTE_ITEMTYPE tells them apart: 12 is
            // stored for a rate button, and 7 in the row added above loads as a vote.
            QVERIFY(q.exec(QStringLiteral("SELECT VOTE_ITEMTYPE FROM CArrangeVote WHERE VOTE_ID = %1")
                               .arg(rate->m_nItemId)));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 12);
        }
        CArrangeScene back;
        // The loaders pick rows by scene id, so the new scene has to take over the saved one.
        back.m_nSceneId = page.m_nSceneId;
        // Rewound so that the value checked below can come only from the loaders. If they left it
        // low, a button made later could receive an id already stored.
        g_itemIdCounter = 1;
        {
            QSqlQuery q(db);
            RunButtonStore::loadSigns(&q, &back);
            RunButtonStore::loadVotes(&q, &back);
        }
        QCOMPARE(g_itemIdCounter, 90005); // the largest stored id, even of a row that made no item
        QHash<int, CArrangeItem*> byId;
        for (QGraphicsItem* gi : back.items()) {
            // A QGraphicsItem is not a QObject, so qobject_cast cannot be used on it.
            auto* item = dynamic_cast<CArrangeItem*>(gi);
            byId.insert(item->m_nItemId, item);
        }
        // The four saved buttons plus 90001; rows 90002 and 90005 make none.
        QCOMPARE(byId.size(), 5);
        QVERIFY(!byId.contains(90005));
        auto* sign2 = qobject_cast<CArrangeSign*>(byId.value(sign->m_nItemId));
        QVERIFY(sign2);
        QCOMPARE(sign2->pos(), QPointF(12.5, 30));
        QCOMPARE(sign2->m_nType, 1);
        QCOMPARE(sign2->m_nCustomNum, 8);
        QCOMPARE(sign2->m_strJumpView, sign->m_strJumpView);
        QCOMPARE(sign2->width(), 140.25);
        auto* vote2 = qobject_cast<CArrangeVote*>(byId.value(vote->m_nItemId));
        QVERIFY(vote2);
        // 150.7 was set and 150 comes back: the vote row loses the fraction, while the sign button
        // above keeps its 140.25.
        QCOMPARE(vote2->width(), 150.0);
        QCOMPARE(vote2->m_nType, 2);
        QCOMPARE(vote2->m_nCustomNum, 5);
        auto* elect2 = qobject_cast<CArrangeElect*>(byId.value(elect->m_nItemId));
        QVERIFY(elect2);
        QCOMPARE(elect2->m_strJumpView, elect->m_strJumpView);
        auto* rate2 = qobject_cast<CArrangeRate*>(byId.value(rate->m_nItemId));
        QVERIFY(rate2);
        QCOMPARE(rate2->height(), 40.0);
        auto* sized = qobject_cast<CArrangeVote*>(byId.value(90001));
        QVERIFY(sized);
        QCOMPARE(sized->width(), 100.0);
        QCOMPARE(sized->height(), 35.0);
    }

    // Tables without width and height columns must still load, each button falling back to the
    // picture's size.
    void olderTablesWithoutSizes()
    {
        QSqlDatabase db = MeetingTest::openDatabase(m_dir.filePath("old.db"), "old");
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE CArrangeSign (SIGN_ID INTEGER PRIMARY KEY, SIGN_X INTEGER, SIGN_Y INTEGER, "
                       "SIGN_TYPE INTEGER, SIGN_NUM INTEGER, SIGN_JUMPVIEW VCHAR, SIGN_SCENEID INTEGER)"));
        QVERIFY(q.exec("CREATE TABLE CArrangeVote (VOTE_ID INTEGER PRIMARY KEY, VOTE_X INTEGER, VOTE_Y INTEGER, "
                       "VOTE_TYPE INTEGER, VOTE_NUM INTEGER, VOTE_JUMPVIEW VCHAR, VOTE_ITEMTYPE INTEGER, "
                       "VOTE_SCENEID INTEGER)"));
        QVERIFY(q.exec("INSERT INTO CArrangeSign VALUES (500, 1, 2, 1, 3, 'p', 77)"));
        // Item type 12, so this row is a rate button and the fallback is checked on more than a
        // plain vote.
        QVERIFY(q.exec("INSERT INTO CArrangeVote VALUES (501, 1, 2, 2, 3, 'p', 12, 77)"));
        CArrangeScene scene;
        scene.m_nSceneId = 77;
        RunButtonStore::loadSigns(&q, &scene);
        RunButtonStore::loadVotes(&q, &scene);
        QCOMPARE(scene.items().size(), 2);
        for (QGraphicsItem* gi : scene.items()) {
            auto* item = dynamic_cast<CArrangeItem*>(gi);
            QCOMPARE(item->width(), 100.0);
            QCOMPARE(item->height(), 35.0);
        }
    }

    // The four buttons share one base; each must still be its own class, of
    // its own item type, following its own tally's options.
    void eachKeepsItsKind_data()
    {
        QTest::addColumn<char>("which");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("leaf");
        QTest::addColumn<bool>("followsSignIn");
        QTest::newRow("sign") << 's' << "CArrangeSign" << int(ITEM_SIGN) << "sign" << true;
        QTest::newRow("vote") << 'v' << "CArrangeVote" << int(ITEM_VOTE) << "vote,vote (dynamic)" << false;
        QTest::newRow("elect") << 'e' << "CArrangeElect" << int(ITEM_ELECT) << "elect" << false;
        QTest::newRow("rate") << 'r' << "CArrangeRate" << int(ITEM_RATE) << "rate" << false;
    }

    void eachKeepsItsKind()
    {
        QFETCH(char, which);
        QFETCH(QString, className);
        QFETCH(int, itemType);
        QFETCH(QString, leaf);
        QFETCH(bool, followsSignIn);

        // All four values differ, so a button that read the wrong tally would show it at once: 1
        // and 7 for sign-in, 2 and 9 for vote.
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = 7;
        g_pHost->m_nVoteType = 2;
        g_pHost->m_nVoteSum = 9;
        auto item = make(which);
        auto* button = static_cast<RunButtonItem*>(item.get());
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        QCOMPARE(item->CArrangeItem::m_nType, itemType);
        QCOMPARE(leafOf(item.get()), leaf);
        QCOMPARE(button->m_nType, followsSignIn ? 1 : 2);
        QCOMPARE(button->m_nCustomNum, followsSignIn ? 7 : 9);

        // The other tally's changes pass it by; its own reach it.
        g_pHost->m_nSignInType = 0;
        g_pHost->m_nSignInSum = 70;
        g_pHost->m_nVoteType = 0;
        g_pHost->m_nVoteSum = 90;
        // Both tallies have changed by now but only the vote signals go out, so a sign button
        // still at 1 and 7 proves that it does not listen to them.
        Q_EMIT g_pHost->si_notifyChangeVoteType();
        Q_EMIT g_pHost->si_notifyChangeVoteCustomNum();
        QCOMPARE(button->m_nType, followsSignIn ? 1 : 0);
        QCOMPARE(button->m_nCustomNum, followsSignIn ? 7 : 90);
        Q_EMIT g_pHost->si_notifyChangeSignType();
        Q_EMIT g_pHost->si_notifyChangeSignCustomNum();
        // Zero for all kinds: the vote buttons had it from the earlier signal, the sign button
        // gets it now.
        QCOMPARE(button->m_nType, 0);
        QCOMPARE(button->m_nCustomNum, followsSignIn ? 70 : 90);

        // A copy is of the same class and counts alike.
        button->m_nType = 2;
        button->m_nCustomNum = 5;
        button->m_strJumpView = QStringLiteral("page");
        // clone() hands the new button to the caller, who must delete it.
        std::unique_ptr<CArrangeItem> copy(item->clone());
        QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
        QCOMPARE(leafOf(copy.get()), leaf);
        auto* copied = static_cast<RunButtonItem*>(copy.get());
        QCOMPARE(copied->m_nType, 2);
        QCOMPARE(copied->m_nCustomNum, 5);
    }

    // Copying onto a button of another kind takes nothing of the counting.
    void copyOntoOtherKindKeepsItsCounting_data()
    {
        QTest::addColumn<char>("from");
        QTest::addColumn<char>("to");
        QTest::newRow("vote onto elect") << 'v' << 'e';
        QTest::newRow("elect onto rate") << 'e' << 'r';
        QTest::newRow("sign onto vote") << 's' << 'v';
        QTest::newRow("rate onto sign") << 'r' << 's';
    }

    // The kind decides, not the tally: vote, elect and rate all follow the host's vote values, yet
    // copying between them still leaves the target's counting alone.
    void copyOntoOtherKindKeepsItsCounting()
    {
        QFETCH(char, from);
        QFETCH(char, to);
        auto source = make(from);
        auto target = make(to);
        auto* s = static_cast<RunButtonItem*>(source.get());
        auto* t = static_cast<RunButtonItem*>(target.get());
        // Source and target hold different values in both fields, so a single copied one would be
        // noticed.
        s->m_nType = 2;
        s->m_nCustomNum = 11;
        t->m_nType = 1;
        t->m_nCustomNum = 3;
        source->copyTo(target.get());
        QCOMPARE(t->m_nType, 1);
        QCOMPARE(t->m_nCustomNum, 3);

        // Onto its own kind the counting goes along.
        auto same = make(from);
        source->copyTo(same.get());
        QCOMPARE(static_cast<RunButtonItem*>(same.get())->m_nType, 2);
        QCOMPARE(static_cast<RunButtonItem*>(same.get())->m_nCustomNum, 11);
    }
};

// Supplies a QApplication, which the painting and scene tests need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRunButtons)
#include "tst_runbuttons.moc"
