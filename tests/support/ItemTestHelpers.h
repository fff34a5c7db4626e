#ifndef KEL_TESTS_ITEMTESTHELPERS_H
#define KEL_TESTS_ITEMTESTHELPERS_H

#include <QImage>
#include <QList>
#include <QRectF>

class CArrangeItem;
class QGraphicsScene;
class QSignalSpy;

namespace KelTest {

// The property kinds an item offers, in ascending order.
QList<int> maskEntries(const CArrangeItem* item);

// Paints the item alone (optionally drawn as selected) into a white ARGB
// image of its size plus a margin; the item's origin lands at (margin, margin).
QImage paintItem(CArrangeItem* item, bool selected = false, int margin = 10);

// Renders a whole scene offscreen at the given scale.
QImage renderScene(QGraphicsScene* scene, double scale = 1.0);

// Pixels that are not white inside a scene rectangle of an image made by
// renderScene() of that scene at that scale.
int inkInSceneRect(QGraphicsScene* scene, const QImage& image, double scale, const QRectF& sceneRect);

// The rectangles a scene reported as changed (on a spy of its changed()
// signal) up to a repaint asked for now, far from every item: once that one
// is reported, every repaint asked for before it has been reported too.
// The fence's own rectangle is left out. Empty when the fence never came.
QList<QRectF> changesUpToFence(QGraphicsScene* scene, QSignalSpy& changed);

}

#endif
