#ifndef KEL_SCENE_CARRANGEELLIPSE_H
#define KEL_SCENE_CARRANGEELLIPSE_H

#include "scene/CArrangePlainShape.h"

// A filled ellipse with a border, lying below the other items.
class CArrangeEllipse : public CArrangePlainShape
{
public:
    CArrangeEllipse();
    ~CArrangeEllipse() override;

    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void save(QSqlQuery* query) override;
};

#endif
