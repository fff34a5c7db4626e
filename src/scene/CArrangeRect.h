#ifndef KEL_SCENE_CARRANGERECT_H
#define KEL_SCENE_CARRANGERECT_H

#include "scene/CArrangePlainShape.h"

// A filled rectangle with a border, lying below the other items.
class CArrangeRect : public CArrangePlainShape
{
public:
    CArrangeRect();
    ~CArrangeRect() override;

    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void save(QSqlQuery* query) override;
};

#endif
