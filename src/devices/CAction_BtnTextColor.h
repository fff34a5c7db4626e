/*
 * Declares the undoable text colour change, in which opacity and colour travel as one pair per
 * button.
 */
#ifndef KEL_DEVICES_CACTION_BTNTEXTCOLOR_H
#define KEL_DEVICES_CACTION_BTNTEXTCOLOR_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"
#include <QColor>
#include <QPair>
#include <QMap>

class CArrangeDesignButton;
class QGraphicsItem;

// The text colour of design buttons: text opacity and colour.
class CAction_BtnTextColor : public IActionBase
{
public:
    CAction_BtnTextColor(const QMap<QGraphicsItem*, QPair<int, QColor>>& oldValues, const QMap<QGraphicsItem*, QPair<int, QColor>>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeDesignButton, QPair<int, QColor>>& values);

    // In each pair the int is the opacity and the QColor the colour; code that builds these maps
    // must keep that order.
    GuardedEntries<CArrangeDesignButton, QPair<int, QColor>> m_old;
    GuardedEntries<CArrangeDesignButton, QPair<int, QColor>> m_new;
};

#endif
