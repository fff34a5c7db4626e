/*
 * Looks up the current view or scene at each call and does nothing when there is none.
 */
#include "tools/ActionRefresh.h"

#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>

void refreshPropertyPanel()
{
    if (CArrangeView* view = currentView())
        view->updatePropertyPanel();
}

void repaintCurrentScene()
{
    if (QGraphicsScene* scene = currentScene())
        scene->update(QRectF());
}
