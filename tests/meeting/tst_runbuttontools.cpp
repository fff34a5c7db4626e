// Run buttons placed with their tools in meeting edit and clicked with the
// real mouse in meeting control.
#include "support/MeetingTestSupport.h"
#include "support/TestHelpers.h"
#include "support/SceneTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunButtonItem.h"
#include "meeting/RunButtonState.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "scene/SelectionMenus.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

// Checks how run buttons answer the mouse and messages from the host, on one ToolDesk window that
// lives from initTestCase to cleanupTestCase. Before each data row init resets the desk and the
// meeting state and adds a page, so a test can count items from zero. Outcomes are read from
// shared globals: the current tool, the running button's id, the result scene and the vote and
// sign-in options. The two tests that run a button switch to USER_CONSUMER first and return to
// USER_EDIT at their end.
class TestRunButtonTools : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CArrangeView* view() const { return m_win->view(); }

    QList<CArrangeItem*> sceneItems() const
    {
        // The scene may hold graphics items of other classes; the cast drops them, so the sizes
        // compared below count CArrangeItem objects only.
        QList<CArrangeItem*> items;
        for (QGraphicsItem* gi : scene()->items()) {
            if (auto* item = dynamic_cast<CArrangeItem*>(gi))
                items.append(item);
        }
        return items;
    }

    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_win = std::make_unique<ToolDesk>(m_dir);
        MeetingTest::initMeeting(m_dir);
        // A right-button placing ends on the new button's context menu.
        setSelectionMenuRunner([](QMenu*) {});
    }
    void cleanupTestCase() { m_win.reset(); }

    void init()
    {
        resetToolDesk();
        MeetingTest::resetMeetingState();
        m_win->addPage(QStringLiteral("page"));
        KelTest::setWorkMode(USER_EDIT);
    }

    void toolsPlaceCentredButtons_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("sign-in") << int(TOOL_SIGN) << int(ITEM_SIGN) << int(Qt::LeftButton) << 0;
        QTest::newRow("vote") << int(TOOL_VOTE) << int(ITEM_VOTE) << int(Qt::LeftButton) << 0;
        QTest::newRow("election, right button") << int(TOOL_ELECT) << int(ITEM_ELECT) << int(Qt::RightButton) << 0;
        QTest::newRow("rating with Shift") << int(TOOL_RATE) << int(ITEM_RATE) << int(Qt::LeftButton)
                                           << int(Qt::ShiftModifier);
    }

    void toolsPlaceCentredButtons()
    {
        QFETCH(int, tool);
        QFETCH(int, itemType);
        QFETCH(int, button);
        QFETCH(int, modifiers);
        g_pToolMgr->setTool(tool);
        // A mouse click lands on a whole pixel, so the centre is later compared with this pixel
        // mapped back to the scene, not with (400, 300) itself.
        const QPoint at = viewPoint(view(), QPointF(400, 300));
        QTest::mouseClick(view()->viewport(), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), at);
        const QList<CArrangeItem*> items = sceneItems();
        QCOMPARE(items.size(), 1);
        CArrangeItem* placed = items.first();
        QCOMPARE(placed->m_nType, itemType);
        // pos() is the corner, so half the size is added: a 100 by 40 button centred on (400, 300)
        // would stand at (350, 280).
        QCOMPARE(placed->pos() + QPointF(placed->width() / 2, placed->height() / 2), view()->mapToScene(at));
        // The placing must be exactly one undo step, as the single undo at the end relies on it.
        QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
        // With Shift the tool stays chosen, which a second click proves by placing another button.
        // That one is undone here, so that the undo after the branches reaches the first button.
        if (modifiers & Qt::ShiftModifier) {
            QCOMPARE(g_pToolMgr->currentIndex(), tool);
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                              viewPoint(view(), QPointF(400, 500)));
            QCOMPARE(sceneItems().size(), 2);
            scene()->m_history.undo();
        } else {
            QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_EDITSELECT));
        }
        scene()->m_history.undo();
        // This reads the button after its placing was undone, so undo has to take it out of the
        // scene without deleting it.
        QVERIFY(!placed->scene());
    }

    void clickInMeetingControlRunsADragDoesNot()
    {
        MeetingTest::addMember(1, QStringLiteral("A"), 1);
        auto* vote = new CArrangeVote;
        scene()->addItem(vote);
        vote->setPos(300, 300);
        KelTest::setWorkMode(USER_CONSUMER);
        g_pToolMgr->setTool(TOOL_CONSELECT);

        // The press is 20 right and 10 down from the button's corner, the same point the click
        // below uses, so only the movement tells the two apart.
        drag(view(), QPointF(320, 310), QPointF(500, 450), Qt::LeftButton);
        // The result scene is set even though nothing has run; the id of -1 and the run state of 0
        // show that the drag started no run.
        QCOMPARE(g_pResultScene, scene());
        QCOMPARE(g_nRunningButtonId, -1);
        QCOMPARE(g_pVoteOpt->runState, 0);
        QVERIFY(!vote->m_bPressed);
        QCOMPARE(vote->pos(), QPointF(300, 300));

        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(view(), QPointF(320, 310)));
        QCOMPARE(g_nRunningButtonId, vote->m_nItemId);
        QCOMPARE(g_pVoteOpt->runState, 2);
        QVERIFY(!vote->m_bPressed);
        // A failed check returns before this line, but init sets the edit mode again for the next
        // test.
        KelTest::setWorkMode(USER_EDIT);
    }

    void hostRunTakesThePagesFirstButton_data()
    {
        QTest::addColumn<bool>("firstOnTop");
        QTest::addColumn<bool>("vote");
        QTest::newRow("vote, the first placed below") << false << true;
        QTest::newRow("vote, the first placed on top") << true << true;
        QTest::newRow("sign-in, the first placed below") << false << false;
        QTest::newRow("sign-in, the first placed on top") << true << false;
    }

    // A run the host starts itself is taken on by the button of its kind
    // placed first on the page (in the page's own order, whichever is drawn
    // on top), with that button's counting options; a later one of the same
    // kind is passed over.
    void hostRunTakesThePagesFirstButton()
    {
        QFETCH(bool, firstOnTop);
        QFETCH(bool, vote);
        MeetingTest::addMember(1, QStringLiteral("A"), 1);
        // The return type is spelled out because the two branches return pointers to different
        // classes, which a lambda cannot deduce.
        auto make = [vote]() -> RunButtonItem* {
            if (vote)
                return new CArrangeVote;
            return new CArrangeSign;
        };
        RunButtonItem* first = make();
        RunButtonItem* later = make();
        QVERIFY(first->m_nItemId < later->m_nItemId);
        scene()->addItem(first);
        scene()->addItem(later);
        first->setPos(100, 100);
        later->setPos(400, 100);
        // Different numbers show whose options the run took: 7 means the first button, 9 would
        // mean the later one.
        first->m_nCustomNum = 7;
        later->m_nCustomNum = 9;
        // The higher value is drawn on top, and items() lists the topmost first, so the check
        // below confirms that the drawing order really changed.
        first->setZValue(firstOnTop ? 2 : 1);
        later->setZValue(firstOnTop ? 1 : 2);
        // Both orders of drawing are tried.
        QCOMPARE(dynamic_cast<RunButtonItem*>(scene()->items().first()), firstOnTop ? first : later);
        KelTest::setWorkMode(USER_CONSUMER);

        // The second byte picks the kind, 02 for a vote and 03 for a sign-in; the third is 02 to
        // start and 01 to stop.
        MeetingTest::hostSends(KelTest::hex(vote ? "FE 02 02 00 FC" : "FE 03 02 00 FC"));
        QCOMPARE(g_nRunningButtonId, first->m_nItemId);
        QCOMPARE(g_pResultScene, scene());
        QCOMPARE(vote ? g_pVoteOpt->customNum() : g_pSignOpt->customNum(), 7);
        MeetingTest::hostSends(KelTest::hex(vote ? "FE 02 01 00 FC" : "FE 03 01 00 FC"));
        KelTest::setWorkMode(USER_EDIT);
    }
};

QTEST_MAIN(TestRunButtonTools)
#include "tst_runbuttontools.moc"
