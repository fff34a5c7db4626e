/*
 * Holds the callbacks through which the scene reaches the window and the rest of the program. Each
 * setter replaces one slot, and the matching call looks at that slot every time, falling back to
 * null, -1 or doing nothing while it is empty. The global functions at the end answer from the
 * same slots, and currentScene() goes through currentView() to find its scene.
 */
#include "scene/SceneHooks.h"

#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"

namespace SceneHooks {

namespace {

// The members start empty, and calling an empty std::function throws std::bad_function_call, so a
// new hook needs the same test before its call as the others have.
struct Hooks
{
    std::function<int()> workMode;
    std::function<ISceneTools*()> tools;
    std::function<CArrangeView*()> view;
    std::function<CTaskTab*(bool)> pages;
    std::function<IPropertyPanel*()> panel;
    std::function<void(double)> showScale;
    std::function<void()> resetCursor;
    std::function<void(CArrangeTabBar*)> renameTab;
    std::function<void()> importScene;
    std::function<void()> openHelp;
};

Hooks& hooks()
{
    static Hooks h;
    return h;
}

} // namespace

void setWorkModeSource(std::function<int()> source) { hooks().workMode = std::move(source); }
void setToolsSource(std::function<ISceneTools*()> source) { hooks().tools = std::move(source); }
void setViewSource(std::function<CArrangeView*()> source) { hooks().view = std::move(source); }

void setPagesSource(std::function<CTaskTab*(bool layout)> source) { hooks().pages = std::move(source); }
// The answer is not kept: the source is asked again on each call, so it can follow a change of
// pages.
CTaskTab* pages(bool layout) { return hooks().pages ? hooks().pages(layout) : nullptr; }

void setPanelSource(std::function<IPropertyPanel*()> source) { hooks().panel = std::move(source); }
IPropertyPanel* panel() { return hooks().panel ? hooks().panel() : nullptr; }

void setScaleDisplay(std::function<void(double scale)> show) { hooks().showScale = std::move(show); }
void showScale(double scale)
{
    if (hooks().showScale)
        hooks().showScale(scale);
}

void setCursorReset(std::function<void()> reset) { hooks().resetCursor = std::move(reset); }
void resetCursor()
{
    if (hooks().resetCursor)
        hooks().resetCursor();
}

void setTabRename(std::function<void(CArrangeTabBar*)> rename) { hooks().renameTab = std::move(rename); }
void renameTab(CArrangeTabBar* tabBar)
{
    if (hooks().renameTab)
        hooks().renameTab(tabBar);
}

void setSceneImport(std::function<void()> import) { hooks().importScene = std::move(import); }
void importScene()
{
    if (hooks().importScene)
        hooks().importScene();
}

void setHelpOpener(std::function<void()> open) { hooks().openHelp = std::move(open); }
void openHelp()
{
    if (hooks().openHelp)
        hooks().openHelp();
}

}

int currentWorkMode()
{
    return SceneHooks::hooks().workMode ? SceneHooks::hooks().workMode() : -1;
}

ISceneTools* sceneTools()
{
    return SceneHooks::hooks().tools ? SceneHooks::hooks().tools() : nullptr;
}

CArrangeView* currentView()
{
    return SceneHooks::hooks().view ? SceneHooks::hooks().view() : nullptr;
}

QGraphicsScene* currentScene()
{
    // Asked once and kept, so the pointer tested is the one used. Without a view source or a view,
    // the scene is null too.
    CArrangeView* view = currentView();
    return view ? view->scene() : nullptr;
}
