#ifndef KEL_SCENE_SCENEGLOBALS_H
#define KEL_SCENE_SCENEGLOBALS_H

#include <QList>
#include <QString>

#include <atomic>

class QGraphicsScene;
class CArrangeView;
class COneRenderManager;
class ISceneTools;

// The globals every floor reads: the data folders, the interface language, the
// id counters, the seat icon themes, the result scene, and what the program
// has on show. Defined with the scene (SceneGlobals.cpp, and the counters with
// their classes); the start-up fills them.

// Data folders: absolute, "/"-separated, each ending with exactly one "/".
// g_strAppDir holds the operator's working folders (beside the program, or
// the user's data folder when the program's cannot be written).
extern QString g_strAppDir;
extern QString g_strProjectDir;
extern QString g_strPhotoDir;
extern QString g_strImageDir;
extern QString g_strPdfDir;
extern QString g_strInstallDir;
extern QString g_strInstallImageDir;
extern QString g_strSeatTemplateDir;
extern QString g_strProjectTempDir;
extern QString g_strSceneTempDir;
extern QString g_strLanguageDir;

// The shipped, read-only data (seat icons, translations, templates,
// manuals), and where the ini files are kept. Both are g_strAppDir when
// everything lies in one folder.
extern QString g_strSharedDir;
extern QString g_strConfigDir;

extern COneRenderManager* g_pRenderMgr;

extern int g_nLanguage;
extern QGraphicsScene* g_pResultScene;

extern int g_itemIdCounter;
extern int g_sceneIdCounter;

// Read by the unit check walk in its own thread.
extern std::atomic<int> g_nMaxSeatId;

// Raises g_nMaxSeatId to the id when that is larger; never lowers it.
void raiseMaxSeatId(int id);

// The current work mode (EUserType), or -1 while there is no user manager
// (set-up code and tests without one). The lower folders read it here.
int currentWorkMode();

// The tool manager as the views and items see it; null without one.
ISceneTools* sceneTools();

CArrangeView* currentView();
QGraphicsScene* currentScene();

bool setResultScene(QGraphicsScene* scene);

#endif
