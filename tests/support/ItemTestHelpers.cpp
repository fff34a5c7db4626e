#include "ItemTestHelpers.h"

#include "scene/CArrangeItem.h"

#include <QGraphicsScene>
#include <QPainter>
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

QImage renderScene(QGraphicsScene* scene, double scale)
{
    const QRectF source = scene->itemsBoundingRect().adjusted(-10, -10, 10, 10);
    QImage image(qMax(1, int(source.width() * scale)), qMax(1, int(source.height() * scale)),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), source);
    painter.end();
    return image;
}

}
