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

protected:
    // The fill columns of a row: the colour as 0xFFRRGGBB (its own alpha is
    // not kept; the opacity is) and the opacity.
    void bindFill(RowWriter& row) const;
};

#endif
