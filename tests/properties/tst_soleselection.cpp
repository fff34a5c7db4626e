/*
 * Checks the lookup that returns a scene's selected item when exactly one is selected and null
 * otherwise, first for different selection counts and then by item type. It works on plain
 * graphics scenes, without a window or panel.
 */
#include "properties/ItemDialogSupport.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QtTest>

// The item dialogs fill themselves only from exactly one selected item.
class TestSoleSelection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onlyOneSelectedItemCounts_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("found");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << true;
        QTest::newRow("two") << 2 << false;
        QTest::newRow("three") << 3 << false;
    }
    void onlyOneSelectedItemCounts()
    {
        QFETCH(int, selected);
        QFETCH(bool, found);
        QGraphicsScene scene;
        QList<QGraphicsItem*> items;
        for (int i = 0; i < 3; ++i) {
            auto* item = scene.addRect(QRectF(i * 20, 0, 10, 10));
            // Without this flag setSelected(true) has no effect and each row would find nothing.
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            items.append(item);
        }
        for (int i = 0; i < selected; ++i)
            items.at(i)->setSelected(true);
        QGraphicsItem* sole = soleSelectedItem(&scene);
        QCOMPARE(sole != nullptr, found);
        // Selection starts from the front of the list, so the single selected item is the first.
        if (found)
            QCOMPARE(sole, items.first());
    }

    void noSceneAndOtherKinds()
    {
        // A null scene is valid input and gives null, in the untyped and the typed form alike.
        QCOMPARE(soleSelectedItem(nullptr), nullptr);
        QCOMPARE(soleSelected<QGraphicsRectItem>(nullptr), nullptr);
        QGraphicsScene scene;
        auto* ellipse = scene.addEllipse(QRectF(0, 0, 10, 10));
        ellipse->setFlag(QGraphicsItem::ItemIsSelectable);
        ellipse->setSelected(true);
        // One item selected, but not of the kind asked for.
        QCOMPARE(soleSelected<QGraphicsRectItem>(&scene), nullptr);
        QCOMPARE(soleSelected<QGraphicsEllipseItem>(&scene), ellipse);
    }
};

QTEST_MAIN(TestSoleSelection)
#include "tst_soleselection.moc"
