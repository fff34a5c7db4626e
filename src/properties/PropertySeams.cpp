/*
 * Connects the property panel to work done elsewhere through functions that can be replaced at run
 * time. Settings-row openers go into the SceneCommands table, while the seat-id recorder and the
 * scene-name setter are kept in statics here. Without a recorder a seat-id change is simply not
 * recorded; without a name setter the current view's scene takes the name directly.
 */
#include "properties/PropertySeams.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneCommands.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/WindowHooks.h"

#include <QTreeWidgetItem>

namespace {

PropertySeams::SeatIdDisplayRecorder& seatIdRecorder()
{
    // Built on first use, so a recorder can be set even during static initialisation.
    static PropertySeams::SeatIdDisplayRecorder recorder;
    return recorder;
}

std::function<void(const QString&)>& sceneNameSetter()
{
    static std::function<void(const QString&)> setter;
    return setter;
}

int workMode()
{
    const int mode = currentWorkMode();
    // A negative mode counts as scene layout, so the functions below treat it like USER_PROJECT.
    return mode < 0 ? int(USER_PROJECT) : mode;
}

}

namespace PropertySeams {

void setSettingsOpener(int kind, std::function<void()> opener)
{
    ESceneCommand command;
    if (!SceneCommands::settingsCommand(kind, &command))
        return;
    // An empty opener is tested before wrapping: a lambda around it would count as a command and
    // throw std::bad_function_call when run.
    if (opener)
        SceneCommands::setCommand(command, [opener = std::move(opener)](CArrangeScene*) { opener(); });
    else
        SceneCommands::setCommand(command, {});
}

bool hasSettingsOpener(int kind)
{
    ESceneCommand command;
    return SceneCommands::settingsCommand(kind, &command) && SceneCommands::hasCommand(command);
}

void runSettingsAction(int kind)
{
    SceneCommands::runSettings(kind);
}

void setSeatIdDisplayStateRecorder(SeatIdDisplayRecorder recorder)
{
    seatIdRecorder() = std::move(recorder);
}

void recordSeatIdDisplayState(const QMap<CArrangeView*, bool>& oldFlags, const QMap<CArrangeView*, bool>& newFlags)
{
    if (seatIdRecorder())
        seatIdRecorder()(oldFlags, newFlags);
}

void setCurrentSceneNameSetter(std::function<void(const QString&)> setter)
{
    sceneNameSetter() = std::move(setter);
}

void setCurrentSceneName(const QString& name)
{
    if (sceneNameSetter()) {
        sceneNameSetter()(name);
        return;
    }
    if (!WindowHooks::window())
        return;
    // Only scene layout uses pages(true); meeting control and meeting edit both use pages(false).
    CTaskTab* tabs = workMode() == USER_PROJECT ? SceneHooks::pages(true) : SceneHooks::pages(false);
    CArrangeView* view = tabs ? tabs->currentView() : nullptr;
    if (view && view->arrangeScene())
        view->arrangeScene()->m_strName = name;
}

void renameShownPageTreeItem(const QString& name)
{
    if (workMode() != USER_EDIT || !WindowHooks::meetingPages())
        return;
    CTaskTab* pages = SceneHooks::pages(false);
    CArrangeView* view = pages ? pages->currentView() : nullptr;
    if (QTreeWidgetItem* item = view ? WindowHooks::pageTreeItem(view) : nullptr)
        item->setText(0, name);
}

}
