/*
 * Hands the scene side the callbacks that open the tools' dialogs and record its edits for undo.
 * Until registerToolCommands has run, none of these callbacks is in place.
 */
#include "tools/ToolCommands.h"

#include "scene/SceneCommands.h"
#include "scene/SceneHooks.h"
#include "scene/SceneUndoSteps.h"
#include "scene/WindowHooks.h"
#include "tools/CAction_BackgroudColor.h"
#include "tools/CAction_DeleteItem.h"
#include "tools/CAction_DeletePixMap.h"
#include "tools/CAction_PictureChange.h"
#include "tools/CAction_SeatType.h"
#include "tools/CDlgLoadScene.h"
#include "tools/CDlgSeatSort.h"
#include "tools/CDlgStaticTextChange.h"

void registerToolCommands()
{
    using namespace SceneCommands;
    // The window is looked up when the command runs, not at registration, so it need not exist yet
    // at this point.
    setCommand(ESceneCommand::SortSeats, [](CArrangeScene*) { CDlgSeatSort::openModal(WindowHooks::window()); });
    setCommand(ESceneCommand::StaticText, [](CArrangeScene*) { CDlgStaticTextChange::openModal(WindowHooks::window()); });
    SceneHooks::setSceneImport([] { CDlgLoadScene::openModeless(WindowHooks::window()); });

    // The undo commands of the scene's own edits; each pushes itself onto
    // the history of the current mode.
    using namespace SceneUndoSteps;
    setDeletionRecorder([](const QMap<QGraphicsItem*, int>& items) { new CAction_DeleteItem(items); });
    // The recorders that take two maps get the state before and after the edit, which lets one
    // action go both ways.
    setSeatDisplayRecorder([](const QMap<QGraphicsItem*, int>& before, const QMap<QGraphicsItem*, int>& after) {
        new CAction_SeatType(before, after);
    });
    setPictureRecorder([](const QMap<QGraphicsItem*, QString>& before, const QMap<QGraphicsItem*, QString>& after) {
        new CAction_PictureChange(before, after);
    });
    setBackgroundBrushRecorder([](const QMap<CArrangeView*, QBrush>& before, const QMap<CArrangeView*, QBrush>& after) {
        new CAction_BackgroudColor(before, after);
    });
    // Background pictures are keyed by view and go to CAction_DeletePixMap; the item pictures
    // above are keyed by item.
    setBackgroundPictureRecorder(
        [](const QMap<CArrangeView*, QString>& before, const QMap<CArrangeView*, QString>& after) {
            new CAction_DeletePixMap(before, after);
        });
}
