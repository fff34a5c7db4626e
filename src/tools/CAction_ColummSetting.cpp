/*
 * Switches column charts between two stored sets of bars and maximum as one undoable step, with
 * redo() and undo() sharing apply().
 */
#include "tools/CAction_ColummSetting.h"

#include "scene/CArrangeColumn.h"
#include "tools/ActionRefresh.h"

CAction_ColummSetting::CAction_ColummSetting(const QMap<QGraphicsItem*, CColumnSettingValue>& oldValues, const QMap<QGraphicsItem*, CColumnSettingValue>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Column Item Setting");
    record();
}

void CAction_ColummSetting::redo()
{
    apply(m_new);
}

void CAction_ColummSetting::undo()
{
    apply(m_old);
}

void CAction_ColummSetting::apply(const GuardedEntries<CArrangeColumn, CColumnSettingValue>& values)
{
    values.forEach([](CArrangeColumn* item, const CColumnSettingValue& value) {
        // Replaces the whole list, so bars that the change added or removed are undone too.
        item->m_barList = value.bars;
        item->m_nMaxNum = value.nMaxNum;
    });
    repaintCurrentScene();
}
