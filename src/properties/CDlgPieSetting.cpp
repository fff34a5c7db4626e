/*
 * Loads the slices of a sole selected pie chart into the table and on OK gives the table's rows to
 * each pie chart in the selection. The lists before and after are gathered per item for one undo
 * action.
 */
#include "properties/CDlgPieSetting.h"

#include "properties/ItemDialogSupport.h"
#include "scene/CArrangePrjPie.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_PieSetting.h"

#include <QGraphicsScene>

CDlgPieSetting::CDlgPieSetting(QWidget* parent)
    : CChartSettingDialog(parent)
{
    setWindowTitle(tr("Pie Chart Settings"));
    // The pie dialog adds no extra widgets to the table.
    buildTable({});
}

void CDlgPieSetting::openForSelection(QWidget* parent)
{
    openLoadedForSelection<CDlgPieSetting>(parent);
}

void CDlgPieSetting::loadFromSelection()
{
    auto* pie = soleSelected<CArrangePrjPie>(currentScene());
    if (!pie)
        return;
    m_rows = pie->m_sliceList;
    appendRows(m_rows);
}

void CDlgPieSetting::sl_okBtn()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    m_rows = tableRows<CPieSliceData>();
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* pie = dynamic_cast<CArrangePrjPie*>(gi);
        if (!pie)
            continue;
        // The old list has to be copied before the next line replaces it.
        m_oldValues[gi] = pie->m_sliceList;
        pie->m_sliceList = m_rows;
        m_newValues[gi] = pie->m_sliceList;
    }
    new CAction_PieSetting(m_oldValues, m_newValues);
    scene->update(QRectF());
    close();
}
