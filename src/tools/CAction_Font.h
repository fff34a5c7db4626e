/*
 * Declares the undo step for font changes. Each item has its own QFont in both sets, so a
 * selection with mixed fonts gets each one back on undo.
 */
#ifndef KEL_TOOLS_CACTION_FONT_H
#define KEL_TOOLS_CACTION_FONT_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QFont>

class CArrangeFont;
class QGraphicsItem;

class CAction_Font : public IActionBase
{
public:
    CAction_Font(const QMap<QGraphicsItem*, QFont>& oldValues, const QMap<QGraphicsItem*, QFont>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeFont, QFont>& values);

    GuardedEntries<CArrangeFont, QFont> m_old;
    GuardedEntries<CArrangeFont, QFont> m_new;
};

#endif
