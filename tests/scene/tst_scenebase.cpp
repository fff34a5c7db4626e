/*
 * Exercises the seat layout scene together with its view, items and undo history: resize handles,
 * the seat id table, copying one scene into another, host-setting notices, rows written to SQLite
 * and mouse presses under two tools. The tests build their own views, scenes and items, but the
 * objects behind the g_p pointers are shared by the whole run. createGlobalObjects() therefore
 * runs before the first test, and tests that change shared state put it back. Two helper items
 * make deletions and received notices visible to the checks.
 */
#include "support/ItemTestHelpers.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CUnitDataOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CTaskTab.h"
#include "scene/CAction_Move.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/SceneNotices.h"
#include "tools/CToolMgr.h"

#include <QGraphicsSceneMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QPointer>
#include <QtTest>

#include <memory>
#include <utility>

namespace {
// Gives a new seat its id through setSeatId(), so that the scene's table and the seat's own
// m_nSeatId agree and seatById() can find it. addSeat() alone leaves the id at 0.
CArrangeSeat* seatWithId(CArrangeScene& scene, int id)
{
    CArrangeSeat* seat = scene.addSeat(QPointF(100, 100));
    scene.setSeatId(id, seat);
    return seat;
}

// An item whose deletion a test can observe.
class ProbeItem : public CArrangeItem
{
public:
    explicit ProbeItem(int* freed)
        : m_freed(freed)
    {
    }
    // Counts in the caller's int, which must outlive the item and its clones.
    ~ProbeItem() override { ++*m_freed; }
    CArrangeItem* clone() override
    {
        // The clone shares the counter, so deleting a clone raises the same number.
        auto* copy = new ProbeItem(m_freed);
        copyTo(copy);
        return copy;
    }
    int* m_freed;
};

// An item that writes down each host-setting notice it hears.
class ListeningItem : public CArrangeItem
{
public:
    ListeningItem(QStringList* heard, const QString& name)
        : m_heard(heard)
        , m_name(name)
    {
    }
    // The four overrides log the item's name and the notice, such as "page0 sign type", and do not
    // call the base version. everyItemHearsEachNotice() builds its expected lines in the same
    // form, so the wording must match there.
    void sl_NotifyChangeSignType() override { m_heard->append(m_name + QStringLiteral(" sign type")); }
    void sl_NotifyChangeSignCustomNum() override { m_heard->append(m_name + QStringLiteral(" sign count")); }
    void sl_NotifyChangeVoteType() override { m_heard->append(m_name + QStringLiteral(" vote type")); }
    void sl_NotifyChangeVoteCustomNum() override { m_heard->append(m_name + QStringLiteral(" vote count")); }
    QStringList* m_heard;
    QString m_name;
};
}

using Notice = void (SceneNotices::*)();
// Test data columns are stored by meta type; this lets a pointer to a signal be one.
Q_DECLARE_METATYPE(Notice)

class TestSceneBase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { createGlobalObjects(); }

    void itemDefaults()
    {
        // Kind, size, properties and flags: tst_itemdefaults.
        CArrangeItem item;
        QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item.acceptHoverEvents());
        // The plain item cannot be copied: clone() gives null, and so does duplicate(). Types that
        // can be copied override clone(), as ProbeItem does.
        QVERIFY(!item.clone());
        QVERIFY(!item.duplicate());
    }

    void resizeHandle_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRect>("handle");
        QTest::addColumn<bool>("onHandle");
        // The handle is a 5 by 5 square in the bottom-right corner: 100 - 5 = 95 and 40 - 5 = 35.
        // The point rounds to (98, 37), which lies inside.
        QTest::newRow("inside") << 100.0 << 40.0 << QPointF(97.6, 37.4) << QRect(95, 35, 5, 5) << true;
        QTest::newRow("top-left corner") << 100.0 << 40.0 << QPointF(95, 35) << QRect(95, 35, 5, 5) << true;
        // A QRect of width 5 from 95 covers the pixels 95 to 99, so (99, 39) is the last point
        // that still hits.
        QTest::newRow("bottom-right edge") << 100.0 << 40.0 << QPointF(99, 39) << QRect(95, 35, 5, 5) << true;
        // 94.4 becomes 94, one pixel left of the handle.
        QTest::newRow("rounds outside") << 100.0 << 40.0 << QPointF(94.4, 37) << QRect(95, 35, 5, 5) << false;
        // The width 12.7 is cut to 12, which puts the handle at 12 - 5 = 7; rounding to 13 would
        // have put it at 8.
        QTest::newRow("truncated width") << 12.7 << 40.0 << QPointF(7, 36) << QRect(7, 35, 5, 5) << true;
    }

    void resizeHandle()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QPointF, point);
        QFETCH(QRect, handle);
        QFETCH(bool, onHandle);
        CArrangeItem item;
        item.setWidth(w);
        item.setHeight(h);
        QCOMPARE(item.resizeHandleRect(), handle);
        QCOMPARE(item.isOnResizeHandle(point), onHandle);
    }

    void copyToCopiesSizeAndPosition()
    {
        CArrangeSeat a;
        a.setWidth(70);
        a.setHeight(30);
        a.setPos(12, 34);
        CArrangeSeat b;
        a.copyTo(&b);
        QCOMPARE(b.width(), 70.0);
        QCOMPARE(b.height(), 30.0);
        QCOMPARE(b.pos(), QPointF(12, 34));
        // The item id is not part of the copy, so the two items can still be told apart.
        QVERIFY(b.m_nItemId != a.m_nItemId);
        // A null target must be accepted without a crash.
        a.copyTo(nullptr);
    }

    void seatTableMovesIds()
    {
        CArrangeView view;
        CArrangeScene& scene = *view.arrangeScene();
        CArrangeSeat* a = seatWithId(scene, 3);
        CArrangeSeat* b = seatWithId(scene, 5);
        // Seat a moves from id 3 to id 5. Slot 3 becomes empty, and b, which held 5, drops to 0,
        // the value of a seat without an id. No two seats share an id after this call.
        scene.setSeatId(5, a);
        QCOMPARE(scene.seatById(5), a);
        QCOMPARE(scene.seatById(3), nullptr);
        QCOMPARE(a->m_nSeatId, 5);
        QCOMPARE(b->m_nSeatId, 0);

        // Same seat again, or ids outside 1..3999: nothing changes.
        scene.setSeatId(5, a);
        scene.setSeatId(0, a);
        scene.setSeatId(4000, a);
        QCOMPARE(a->m_nSeatId, 5);
        QCOMPARE(scene.seatById(5), a);

        // A null seat frees the id: the slot is emptied and the seat that held it goes back to 0.
        scene.setSeatId(5, nullptr);
        QCOMPARE(a->m_nSeatId, 0);
        QCOMPARE(scene.seatById(5), nullptr);
    }

    void seatByIdOutsideRange_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("zero") << 0;
        QTest::newRow("4000") << 4000;
        QTest::newRow("negative") << -1;
    }

    void seatByIdOutsideRange()
    {
        QFETCH(int, id);
        CArrangeView view;
        // 3999 is the highest valid id, so 4000 is the first one past the end of the table.
        seatWithId(*view.arrangeScene(), 3999);
        QCOMPARE(view.arrangeScene()->seatById(id), nullptr);
        CArrangeSeat* last = view.arrangeScene()->seatById(3999);
        QVERIFY(last);
        // Ids outside the table reach no seat: not even the last one's
        // tool tip or paint is touched.
        last->setToolTip(QStringLiteral("kept"));
        QSignalSpy changed(view.arrangeScene(), &QGraphicsScene::changed);
        // QGraphicsScene emits changed() later, from the event loop. The reports caused by adding
        // the seat are delivered and dropped here, so that what follows comes from the two calls
        // under test.
        QCoreApplication::processEvents();
        changed.clear();
        view.arrangeScene()->updateSeat(id);
        view.arrangeScene()->updateSeatToolTip(id);
        QCOMPARE(last->toolTip(), QStringLiteral("kept"));
        for (const QRectF& r : KelTest::changesUpToFence(view.arrangeScene(), changed))
            QVERIFY(!r.intersects(last->sceneBoundingRect()));
        // A valid id does rewrite the tool tip, which shows that the "kept" check above was able
        // to fail.
        view.arrangeScene()->updateSeatToolTip(3999);
        QVERIFY(last->toolTip() != QStringLiteral("kept"));
    }

    void addSeatIsCentred()
    {
        CArrangeView view;
        CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(100, 100));
        // The given point becomes the seat's centre: 100 - 25 = 75 on both axes, for a seat of 50
        // by 50.
        QCOMPARE(seat->pos(), QPointF(75, 75));
        QCOMPARE(seat->m_nSeatId, 0);
        // A new seat stays out of the id table until setSeatId() enters it, so the whole range 1
        // to 3999 is still empty.
        for (int id = 1; id < 4000; ++id)
            QVERIFY(!view.arrangeScene()->seatById(id));
        QCOMPARE(view.sceneRect(), QRectF(0, 0, 5000, 5000));
    }

    void liveItemList()
    {
        CArrangeView view;
        CArrangeItem* item = new CArrangeItem;
        view.arrangeScene()->addItem(item);
        view.arrangeScene()->addLiveItem(item);
        // Null is ignored and leaves no entry, so the size stays 1.
        view.arrangeScene()->addLiveItem(nullptr);
        QCOMPARE(view.arrangeScene()->liveItems().size(), 1);
        // removeItem() hands ownership back to the caller, which is why the test deletes the item
        // itself.
        view.arrangeScene()->removeItem(item);
        view.arrangeScene()->updateLiveItems(); // a removed item stays listed and is skipped
        QCOMPARE(view.arrangeScene()->liveItems().size(), 1);
        delete item; // freed by an undo command that was dropped, say
        // The item was deleted without the scene being told. The update must notice this and drop
        // the entry instead of following a dangling pointer.
        view.arrangeScene()->updateLiveItems();
        QVERIFY(view.arrangeScene()->liveItems().isEmpty());
    }

    // Every living item hears each host-setting notice once, on a page or
    // not (a copy, an item an undo step took off its page); a deleted item
    // hears nothing.
    void everyItemHearsEachNotice_data()
    {
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<QString>("heard");
        QTest::newRow("sign type") << Notice(&SceneNotices::signTypeChanged) << QStringLiteral("sign type");
        QTest::newRow("sign count") << Notice(&SceneNotices::signCustomNumChanged) << QStringLiteral("sign count");
        QTest::newRow("vote type") << Notice(&SceneNotices::voteTypeChanged) << QStringLiteral("vote type");
        QTest::newRow("vote count") << Notice(&SceneNotices::voteCustomNumChanged) << QStringLiteral("vote count");
    }

    void everyItemHearsEachNotice()
    {
        QFETCH(Notice, notice);
        QFETCH(QString, heard);
        QStringList log;
        CArrangeView view;
        for (int i = 0; i < 3; ++i)
            view.arrangeScene()->addItem(new ListeningItem(&log, QStringLiteral("page%1").arg(i)));
        // This item never joins a scene, yet it must hear the notice: delivery does not depend on
        // being on a page.
        ListeningItem loose(&log, QStringLiteral("loose"));
        delete new ListeningItem(&log, QStringLiteral("deleted"));
        auto* taken = new ListeningItem(&log, QStringLiteral("taken"));
        view.arrangeScene()->addItem(taken);
        view.arrangeScene()->removeItem(taken);
        // The scene no longer owns the removed item, so the pointer frees it when the test ends,
        // also after a failed check.
        const std::unique_ptr<ListeningItem> keepTaken(taken);

        (SceneNotices::instance()->*notice)();
        QStringList expected;
        // The order in which items are told is not fixed, so the log is sorted before the
        // comparison and the names here are listed in sorted order. Comparing whole lists also
        // catches an item that hears the notice twice.
        for (const char* name : {"loose", "page0", "page1", "page2", "taken"})
            expected << QLatin1String(name) + QLatin1Char(' ') + heard;
        log.sort();
        QCOMPARE(log, expected);
    }

    // An item that deletes another while it hears a notice: the deleted one
    // hears nothing more, whichever of the two is told first.
    void itemDeletedWhileNoticesRun()
    {
        QStringList log;
        class Partner : public ListeningItem
        {
        public:
            using ListeningItem::ListeningItem;
            void sl_NotifyChangeVoteType() override
            {
                ListeningItem::sl_NotifyChangeVoteType();
                // Whichever partner is told first takes the pointer out and deletes the other one
                // in the middle of the emission. With its own pointer already null, a further
                // notice would delete nothing.
                if (Partner* gone = std::exchange(m_partner, nullptr)) {
                    gone->m_partner = nullptr;
                    delete gone;
                }
            }
            Partner* m_partner = nullptr;
        };
        auto* a = new Partner(&log, QStringLiteral("a"));
        auto* b = new Partner(&log, QStringLiteral("b"));
        a->m_partner = b;
        b->m_partner = a;
        Q_EMIT SceneNotices::instance()->voteTypeChanged();
        QCOMPARE(log.size(), 1);
        // The single log line names the item that was told first, which is the survivor. The other
        // one is already deleted, so freeing the wrong one would be a double delete.
        delete (log.first() == QStringLiteral("a vote type") ? a : b);
    }

    void copyFromDuplicateSeatIds()
    {
        CArrangeView source;
        CArrangeSeat* s1 = source.arrangeScene()->addSeat(QPointF(50, 50));
        CArrangeSeat* s2 = source.arrangeScene()->addSeat(QPointF(150, 50));
        // The ids are written straight into the fields, because setSeatId() would take 7 away from
        // s1 when giving it to s2 and no duplicate would arise.
        s1->m_nSeatId = 7;
        s2->m_nSeatId = 7;
        CArrangeView target;
        target.arrangeScene()->copyFrom(source.arrangeScene());
        QList<CArrangeSeat*> clones;
        for (QGraphicsItem* gi : target.arrangeScene()->items())
            clones.append(static_cast<CArrangeSeat*>(gi));
        QCOMPARE(clones.size(), 2);
        // items() lists the clone added last first (it is on top); it holds the id.
        QCOMPARE(clones[0]->m_nSeatId, 7);
        // The clone that lost the id is reset to 0, as in setSeatId(), so the copy has no
        // duplicate although its source had one.
        QCOMPARE(clones[1]->m_nSeatId, 0);
        QCOMPARE(target.arrangeScene()->seatById(7), clones[0]);
    }

    void copyFromWithoutViewOnlyClears()
    {
        CArrangeView source;
        source.arrangeScene()->addSeat(QPointF(50, 50));
        // No view shows this scene. copyFrom() still removes the seat it had but takes none over
        // from the source.
        CArrangeScene bare;
        bare.addSeat(QPointF(1, 1));
        bare.copyFrom(source.arrangeScene());
        QVERIFY(bare.items().isEmpty());
    }

    // A copy replaces every item, so no undo step may still point at one.
    void copyFromClearsHistory()
    {
        MainWindow window;
        g_pMainWindow = &window;
        // Declared after the window, so it runs first on the way out, also after a failed check,
        // and the global never points at a destroyed window.
        const auto restore = qScopeGuard([] { g_pMainWindow = nullptr; });
        CArrangeView* target = window.sceneTabWidget()->addScene("Layout");
        QCOMPARE(currentView(), target);
        int freed = 0;
        auto* old = new ProbeItem(&freed);
        target->arrangeScene()->addItem(old);
        // The action is not kept in a variable: with a current scene, constructing it records it
        // in that scene's history, as the next check shows.
        new CAction_Move({{old, QPointF(0, 0)}}, {{old, QPointF(5, 5)}});
        QCOMPARE(target->arrangeScene()->m_history.count(), 1);

        CArrangeView source;
        CArrangeSeat* seat = source.arrangeScene()->addSeat(QPointF(50, 50));
        target->arrangeScene()->copyFrom(source.arrangeScene());
        // The old item is gone, and with it every step that pointed at it.
        QCOMPARE(freed, 1);
        QCOMPARE(target->arrangeScene()->m_history.count(), 0);
        // With no steps left, both calls must do nothing. A leftover move step would reach for the
        // deleted item.
        target->arrangeScene()->m_history.undo();
        target->arrangeScene()->m_history.redo();
        QCOMPARE(target->arrangeScene()->items().size(), 1);
        QCOMPARE(static_cast<CArrangeItem*>(target->arrangeScene()->items().first())->pos(), seat->pos());
    }

    void copyFromCopiesLook()
    {
        CArrangeView source;
        source.arrangeScene()->setBackgroundBrush(QBrush(QColor(10, 20, 30), Qt::Dense4Pattern));
        source.m_nZoom = 200;
        source.m_strBackgroundPicture = "/tmp/bg.png";
        source.m_bShowSeatId = true;
        CArrangeView target;
        // The target's id and name are noted before the copy, because they identify the scene and
        // must survive it.
        const int id = target.arrangeScene()->m_nSceneId;
        target.arrangeScene()->m_strName = "Main";
        target.arrangeScene()->copyFrom(source.arrangeScene());
        QCOMPARE(target.arrangeScene()->backgroundBrush().color(), QColor(10, 20, 30));
        // The colour comes over but the Dense4 pattern does not: the copied background is solid.
        QCOMPARE(target.arrangeScene()->backgroundBrush().style(), Qt::SolidPattern);
        QCOMPARE(target.m_nZoom, 200);
        // The zoom is a percentage, so 200 must give a scale of 200 / 100 = 2.0. This shows that
        // it is applied to the view and not merely stored.
        QCOMPARE(target.transform().m11(), 2.0);
        QCOMPARE(target.m_strBackgroundPicture, QString("/tmp/bg.png"));
        QVERIFY(target.m_bShowSeatId);
        QCOMPARE(target.arrangeScene()->m_nSceneId, id);
        QCOMPARE(target.arrangeScene()->m_strName, QString("Main"));
    }

    void displayModeChangeWithoutCurrentScene()
    {
        CArrangeView view;
        CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(50, 50));
        view.arrangeScene()->displayAllSeatsVote();
        QCOMPARE(seat->m_nDisplayMode, int(SEAT_DISPLAY_VOTE));
        // No scene is current, so nothing is recorded. The step nobody took
        // is freed on the next event loop pass (shown in tst_actionhistory);
        // the change itself stays.
        QCOMPARE(view.arrangeScene()->m_history.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(seat->m_nDisplayMode, int(SEAT_DISPLAY_VOTE));
    }

    // Rows of the download database: a bound member wins over the unit texts;
    // ids with nothing to show write no row.
    void seatMemberRows()
    {
        QTemporaryDir dir;
        {
            // The connection and its query live in this inner block because removeDatabase()
            // expects that no object still uses the connection when it is called.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seatMemberRows");
            db.setDatabaseName(dir.filePath("Download.db"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("CREATE TABLE CSeatMemberInfor (SM_Name VCHAR, SM_SeatID INTEGER, "
                               "SM_Other VCHAR, SM_Position VCHAR, SM_Type INTEGER)"));
            g_pUnitDataOpt->clear();
            CArrangeScene scene;
            // With no texts and no bound members, the table must stay empty rather than receive a
            // blank row for each id.
            scene.saveSeatMemberInfo(&query);
            QVERIFY(query.exec("SELECT COUNT(*) FROM CSeatMemberInfor") && query.next());
            QCOMPARE(query.value(0).toInt(), 0);

            // Three cases follow: id 12 has just an "other" text, id 40 has a name and a career
            // from the unit texts, and id 41 has a unit name that a bound member will override.
            g_pUnitDataOpt->setOther(12, "Row 3");
            g_pUnitDataOpt->setName(40, "Li Lei");
            g_pUnitDataOpt->setCareer(40, "Chair");
            g_pUnitDataOpt->setName(41, "Unit text");
            CMember* member = g_pMemberMgr->createMember();
            member->m_strName = "Han Meimei";
            member->m_strCareer = "Clerk";
            g_pMemberMgr->linkMember(41, member);
            scene.saveSeatMemberInfo(&query);
            // The rows are already written, so the member can go now. A failing check returns from
            // the test at once and would otherwise leave it linked to id 41 for later tests.
            g_pMemberMgr->removeMembers({member});
            QVERIFY(query.exec("SELECT SM_SeatID, SM_Name, SM_Position, SM_Other, SM_Type FROM CSeatMemberInfor "
                               "ORDER BY SM_SeatID"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 12);
            // One text is enough for a row; the name and position of id 12 are simply empty.
            QCOMPARE(query.value(1).toString(), QString());
            QCOMPARE(query.value(2).toString(), QString());
            QCOMPARE(query.value(3).toString(), QString("Row 3"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 40);
            QCOMPARE(query.value(1).toString(), QString("Li Lei"));
            QCOMPARE(query.value(2).toString(), QString("Chair"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 41);
            // The member's name replaces "Unit text", and the position comes from the member's
            // career.
            QCOMPARE(query.value(1).toString(), QString("Han Meimei"));
            QCOMPARE(query.value(2).toString(), QString("Clerk"));
            QVERIFY(!query.next());
            g_pUnitDataOpt->clear();
            scene.saveSeatMemberInfo(nullptr);
        }
        QSqlDatabase::removeDatabase("seatMemberRows");
    }

    void handToolSkipsQtSelection()
    {
        CArrangeView view;
        CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(50, 50));
        g_pToolMgr->setTool(TOOL_HAND);
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        press.setScenePos(QPointF(50, 50));
        // The seat is centred on (50, 50), so its origin is at (25, 25) and the scene point (50,
        // 50) is (25, 25) in the seat's own coordinates. Both positions must agree, since nothing
        // computes one from the other here.
        press.setPos(QPointF(25, 25));
        // sendEvent() hands the press straight to the seat, so the seat's own handling decides
        // about the selection.
        view.arrangeScene()->sendEvent(seat, &press);
        QVERIFY(!seat->isSelected());
        // The same press now selects, so it was the hand tool that prevented it before. The tool
        // is shared by all tests, and this also leaves the select tool active.
        g_pToolMgr->setTool(TOOL_SELECT);
        view.arrangeScene()->sendEvent(seat, &press);
        QVERIFY(seat->isSelected());
    }
};

QTEST_MAIN(TestSceneBase)
#include "tst_scenebase.moc"
