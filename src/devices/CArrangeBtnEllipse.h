#ifndef KEL_DEVICES_CARRANGEBTNELLIPSE_H
#define KEL_DEVICES_CARRANGEBTNELLIPSE_H

#include "devices/CArrangeGlossButton.h"

// The design button drawn as a ellipse with a white gloss.
class CArrangeBtnEllipse : public CArrangeGlossButton
{
    Q_OBJECT
public:
    CArrangeBtnEllipse();
    ~CArrangeBtnEllipse() override;

    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The button's row, then its macro rows.
    void save(QSqlQuery* query) override;
};

#endif
