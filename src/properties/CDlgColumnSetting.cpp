/*
 * Loads the bars and the maximum of one selected column chart into a table and a spin box, and on
 * OK writes them to each column chart in the selection. The rows travel from the chart through
 * m_rows into the table and are read back from there on OK. The values before and after are
 * gathered per item and handed to one undo action.
 */
#include "properties/CDlgColumnSetting.h"

#include "platform/widgets/TextFit.h"
#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeColumn.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QSpinBox>

CDlgColumnSetting::CDlgColumnSetting(QWidget* parent)
    : CChartSettingDialog(parent)
{
    setWindowTitle(tr("Column Setting"));
    m_pMaxLabel = new QLabel(tr("Maximum:"), this);
    setFixedWidthForText(m_pMaxLabel, 60);
    m_pMaxBox = new QSpinBox(this);
    m_pMaxBox->setRange(0, 4000);
    m_pMaxBox->setValue(0);
    m_pMaxBox->setFixedWidth(100);
    buildTable({m_pMaxLabel, m_pMaxBox});
}

void CDlgColumnSetting::openForSelection(QWidget* parent)
{
    openLoadedForSelection<CDlgColumnSetting>(parent);
}

void CDlgColumnSetting::loadFromSelection()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    // Several items are not merged: the table stays empty and the maximum starts at 100, whatever
    // the charts hold.
    if (selection.size() >= 2) {
        m_pMaxBox->setValue(100);
        return;
    }
    if (selection.isEmpty())
        return;
    auto* column = dynamic_cast<CArrangeColumn*>(selection.first());
    if (!column)
        return;
    m_rows = column->m_barList;
    appendRows(m_rows);
    m_pMaxBox->setValue(column->m_nMaxNum);
}

void CDlgColumnSetting::sl_okBtn()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    m_rows = tableRows<CColumnBarData>();
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* column = dynamic_cast<CArrangeColumn*>(gi);
        if (!column)
            continue;
        // The old value must be taken before the two assignments below, which overwrite the same
        // fields.
        m_oldValues[gi] = CColumnSettingValue{column->m_barList, column->m_nMaxNum};
        column->m_barList = m_rows;
        column->m_nMaxNum = m_pMaxBox->value();
        m_newValues[gi] = CColumnSettingValue{column->m_barList, column->m_nMaxNum};
    }
    new CAction_ColummSetting(m_oldValues, m_newValues);
    // A null rectangle redraws the whole scene.
    scene->update(QRectF());
    close();
}
