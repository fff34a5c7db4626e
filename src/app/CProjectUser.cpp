#include "app/CProjectUser.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"
#include "tools/CToolMgr.h"

CProjectUser::CProjectUser(QObject* parent)
    : CUser(USER_PROJECT, parent)
{
}

void CProjectUser::activate()
{
    CUser::activate();
    if (g_pToolMgr)
        g_pToolMgr->setTool(0);
}

void CProjectUser::deactivate()
{
    CUser::deactivate();
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return;
    // The page's earlier rows go first, in the same transaction: tables
    // without a key would otherwise keep a second copy of its name-screen
    // texts, chart bars, pie slices and macro steps.
    // Rows written again without a change leave the layout as its package
    // holds it, which the title goes on telling.
    MainWindow* window = g_pMainWindow;
    const bool inStep = window && !window->packageBehind(true) && !window->projectModified(true);
    {
        CDatabaseProject db(g_strInstallDir + QStringLiteral("Install.db"));
        db.deleteSceneItemRows(scene->m_nSceneId);
        db.saveSceneItems(scene);
        db.commit();
    }
    if (inStep && window == g_pMainWindow)
        window->recordInStep(true);
}
