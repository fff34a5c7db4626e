#ifndef KEL_APP_GLOBALS_H
#define KEL_APP_GLOBALS_H

#include <QList>
#include <QString>

#include <atomic>

class QTranslator;
class QGraphicsScene;
class CHost;
class CEtextHost;
class CToolMgr;
class CUserMgr;
class CMemberMgr;
class CZipFileMgr;
class CProjectionExpandScreen;
class COneRenderManager;
class CMicOpt;
class CTeaOpt;
class CSignOpt;
class CVoteOpt;
class CUnitEnableOpt;
class CUnitTypeOpt;
class CUnitDataOpt;
class CSignRecordList;
class CVoteRecordList;
class MainWindow;
class CArrangeView;
class ISceneTools;

struct DataPlaces;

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

extern QTranslator* g_pTranslator;

extern CHost* g_pHost;
extern CEtextHost* g_pEtextHost;
extern CToolMgr* g_pToolMgr;
extern CUserMgr* g_pUserMgr;
extern CMemberMgr* g_pMemberMgr;
extern CZipFileMgr* g_pZipFileMgr;
extern CProjectionExpandScreen* g_pProjectionScreen;
extern COneRenderManager* g_pRenderMgr;
extern CMicOpt* g_pMicOpt;
extern CTeaOpt* g_pTeaOpt;
extern CSignOpt* g_pSignOpt;
extern CVoteOpt* g_pVoteOpt;
extern CUnitEnableOpt* g_pUnitEnableOpt;
extern CUnitTypeOpt* g_pUnitTypeOpt;
extern CUnitDataOpt* g_pUnitDataOpt;
extern CSignRecordList* g_pSignResults;
extern CVoteRecordList* g_pVoteResults;

extern MainWindow* g_pMainWindow;
extern int g_nLanguage;
extern QGraphicsScene* g_pResultScene;

extern int g_itemIdCounter;
extern int g_sceneIdCounter;
// Read by the unit check walk in its own thread.
extern std::atomic<int> g_nMaxSeatId;
// Raises g_nMaxSeatId to the id when that is larger; never lowers it.
void raiseMaxSeatId(int id);
// The seat number the seat-number cursor gives next, 1..4000.
extern int g_nNextSeatId;

// Creates the translator and the singletons in their fixed order. Called once,
// right after the QApplication exists (timers, sockets and pixmaps need it).
// A second call does nothing, so every test can call it from initTestCase.
void createGlobalObjects();

// Fills the folder globals and creates every missing folder; returns the
// folders it created, in creation order. Given one folder, everything lies
// in it; without one, the running program's places are used.
QStringList createDataFolders(const QString& appDir);
QStringList createDataFolders(const DataPlaces& places);
DataPlaces createDataFolders();

void applyStartupPresets();

// The current work mode (EUserType), or -1 while there is no user manager
// (set-up code and tests without one). The lower folders read it here.
int currentWorkMode();
// The tool manager as the views and items see it; null without one.
ISceneTools* sceneTools();

CArrangeView* currentView();
QGraphicsScene* currentScene();
QList<QGraphicsScene*> currentSceneViews();
bool setResultScene(QGraphicsScene* scene);

#endif
