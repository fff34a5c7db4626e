/*
 * Restores the slices of pie items for undo and redo, handing either the old or the new lists to
 * apply().
 */
#include "tools/CAction_PieSetting.h"

#include "scene/CArrangePrjPie.h"
#include "tools/ActionRefresh.h"

CAction_PieSetting::CAction_PieSetting(const QMap<QGraphicsItem*, QList<CPieSliceData>>& oldValues, const QMap<QGraphicsItem*, QList<CPieSliceData>>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Pie Setting");
    record();
}

void CAction_PieSetting::redo()
{
    apply(m_new);
}

void CAction_PieSetting::undo()
{
    apply(m_old);
}

void CAction_PieSetting::apply(const GuardedEntries<CArrangePrjPie, QList<CPieSliceData>>& values)
{
    values.forEach([](CArrangePrjPie* item, const QList<CPieSliceData>& value) {
        // Replaces the list as a whole, so slices added or removed by the edit are reversed along
        // with changed ones.
        item->m_sliceList = value;
    });
    repaintCurrentScene();
}
