/*
 * Makes the long-lived objects that the subsystems reach through global pointers, fills the global
 * folder paths and tells which scenes are on show. createGlobalObjects() has to run before
 * applyStartupPresets(), which uses the tool and render managers without a null check. The folder
 * paths come from a DataPlaces value and are built top down, each from its parent's path.
 */
#include "app/Globals.h"

#include "app/CProjectionExpandScreen.h"
#include "app/DataPlaces.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/MainWindow.h"
#include "app/Wiring.h"
#include "devices/CEtextHost.h"
#include "host/CHost.h"
#include "host/CMicOpt.h"
#include "scene/COneRenderManager.h"
#include "host/CTeaOpt.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "host/CUnitTypeOpt.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecordList.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeView.h"
#include "scene/SceneHooks.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolMgr.h"
#include "tools/CToolSeat.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

QTranslator* g_pTranslator = nullptr;

CUserMgr* g_pUserMgr = nullptr;
CZipFileMgr* g_pZipFileMgr = nullptr;
CProjectionExpandScreen* g_pProjectionScreen = nullptr;

// createGlobalObjects() leaves this null, so code that can run without a window has to test it.
MainWindow* g_pMainWindow = nullptr;

namespace {

// The scene knows none of the global objects: it reads the work mode, the
// tool manager and the view on show through these.
[[maybe_unused]] const bool g_sceneSourcesSet = [] {
    // Registered during static initialization, while the pointers are still null. Each lambda
    // reads its pointer when called, so objects made later are found; the mode is -1 as long as
    // there is no user manager.
    SceneHooks::setWorkModeSource([] { return g_pUserMgr ? int(g_pUserMgr->currentMode()) : -1; });
    SceneHooks::setToolsSource([]() -> ISceneTools* { return g_pToolMgr; });
    SceneHooks::setViewSource([]() -> CArrangeView* {
        if (!g_pMainWindow || !g_pMainWindow->centralArea())
            return nullptr;
        return g_pMainWindow->centralArea()->currentView();
    });
    return true;
}();

} // namespace

void createGlobalObjects()
{
    // The host stands for the whole set: a second call neither replaces the objects nor wires them
    // twice.
    if (g_pHost)
        return;
    Q_INIT_RESOURCE(kel);
    Q_INIT_RESOURCE(scene);
    g_pTranslator = new QTranslator(nullptr);
    g_pHost = new CHost(nullptr);
    g_pEtextHost = new CEtextHost(nullptr);
    g_pToolMgr = new CToolMgr(nullptr);
    g_pUserMgr = new CUserMgr(nullptr);
    g_pMemberMgr = new CMemberMgr(nullptr);
    g_pZipFileMgr = new CZipFileMgr(nullptr);
    g_pProjectionScreen = new CProjectionExpandScreen(nullptr);
    g_pRenderMgr = new COneRenderManager(nullptr);
    g_pMicOpt = new CMicOpt(nullptr);
    g_pTeaOpt = new CTeaOpt(nullptr);
    g_pSignOpt = new CSignOpt(nullptr);
    g_pVoteOpt = new CVoteOpt(nullptr);
    g_pUnitEnableOpt = new CUnitEnableOpt(nullptr);
    g_pUnitTypeOpt = new CUnitTypeOpt(nullptr);
    g_pUnitDataOpt = new CUnitDataOpt(nullptr);
    g_pSignResults = new CSignRecordList;
    g_pVoteResults = new CVoteRecordList;
    // Comes last, when the pointers assigned above are all set.
    wireSubsystems();
}

// Leaves one slash at the end, so a name can be appended directly: "/home/kel//" becomes
// "/home/kel/".
static QString withSlash(QString path)
{
    path = QDir::fromNativeSeparators(path);
    while (path.endsWith(QLatin1Char('/')) && path.size() > 1)
        path.chop(1);
    return path + QLatin1Char('/');
}

QStringList createDataFolders(const QString& appDir)
{
    return createDataFolders(DataPlaces::flat(appDir));
}

QStringList createDataFolders(const DataPlaces& places)
{
    QStringList created;
    g_strAppDir = withSlash(places.data);
    g_strSharedDir = withSlash(places.shared);
    g_strConfigDir = withSlash(places.config);
    // The shipped data of an install in the user's folders is only read:
    // what it lacks is not made there (root could, inside the install).
    auto make = [&created, &places](QString& global, const QString& parent, const char* name) {
        // The path is set even when the folder is then skipped or cannot be made.
        global = withSlash(parent + QLatin1String(name));
        // The closing slash keeps the match to whole names: with "/usr/share/kel/" shared,
        // "/usr/share/kel-old/Project/" does not match.
        if (places.inUserFolders && global.startsWith(g_strSharedDir))
            return;
        // mkdir() makes a single level, so a parent must be handled before its children. Folders
        // that exist already are not listed as created.
        QDir dir(global);
        if (!dir.exists() && QDir().mkdir(global))
            created.append(global);
    };
    make(g_strProjectDir, g_strAppDir, "Project");
    make(g_strPhotoDir, g_strProjectDir, "Photo");
    make(g_strImageDir, g_strProjectDir, "Image");
    make(g_strSeatTemplateDir, g_strSharedDir, "SeatTemplate");
    make(g_strInstallDir, g_strAppDir, "InstallerData");
    make(g_strInstallImageDir, g_strInstallDir, "Image");
    make(g_strProjectTempDir, g_strSharedDir, "projectTemp");
    // make() overwrites the global, so the root is kept aside; otherwise the second folder would
    // land inside the first. The global ends on ".../projectTemp/projectTemp_EN/".
    const QString projectTempRoot = g_strProjectTempDir;
    make(g_strProjectTempDir, projectTempRoot, "projectTemp_CN");
    make(g_strProjectTempDir, projectTempRoot, "projectTemp_EN");
    make(g_strSceneTempDir, g_strSharedDir, "sceneTemp");
    const QString sceneTempRoot = g_strSceneTempDir;
    make(g_strSceneTempDir, sceneTempRoot, "sceneTemp_CN");
    make(g_strSceneTempDir, sceneTempRoot, "sceneTemp_EN");
    make(g_strPdfDir, g_strProjectDir, "pdf");
    make(g_strLanguageDir, g_strConfigDir, "Language");
    return created;
}

DataPlaces createDataFolders()
{
    // Has to come first: it makes the user's root folders when they are used, and the single-level
    // mkdir() needs them.
    const DataPlaces places = settleDataPlaces();
    createDataFolders(places);
    return places;
}

void applyStartupPresets()
{
    // The cast gives null when no CToolSeat is found, and the preset is then skipped.
    if (auto* seatTool = qobject_cast<CToolSeat*>(g_pToolMgr->getTool(TOOL_SEAT)))
        seatTool->m_nKind = 4;
    // The seat painter asks for theme 0; tests may run the presets again.
    if (g_pRenderMgr->count() == 0)
        g_pRenderMgr->addDefaultTemplate();
}

QList<QGraphicsScene*> currentSceneViews()
{
    QList<QGraphicsScene*> scenes;
    if (QGraphicsScene* s = currentScene())
        scenes.append(s);
    if (g_pProjectionScreen) {
        QGraphicsScene* mirrored = g_pProjectionScreen->shownScene();
        // The projection may show the current scene itself; it is then listed once. The result
        // holds zero to two scenes, the current one first.
        if (mirrored && !scenes.contains(mirrored))
            scenes.append(mirrored);
    }
    return scenes;
}
