#ifndef KEL_MEETING_CACTION_DLGVOTESETTING_H
#define KEL_MEETING_CACTION_DLGVOTESETTING_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QPair>

class CArrangeItem;
class QGraphicsItem;

// A change of the counting settings of vote, election and rating buttons:
// each value is the button's type, then its custom count; entries of other
// items, sign-in buttons among them, are skipped.
class CAction_DlgVoteSetting : public IActionBase
{
public:
    CAction_DlgVoteSetting(const QMap<QGraphicsItem*, QPair<int, int>>& oldValues,
                           const QMap<QGraphicsItem*, QPair<int, int>>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeItem, QPair<int, int>>& values);

    GuardedEntries<CArrangeItem, QPair<int, int>> m_old;
    GuardedEntries<CArrangeItem, QPair<int, int>> m_new;
};

#endif
