#ifndef KEL_TOOLS_CARRANGECACHE_H
#define KEL_TOOLS_CARRANGECACHE_H

#include <QGraphicsItem>

class CArrangeItem;

// The translucent rectangle that stands for an item while the selection
// tool drags or resizes it; the item itself stays put until the release.
class CArrangeCache : public QGraphicsItem
{
public:
    CArrangeCache();

    void setItem(CArrangeItem* item);
    CArrangeItem* item() const { return m_pItem; }

    void setWidth(double w);
    void setHeight(double h);
    double width() const { return m_dWidth; }
    double height() const { return m_dHeight; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    CArrangeItem* m_pItem;
    double m_dWidth;
    double m_dHeight;
};

#endif
