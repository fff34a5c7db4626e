/*
 * Switches the background brushes of views' scenes between two stored sets as one undoable step.
 * redo() and undo() differ only in the set they hand to apply(), which refreshes the display after
 * the last entry.
 */
#include "tools/CAction_BackgroudColor.h"

#include "scene/CArrangeView.h"
#include "tools/ActionRefresh.h"

#include <QGraphicsScene>

CAction_BackgroudColor::CAction_BackgroudColor(const QMap<CArrangeView*, QBrush>& oldBrushes,
                                               const QMap<CArrangeView*, QBrush>& newBrushes)
    : m_old(oldBrushes)
    , m_new(newBrushes)
{
    m_strText = QStringLiteral("Set Item BackGroudColor");
    record();
}

void CAction_BackgroudColor::redo()
{
    apply(m_new);
}

void CAction_BackgroudColor::undo()
{
    apply(m_old);
}

void CAction_BackgroudColor::apply(const GuardedEntries<CArrangeView, QBrush>& brushes)
{
    brushes.forEach([](CArrangeView* view, const QBrush& brush) {
        // A view without a scene has no brush to set and is skipped.
        if (QGraphicsScene* scene = view->scene())
            scene->setBackgroundBrush(brush);
    });
    // One refill for the whole step, however many entries it holds.
    refreshPropertyPanel();
    repaintCurrentScene();
}
