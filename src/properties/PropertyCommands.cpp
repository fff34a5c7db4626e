/*
 * Fills the scene's command table and hooks with functions that open this directory's dialogs.
 * Nothing opens during registration: each entry is a lambda without captures that runs when its
 * command or hook is called. Position and Size work on the scene they are given, while the other
 * commands ignore that argument and open for the selection.
 */
#include "properties/PropertyCommands.h"

#include "properties/CArrangeResizeDilog.h"
#include "properties/CColorDialog.h"
#include "properties/CDlgColumnSetting.h"
#include "properties/CDlgDynamicText.h"
#include "properties/CDlgInstallRect.h"
#include "properties/CDlgPieSetting.h"
#include "properties/CDlgRename.h"
#include "properties/CDlgSetSeatId.h"
#include "properties/CDlgSetText.h"
#include "properties/CFontDialog.h"
#include "properties/CPosDialog.h"
#include "properties/CPropertyList_General.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeTabBar.h"
#include "scene/SceneCommands.h"
#include "scene/SceneHooks.h"
#include "scene/WindowHooks.h"

void registerPropertyCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::Position, [](CArrangeScene* scene) { CPosDialog::openForScene(scene); });
    setCommand(ESceneCommand::Size, [](CArrangeScene* scene) { CArrangeResizeDilog::openForScene(scene); });
    setCommand(ESceneCommand::Frame, [](CArrangeScene*) { CDlgInstallRect::openForSelection(); });
    setCommand(ESceneCommand::FillColor, [](CArrangeScene*) { CColorDialog::openForSelection(); });
    setCommand(ESceneCommand::Font, [](CArrangeScene*) { CFontDialog::openForSelection(); });
    setCommand(ESceneCommand::DynamicType, [](CArrangeScene*) { CDlgDynamicText::openForSelection(); });
    // The window is asked for when the command runs, not at registration, so this does not depend
    // on the main window existing yet.
    setCommand(ESceneCommand::Column, [](CArrangeScene*) { CDlgColumnSetting::openForSelection(WindowHooks::window()); });
    setCommand(ESceneCommand::Pie, [](CArrangeScene*) { CDlgPieSetting::openForSelection(WindowHooks::window()); });
    setCommand(ESceneCommand::SeatId, [](CArrangeScene*) { CDlgSetSeatId::openForSelection(); });
    setCommand(ESceneCommand::SetText, [](CArrangeScene*) { CDlgSetText::openForSelection(WindowHooks::window()); });

    // The panel is likewise looked up on each call; the result is null until the panel exists.
    SceneHooks::setPanelSource([]() -> IPropertyPanel* { return CPropertyList_General::instance(); });
    SceneHooks::setTabRename([](CArrangeTabBar* tabBar) { CDlgRename::openForTabBar(tabBar); });
}
