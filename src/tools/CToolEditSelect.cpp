/*
 * Changes only the context menu of CToolSelect; a null item opens none.
 */
#include "tools/CToolEditSelect.h"

#include "scene/CArrangeItem.h"

CToolEditSelect::CToolEditSelect(QObject* parent)
    : CToolSelect(parent)
{
}

void CToolEditSelect::showContextMenu(CArrangeItem* item)
{
    if (item)
        item->showEditMenu();
}
