#ifndef KEL_MEETING_CACTION_DLGMEETSETTING_H
#define KEL_MEETING_CACTION_DLGMEETSETTING_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QPair>

class CArrangeSign;
class QGraphicsItem;

// A change of the counting settings of sign-in buttons: each value is the
// button's type, then its custom count. Entries of other items are left out.
class CAction_DlgMeetSetting : public IActionBase
{
public:
    CAction_DlgMeetSetting(const QMap<QGraphicsItem*, QPair<int, int>>& oldValues,
                           const QMap<QGraphicsItem*, QPair<int, int>>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeSign, QPair<int, int>>& values);

    GuardedEntries<CArrangeSign, QPair<int, int>> m_old;
    GuardedEntries<CArrangeSign, QPair<int, int>> m_new;
};

#endif
