#ifndef KEL_TESTS_ITEMTESTHELPERS_H
#define KEL_TESTS_ITEMTESTHELPERS_H

#include <QImage>
#include <QList>

class CArrangeItem;
class QGraphicsScene;

namespace KelTest {

// The property kinds an item offers, in ascending order.
QList<int> maskEntries(const CArrangeItem* item);

// Paints the item alone (optionally drawn as selected) into a white ARGB
// image of its size plus a margin; the item's origin lands at (margin, margin).
QImage paintItem(CArrangeItem* item, bool selected = false, int margin = 10);

// Renders a whole scene offscreen at the given scale.
QImage renderScene(QGraphicsScene* scene, double scale = 1.0);

}

#endif
