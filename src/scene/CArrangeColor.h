#ifndef KEL_SCENE_CARRANGECOLOR_H
#define KEL_SCENE_CARRANGECOLOR_H

#include "scene/CArrangeItem.h"

#include <QColor>

// Base of the items that have a body colour. Never placed by itself.
class CArrangeColor : public CArrangeItem
{
    Q_OBJECT
public:
    CArrangeColor();
    ~CArrangeColor() override;

    void copyTo(CArrangeItem* target) override;

    QColor m_fillColor;
    int m_nFillOpacity;
};

#endif
