#ifndef KEL_SCENE_CARRANGESHAPE_H
#define KEL_SCENE_CARRANGESHAPE_H

#include "scene/CArrangeColor.h"

#include <QColor>

// Base of the items with a border: shapes, charts and design buttons.
// Never placed by itself.
class CArrangeShape : public CArrangeColor
{
    Q_OBJECT
public:
    CArrangeShape();
    ~CArrangeShape() override;

    void copyTo(CArrangeItem* target) override;

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }
    int borderStyle() const { return m_nBorderStyle; }
    void setBorderStyle(int style) { m_nBorderStyle = style; }
    int borderSize() const { return m_nBorderSize; }
    void setBorderSize(int size) { m_nBorderSize = size; }
    int borderOpacity() const { return m_nBorderOpacity; }
    void setBorderOpacity(int opacity) { m_nBorderOpacity = opacity; }

    // The outline pen of the shape items: the border colour with the border
    // opacity as alpha, the border width and style.
    QPen borderPen() const;

protected:
    // The border columns of a row, in the order every shape table has them:
    // colour (0xFFRRGGBB), style, opacity, size.
    void bindBorder(RowWriter& row) const;

public:
    QColor m_borderColor;
    int m_nBorderStyle;
    int m_nBorderSize;
    int m_nBorderOpacity;
};

#endif
