#ifndef KEL_TOOLS_CACTION_ZOOM_H
#define KEL_TOOLS_CACTION_ZOOM_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>

class QGraphicsView;

// How a view showed its scene: the scene point at its centre and its zoom
// value (150 is 100 %).
struct CZoomState
{
    double x = 0;
    double y = 0;
    double zoom = 150;
};

// A fitted zoom of the current view. Only the entry of the view shown when
// the step is undone or redone is applied.
class CAction_Zoom : public IActionBase
{
public:
    CAction_Zoom(const QMap<QGraphicsView*, CZoomState>& oldStates, const QMap<QGraphicsView*, CZoomState>& newStates);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<QGraphicsView, CZoomState>& states);

    GuardedEntries<QGraphicsView, CZoomState> m_old;
    GuardedEntries<QGraphicsView, CZoomState> m_new;
};

#endif
