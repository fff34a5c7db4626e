// Every Undo and Redo says on the status line what it undid or redid and on
// which page, in the step's own words, with the counts as they are after
// it: each member step, and a page's own step undone from the keyboard on a
// page other than the one the member steps are on. Driven through the main
// window's pages and their Ctrl+Z and Ctrl+Y; boxes answer through the seams.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CAction_AddMemberPhoto.h"
#include "members/CAction_EditVDF.h"
#include "members/CAction_LinkMember.h"
#include "members/CAction_MemberInfo.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberDeletion.h"
#include "members/MemberImport.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each row of the data function names a step and holds the two exact status texts expected after
// it. The test body picks the branch for that name, carries the step out, then sends the keys and
// compares. Rows don't depend on each other, because QtTest runs init and cleanup around each of
// them.
class TestUndoNotices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void eachStepSaysWhatItUndidAndRedid_data();
    void eachStepSaysWhatItUndidAndRedid();

private:
    CMember* member(const QString& name, int seatId);
    CMember* named(const QString& name) const;
    QString status() const { return m_window->statusBar()->currentMessage(); }
    // The operator's keys on the page shown.
    void press(Qt::Key key);

    // Belongs to the test object and so outlasts every row, as the globals set up once in
    // initTestCase were given this directory.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Plain pointers to pages opened through m_window. The test doesn't delete them, and cleanup
    // nulls them once the window is gone.
    CArrangeScene* m_main = nullptr;
    CArrangeScene* m_votes = nullptr;
};

void TestUndoNotices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initGlobals(m_dir);
}

// Every row starts from here: Ann on seat 3, Member 0007 on seat 5, Cy without a seat and seat 7
// free. The member counts in the expected texts all follow from these three members.
void TestUndoNotices::init()
{
    MeetingTest::resetMeetingState();
    m_main = MeetingTest::openMeetingEditWithSeats(m_window, {3, 5, 7});
    QVERIFY(m_main);
    m_main->m_strName = QStringLiteral("Hall");
    m_votes = m_window->meetingProject()->newPage(QStringLiteral("Votes"), PAGE_VOTE);
    QVERIFY(m_votes);
    m_votes->setSeatId(8, m_votes->addSeat(QPointF(0, 0)));
    // Deletions are let go ahead; every other box gets its safe answer.
    Prompts::setBoxHandler([](const Prompts::Box& box) {
        // The box is recognised by its exact title; under another title the deletion would get the
        // escape answer too.
        return box.title == QStringLiteral("Delete Members") ? 0 : box.escapeButton;
    });
    member(QStringLiteral("Ann"), 3);
    member(QStringLiteral("Member 0007"), 5);
    member(QStringLiteral("Cy"), 0);
}

// The global window pointer is nulled before the window is destroyed, so it is not left pointing
// at a dead object. Members, user mode and prompt answers are global as well and would otherwise
// leak into the next row.
void TestUndoNotices::cleanup()
{
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
    g_pMainWindow = nullptr;
    m_window.reset();
    m_main = nullptr;
    m_votes = nullptr;
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    MeetingTest::resetMeetingState();
}

// A seatId of 0 creates the member without linking it to a seat.
CMember* TestUndoNotices::member(const QString& name, int seatId)
{
    CMember* m = g_pMemberMgr->createMember();
    m->m_strName = name;
    if (seatId)
        g_pMemberMgr->linkMember(seatId, m);
    return m;
}

// Returns the first match, or null if there is none. The names given in init are distinct, so
// order doesn't matter there.
CMember* TestUndoNotices::named(const QString& name) const
{
    for (CMember* m : g_pMemberMgr->m_listMembers)
        if (m->m_strName == name)
            return m;
    return nullptr;
}

// The key goes to the view of whichever scene is current at that moment, so a row chooses its page
// by switching tabs first. A failed QVERIFY returns from this helper alone; the row is then marked
// as failed, but the caller carries on.
void TestUndoNotices::press(Qt::Key key)
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    QVERIFY(scene && scene->m_pView);
    QTest::keyClick(scene->m_pView, key, Qt::ControlModifier);
}

void TestUndoNotices::eachStepSaysWhatItUndidAndRedid_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("undone");
    QTest::addColumn<QString>("redone");

    QTest::newRow("deletion of one member")
        << "delete one"
        << "Undone on page \"Hall\": deletion of 1 member(s), Member 0007 is back at the end of the list. The "
           "member list holds 3 member(s)."
        << "Redone on page \"Hall\": deletion of 1 member(s), Member 0007 is out of the list again. The member "
           "list holds 2 member(s).";
    // Two of the three members go, so the redo text counts 1 and the undo text counts 3 again.
    QTest::newRow("deletion of two members")
        << "delete two"
        << "Undone on page \"Hall\": deletion of 2 member(s), Ann, Member 0007 are back at the end of the list, "
           "on their seats. The member list holds 3 member(s)."
        << "Redone on page \"Hall\": deletion of 2 member(s), Ann, Member 0007 are out of the list again. The "
           "member list holds 1 member(s).";
    // The step adds two members to the three from init, which gives 5 after redo and 3 after undo.
    QTest::newRow("photo import")
        << "photos"
        << "Undone on page \"Hall\": photo import of 2 member(s), Dee, Eve are out of the list; their photo "
           "files stay in the photo folder. The member list holds 3 member(s)."
        << "Redone on page \"Hall\": photo import of 2 member(s), Dee, Eve are back at the end of the list. The "
           "member list holds 5 member(s).";
    QTest::newRow("seat binding")
        << "link"
        << "Undone on page \"Hall\": seat binding, seat 7 is free"
        << "Redone on page \"Hall\": seat binding, Cy is on seat 7";
    QTest::newRow("member edit")
        << "edit"
        << "Undone on page \"Hall\": edit of 1 member(s), Ann has the position \"Clerk\" again, as before the edit"
        << "Redone on page \"Hall\": edit of 1 member(s), Ann has the position \"Chair\" again, as edited";
    QTest::newRow("name-card texts")
        << "name cards"
        << "Undone on page \"Hall\": name-card texts of 1 seat(s) without a member, as before the edit"
        << "Redone on page \"Hall\": name-card texts of 1 seat(s) without a member, as edited";
    // Dee is imported for seat 7 and Eve for seat 12. Init sets up no seat 12 on either page, yet
    // the redo text counts both seats.
    QTest::newRow("workbook import")
        << "import"
        << "Undone on page \"Hall\": Add Import. The member list holds 3 member(s)."
        << "Redone on page \"Hall\": Add Import. The member list holds 5 member(s). 2 seat(s) have the members "
           "the import seated.";
    QTest::newRow("a page's own step on another page")
        << "seat display"
        << "Undone on page \"Votes\": Set SeatType"
        << "Redone on page \"Votes\": Set SeatType";
}

// The step is made as the operator makes it, then undone and redone with
// the keys; each time the status line holds the step's words, counted after.
void TestUndoNotices::eachStepSaysWhatItUndidAndRedid()
{
    QFETCH(QString, step);
    QFETCH(QString, undone);
    QFETCH(QString, redone);

    CMember* ann = named(QStringLiteral("Ann"));
    CMember* seven = named(QStringLiteral("Member 0007"));
    CMember* cy = named(QStringLiteral("Cy"));
    if (step == "delete one") {
        QCOMPARE(MemberDeletion::deleteMembers(m_window.get(), {seven}), 1);
    } else if (step == "delete two") {
        QCOMPARE(MemberDeletion::deleteMembers(m_window.get(), {ann, seven}), 2);
    } else if (step == "photos") {
        // The members exist before the action is built, so the action describes something already
        // done. No pointer to it is kept: the history count checked below depends on construction
        // alone having recorded the step.
        CMember* dee = member(QStringLiteral("Dee"), 0);
        CMember* eve = member(QStringLiteral("Eve"), 0);
        new CAction_AddMemberPhoto({dee, eve});
    } else if (step == "link") {
        // The link is made first; the action then gets the state before, seat 7 with no member,
        // and the state after, seat 7 with Cy.
        g_pMemberMgr->linkMember(7, cy);
        new CAction_LinkMember({{nullptr, 7}}, {{cy, 7}});
    } else if (step == "edit") {
        // Ann has the new position before the action is built. She never held "Clerk" in this
        // test: the undo text takes it from the first triple handed to the action.
        ann->m_strCareer = QStringLiteral("Chair");
        new CAction_MemberInfo({{ann, {QStringLiteral("Ann"), QStringLiteral("Clerk"), QString()}}},
                               {{ann, {QStringLiteral("Ann"), QStringLiteral("Chair"), QString()}}});
    } else if (step == "name cards") {
        CArrangeSeat* seat = m_main->seatById(7);
        QVERIFY(seat);
        // The text is stored first so that the data already matches the second triple, the one
        // redo goes back to.
        g_pUnitDataOpt->setName(7, QStringLiteral("Guest"));
        new CAction_EditVDF({{seat, {QString(), QString(), QString()}}},
                            {{seat, {QStringLiteral("Guest"), QString(), QString()}}});
    } else if (step == "import") {
        QList<MemberSheetImport::Row> rows;
        for (const auto& [name, seatId] : {qMakePair(QStringLiteral("Dee"), 7), qMakePair(QStringLiteral("Eve"), 12)}) {
            MemberSheetImport::Row row;
            row.name = name;
            row.seatId = seatId;
            rows << row;
        }
        MemberImport::apply(rows, {}, MemberImport::Listed::AddAnyway, false, QString(),
                            {m_main->m_pView}, QStringLiteral("Add Import"));
    } else if (step == "seat display") {
        QVERIFY(m_votes->m_pView);
        // The page may not have a tab yet, and setCurrentWidget needs its view to be among the
        // tabs.
        if (m_window->meetingTabWidget()->indexOf(m_votes->m_pView) < 0)
            m_window->meetingTabWidget()->addTab(m_votes->m_pView, QStringLiteral("Votes"));
        m_window->meetingTabWidget()->setCurrentWidget(m_votes->m_pView);
        // Without this check a failed switch would record or undo the step on the wrong page and
        // show up merely as a wrong text.
        QCOMPARE(currentScene(), m_votes);
        m_votes->displayAllSeatsSign();
    }
    // Looked up after the step, because the seat display row has changed the current page by now.
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    QVERIFY(scene);
    // Exactly one entry shows that init left nothing in this history and that the step went in as
    // a single undo unit. One Ctrl+Z must therefore take the index to 0, and one Ctrl+Y back to 1.
    QCOMPARE(scene->m_history.count(), 1);

    press(Qt::Key_Z);
    QCOMPARE(scene->m_history.index(), 0);
    QCOMPARE(status(), undone);
    press(Qt::Key_Y);
    QCOMPARE(scene->m_history.index(), 1);
    QCOMPARE(status(), redone);
}

QTEST_MAIN(TestUndoNotices)
#include "tst_undonotices.moc"
