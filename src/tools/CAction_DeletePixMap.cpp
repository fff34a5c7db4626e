/*
 * Switches the background picture paths of views between two stored sets as one undoable step,
 * with redo() and undo() sharing apply().
 */
#include "tools/CAction_DeletePixMap.h"

#include "scene/CArrangeView.h"
#include "tools/ActionRefresh.h"

CAction_DeletePixMap::CAction_DeletePixMap(const QMap<CArrangeView*, QString>& oldPaths,
                                           const QMap<CArrangeView*, QString>& newPaths)
    : m_old(oldPaths)
    , m_new(newPaths)
{
    m_strText = QStringLiteral("DeletePixMap");
    record();
}

void CAction_DeletePixMap::redo()
{
    apply(m_new);
}

void CAction_DeletePixMap::undo()
{
    apply(m_old);
}

void CAction_DeletePixMap::apply(const GuardedEntries<CArrangeView, QString>& paths)
{
    paths.forEach([](CArrangeView* view, const QString& path) {
        view->m_strBackgroundPicture = path;
        // Setting the path alone draws nothing, so each view's viewport is told to repaint.
        view->viewport()->update();
    });
    repaintCurrentScene();
}
