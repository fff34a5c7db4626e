/*
 * Checks how a meeting seat decides what to show and how it draws it, and checks the host item
 * beside it. Most decisions are tested without painting: a State value goes into
 * CArrangeSeat::choose and the returned Choice is compared. One test fills that State from the
 * process globals, and the painting tests render into a QImage and read pixels back. The globals
 * must exist before a seat reads them, so they are set up once in a temporary folder, and the ones
 * the tests change are reset after every test.
 */
#include "support/KelTestSupport.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "scene/COneRenderManager.h"
#include "scene/COneRenderTemp.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QFile>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using State = CArrangeSeat::State;
using Choice = CArrangeSeat::Choice;
// QTest columns and QFETCH carry values in a QVariant, which needs State registered as a metatype.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CArrangeSeat::State)

namespace {

// The values are compared with Choice::icon as plain ints, so their order is part of the test:
// MIC_NORMAL is 0, ALL_HALT is 16 and NO_EXIT is 17. Inserting or moving a name shifts the later
// ones and breaks the comparisons. No picture at all is -1, which has no name here.
enum Icon {
    MIC_NORMAL, MIC_RED, MIC_GREEN, MIC_HALT, SIGN_NORMAL, SIGN_GREEN, SIGN_HALT, TEA_NORMAL, TEA_GREEN,
    TEA_HALT, VOTE_NORMAL, VOTE_BLUE, VOTE_AGREE, VOTE_FORFAIL, VOTE_DISAGREE, VOTE_HALT, ALL_HALT, NO_EXIT
};

// A unit that reported itself and has every permission.
State meeting(int workMode, int displayMode)
{
    State s;
    s.workMode = workMode;
    s.displayMode = displayMode;
    // Type 0 stands for a unit that has not reported, which in USER_CONSUMER mode hides every
    // other state behind NO_EXIT. The permissions are not set here because the rows rely on the
    // defaults of State.
    s.unitType = 1;
    return s;
}

// The state is taken by value, so each data row changes its own copy and a base such as layout or
// vote stays the same for the next row.
template <class F>
State with(State s, F change)
{
    change(s);
    return s;
}

// A member of the list bound to a seat id for the length of a test.
struct BoundMember {
    // The id is declared before the member and so is initialised first; the body then links the
    // two. A seat finds its member through the id alone, so a test only has to give its seat the
    // same number.
    explicit BoundMember(int seat)
        : id(seat)
        , member(g_pMemberMgr->createMember())
    {
        g_pMemberMgr->linkMember(id, member);
    }
    // Removal in the destructor also happens when a failed QVERIFY returns early, so a later row
    // can bind the same id to a fresh member.
    ~BoundMember() { g_pMemberMgr->removeMembers({member}); }
    int id;
    CMember* member;
};

}

// QtTest runs the private slots in the order they are declared, and a slot with the suffix _data
// supplies the rows for the slot of the same name.
class TestSeat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A failed check here returns before the globals are built, and QtTest then skips the test
        // functions instead of running them without managers.
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        applyStartupPresets();
    }

    // Runs after every test function and after each data row, also when the row failed. Tests may
    // therefore switch the work mode, the name display or the language without restoring them;
    // another global changed by a new test has to be added here.
    void cleanup()
    {
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_pMemberMgr->m_bShowName = false;
        g_nLanguage = 0;
    }

    void newSeat()
    {
        // Kind, size and properties: tst_itemdefaults.
        CArrangeSeat seat;
        QCOMPARE(seat.m_nSeatId, 0);
        QCOMPARE(seat.m_nDisplayMode, 1);
        QVERIFY(!seat.m_bMicOverlay);
        QVERIFY(!seat.m_bTeaOverlay);
        QVERIFY(seat.toolTip().isEmpty());

        // In scene layout the enable table answers false for id 0.
        const Choice c = CArrangeSeat::choose(seat.currentState());
        // The label is expected although the unit counts as disabled: in scene layout the halt
        // picture does not suppress it.
        QCOMPARE(c.icon, int(ALL_HALT));
        QVERIFY(c.label);
    }

    // Which picture a seat shows, by work mode, display mode and unit state.
    void iconChoice_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("keyNumber");

        // The display mode is deliberately the vote mode while the rows expect microphone
        // pictures. This shows that scene layout ignores the display mode.
        const State layout = meeting(USER_PROJECT, SEAT_DISPLAY_VOTE);
        QTest::newRow("layout enabled shows microphone") << layout << int(MIC_NORMAL) << 0;
        QTest::newRow("layout open microphone") << with(layout, [](State& s) { s.micState = 0; }) << int(MIC_RED) << 0;
        QTest::newRow("layout disabled unit") << with(layout, [](State& s) { s.unitEnabled = false; }) << int(ALL_HALT) << 0;
        QTest::newRow("layout ignores unit type") << with(layout, [](State& s) { s.unitType = 0; }) << int(MIC_NORMAL) << 0;

        // In USER_CONSUMER mode the unit checks come before the display mode, so the same picture
        // is expected for all four modes. Each row breaks just one condition; the result for a
        // unit that is both disabled and unreported is not pinned down.
        for (int mode : {1, 2, 3, 4}) {
            QTest::addRow("control disabled unit, display %d", mode)
                << with(meeting(USER_CONSUMER, mode), [](State& s) { s.unitEnabled = false; }) << int(ALL_HALT) << 0;
            QTest::addRow("control unreported unit, display %d", mode)
                << with(meeting(USER_CONSUMER, mode), [](State& s) { s.unitType = 0; }) << int(NO_EXIT) << 0;
        }
        // Edit mode skips both unit checks, so a disabled or unreported unit still gets the
        // ordinary picture of its display mode.
        QTest::newRow("edit disabled unit shows display mode")
            << with(meeting(USER_EDIT, SEAT_DISPLAY_SIGN), [](State& s) { s.unitEnabled = false; }) << int(SIGN_NORMAL) << 0;
        QTest::newRow("edit unreported unit shows display mode")
            << with(meeting(USER_EDIT, SEAT_DISPLAY_TEA), [](State& s) { s.unitType = 0; }) << int(TEA_NORMAL) << 0;

        // State 0 means open, not unknown, so a zeroed value shows the red microphone. Values
        // other than 0 and 2, such as 3 and 11, fall back to the normal picture.
        const State mic = meeting(USER_CONSUMER, SEAT_DISPLAY_MIC);
        QTest::newRow("mic open") << with(mic, [](State& s) { s.micState = 0; }) << int(MIC_RED) << 0;
        QTest::newRow("mic closed") << with(mic, [](State& s) { s.micState = 1; }) << int(MIC_NORMAL) << 0;
        QTest::newRow("mic waiting") << with(mic, [](State& s) { s.micState = 2; }) << int(MIC_GREEN) << 0;
        QTest::newRow("mic state 3") << with(mic, [](State& s) { s.micState = 3; }) << int(MIC_NORMAL) << 0;
        QTest::newRow("mic state 11") << with(mic, [](State& s) { s.micState = 11; }) << int(MIC_NORMAL) << 0;
        // The state is left at open, which would give MIC_RED, to prove that the missing
        // permission is tested first. The disabled rows for tea, sign and vote are built in the
        // same way.
        QTest::newRow("mic disabled") << with(mic, [](State& s) { s.micEnabled = false; s.micState = 0; }) << int(MIC_HALT) << 0;
        // Mode 9 falls back to the microphone, whereas 5 and 6 are handled on their own and yield
        // -1. A change to the fallback must keep these two cases apart.
        QTest::newRow("unknown display mode shows mic") << meeting(USER_CONSUMER, 9) << int(MIC_NORMAL) << 0;
        QTest::newRow("display mode 5 shows nothing") << meeting(USER_CONSUMER, 5) << -1 << 0;
        QTest::newRow("display mode 6 shows nothing") << meeting(USER_EDIT, 6) << -1 << 0;

        const State tea = meeting(USER_CONSUMER, SEAT_DISPLAY_TEA);
        // Only state 1 counts as a request. A withdrawn one is state 2, so testing for non-zero
        // would wrongly keep it green.
        QTest::newRow("tea requested") << with(tea, [](State& s) { s.teaState = 1; }) << int(TEA_GREEN) << 0;
        QTest::newRow("tea none") << tea << int(TEA_NORMAL) << 0;
        QTest::newRow("tea withdrawn") << with(tea, [](State& s) { s.teaState = 2; }) << int(TEA_NORMAL) << 0;
        QTest::newRow("tea disabled") << with(tea, [](State& s) { s.teaEnabled = false; s.teaState = 1; }) << int(TEA_HALT) << 0;

        const State sign = meeting(USER_CONSUMER, SEAT_DISPLAY_SIGN);
        QTest::newRow("signed") << with(sign, [](State& s) { s.isSigned = true; }) << int(SIGN_GREEN) << 0;
        QTest::newRow("not signed") << sign << int(SIGN_NORMAL) << 0;
        QTest::newRow("sign disabled") << with(sign, [](State& s) { s.signEnabled = false; s.isSigned = true; }) << int(SIGN_HALT) << 0;

        const State vote = meeting(USER_CONSUMER, SEAT_DISPLAY_VOTE);
        // Indexed by the vote key. Key 2 gives VOTE_FORFAIL, key 0 means not voted, and keys 4 and
        // 5 have no picture of their own in a plain vote, so they show the normal one.
        const int keyIcons[] = {VOTE_NORMAL, VOTE_AGREE, VOTE_FORFAIL, VOTE_DISAGREE, VOTE_NORMAL, VOTE_NORMAL};
        for (int k = 0; k <= 5; ++k)
            QTest::addRow("plain vote key %d", k) << with(vote, [k](State& s) { s.voteKey = k; }) << keyIcons[k] << 0;
        QTest::newRow("plain vote odd key") << with(vote, [](State& s) { s.voteKey = 9; }) << int(VOTE_NORMAL) << 0;
        // A secret vote reveals only that a key was pressed: key 2 turns blue instead of
        // VOTE_FORFAIL, and key 0 stays normal.
        QTest::newRow("secret vote key 2") << with(vote, [](State& s) { s.secretVote = true; s.voteKey = 2; }) << int(VOTE_BLUE) << 0;
        QTest::newRow("secret vote not voted") << with(vote, [](State& s) { s.secretVote = true; }) << int(VOTE_NORMAL) << 0;
        // Secrecy wins over the vote mode. Key 4 in an open election would be reported as key
        // number 4, but here the number must stay 0.
        QTest::newRow("secret election shows no key")
            << with(vote, [](State& s) { s.secretVote = true; s.voteMode = 1; s.voteKey = 4; }) << int(VOTE_BLUE) << 0;
        // Vote modes 1 and 2 have more choices than pictures, so the picture is blue for a pressed
        // key and the key itself travels in keyNumber, here 2.
        QTest::newRow("election key 2") << with(vote, [](State& s) { s.voteMode = 1; s.voteKey = 2; }) << int(VOTE_BLUE) << 2;
        QTest::newRow("rating key 5") << with(vote, [](State& s) { s.voteMode = 2; s.voteKey = 5; }) << int(VOTE_BLUE) << 5;
        QTest::newRow("election not voted") << with(vote, [](State& s) { s.voteMode = 1; }) << int(VOTE_NORMAL) << 0;
        QTest::newRow("vote disabled")
            << with(vote, [](State& s) { s.voteEnabled = false; s.voteKey = 1; }) << int(VOTE_HALT) << 0;
        QTest::newRow("no theme in meeting") << with(vote, [](State& s) { s.hasTemplate = false; }) << -1 << 0;
        QTest::newRow("no theme in layout") << with(layout, [](State& s) { s.hasTemplate = false; }) << -1 << 0;
    }
    void iconChoice()
    {
        QFETCH(State, state);
        QFETCH(int, icon);
        QFETCH(int, keyNumber);
        const Choice c = CArrangeSeat::choose(state);
        // The rows leave the level of detail at its default. Were that a close-up, the icon would
        // be -1 whatever the rest of the state said.
        QVERIFY(!c.closeUp);
        QCOMPARE(c.icon, icon);
        QCOMPARE(c.keyNumber, keyNumber);
    }

    // The small corner marks: never the mark of the mode on show.
    void overlayMarks_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<bool>("micMark");
        QTest::addColumn<bool>("teaMark");
        QTest::newRow("vote shows both") << int(SEAT_DISPLAY_VOTE) << true << true;
        QTest::newRow("sign shows both") << int(SEAT_DISPLAY_SIGN) << true << true;
        QTest::newRow("mic shows no mic mark") << int(SEAT_DISPLAY_MIC) << false << true;
        QTest::newRow("tea shows no tea mark") << int(SEAT_DISPLAY_TEA) << true << false;
    }
    void overlayMarks()
    {
        QFETCH(int, displayMode);
        QFETCH(bool, micMark);
        QFETCH(bool, teaMark);
        State s = meeting(USER_CONSUMER, displayMode);
        // Both marks are requested in every row, so a mark that is absent can only have been held
        // back by the display mode.
        s.micOverlay = true;
        s.teaOverlay = true;
        const Choice c = CArrangeSeat::choose(s);
        QCOMPARE(c.micMark, micMark);
        QCOMPARE(c.teaMark, teaMark);

        // A disabled unit shows only its disabled picture.
        s.unitEnabled = false;
        const Choice off = CArrangeSeat::choose(s);
        QVERIFY(!off.micMark);
        QVERIFY(!off.teaMark);
        // Scene layout shows no marks.
        s = meeting(USER_PROJECT, displayMode);
        // The state was built anew for layout, so the unit is enabled again. With the disabled
        // unit from above the marks would be hidden anyway and the check would prove nothing about
        // layout.
        s.micOverlay = s.teaOverlay = true;
        QVERIFY(!CArrangeSeat::choose(s).micMark);
        QVERIFY(!CArrangeSeat::choose(s).teaMark);
    }

    void closeUpAndLabel_data()
    {
        QTest::addColumn<int>("workMode");
        QTest::addColumn<double>("lod");
        QTest::addColumn<bool>("showIds");
        QTest::addColumn<bool>("closeUp");
        QTest::addColumn<bool>("label");
        // Layout never switches to the close-up, even at 8.0, and shows the label although ids are
        // turned off. In the other two modes the label follows the showIds setting.
        QTest::newRow("layout zoomed in keeps the icon") << int(USER_PROJECT) << 8.0 << false << false << true;
        // The limit is inclusive: 3.0 is a close-up and 2.99 is not. The close-up also drops the
        // label, even with ids turned on.
        QTest::newRow("control zoomed in") << int(USER_CONSUMER) << 3.0 << true << true << false;
        QTest::newRow("edit zoomed in") << int(USER_EDIT) << 4.0 << false << true << false;
        QTest::newRow("control just below") << int(USER_CONSUMER) << 2.99 << false << false << false;
        QTest::newRow("control with ids") << int(USER_CONSUMER) << 1.0 << true << false << true;
        QTest::newRow("edit with ids") << int(USER_EDIT) << 0.5 << true << false << true;
    }
    void closeUpAndLabel()
    {
        QFETCH(int, workMode);
        QFETCH(double, lod);
        QFETCH(bool, showIds);
        QFETCH(bool, closeUp);
        QFETCH(bool, label);
        State s = meeting(workMode, SEAT_DISPLAY_MIC);
        s.levelOfDetail = lod;
        s.showSeatIdInMeeting = showIds;
        const Choice c = CArrangeSeat::choose(s);
        QCOMPARE(c.closeUp, closeUp);
        QCOMPARE(c.label, label);
        // The close-up replaces the icon, so the choice must not name one as well.
        if (closeUp)
            QCOMPARE(c.icon, -1);
    }

    // The painter reads the work mode and the unit tables of the process.
    void stateFromTheProcess()
    {
        CArrangeSeat seat;
        // An id other than 0 is needed, because id 0 reads as disabled and would yield ALL_HALT
        // below.
        seat.m_nSeatId = 12;
        seat.m_nDisplayMode = SEAT_DISPLAY_VOTE;
        seat.m_bMicOverlay = true;
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        const State s = seat.currentState();
        QCOMPARE(s.workMode, int(USER_CONSUMER));
        QCOMPARE(s.displayMode, int(SEAT_DISPLAY_VOTE));
        QVERIFY(s.hasTemplate);
        QVERIFY(s.unitEnabled);
        QVERIFY(s.micOverlay);
        QVERIFY(!s.teaOverlay);
        // A unit that has sent nothing reads as a closed microphone, state 1. A value of 0 would
        // mean open and draw it red.
        QCOMPARE(s.micState, 1);
        QCOMPARE(s.voteKey, 0);
        // Nothing reported yet for unit 12.
        QCOMPARE(CArrangeSeat::choose(s).icon, int(NO_EXIT));
    }

    void copiesKeepOrDropTheSeatId()
    {
        CArrangeView view;
        CArrangeScene* scene = view.arrangeScene();
        CArrangeSeat* seat = scene->addSeat(QPointF(100, 100));
        // The point passed in becomes the centre of the seat: a new seat is 50 by 50, so 100 - 25
        // gives 75 on both axes.
        QCOMPARE(seat->pos(), QPointF(75, 75));
        // The new seat still has id 0, which means no id, and a lookup of 0 must not return it.
        QCOMPARE(scene->seatById(0), nullptr);
        scene->setSeatId(7, seat);
        seat->m_nDisplayMode = SEAT_DISPLAY_SIGN;
        seat->m_bMicOverlay = true;
        seat->setWidth(60);

        // A clone keeps the seat id, display mode and size, but gets its own item id and loses the
        // overlay marks, which belong to the running meeting.
        auto* cloned = qobject_cast<CArrangeSeat*>(seat->clone());
        QVERIFY(cloned);
        QCOMPARE(cloned->m_nSeatId, 7);
        QCOMPARE(cloned->m_nDisplayMode, int(SEAT_DISPLAY_SIGN));
        QCOMPARE(cloned->width(), 60.0);
        QVERIFY(!cloned->m_bMicOverlay);
        QVERIFY(cloned->m_nItemId != seat->m_nItemId);
        // The clone is owned by the caller. The duplicate below is not deleted here, because it
        // sits in the scene and the scene owns it.
        delete cloned;

        auto* dup = qobject_cast<CArrangeSeat*>(seat->duplicate());
        QVERIFY(dup);
        QCOMPARE(dup->scene(), scene);
        // A duplicate shares the scene with its source, so it gives up the id. Two seats with id 7
        // would make seatById ambiguous; the last check confirms that 7 still leads to the first
        // seat.
        QCOMPARE(dup->m_nSeatId, 0);
        QCOMPARE(dup->m_nDisplayMode, int(SEAT_DISPLAY_SIGN));
        QCOMPARE(scene->seatById(7), seat);
    }

    void toolTipEscapesMemberTexts()
    {
        BoundMember bound(21);
        CMember& member = *bound.member;
        member.m_strName = QStringLiteral("<b>Li & Co</b>");
        member.m_strCareer = QStringLiteral("<img src=x onerror=alert(1)>");
        member.m_strOther = QStringLiteral("Row \"3\"");
        member.m_strPhotoName = QStringLiteral("li.jpg");
        CArrangeSeat seat;
        seat.m_nSeatId = 21;
        // The tooltip is a stored string built from the member at this moment. Later changes to
        // the member appear only after another call, which is why the test calls it again below.
        seat.updateToolTip();
        const QString tip = seat.toolTip();
        QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;Li &amp; Co&lt;/b&gt;")));
        QVERIFY(tip.contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt;")));
        QVERIFY(tip.contains(QStringLiteral("Row &quot;3&quot;")));
        // The tooltip's own markup uses br but no b tag, so any match would be member text that
        // got through unescaped.
        QVERIFY(!tip.contains(QStringLiteral("<b>")));
        QVERIFY(tip.contains(QStringLiteral("<img src='") + g_strPhotoDir + QStringLiteral("li.jpg' width=80 height=110>")));
        QVERIFY(tip.contains(QStringLiteral("姓名：<font color=blue>")));

        // The photo's file name is text inside a quoted attribute too.
        member.m_strPhotoName = QStringLiteral("it's <b>&\".jpg");
        seat.updateToolTip();
        QVERIFY2(seat.toolTip().contains(QStringLiteral("<img src='") + g_strPhotoDir
                                         + QStringLiteral("it&#39;s &lt;b&gt;&amp;&quot;.jpg' width=80")),
                 qPrintable(seat.toolTip()));
        QVERIFY(!seat.toolTip().contains(QStringLiteral("<b>")));
    }

    void toolTipWithoutMember_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("chinese") << 0 << QStringList({"姓名：", "职位：", "座位信息："});
        QTest::newRow("english") << 1 << QStringList({"Name:", "Post:", "Seat Info:"});
    }
    void toolTipWithoutMember()
    {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        g_nLanguage = language;
        CArrangeSeat seat;
        // No member is bound to this id here, so the values stay empty and the default picture is
        // used.
        seat.m_nSeatId = 30;
        seat.updateToolTip();
        const QString expected =
            QStringLiteral("<table vspace=10><tr><td><img src='") + g_strSeatTemplateDir
            + QStringLiteral("defaultMember.png' width=80 height=110></td><td valign=top><span>&nbsp;&nbsp;")
            + captions[0] + QStringLiteral("<font color=blue></font></span><br/><br/><span>&nbsp;&nbsp;") + captions[1]
            + QStringLiteral("<font color=blue></font></span><br/><br/><span>&nbsp;&nbsp;") + captions[2]
            + QStringLiteral("<font color=blue></font></span></td></table>");
        // The whole markup is compared, so any change to the layout of the tooltip has to be
        // repeated in the expected text. Only the three captions differ between languages.
        QCOMPARE(seat.toolTip(), expected);
    }

    // A stored photo name is a file of the photo folder, nothing else.
    void photoPathStaysInThePhotoFolder_data()
    {
        QTest::addColumn<QString>("photoName");
        QTest::addColumn<bool>("usesPhoto");
        // A name is accepted only if it is a bare file name. Either kind of slash, a lone dot, a
        // double dot or an empty name leads to the default picture, while dots within a longer
        // name are harmless.
        QTest::newRow("plain") << "a.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << "../../etc/passwd" << false;
        QTest::newRow("backslash") << "..\\x.png" << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("folder and file") << "sub/a.png" << false;
        QTest::newRow("folder and file, backslash") << "sub\\a.png" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("dots inside a name") << "a..b.png" << true;
        QTest::newRow("hidden file") << ".a.png" << true;
    }
    void photoPathStaysInThePhotoFolder()
    {
        QFETCH(QString, photoName);
        QFETCH(bool, usesPhoto);
        // The member exists in every row, so a fallback to the default picture is caused by the
        // name and not by a missing member.
        BoundMember bound(40);
        CMember& member = *bound.member;
        member.m_strPhotoName = photoName;
        CArrangeSeat seat;
        seat.m_nSeatId = 40;
        QCOMPARE(seat.photoPath(), usesPhoto ? g_strPhotoDir + photoName : g_strSeatTemplateDir + "defaultMember.png");
    }

    // The name under a seat stays under its icon (and the seat-id label on
    // it) and within the seat's width, whatever its length: the seat beside
    // it and the labels under the row stay clear.
    void nameStaysUnderTheSeat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("words that would wrap") << QStringLiteral("Alexander von Humboldt-Bonpland the Younger");
        QTest::newRow("one long word") << QStringLiteral("Wolfeschlegelsteinhausenbergerdorff");
        QTest::newRow("short") << QStringLiteral("Li");
        QTest::newRow("Chinese") << QStringLiteral("欧阳诸葛司马上官慕容");
    }

    void nameStaysUnderTheSeat()
    {
        QFETCH(QString, name);
        BoundMember bound(7);
        CMember& member = *bound.member;
        member.m_strName = name;
        CArrangeView view;
        CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(0, 0));
        seat->m_nSeatId = 7;
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        const int w = int(std::ceil(seat->width()));
        const int h = int(std::ceil(seat->height()));
        QStyleOptionGraphicsItem option;
        // The seat drawn with and without names: what differs is the name.
        auto render = [&](bool names) {
            g_pMemberMgr->m_bShowName = names;
            // The image is five seats wide and high with the seat in the middle, which leaves two
            // seats of room on each side to catch a name that runs over. For a 50 by 50 seat the
            // origin is at 100,100.
            QImage image(w * 5, h * 5, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.translate(2 * w, 2 * h);
            seat->paint(&p, &option, nullptr);
            return image;
        };
        const QImage plain = render(false);
        const QImage named = render(true);
        // Collects the bounds of all differing pixels in seat coordinates. For a 50 by 50 seat,
        // image pixel 110,155 becomes 10,55, which lies below the seat.
        QRect drawn;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != named.pixel(x, y))
                    drawn |= QRect(x - 2 * w, y - 2 * h, 1, 1);
        // Guards against a name that was not drawn at all, which would leave no area to judge.
        QVERIFY(!drawn.isEmpty());
        const QString where = QStringLiteral("name drawn at %1,%2 %3x%4, seat %5x%6")
                                  .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height()).arg(w).arg(h);
        QVERIFY2(drawn.top() >= h, qPrintable(where));
        // QRect::right() is the last column inside the rectangle, so it must be less than the
        // width, not merely equal to it.
        QVERIFY2(drawn.left() >= 0 && drawn.right() < w, qPrintable(where));
        // One line: no taller than its box, which is clear of the icon.
        QVERIFY2(drawn.height() <= std::ceil(seat->nameBox().height()) + 2, qPrintable(where));
        QVERIFY(!seat->nameBox().intersects(QRectF(0, 0, seat->width(), seat->height())));
        // The names longer than four characters are too wide for the seat and must come back
        // shortened. The short one may be shown whole and is not checked.
        if (name.size() > 4)
            QVERIFY2(seat->shownName() != name, qPrintable(seat->shownName()));
    }

    // Painting in every mode works with the theme missing from the program
    // folder and with a missing member picture: nothing is drawn, nothing fails.
    void paintWithMissingPictures()
    {
        CArrangeView view;
        CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(25, 25));
        seat->m_nSeatId = 3;
        seat->m_bMicOverlay = seat->m_bTeaOverlay = true;
        g_pMemberMgr->m_bShowName = true;
        QStyleOptionGraphicsItem option;
        for (int mode : {USER_CONSUMER, USER_PROJECT, USER_EDIT}) {
            g_pUserMgr->m_nCurrentMode = UserMode(mode);
            for (double scale : {1.0, 4.0}) {
                // The image is 60 units wide at either scale, 60 or 240 pixels, so the 50 unit
                // seat fits with room to spare.
                QImage image(int(60 * scale), int(60 * scale), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter p(&image);
                p.scale(scale, scale);
                seat->paint(&p, &option, nullptr);
                // A close-up may draw in device coordinates, but the painter belongs to the
                // caller, so paint must hand it back with its transform unchanged.
                QCOMPARE(p.worldTransform(), QTransform::fromScale(scale, scale));
                p.end();
                // The close-up with no member picture draws nothing at all.
                if (mode != USER_PROJECT && scale > 3) {
                    // The image began fully transparent, so one pixel with any alpha is enough to
                    // show that something was painted.
                    bool blank = true;
                    for (int y = 0; y < image.height() && blank; ++y)
                        for (int x = 0; x < image.width() && blank; ++x)
                            blank = qAlpha(image.pixel(x, y)) == 0;
                    QVERIFY(blank);
                }
            }
        }
    }

    // Zoomed in, a seat shows the member picture (here the default one) fitted
    // into its width, centred at the top, with the name in a dark box.
    void closeUpShowsThePicture_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("cached blit") << 4.0;
        // The sign is only a flag for the half turn; the painter is scaled by the absolute value,
        // so both rows are close-ups at 4.
        QTest::newRow("rotated view") << -4.0;
    }
    void closeUpShowsThePicture()
    {
        QFETCH(double, scale);
        const QString picture = g_strSeatTemplateDir + QStringLiteral("defaultMember.png");
        // QFile::copy does not overwrite, so a picture left by the previous row would make this
        // fail.
        QVERIFY(QFile::copy(QStringLiteral(KEL_BIN_DIR "/SeatTemplate/defaultMember.png"), picture));
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        CArrangeSeat seat;
        seat.m_nSeatId = 8;
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        if (scale < 0) {
            // A half turn keeps the level of detail but is no plain scale.
            p.translate(200, 200);
            // The half turn maps seat point x,y to 200 - 4x, 200 - 4y, which keeps the whole seat
            // inside the image. Mirroring both ways afterwards puts it upright, so both rows can
            // share the same pixel checks.
            p.rotate(180);
        }
        p.scale(qAbs(scale), qAbs(scale));
        QStyleOptionGraphicsItem option;
        seat.paint(&p, &option, nullptr);
        p.end();
        // Removed before the pixels are compared, since a failing comparison returns at once and
        // would leave the picture behind for the next row.
        QVERIFY(QFile::remove(picture));
        if (scale < 0)
            image = image.mirrored(true, true);
        // The picture is 36 by 50 of the seat's 50 by 50: columns 7 to 43.
        QCOMPARE(qAlpha(image.pixel(10, 100)), 0);
        QCOMPARE(qAlpha(image.pixel(190, 100)), 0);
        QCOMPARE(qAlpha(image.pixel(100, 100)), 255);
        QCOMPARE(qAlpha(image.pixel(40, 20)), 255);
    }

    // The rows of seats and host items: tst_itemrows.

    void hostItem()
    {
        CArrangeView view;
        CArrangeHostItem* host = view.arrangeScene()->addHostItem(QPointF(100, 100));
        QCOMPARE(host->pos(), QPointF(75, 75));
        QCOMPARE(host->m_nType, int(ITEM_PLAIN));
        QList<int> mask;
        for (int i = 0; i < PROP_COUNT; ++i)
            if (host->propertyMask()[i])
                mask.append(i);
        QCOMPARE(mask, QList<int>({0, 4, 18, 19, 20}));

        host->setWidth(80.6);
        host->setHeight(40.2);
        // The size keeps its fractions, but the picture is drawn on whole pixels rounded to the
        // nearest: 80.6 becomes 81 and 40.2 becomes 40.
        QCOMPARE(host->pictureRect(), QRect(0, 0, 81, 40));

        auto* copy = qobject_cast<CArrangeHostItem*>(host->clone());
        QVERIFY(copy);
        QCOMPARE(copy->width(), 80.6);
        QCOMPARE(copy->height(), 40.2);
        QCOMPARE(copy->pos(), host->pos());
        QVERIFY(copy->m_nItemId != host->m_nItemId);
        delete copy;

        // The embedded picture is drawn over the item.
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        QStyleOptionGraphicsItem option;
        host->paint(&p, &option, nullptr);
        p.end();
        // Pixel 40,20 lies inside the 81 by 40 picture and 95,45 lies beyond it both ways, so the
        // pair shows that the item paints and stays within its bounds.
        QVERIFY(qAlpha(image.pixel(40, 20)) > 0);
        QCOMPARE(qAlpha(image.pixel(95, 45)), 0);

        // A host and a seat together offer only size and position.
        CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(10, 10));
        // The caller supplies the array and combinedPropertyMask fills it. Properties 18, 19 and
        // 20 of the host drop out because the combination keeps only what both items offer.
        bool combined[48];
        CArrangeView::combinedPropertyMask({host, seat}, combined);
        QList<int> both;
        for (int i = 0; i < PROP_COUNT; ++i)
            if (combined[i])
                both.append(i);
        QCOMPARE(both, QList<int>({0, 4}));
    }

private:
    // The folder is deleted together with the test object, so the paths in the globals stay valid
    // until the last test has run.
    QTemporaryDir m_dir;
};

// Supplies main with an application object, which the views and the text drawing need. The moc
// file follows because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSeat)
#include "tst_seat.moc"
