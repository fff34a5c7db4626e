/*
 * Holds an undo step that keeps one int per dynamic text item, in an old and a new set. The
 * constructor's maps are keyed by the general QGraphicsItem, while the stored sets are typed to
 * CArrangeDynamicText.
 */
#ifndef KEL_TOOLS_CACTION_DYNAMICTEXT_H
#define KEL_TOOLS_CACTION_DYNAMICTEXT_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>


class CArrangeDynamicText;
class QGraphicsItem;

class CAction_DynamicText : public IActionBase
{
public:
    CAction_DynamicText(const QMap<QGraphicsItem*, int>& oldValues, const QMap<QGraphicsItem*, int>& newValues);

    void redo() override;
    void undo() override;

private:
    /* Static, so it sees only the set it is passed. */
    static void apply(const GuardedEntries<CArrangeDynamicText, int>& values);

    GuardedEntries<CArrangeDynamicText, int> m_old;
    GuardedEntries<CArrangeDynamicText, int> m_new;
};

#endif
