#ifndef KEL_DEVICES_CARRANGEBTNRECT_H
#define KEL_DEVICES_CARRANGEBTNRECT_H

#include "devices/CArrangeGlossButton.h"

// The design button drawn as a rounded rectangle with a white gloss.
class CArrangeBtnRect : public CArrangeGlossButton
{
    Q_OBJECT
public:
    CArrangeBtnRect();
    ~CArrangeBtnRect() override;

    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The button's row, then its macro rows.
    void save(QSqlQuery* query) override;
};

#endif
