/*
 * Declares an undoable font change for design buttons. The fonts before and after the change are
 * kept in two sets keyed by button, so either one can be put back.
 */
#ifndef KEL_TOOLS_CACTION_BTNFONT_H
#define KEL_TOOLS_CACTION_BTNFONT_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QFont>

class CArrangeDesignButton;
class QGraphicsItem;

class CAction_BtnFont : public IActionBase
{
public:
    CAction_BtnFont(const QMap<QGraphicsItem*, QFont>& oldValues, const QMap<QGraphicsItem*, QFont>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeDesignButton, QFont>& values);

    GuardedEntries<CArrangeDesignButton, QFont> m_old;
    GuardedEntries<CArrangeDesignButton, QFont> m_new;
};

#endif
