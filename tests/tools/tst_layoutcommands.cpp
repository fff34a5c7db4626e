/*
 * Runs layout commands on selected boxes and compares where the items end up, row by row from data
 * tables. A row gives a command, the starting boxes and the expected positions; slotFor() turns
 * the command's name into a slot of the central widget, and the arc tests call their two slots
 * directly. Afterwards the tests look at the scene's history and at the widget's maps m_oldPos and
 * m_newPos, which show what the command took in. Other tests cover selections that must leave
 * items and history untouched.
 */
#include "support/SceneTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "tools/CCentralWidget.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

// The alignment, spacing and arc commands on selected items of a shown page,
// each checked against hand-computed positions, with its undo and redo.
class TestLayoutCommands : public QObject
{
    Q_OBJECT
private:
    using Slot = void (CCentralWidget::*)();

    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CCentralWidget* central() const { return m_win->centralArea(); }

    // The table is built on the first call. An unknown name yields a null member pointer, and
    // callers invoke the result unchecked, so a new command needs an entry here before a row can
    // use it.
    static Slot slotFor(const QString& name)
    {
        static const QMap<QString, Slot> table = {
            {"top", &CCentralWidget::sl_topAlign},
            {"verticalCenter", &CCentralWidget::sl_verticalCenter},
            {"bottom", &CCentralWidget::sl_buttomAlign},
            {"left", &CCentralWidget::sl_leftAlign},
            {"horizontallyCenter", &CCentralWidget::sl_horizontallyCenter},
            {"right", &CCentralWidget::sl_rightAlign},
            {"vIncrease", &CCentralWidget::sl_VSpacingIncreases},
            {"vReduce", &CCentralWidget::sl_VSpacingReduce},
            {"vEqual", &CCentralWidget::sl_VEqual},
            {"hIncrease", &CCentralWidget::sl_HSpacingIncreases},
            {"hReduce", &CCentralWidget::sl_HSpacingReduce},
            {"hEqual", &CCentralWidget::sl_HEqual},
            {"vRemove", &CCentralWidget::sl_VRemoveSpacing},
            {"hRemove", &CCentralWidget::sl_HRemoveSpacing},
        };
        return table.value(name);
    }

    // The result keeps the order of the boxes, whatever order the scene or a command sorts the
    // items into, so expected lists can be written in the same order.
    QList<CArrangeItem*> addSelectedBoxes(const QList<QRectF>& boxes)
    {
        QList<CArrangeItem*> items;
        for (const QRectF& r : boxes) {
            auto* item = new CArrangeItem;
            item->setWidth(r.width());
            item->setHeight(r.height());
            scene()->addItem(item);
            item->setPos(r.topLeft());
            item->setSelected(true);
            items.append(item);
        }
        return items;
    }

    static QList<QPointF> positions(const QList<CArrangeItem*>& items)
    {
        QList<QPointF> out;
        for (const CArrangeItem* item : items)
            out.append(item->pos());
        return out;
    }

    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

    // A tolerance of 0 selects the exact branch. A failed check returns from this helper only, and
    // the calling test goes on.
    static void comparePositions(const QList<QPointF>& actual, const QList<QPointF>& expected, double tolerance)
    {
        // Checked first so that indexing the expected list below stays in range.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            // Qt's own point comparison is far finer than single-precision rounding: 10.3 and
            // 10.300000190734863 differ by about 1.9e-7 and count as unequal. The message prints
            // 17 digits, since fewer would hide that difference.
            if (tolerance == 0) {
                // Exact: the single-precision roundings must show.
                QVERIFY2(actual[i] == expected[i],
                         qPrintable(QStringLiteral("item %1: (%2, %3) instead of (%4, %5)")
                                        .arg(i)
                                        .arg(actual[i].x(), 0, 'g', 17)
                                        .arg(actual[i].y(), 0, 'g', 17)
                                        .arg(expected[i].x(), 0, 'g', 17)
                                        .arg(expected[i].y(), 0, 'g', 17)));
            } else {
                // The tolerance applies to x and y separately, not to the distance between the
                // points.
                QVERIFY2(std::abs(actual[i].x() - expected[i].x()) <= tolerance
                             && std::abs(actual[i].y() - expected[i].y()) <= tolerance,
                         qPrintable(QStringLiteral("item %1: (%2, %3) instead of (%4, %5)")
                                        .arg(i)
                                        .arg(actual[i].x())
                                        .arg(actual[i].y())
                                        .arg(expected[i].x())
                                        .arg(expected[i].y())));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<ToolDesk>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    // Runs before each data row too, so items selected for one row are not part of the next row's
    // selection.
    void init()
    {
        resetToolDesk();
        m_win->addPage(QStringLiteral("page"));
    }

    void layoutCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QRectF>>("boxes");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::addColumn<int>("moved"); // entries of the new-position map

        // Called A, B and C below. The 10.3 can't be held exactly in single precision, so any
        // rounding on the way shows in the results.
        const QList<QRectF> abc = {{10.3, 5, 20, 10}, {40, 20, 30, 40}, {70, 35, 50, 20}};
        QTest::newRow("left: single-precision anchor x")
            << "left" << abc
            << QList<QPointF>{{10.300000190734863, 5}, {10.300000190734863, 20}, {10.300000190734863, 35}} << 3;
        // A's centre is 10.3 + 10, which is 20.299999237060547 in single precision. Subtracting
        // half the widths, 10, 15 and 25, gives the three x values, so even the anchor moves
        // slightly.
        QTest::newRow("verticalCenter: centres on the top-most item")
            << "verticalCenter" << abc
            << QList<QPointF>{{10.299999237060547, 5}, {5.299999237060547, 20}, {-4.700000762939453, 35}} << 3;
        // The left-most item is the anchor although B is larger.
        QTest::newRow("horizontallyCenter: centres on the left-most item")
            << "horizontallyCenter" << abc << QList<QPointF>{{10.3, 5}, {40, -10}, {70, 0}} << 3;
        QTest::newRow("top") << "top" << abc << QList<QPointF>{{10.3, 5}, {40, 5}, {70, 5}} << 3;
        // B reaches down to 60, but the anchor is C's bottom at 35 + 20 = 55. A goes to 55 - 10 =
        // 45 and B to 55 - 40 = 15.
        QTest::newRow("bottom on the last item's bottom")
            << "bottom" << abc << QList<QPointF>{{10.3, 45}, {40, 15}, {70, 35}} << 3;
        // The second box ends at 100 + 50 = 150, so the first one, 20 wide, goes to 130.
        QTest::newRow("right on the last item's right edge")
            << "right" << QList<QRectF>{{0, 0, 20, 10}, {100, 0, 50, 10}} << QList<QPointF>{{130, 0}, {100, 0}} << 2;

        // The shift grows with the place in the order: the second item moves by 1 and the third by
        // 2. The first stays put and has no entry among the new positions, hence 2.
        QTest::newRow("v increase")
            << "vIncrease" << QList<QRectF>{{0, 0, 5, 5}, {0, 10, 5, 5}, {0, 20, 5, 5}}
            << QList<QPointF>{{0, 0}, {0, 11}, {0, 22}} << 2;
        // Items are ranked by x and not by selection order: 3 comes second and becomes 4, and 5.5
        // comes third and becomes 7.5.
        QTest::newRow("h increase, unsorted selection, fractions kept")
            << "hIncrease" << QList<QRectF>{{0, 0, 5, 5}, {5.5, 0, 5, 5}, {3, 0, 5, 5}}
            << QList<QPointF>{{0, 0}, {7.5, 0}, {4, 0}} << 2;
        // Mirrors the increase: 10 - 1 = 9 and 20 - 2 = 18.
        QTest::newRow("v reduce")
            << "vReduce" << QList<QRectF>{{0, 0, 5, 5}, {0, 10, 5, 5}, {0, 20, 5, 5}}
            << QList<QPointF>{{0, 0}, {0, 9}, {0, 18}} << 2;
        // The results would be 0.5 - 1 = -0.5 and 1 - 2 = -1; both are held at the first item's 0.
        QTest::newRow("v reduce: cut and never above the first")
            << "vReduce" << QList<QRectF>{{0, 0, 5, 5}, {0, 0.5, 5, 5}, {0, 1, 5, 5}}
            << QList<QPointF>{{0, 0}, {0, 0}, {0, 0}} << 2;
        // Reducing drops the fraction, 6.8 to 6, whereas increasing keeps it.
        QTest::newRow("h reduce: 7.8 - 1 cut to 6")
            << "hReduce" << QList<QRectF>{{0, 0, 5, 5}, {7.8, 0, 5, 5}} << QList<QPointF>{{0, 0}, {6, 0}} << 1;
        // 10.5 - 1 = 9.5 would be cut to 9, which lies left of the first item, so its 10 is used.
        QTest::newRow("h reduce: not left of the first")
            << "hReduce" << QList<QRectF>{{10, 0, 5, 5}, {10.5, 0, 5, 5}} << QList<QPointF>{{10, 0}, {10, 0}} << 1;

        // First and last stay. Between 10 and 100 lie 90, less the middle height of 10 leaves 80,
        // so two gaps of 40 put the middle item at 10 + 40 = 50.
        QTest::newRow("v equal")
            << "vEqual" << QList<QRectF>{{0, 0, 10, 10}, {0, 12, 10, 10}, {0, 100, 10, 10}}
            << QList<QPointF>{{0, 0}, {0, 50}, {0, 100}} << 2;
        // Between 10 and 100 lie 90, less the inner widths 20 + 10 leaves 60, or three gaps of 20.
        // The inner items land at 10 + 20 = 30 and 30 + 20 + 20 = 70. The last item keeps its
        // place but still has an entry, hence 3.
        QTest::newRow("h equal, four items")
            << "hEqual" << QList<QRectF>{{0, 0, 10, 5}, {15, 0, 20, 5}, {50, 0, 10, 5}, {100, 0, 10, 5}}
            << QList<QPointF>{{0, 0}, {30, 0}, {70, 0}, {100, 0}} << 3;
        // Width sum and gap in single precision: 0.1f, then (2 - 0.1 - 0.1f) / 2
        // rounded to 0.89999997615814209.
        QTest::newRow("h equal, single-precision gap")
            << "hEqual" << QList<QRectF>{{0, 0, 0.1, 5}, {1, 0, 0.1, 5}, {2, 0, 1, 5}}
            << QList<QPointF>{{0, 0}, {0.9999999761581421, 0}, {2, 0}} << 2;

        // Each item starts where the one above ends: 0, then 30, then 30 + 20 = 50. Here the first
        // item is entered among the new positions as well.
        QTest::newRow("v remove spacing")
            << "vRemove" << QList<QRectF>{{0, 0, 5, 30}, {0, 50, 5, 20}, {0, 200, 5, 5}}
            << QList<QPointF>{{0, 0}, {0, 30}, {0, 50}} << 3;
        // In x order the second box leads: it ends at 30, where the first box goes, and that one
        // ends at 30 + 25 = 55. The y values differ and must stay as they are.
        QTest::newRow("h remove spacing")
            << "hRemove" << QList<QRectF>{{40, 7, 25, 5}, {0, 3, 30, 5}, {100, 9, 5, 5}}
            << QList<QPointF>{{30, 7}, {0, 3}, {55, 9}} << 3;
    }

    void layoutCommands()
    {
        QFETCH(QString, command);
        QFETCH(QList<QRectF>, boxes);
        QFETCH(QList<QPointF>, expected);
        QFETCH(int, moved);

        const QList<CArrangeItem*> items = addSelectedBoxes(boxes);
        const QList<QPointF> before = positions(items);
        (central()->*slotFor(command))();

        comparePositions(positions(items), expected, 0);
        QCOMPARE(undoTexts(), QStringList{"Move Item"});
        // The old positions cover the whole selection, while the new ones may leave out the first
        // item, so the two maps can differ in size.
        QCOMPARE(central()->m_oldPos.size(), items.size());
        QCOMPARE(central()->m_newPos.size(), moved);

        scene()->m_history.undo();
        // Undo must give back the starting positions without any rounding, so the tolerance is 0
        // here too.
        comparePositions(positions(items), before, 0);
        scene()->m_history.redo();
        comparePositions(positions(items), expected, 0);
    }

    void tooSmallSelectionDoesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("count");
        for (const char* c : {"left", "right", "top", "bottom", "verticalCenter", "horizontallyCenter", "vIncrease",
                              "hIncrease", "vReduce", "hReduce", "vRemove", "hRemove"})
            QTest::newRow(c) << QString(c) << 1;
        // Equal spacing needs an item between the first and the last, so two items are still too
        // few; the other commands are tested with one.
        QTest::newRow("vEqual with two") << "vEqual" << 2;
        QTest::newRow("hEqual with two") << "hEqual" << 2;
    }

    void tooSmallSelectionDoesNothing()
    {
        QFETCH(QString, command);
        QFETCH(int, count);
        QList<QRectF> boxes;
        // The fractions are there to expose a command that runs anyway: sent through single
        // precision, 3.3 would become 3.2999999523162842 and fail the exact comparison.
        for (int i = 0; i < count; ++i)
            boxes.append(QRectF(3.3 + 40 * i, 7.7 + 30 * i, 10, 10));
        const QList<CArrangeItem*> items = addSelectedBoxes(boxes);
        // An earlier command's maps stay as they were.
        central()->m_oldPos = {{items.first(), QPointF(1, 2)}};
        (central()->*slotFor(command))();
        // The lambda is called on the spot and rebuilds the starting positions from the boxes.
        comparePositions(positions(items), [&] {
            QList<QPointF> p;
            for (const QRectF& r : boxes)
                p.append(r.topLeft());
            return p;
        }(), 0);
        QVERIFY(undoTexts().isEmpty());
        QCOMPARE(central()->m_oldPos.value(items.first()), QPointF(1, 2));
    }

    // The third item is in the scene but not selected. Aligning left must bring the selected one
    // from 50 to 10 and leave the other at 90.
    void onlySelectedItemsMove()
    {
        const QList<CArrangeItem*> items = addSelectedBoxes({{10, 0, 5, 5}, {50, 0, 5, 5}});
        auto* other = new CArrangeItem;
        scene()->addItem(other);
        other->setPos(90, 90);
        central()->sl_leftAlign();
        QCOMPARE(items[1]->pos(), QPointF(10, 0));
        QCOMPARE(other->pos(), QPointF(90, 90));
    }

    void twoCommandsUndoSeparately()
    {
        const QList<CArrangeItem*> items = addSelectedBoxes({{0, 0, 5, 5}, {20, 10, 5, 5}, {40, 30, 5, 5}});
        central()->sl_topAlign();
        // Takes the first item out of the selection, so the next command aligns to x 20 and not to
        // x 0.
        items[0]->setSelected(false);
        central()->sl_leftAlign(); // items 1 and 2 go to x 20
        QCOMPARE(positions(items), (QList<QPointF>{{0, 0}, {20, 0}, {20, 0}}));
        QCOMPARE(undoTexts(), (QStringList{"Move Item", "Move Item"}));
        scene()->m_history.undo();
        // The top alignment stays in effect.
        QCOMPARE(positions(items), (QList<QPointF>{{0, 0}, {20, 0}, {40, 0}}));
        // The first command's step still holds its own old positions, so the original y values 10
        // and 30 return.
        scene()->m_history.undo();
        QCOMPARE(positions(items), (QList<QPointF>{{0, 0}, {20, 10}, {40, 30}}));
    }

    void arcs_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("up");
        // The angle of the whole arc in radians, from the first item to the last: 3.1415926 is a
        // half circle.
        QTest::addColumn<double>("angle");
        QTest::addColumn<QList<QPointF>>("start");
        QTest::addColumn<QList<QPointF>>("expected");

        // The chord is 100 long, so a half circle has radius 50. Scene y grows downwards, which is
        // why rising above the row means -50.
        const QList<QPointF> row3 = {{0, 0}, {50, 0}, {100, 0}};
        QTest::newRow("half circle above the row")
            << true << true << 3.1415926 << row3 << QList<QPointF>{{0, 0}, {50, -50}, {100, 0}};
        // Mirrored: the left-most item ends at the right end.
        QTest::newRow("half circle below the row")
            << true << false << 3.1415926 << row3 << QList<QPointF>{{100, 0}, {50, 50}, {0, 0}};
        // The radius is 50 / sin 45° = 70.7107, and the middle of the arc rises by 70.7107 - 50 =
        // 20.7107.
        QTest::newRow("quarter arc, three items")
            << true << true << 1.5707963 << row3 << QList<QPointF>{{0, 0}, {50, -20.7107}, {100, 0}};
        // Four items sit 30° apart, at -45°, -15°, 15° and 45°. The second gets x = 50 - 70.7107 ·
        // sin 15° = 31.6987 and rises by 70.7107 · cos 15° - 50 = 18.3013; its starting x of 30
        // doesn't count.
        QTest::newRow("quarter arc, four items at angle steps")
            << true << true << 1.5707963 << QList<QPointF>{{0, 0}, {30, 0}, {60, 0}, {100, 0}}
            << QList<QPointF>{{0, 0}, {31.6987, -18.3013}, {68.3013, -18.3013}, {100, 0}};
        // The arc stands on y 10.3, so the middle goes to 10.3 - 50 = -39.7. The other items' own
        // y values, 20 and 30, are given up.
        QTest::newRow("built on the first item's single-precision y")
            << true << true << 3.1415926 << QList<QPointF>{{0, 10.3}, {50, 20}, {100, 30}}
            << QList<QPointF>{{0, 10.3}, {50, -39.7}, {100, 10.3}};
        // The chord includes the last item's x offset of 30: it is 50 long.
        QTest::newRow("vertical, last item offset")
            << false << true << 1.5707963 << QList<QPointF>{{0, 0}, {0, 20}, {30, 40}}
            << QList<QPointF>{{0, -5}, {-10.3553, 20}, {0, 45}};
        // The chord is 40, the radius 20 / sin 45° = 28.2843 and the bulge 8.2843. For a vertical
        // arc the up flag means bulging left, towards negative x.
        QTest::newRow("vertical, one column")
            << false << true << 1.5707963 << QList<QPointF>{{0, 0}, {0, 20}, {0, 40}}
            << QList<QPointF>{{0, 0}, {-8.2843, 20}, {0, 40}};
        // Clearing the flag also reverses the order along the chord: the item that was at the top
        // ends at y 40.
        QTest::newRow("vertical, bulging right, mirrored")
            << false << false << 1.5707963 << QList<QPointF>{{0, 0}, {0, 20}, {0, 40}}
            << QList<QPointF>{{0, 40}, {8.2843, 20}, {0, 0}};
    }

    void arcs()
    {
        QFETCH(bool, horizontal);
        QFETCH(bool, up);
        QFETCH(double, angle);
        QFETCH(QList<QPointF>, start);
        QFETCH(QList<QPointF>, expected);

        QList<QRectF> boxes;
        // The size does not enter the expected values, which are the items' top-left positions on
        // the arc.
        for (const QPointF& p : start)
            boxes.append(QRectF(p, QSizeF(8, 8)));
        const QList<CArrangeItem*> items = addSelectedBoxes(boxes);
        if (horizontal)
            central()->sl_hRadian(up, angle);
        else
            central()->sl_vRadian(up, angle);

        // The table gives four decimals and a shortened pi, so an exact comparison would fail; a
        // thousandth is close enough.
        comparePositions(positions(items), expected, 1e-3);
        QCOMPARE(undoTexts(), QStringList{"Move Item"});
        // Arcs enter the end items too, even where these keep their places.
        QCOMPARE(central()->m_newPos.size(), items.size());

        // Undo puts back the coordinate that was flattened too.
        scene()->m_history.undo();
        comparePositions(positions(items), start, 0);
        scene()->m_history.redo();
        comparePositions(positions(items), expected, 1e-3);
    }

    void arcWithoutChordDoesNothing_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QList<QPointF>>("start");
        // All x values are equal, so a horizontal arc has a chord of length zero.
        QTest::newRow("h, one column") << true << QList<QPointF>{{5, 0}, {5, 20}, {5, 40}};
        // A column is not enough here: the vertical chord takes in both x and y, so all three
        // items must share one place.
        QTest::newRow("v, one place") << false << QList<QPointF>{{5, 7}, {5, 7}, {5, 7}};
    }

    void arcWithoutChordDoesNothing()
    {
        QFETCH(bool, horizontal);
        QFETCH(QList<QPointF>, start);
        QList<QRectF> boxes;
        for (const QPointF& p : start)
            boxes.append(QRectF(p, QSizeF(8, 8)));
        const QList<CArrangeItem*> items = addSelectedBoxes(boxes);
        // The calls run one after another on the same items, so a move made by one of them would
        // still show in the single check at the end.
        for (double angle : {3.1415926, 1.5707963}) {
            for (bool up : {true, false}) {
                if (horizontal)
                    central()->sl_hRadian(up, angle);
                else
                    central()->sl_vRadian(up, angle);
            }
        }
        comparePositions(positions(items), start, 0);
        QVERIFY(undoTexts().isEmpty());
    }

    void arcWithTwoItemsDoesNothing()
    {
        // The two items are apart in both directions, so a chord exists and the number of items
        // alone is what stops the commands.
        const QList<CArrangeItem*> items = addSelectedBoxes({{0, 0, 8, 8}, {100, 30, 8, 8}});
        central()->sl_hRadian(true, 3.1415926);
        central()->sl_vRadian(true, 3.1415926);
        QCOMPARE(positions(items), (QList<QPointF>{{0, 0}, {100, 30}}));
        QVERIFY(undoTexts().isEmpty());
    }
};

QTEST_MAIN(TestLayoutCommands)
#include "tst_layoutcommands.moc"
