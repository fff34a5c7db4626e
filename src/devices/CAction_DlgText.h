/*
 * Declares the undoable text change, which keeps a text per button for each direction.
 */
#ifndef KEL_DEVICES_CACTION_DLGTEXT_H
#define KEL_DEVICES_CACTION_DLGTEXT_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"
#include <QString>
#include <QMap>

class CArrangeDesignButton;
class QGraphicsItem;

// The text of design buttons.
class CAction_DlgText : public IActionBase
{
public:
    CAction_DlgText(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeDesignButton, QString>& values);

    // An empty string is a value like the others here: apply writes it and so clears the button's
    // text.
    GuardedEntries<CArrangeDesignButton, QString> m_old;
    GuardedEntries<CArrangeDesignButton, QString> m_new;
};

#endif
