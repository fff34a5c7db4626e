// Which item a device settings dialog opens on, and which items its OK
// changes: the one selected item of the dialog's kind, and every selected
// item of that kind with its value before and after.

#include "support/SceneTestSupport.h"

#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/SelectedItemEdit.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

// Builds small graphics scenes from strings of letters and runs soleSelected and
// changeSelectedItems on them. The fill helper turns each letter into an item at the same index,
// so a test can name an expected item by its position in the string. The lookup test is driven by
// a table of such strings, while the change test uses one fixed scene and checks the returned maps
// as well as the items themselves.
class TestSelectedItemEdit : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // One item a letter: 'c' a camera keypad, 'd' a DVD keypad; upper case
    // selects it.
    static QList<QGraphicsItem*> fill(QGraphicsScene& scene, const QString& items)
    {
        QList<QGraphicsItem*> out;
        for (const QChar ch : items) {
            QGraphicsItem* item = nullptr;
            // Any letter other than c gives a DVD keypad, so a mistyped letter goes unnoticed.
            if (ch.toLower() == QLatin1Char('c'))
                item = new CArrangeKBCamera;
            else
                item = new CArrangeKBDvd;
            // The scene now owns the item, so the returned pointers are valid only while the scene
            // lives.
            scene.addItem(item);
            // Selecting from code leaves other items selected, so "CC" ends with two selected
            // cameras.
            item->setSelected(ch.isUpper());
            out.append(item);
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { KelTest::initScene(m_dir); }

    void soleSelectedItem_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<int>("found"); // index into items, -1 for none
        QTest::newRow("the one selected camera") << "C" << 0;
        // Index 2 is the capital C; the plain cameras at 0 and 3 must not count.
        QTest::newRow("one selected among unselected") << "cdCc" << 2;
        QTest::newRow("nothing selected") << "cd" << -1;
        QTest::newRow("two cameras selected") << "CC" << -1;
        QTest::newRow("a camera with another kind") << "CD" << -1;
        QTest::newRow("the one selected is of another kind") << "cD" << -1;
        QTest::newRow("empty scene") << "" << -1;
    }

    void soleSelectedItem()
    {
        QFETCH(QString, items);
        QFETCH(int, found);
        QGraphicsScene scene;
        const QList<QGraphicsItem*> placed = fill(scene, items);
        QGraphicsItem* expected = found >= 0 ? placed.at(found) : nullptr;
        // Compared as base pointers, so the very item must match, not just its kind.
        QCOMPARE(static_cast<QGraphicsItem*>(::soleSelected<CArrangeKBCamera>(&scene)), expected);
    }

    void noSceneHasNoSelection() { QCOMPARE(::soleSelected<CArrangeKBCamera>(nullptr), nullptr); }

    void changeTouchesOnlySelectedItemsOfItsKind()
    {
        QGraphicsScene scene;
        // Items 0 and 3 are selected cameras, 1 an unselected camera, 2 a selected DVD keypad; the
        // unchecked casts below rely on this order.
        const QList<QGraphicsItem*> placed = fill(scene, QStringLiteral("CcDC"));
        auto* a = static_cast<CArrangeKBCamera*>(placed.at(0));
        auto* unselected = static_cast<CArrangeKBCamera*>(placed.at(1));
        auto* dvd = static_cast<CArrangeKBDvd*>(placed.at(2));
        auto* b = static_cast<CArrangeKBCamera*>(placed.at(3));
        a->m_strAll = QStringLiteral("A0");
        b->m_strAll = QStringLiteral("B0");
        unselected->m_strAll = QStringLiteral("U0");

        int writes = 0;
        const auto change = changeSelectedItems<CArrangeKBCamera>(
            scene, [](CArrangeKBCamera* k) { return k->m_strAll; },
            [&writes](CArrangeKBCamera* k) {
                ++writes;
                k->m_strAll = QStringLiteral("new");
                k->m_nComIndex = 1;
            });

        QCOMPARE(writes, 2);
        const QMap<QGraphicsItem*, QString> before{{a, QStringLiteral("A0")}, {b, QStringLiteral("B0")}};
        const QMap<QGraphicsItem*, QString> after{{a, QStringLiteral("new")}, {b, QStringLiteral("new")}};
        // Map equality covers the keys too, so an extra entry for the unselected camera or the DVD
        // keypad would fail here.
        QCOMPARE(change.before, before);
        QCOMPARE(change.after, after);
        QCOMPARE(a->m_nComIndex, 1);
        QCOMPARE(unselected->m_strAll, QStringLiteral("U0"));
        QCOMPARE(unselected->m_nComIndex, 0);
        QCOMPARE(dvd->m_nComIndex, 0);
    }
};

QTEST_MAIN(TestSelectedItemEdit)
#include "tst_selecteditemedit.moc"
