/*
 * Draws items or whole scenes into white images and measures the result, so tests can check
 * painting without a window. renderScene() and inkInSceneRect() both take their origin from
 * renderedArea(), so the scene's items must keep their bounds between the two calls.
 * changesUpToFence() instead watches which areas a live scene reports as needing a repaint.
 */
#include "ItemTestHelpers.h"

#include "scene/CArrangeItem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QStyleOptionGraphicsItem>

namespace KelTest {

QList<int> maskEntries(const CArrangeItem* item)
{
    QList<int> set;
    const bool* mask = item->propertyMask();
    for (int i = 0; i < PROP_COUNT; ++i) {
        if (mask[i])
            set.append(i);
    }
    return set;
}

QImage paintItem(CArrangeItem* item, bool selected, int margin)
{
    // At least one pixel each way, since an image without size cannot be painted on. Fractions are
    // cut: a width of 50.7 with margin 10 gives 70 pixels.
    const int w = qMax(1, int(item->width()) + 2 * margin);
    const int h = qMax(1, int(item->height()) + 2 * margin);
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(margin, margin);
    QStyleOptionGraphicsItem option;
    if (selected)
        option.state |= QStyle::State_Selected;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

namespace {
QRectF renderedArea(QGraphicsScene* scene)
{
    // The border of 10 keeps ink at the outermost edges inside the image.
    return scene->itemsBoundingRect().adjusted(-10, -10, 10, 10);
}
}

int inkInSceneRect(QGraphicsScene* scene, const QImage& image, double scale, const QRectF& sceneRect)
{
    const QRectF source = renderedArea(scene);
    // Maps scene units to pixels: with the source starting at (90, 40) and scale 2, a 20 by 10
    // rectangle at (110, 60) becomes 40 by 20 pixels at (40, 40). Partly covered pixels are
    // included, and a rectangle wholly outside the image counts as 0.
    const QRect area = QRectF((sceneRect.topLeft() - source.topLeft()) * scale, sceneRect.size() * scale)
                           .toAlignedRect()
                           .intersected(image.rect());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
        }
    }
    return ink;
}

QList<QRectF> changesUpToFence(QGraphicsScene* scene, QSignalSpy& changed)
{
    const QRectF fence(-90000, -90000, 1, 1);
    scene->update(fence);
    QList<QRectF> rects;
    bool fenceSeen = false;
    // Bounded for a loaded machine; the fence normally comes on the next pass.
    const bool came = QTest::qWaitFor(
        [&] {
            // Reports are taken off the spy, so a later call starts with newer changes only. The
            // whole batch is read even after the fence is found.
            while (!changed.isEmpty()) {
                for (const QRectF& r : changed.takeFirst().at(0).value<QList<QRectF>>()) {
                    if (r == fence)
                        fenceSeen = true;
                    else
                        rects.append(r);
                }
            }
            return fenceSeen;
        },
        20000);
    // After 20 seconds without the fence, one huge rectangle joins whatever was collected, so the
    // list is not empty in that case.
    if (!came)
        rects.append(QRectF(-1, -1, 1e9, 1e9)); // a failure the caller sees
    return rects;
}

QImage renderScene(QGraphicsScene* scene, double scale)
{
    const QRectF source = renderedArea(scene);
    QImage image(qMax(1, int(source.width() * scale)), qMax(1, int(source.height() * scale)),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), source);
    painter.end();
    return image;
}

}
