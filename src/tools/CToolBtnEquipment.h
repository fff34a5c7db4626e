#ifndef KEL_TOOLS_CTOOLBTNEQUIPMENT_H
#define KEL_TOOLS_CTOOLBTNEQUIPMENT_H

#include "tools/CSkinToolBtn.h"

#include <QToolButton>

// Selects the name-screen tool; it has no choices to offer.
class CToolBtnEquipment : public CSkinToolBtn<QToolButton>
{
    Q_OBJECT
public:
    CToolBtnEquipment(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_press();
    void sl_clickToolSeat();

public:
    int m_nItemKind = 2;
};

#endif
