/*
 * Declares the undoable font change, which holds one font per button for before and after.
 */
#ifndef KEL_DEVICES_CACTION_BTNFONT_H
#define KEL_DEVICES_CACTION_BTNFONT_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"
#include <QFont>
#include <QMap>

class CArrangeDesignButton;
class QGraphicsItem;

// The font of design buttons' texts.
class CAction_BtnFont : public IActionBase
{
public:
    CAction_BtnFont(const QMap<QGraphicsItem*, QFont>& oldValues, const QMap<QGraphicsItem*, QFont>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeDesignButton, QFont>& values);

    // Each state is held in full, so undo does not have to work out a font from the button's
    // present one.
    GuardedEntries<CArrangeDesignButton, QFont> m_old;
    GuardedEntries<CArrangeDesignButton, QFont> m_new;
};

#endif
