#ifndef KEL_SCENE_CARRANGEELLIPSE_H
#define KEL_SCENE_CARRANGEELLIPSE_H

#include "scene/CArrangeShape.h"

// A filled ellipse with a border, lying below the other items.
class CArrangeEllipse : public CArrangeShape
{
public:
    CArrangeEllipse();
    ~CArrangeEllipse() override;

    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void save(QSqlQuery* query) override;
};

#endif
