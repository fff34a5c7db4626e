#ifndef KEL_TOOLS_CARRANGESCALERUBBER_H
#define KEL_TOOLS_CARRANGESCALERUBBER_H

#include <QGraphicsObject>

// The translucent blue band of the zoom tool. It lies under the mouse from
// the press on and takes the press itself, so neither the items under it nor
// the view's rubber-band selection react to a zoom drag.
class CArrangeScaleRubber : public QGraphicsObject
{
    Q_OBJECT
public:
    CArrangeScaleRubber();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Signed: the band may reach up or left of its origin.
    void setExtent(double width, double height);

    double m_dWidth;
    double m_dHeight;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

#endif
