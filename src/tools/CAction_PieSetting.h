/*
 * Declares the undo step for pie slices. A value is an item's complete slice list rather than a
 * difference, so undo and redo need no knowledge of which slices were edited or how many there
 * were.
 */
#ifndef KEL_TOOLS_CACTION_PIESETTING_H
#define KEL_TOOLS_CACTION_PIESETTING_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include "scene/CPieSliceData.h"
#include <QList>

class CArrangePrjPie;
class QGraphicsItem;

class CAction_PieSetting : public IActionBase
{
public:
    CAction_PieSetting(const QMap<QGraphicsItem*, QList<CPieSliceData>>& oldValues, const QMap<QGraphicsItem*, QList<CPieSliceData>>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangePrjPie, QList<CPieSliceData>>& values);

    GuardedEntries<CArrangePrjPie, QList<CPieSliceData>> m_old;
    GuardedEntries<CArrangePrjPie, QList<CPieSliceData>> m_new;
};

#endif
