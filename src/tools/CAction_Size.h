/*
 * Declares the undo step for item sizes. Width and height are kept together as a QSize per item,
 * and apply() hands them to the item's setters, width first.
 */
#ifndef KEL_TOOLS_CACTION_SIZE_H
#define KEL_TOOLS_CACTION_SIZE_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QSize>

class CArrangeItem;
class QGraphicsItem;

class CAction_Size : public IActionBase
{
public:
    CAction_Size(const QMap<QGraphicsItem*, QSize>& oldSizes, const QMap<QGraphicsItem*, QSize>& newSizes);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeItem, QSize>& sizes);

    GuardedEntries<CArrangeItem, QSize> m_old;
    GuardedEntries<CArrangeItem, QSize> m_new;
};

#endif
