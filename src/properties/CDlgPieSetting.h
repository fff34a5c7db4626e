#ifndef KEL_PROPERTIES_CDLGPIESETTING_H
#define KEL_PROPERTIES_CDLGPIESETTING_H

#include "properties/CChartSettingDialog.h"
#include "scene/CPieSliceData.h"


#include <QList>
#include <QMap>

class QGraphicsItem;
class QLabel;
class QSpinBox;

// "Pie Chart Settings": the rows of the selected pie charts, as one undo step.
class CDlgPieSetting : public CChartSettingDialog
{
    Q_OBJECT
public:
    explicit CDlgPieSetting(QWidget* parent = nullptr);

    // The context menu's "Set Parameters" and the panel's "Settings" row:
    // the dialog on the main window, loaded and run modally.
    static void openForSelection(QWidget* parent);

    void loadFromSelection();

public Q_SLOTS:
    void sl_okBtn() override;

public:
    QList<CPieSliceData> m_rows;
    QMap<QGraphicsItem*, QList<CPieSliceData>> m_oldValues;
    QMap<QGraphicsItem*, QList<CPieSliceData>> m_newValues;
};

#endif
