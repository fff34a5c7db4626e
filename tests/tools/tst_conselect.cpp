/*
 * Checks what an item receives from the mouse while the meeting-control tool is active: which of
 * press, click and release reach it, in what order and at which position. Real events go to the
 * view's viewport, and a recording item writes down the calls the tool makes on it. The tests also
 * check that selection follows the click while position, size and undo history stay as they were.
 */
#include "support/SceneTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

// An item that notes what meeting control hands to it.
class RecordingItem : public CArrangeItem
{
public:
    // With this size the bottom right corner lies at +60, +40 from the item's position; the tests
    // below choose their points by it.
    RecordingItem()
    {
        setWidth(60);
        setHeight(40);
    }
    // The three overrides only take notes and do not call the base class, so the item's own
    // reaction to a click stays out of the test.
    void pressAt(const QPointF& pos) override { calls << QString("press %1,%2").arg(pos.x()).arg(pos.y()); }
    void clickAt(const QPointF& pos) override { calls << QString("click %1,%2").arg(pos.x()).arg(pos.y()); }
    void releaseAt(const QPointF& pos) override { calls << QString("release %1,%2").arg(pos.x()).arg(pos.y()); }

    QStringList calls;
};

class TestConSelect : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CArrangeView* view() const { return m_win->view(); }

    RecordingItem* addItem(const QPointF& topLeft)
    {
        auto* item = new RecordingItem;
        scene()->addItem(item);
        item->setPos(topLeft);
        return item;
    }

    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<ToolDesk>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    void init()
    {
        resetToolDesk();
        m_win->addPage(QStringLiteral("page"));
        // Must follow resetToolDesk(), which puts back the project mode and the select tool.
        setWorkMode(USER_CONSUMER);
        g_pToolMgr->setTool(TOOL_CONSELECT);
    }

    void stillClickPressesClicksAndReleases_data()
    {
        QTest::addColumn<QPointF>("topLeft");
        QTest::newRow("near origin") << QPointF(0, 0);
        // Here scene and item coordinates differ widely, so a position handed on without mapping
        // would show. The item ends at (710, 520), still inside the 800 x 600 page.
        QTest::newRow("far from origin") << QPointF(650, 480);
    }

    void stillClickPressesClicksAndReleases()
    {
        QFETCH(QPointF, topLeft);
        // Sits 20 units below the clicked item, 60 down less the height of 40, and starts out
        // selected, so the click has to replace the selection and leave this item without calls.
        RecordingItem* other = addItem(topLeft + QPointF(0, 60));
        other->setSelected(true);
        RecordingItem* item = addItem(topLeft);
        const QPoint at = viewPoint(view(), topLeft + QPointF(10, 10));
        // The expected position is mapped back from the whole pixel clicked, since the tool sees
        // that pixel and not the exact scene point.
        const QPointF local = item->mapFromScene(view()->mapToScene(at));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const QString p = QString("%1,%2").arg(local.x()).arg(local.y());
        QCOMPARE(item->calls, (QStringList{"press " + p, "click " + p, "release " + p}));
        QCOMPARE(scene()->selectedItems(), QList<QGraphicsItem*>{item});
        QVERIFY(other->calls.isEmpty());
    }

    void smallJitterStillCounts()
    {
        RecordingItem* item = addItem({500, 400});
        const QPointF at(520, 420);
        mousePress(view(), at, Qt::LeftButton, Qt::LeftButton);
        // One unit each way with the button held is too little to count as a drag, so the click
        // still comes between press and release.
        mouseMove(view(), at + QPointF(1, 1), Qt::LeftButton);
        mouseRelease(view(), at + QPointF(1, 1), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(item->calls.size(), 3);
        QVERIFY(item->calls.at(1).startsWith("click"));
    }

    void dragPressesAndReleasesWithoutClickAndMovesNothing()
    {
        RecordingItem* item = addItem({200, 200});
        // Starts 10 units inside the item and travels 90 across and 50 down, which drops the click
        // but keeps press and release.
        drag(view(), {210, 210}, {300, 260}, Qt::LeftButton);
        QCOMPARE(item->calls.size(), 2);
        QVERIFY(item->calls.at(0).startsWith("press"));
        QVERIFY(item->calls.at(1).startsWith("release"));
        QCOMPARE(item->pos(), QPointF(200, 200));
        QVERIFY(undoTexts().isEmpty());
    }

    void dragFromTheResizeHandleStillClicks()
    {
        RecordingItem* item = addItem({200, 200});
        // The start is 2 units inside the corner at (260, 240), on the resize handle. From there
        // even a move of 62 units each way counts as a click, and the width stays 60.
        drag(view(), {258, 238}, {320, 300}, Qt::LeftButton);
        QCOMPARE(item->calls.size(), 3);
        QVERIFY(item->calls.at(1).startsWith("click"));
        QCOMPARE(item->width(), 60.0);
        QVERIFY(undoTexts().isEmpty());
    }

    void rightClickOnlyReleases()
    {
        RecordingItem* item = addItem({200, 200});
        QTest::mouseClick(view()->viewport(), Qt::RightButton, Qt::NoModifier, viewPoint(view(), {220, 220}));
        // The right button brings no press and no click, though it does select the item.
        QCOMPARE(item->calls.size(), 1);
        QVERIFY(item->calls.first().startsWith("release"));
        QVERIFY(item->isSelected());
    }

    void bothButtonsAtPressOnlyRelease()
    {
        RecordingItem* item = addItem({200, 200});
        // The event names the right button but reports the left as held too; that must not be
        // taken for a left press.
        mousePress(view(), {220, 220}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        mouseRelease(view(), {220, 220}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(item->calls.size(), 1);
        QVERIFY(item->calls.first().startsWith("release"));
    }

    void ctrlTogglesSelectionAndStillPresses()
    {
        RecordingItem* a = addItem({100, 100});
        RecordingItem* b = addItem({300, 100});
        a->setSelected(true);
        // The first Ctrl click adds b to the selection and the second takes a out of it.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, viewPoint(view(), {310, 110}));
        QVERIFY(a->isSelected());
        QVERIFY(b->isSelected());
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, viewPoint(view(), {110, 110}));
        QVERIFY(!a->isSelected());
        QVERIFY(b->isSelected());
        // The click that deselected a still reached it as a press.
        QVERIFY(a->calls.first().startsWith("press"));
    }
};

QTEST_MAIN(TestConSelect)
#include "tst_conselect.moc"
