#ifndef KEL_SCENE_CARRANGEHOSTITEM_H
#define KEL_SCENE_CARRANGEHOSTITEM_H

#include "scene/CArrangeItem.h"

// The conference host's picture on a page: where the operator reaches the
// host's settings through the context menu. It keeps no data of its own.
class CArrangeHostItem : public CArrangeItem
{
    Q_OBJECT
public:
    CArrangeHostItem();

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void save(QSqlQuery* query) override;

    // The rectangle the picture is drawn into: the size to whole pixels.
    QRect pictureRect() const;
};

#endif
