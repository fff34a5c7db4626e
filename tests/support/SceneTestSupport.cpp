/*
 * Stands in for the program around the scene library by filling the global folder paths, answering
 * prompts and serving the work mode, view and window through hooks. initScene() comes first; a
 * PageDesk then adds a shown page where a test needs one. The hooks are shared by the whole
 * process, so the objects that set them clear them again when they end.
 */
#include "SceneTestSupport.h"

#include "PromptAnswers.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeView.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/SelectionMenus.h"
#include "scene/WindowHooks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// The scene library's pictures; outside any namespace, as the macro needs.
static void initSceneResources()
{
    // Resources in a static library need this call, as the linker may otherwise drop their
    // registration.
    Q_INIT_RESOURCE(scene);
}

namespace KelTest {

namespace {

// Stays at -1 until setWorkMode() runs. It is static so that the source can read the current value
// without a capture.
int s_workMode = -1;

// The slash at the end lets callers append a file name directly and nest calls: "sceneTemp" inside
// "/t/" gives "/t/sceneTemp/", the parent for the next folder.
QString madeFolder(const QString& parent, const char* name)
{
    const QString folder = parent + QLatin1String(name) + QLatin1Char('/');
    QDir().mkpath(folder);
    return folder;
}

} // namespace

void initScene(QTemporaryDir& programDir)
{
    initSceneResources();
    // The program starts in scene layout.
    setWorkMode(USER_PROJECT);
    pointFoldersAt(programDir.path());
    answerPromptsByDefault();
    setSelectionMenuRunner([](QMenu*) {});
}

void pointFoldersAt(const QString& programFolder)
{
    // The order matters, as later paths are built from earlier ones: "/t" gives "/t/", then
    // "/t/Project/", then "/t/Project/Photo/".
    g_strAppDir = QDir::fromNativeSeparators(programFolder) + QLatin1Char('/');
    g_strSharedDir = g_strAppDir;
    g_strConfigDir = g_strAppDir;
    g_strProjectDir = madeFolder(g_strAppDir, "Project");
    g_strPhotoDir = madeFolder(g_strProjectDir, "Photo");
    g_strImageDir = madeFolder(g_strProjectDir, "Image");
    g_strPdfDir = madeFolder(g_strProjectDir, "pdf");
    g_strSeatTemplateDir = madeFolder(g_strSharedDir, "SeatTemplate");
    g_strInstallDir = madeFolder(g_strAppDir, "InstallerData");
    g_strInstallImageDir = madeFolder(g_strInstallDir, "Image");
    g_strProjectTempDir = madeFolder(madeFolder(g_strSharedDir, "projectTemp"), "projectTemp_EN");
    g_strSceneTempDir = madeFolder(madeFolder(g_strSharedDir, "sceneTemp"), "sceneTemp_EN");
    g_strLanguageDir = madeFolder(g_strConfigDir, "Language");
}

void setWorkMode(int mode)
{
    SceneHooks::setWorkModeSource([] { return s_workMode; });
    s_workMode = mode;
}

PageDesk::PageDesk()
    : m_window(std::make_unique<QWidget>())
{
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The window owns the view as its parent, so m_view is not deleted by hand.
    m_view = new CArrangeView(m_window.get());
    layout->addWidget(m_view);
    CArrangeView* view = m_view;
    SceneHooks::setViewSource([view] { return view; });
    QWidget* window = m_window.get();
    WindowHooks::setWindowSource([window] { return window; });
    m_window->resize(1024, 768);
    m_window->show();
    // On failure QVERIFY leaves the constructor early, so it stands last, after the view and the
    // hooks are set.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

PageDesk::~PageDesk()
{
    // m_window deletes the view only after this body, so the hooks are cleared while their
    // pointers still hold.
    SceneHooks::setViewSource(nullptr);
    WindowHooks::setWindowSource(nullptr);
}

CArrangeScene* PageDesk::scene() const
{
    return m_view->arrangeScene();
}

SceneReportCatcher::SceneReportCatcher()
{
    // The reporters hold this, so the catcher must not be copied and has to clear them before it
    // goes.
    setSceneErrorReporter([this](const QString& title, const QString& text) {
        reports.append(title + QLatin1Char('|') + text);
    });
    setSceneInformationReporter([this](const QString& title, const QString& text) {
        news.append(title + QLatin1Char('|') + text);
    });
}

SceneReportCatcher::~SceneReportCatcher()
{
    // No earlier reporter is put back, so catchers must not be nested: the outer one would hear
    // nothing more once the inner one ends.
    setSceneErrorReporter(nullptr);
    setSceneInformationReporter(nullptr);
}

}
