#ifndef KEL_TOOLS_CTOOLBTNEQUIPMENT_H
#define KEL_TOOLS_CTOOLBTNEQUIPMENT_H

#include <QToolButton>

// Selects the name-screen tool; it has no choices to offer.
class CToolBtnEquipment : public QToolButton
{
    Q_OBJECT
public:
    CToolBtnEquipment(const QString& iconName, int width, int height);

    void changeIcon(const QString& name);
    void setIconName(const QString& name);

public Q_SLOTS:
    void sl_press();
    void sl_clickToolSeat();

public:
    int m_nItemKind = 2;
    QString m_strIconName;
};

#endif
