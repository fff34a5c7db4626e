#ifndef KEL_SCENE_CARRANGEPLAINSHAPE_H
#define KEL_SCENE_CARRANGEPLAINSHAPE_H

#include "scene/CArrangeShape.h"

class QString;

// What the rectangle and the ellipse share: they lie below the other items,
// start 100 by 100, are drawn filled with a border, and store the same
// columns under their own table and prefix. Never placed by itself.
class CArrangePlainShape : public CArrangeShape
{
protected:
    CArrangePlainShape();
    ~CArrangePlainShape() override;

    enum Outline { RectOutline, EllipseOutline };

    // Fill and border in the given outline, then the selection marks.
    void paintPlainShape(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                         Outline outline);
    // Prepares the statement (columns: id, geometry, border, fill, scene id),
    // binds the item's values and runs it. False when the statement failed.
    bool savePlainRow(QSqlQuery* query, const QString& insertSql);
};

#endif
