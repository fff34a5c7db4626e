#ifndef KEL_SCENE_CARRANGESEAT_H
#define KEL_SCENE_CARRANGESEAT_H

#include "scene/CArrangeItem.h"

class CArrangeSeat : public CArrangeItem
{
    Q_OBJECT
public:
    CArrangeSeat();

    CArrangeItem* clone() override;
    void copyTo(CArrangeItem* target) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void updateToolTip();

    int m_nSeatId;
    int m_nDisplayMode;
    bool m_bTeaOverlay;
    bool m_bMicOverlay;
};

#endif
