/*
 * Pairs a button's text colour with its opacity and declares the undoable command that switches
 * between old and new pairs. Both parts travel together, so undoing a change of one also writes
 * back the other.
 */
#ifndef KEL_TOOLS_CACTION_BTNTEXTCOLOR_H
#define KEL_TOOLS_CACTION_BTNTEXTCOLOR_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QColor>

class CArrangeDesignButton;
class QGraphicsItem;

// Text opacity (0..255) and text colour of a design button.
struct CBtnTextColorValue
{
    int nOpacity = 255;
    QColor color;
};

class CAction_BtnTextColor : public IActionBase
{
public:
    CAction_BtnTextColor(const QMap<QGraphicsItem*, CBtnTextColorValue>& oldValues, const QMap<QGraphicsItem*, CBtnTextColorValue>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeDesignButton, CBtnTextColorValue>& values);

    GuardedEntries<CArrangeDesignButton, CBtnTextColorValue> m_old;
    GuardedEntries<CArrangeDesignButton, CBtnTextColorValue> m_new;
};

#endif
