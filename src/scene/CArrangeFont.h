#ifndef KEL_SCENE_CARRANGEFONT_H
#define KEL_SCENE_CARRANGEFONT_H

#include "scene/CArrangeColor.h"

#include <QFont>

// Base of the items that show text in one font. Never placed by itself.
class CArrangeFont : public CArrangeColor
{
    Q_OBJECT
public:
    CArrangeFont();
    ~CArrangeFont() override;

    void copyTo(CArrangeItem* target) override;

    // The font every new text item starts with.
    static QFont defaultFont();

    QFont m_font;

protected:
    // The font columns of a text row: family, whole point size, then the
    // bold (stored weight above 50), italic and underline flags as 0 or 1.
    void bindFont(RowWriter& row) const;
};

#endif
