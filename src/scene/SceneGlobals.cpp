#include "scene/SceneGlobals.h"

#include "platform/cardreader/CardReader.h"
#include "platform/propertybrowser/QtTreePropertyBrowser.h"

#include <QGraphicsScene>
#include <QObject>

// The globals the scene itself reads live with the scene, so that it links
// without the program's global objects. scene/SceneGlobals.h declares them;
// the program fills them at start-up.

QString g_strAppDir;
QString g_strProjectDir;
QString g_strPhotoDir;
QString g_strImageDir;
QString g_strPdfDir;
QString g_strInstallDir;
QString g_strInstallImageDir;
QString g_strSeatTemplateDir;
QString g_strProjectTempDir;
QString g_strSceneTempDir;
QString g_strLanguageDir;
QString g_strSharedDir;
QString g_strConfigDir;

int g_nLanguage = 0;
QGraphicsScene* g_pResultScene = nullptr;
std::atomic<int> g_nMaxSeatId{1};

namespace {

// The platform layer knows none of the globals: it reads the interface
// language and the folders through these, which follow them as they change.
// Set where the globals live, so every program that has them has these.
[[maybe_unused]] const bool g_platformSourcesSet = [] {
    QtTreePropertyBrowser::setLanguageSource([] { return g_nLanguage; });
    setCardReaderFolders([] { return g_strConfigDir; }, [] { return g_strAppDir; });
    return true;
}();

} // namespace

void raiseMaxSeatId(int id)
{
    int seen = g_nMaxSeatId.load();
    while (id > seen && !g_nMaxSeatId.compare_exchange_weak(seen, id)) {
    }
}

COneRenderManager* g_pRenderMgr = nullptr;

bool setResultScene(QGraphicsScene* scene)
{
    if (!scene)
        return false;
    // A deleted page must not stay the result scene: charts compare against
    // it and result records take their title from it.
    static QMetaObject::Connection watch;
    QObject::disconnect(watch);
    g_pResultScene = scene;
    watch = QObject::connect(scene, &QObject::destroyed, [](QObject* gone) {
        if (g_pResultScene == gone)
            g_pResultScene = nullptr;
    });
    return true;
}
