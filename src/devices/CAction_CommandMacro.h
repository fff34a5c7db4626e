#ifndef KEL_DEVICES_CACTION_COMMANDMACRO_H
#define KEL_DEVICES_CACTION_COMMANDMACRO_H

#include "devices/CCmdMacroItem.h"
#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QList>
#include <QMap>

class CArrangeDesignButton;
class QGraphicsItem;

// A change of design buttons' command macros; undo and redo put the whole
// list back and repaint each button.
class CAction_CommandMacro : public IActionBase
{
public:
    CAction_CommandMacro(const QMap<QGraphicsItem*, QList<CCmdMacroItem>>& oldValues,
                         const QMap<QGraphicsItem*, QList<CCmdMacroItem>>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeDesignButton, QList<CCmdMacroItem>>& values);

    GuardedEntries<CArrangeDesignButton, QList<CCmdMacroItem>> m_old;
    GuardedEntries<CArrangeDesignButton, QList<CCmdMacroItem>> m_new;
};

#endif
