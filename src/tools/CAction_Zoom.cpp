/*
 * Returns a view to a recorded zoom and centre for undo and redo, skipping entries of views other
 * than the current one.
 */
#include "tools/CAction_Zoom.h"

#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "tools/ActionRefresh.h"

CAction_Zoom::CAction_Zoom(const QMap<QGraphicsView*, CZoomState>& oldStates,
                           const QMap<QGraphicsView*, CZoomState>& newStates)
    : m_old(oldStates)
    , m_new(newStates)
{
    m_strText = QStringLiteral("Set Scene Zoom");
    record();
}

void CAction_Zoom::redo()
{
    apply(m_new);
}

void CAction_Zoom::undo()
{
    apply(m_old);
}

void CAction_Zoom::apply(const GuardedEntries<QGraphicsView, CZoomState>& states)
{
    CArrangeView* current = currentView();
    states.forEach([current](QGraphicsView* view, const CZoomState& state) {
        if (view != current)
            return;
        // Drops the fraction: a fit at scale 1.5 records about 179.25 and gives level 179.
        current->m_nZoom = int(state.zoom);
        current->applyZoom();
        // Centring follows the zoom because centerOn() scrolls according to the transform in
        // force.
        current->centerOn(QPointF(state.x, state.y));
    });
    repaintCurrentScene();
}
