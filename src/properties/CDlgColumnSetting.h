#ifndef KEL_PROPERTIES_CDLGCOLUMNSETTING_H
#define KEL_PROPERTIES_CDLGCOLUMNSETTING_H

#include "properties/CChartSettingDialog.h"
#include "scene/CColumnBarData.h"
#include "tools/CAction_ColummSetting.h"

#include <QList>
#include <QMap>

class QGraphicsItem;
class QLabel;
class QSpinBox;

// "Column Setting": the rows of the selected column charts and their maximum, as one undo step.
class CDlgColumnSetting : public CChartSettingDialog
{
    Q_OBJECT
public:
    explicit CDlgColumnSetting(QWidget* parent = nullptr);

    // The context menu's "Set Parameters" and the panel's "Settings" row:
    // the dialog on the main window, loaded and run modally.
    static void openForSelection(QWidget* parent);

    void loadFromSelection();
    QSpinBox* maximumBox() const { return m_pMaxBox; }
public Q_SLOTS:
    void sl_okBtn() override;

public:
    QList<CColumnBarData> m_rows;
    QMap<QGraphicsItem*, CColumnSettingValue> m_oldValues;
    QMap<QGraphicsItem*, CColumnSettingValue> m_newValues;
    QLabel* m_pMaxLabel;
    QSpinBox* m_pMaxBox;};

#endif
