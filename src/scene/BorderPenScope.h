#ifndef KEL_SCENE_BORDERPENSCOPE_H
#define KEL_SCENE_BORDERPENSCOPE_H

#include "scene/CArrangeShape.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

// One paint of a bordered item: sets the shape's border pen and gives the
// painter's pen and brush back (at restore() or when it goes), so the
// selection marks drawn afterwards start from the painter as it came.
class BorderPenScope
{
public:
    BorderPenScope(QPainter* painter, const CArrangeShape& shape)
        : m_pPainter(painter)
        , m_oldPen(painter->pen())
        , m_oldBrush(painter->brush())
        , m_nInset(shape.m_nBorderSize / 2 + 1)
    {
        painter->setPen(shape.borderPen());
    }
    ~BorderPenScope() { restore(); }
    BorderPenScope(const BorderPenScope&) = delete;
    BorderPenScope& operator=(const BorderPenScope&) = delete;

    // How far the outline lies inside the item, so that a wide border is
    // not cut at the item's edge: half the border size (rounded down) plus one.
    int inset() const { return m_nInset; }

    void restore()
    {
        if (!m_pPainter)
            return;
        m_pPainter->setPen(m_oldPen);
        m_pPainter->setBrush(m_oldBrush);
        m_pPainter = nullptr;
    }

private:
    QPainter* m_pPainter;
    QPen m_oldPen;
    QBrush m_oldBrush;
    int m_nInset;
};

#endif
