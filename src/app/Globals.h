#ifndef KEL_APP_GLOBALS_H
#define KEL_APP_GLOBALS_H

#include "devices/DeviceGlobals.h"
#include "host/HostGlobals.h"
#include "meeting/MeetingGlobals.h"
#include "members/MemberGlobals.h"
#include "scene/SceneGlobals.h"
#include "tools/ToolGlobals.h"

#include <QList>
#include <QString>

class QTranslator;
class QGraphicsScene;
class CUserMgr;
class CZipFileMgr;
class CProjectionExpandScreen;
class MainWindow;

struct DataPlaces;

extern QTranslator* g_pTranslator;

extern CUserMgr* g_pUserMgr;
extern CZipFileMgr* g_pZipFileMgr;
extern CProjectionExpandScreen* g_pProjectionScreen;

extern MainWindow* g_pMainWindow;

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

QList<QGraphicsScene*> currentSceneViews();

#endif
