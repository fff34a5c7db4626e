#ifndef KEL_SCENE_SCENEHOOKS_H
#define KEL_SCENE_SCENEHOOKS_H

#include <functional>

class CArrangeTabBar;
class CArrangeView;
class CTaskTab;
class IPropertyPanel;
class ISceneTools;

// What the views and tab bars ask of the window and of the other parts of
// the program. Those register the answers; until then the scene does
// without (no panel, no window, nothing opens).
namespace SceneHooks {

// What currentWorkMode(), sceneTools() and currentView() of scene/SceneGlobals.h
// answer: -1 and null until the program sets them, so a scene without the
// rest of the program (and its tests) set what they need.
void setWorkModeSource(std::function<int()> source);
void setToolsSource(std::function<ISceneTools*()> source);
void setViewSource(std::function<CArrangeView*()> source);

// The page tabs of scene layout (true) or of the meeting pages (false).
void setPagesSource(std::function<CTaskTab*(bool layout)> source);
CTaskTab* pages(bool layout);

// The property panel, or null.
void setPanelSource(std::function<IPropertyPanel*()> source);
IPropertyPanel* panel();

// The window's zoom display and the central area's cursor.
void setScaleDisplay(std::function<void(double scale)> show);
void showScale(double scale);
void setCursorReset(std::function<void()> reset);
void resetCursor();

// The tab bar's rename dialog and the scene import of the meeting pages.
void setTabRename(std::function<void(CArrangeTabBar*)> rename);
void renameTab(CArrangeTabBar* tabBar);
void setSceneImport(std::function<void()> import);
void importScene();

// F1 on a page: the operator's manual.
void setHelpOpener(std::function<void()> open);
void openHelp();

}

#endif
