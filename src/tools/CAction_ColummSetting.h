/*
 * Holds a chart's bars and maximum as one value and declares the undoable command that switches
 * between old and new values. Keeping full lists rather than differences lets either state be
 * written back in one go.
 */
#ifndef KEL_TOOLS_CACTION_COLUMMSETTING_H
#define KEL_TOOLS_CACTION_COLUMMSETTING_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include "scene/CColumnBarData.h"
#include <QList>

class CArrangeColumn;
class QGraphicsItem;

// The bars and the maximum of a column chart.
struct CColumnSettingValue
{
    QList<CColumnBarData> bars;
    int nMaxNum = 0;
};

class CAction_ColummSetting : public IActionBase
{
public:
    CAction_ColummSetting(const QMap<QGraphicsItem*, CColumnSettingValue>& oldValues, const QMap<QGraphicsItem*, CColumnSettingValue>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeColumn, CColumnSettingValue>& values);

    GuardedEntries<CArrangeColumn, CColumnSettingValue> m_old;
    GuardedEntries<CArrangeColumn, CColumnSettingValue> m_new;
};

#endif
