/*
 * Keeps one callable per scene command in a table indexed by the command's value, and runs it for
 * a menu entry or a property row. A property row goes through one more step: its kind is mapped to
 * a command, which is then looked up in the same table and called with the current scene. The
 * picture and PDF commands are there from the first use of the table; the other slots stay empty
 * until setCommand() fills them, and running an empty slot returns false. The switch for name
 * plate displays has a slot of its own beside the table.
 */
#include "scene/SceneCommands.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"

#include <QMap>

#include <array>

namespace {

std::array<SceneCommands::Command, size_t(ESceneCommand::Count)>& commands()
{
    // Built on the first call, so a registration made during static initialisation already finds
    // the table ready.
    static std::array<SceneCommands::Command, size_t(ESceneCommand::Count)> table = [] {
        std::array<SceneCommands::Command, size_t(ESceneCommand::Count)> own;
        // The scene's own work: the pictures and PDF documents of its
        // selected items.
        own[size_t(ESceneCommand::Picture)] = [](CArrangeScene* scene) {
            // run() hands a null scene on, as when a settings row is used with no page open. The
            // command then does nothing, though run() still returns true.
            if (scene)
                scene->sl_prop_loadpix();
        };
        own[size_t(ESceneCommand::Pdf)] = [](CArrangeScene* scene) {
            if (scene)
                scene->sl_prop_importPDF();
        };
        return own;
    }();
    return table;
}

// The settings rows' actions. A kind's row may differ from the menu entry
// of the same kind: "Set ID" numbers the seats, "Bound Seat and Person"
// binds one member.
const QMap<int, ESceneCommand>& settingsRows()
{
    static const QMap<int, ESceneCommand> rows{
        {PROP_FRAME, ESceneCommand::Frame},
        {PROP_COLUMN, ESceneCommand::Column},
        {PROP_PIE, ESceneCommand::Pie},
        {PROP_PICTURE, ESceneCommand::Picture},
        {PROP_BUTTONPICTURE, ESceneCommand::ButtonPicture},
        {5, ESceneCommand::StaticText}, // plain static text
        {PROP_SETTEXT, ESceneCommand::SetText},
        {PROP_CMDLIST, ESceneCommand::CommandMacro},
        {PROP_ETEXTIP, ESceneCommand::PlateNetwork},
        {PROP_ETEXT, ESceneCommand::PlateText},
        {PROP_KBDVD, ESceneCommand::KeypadDvd},
        {PROP_KBCAMERA, ESceneCommand::KeypadCamera},
        {PROP_KBPROJECTION, ESceneCommand::KeypadProjection},
        {PROP_SEATID, ESceneCommand::SortSeats},
        {PROP_LINKMEMBER, ESceneCommand::LinkMember},
        {PROP_NAMEDISPLAY, ESceneCommand::NameDisplay},
        {PROP_DOWNLOAD, ESceneCommand::DataDownload},
        {PROP_SEATPARAM, ESceneCommand::SeatFunction},
        {64, ESceneCommand::ScenePicture}, // the scene's background picture
        {PROP_VOTESETTING, ESceneCommand::VoteSetting},
        {PROP_SIGNSETTING, ESceneCommand::SignSetting},
    };
    return rows;
}

SceneCommands::PlateDisplaySwitch& plateDisplaySwitch()
{
    static SceneCommands::PlateDisplaySwitch sw;
    return sw;
}

bool valid(ESceneCommand command)
{
    // Count itself is refused: it is the size of the table, one past the last slot.
    return command >= ESceneCommand::Position && command < ESceneCommand::Count;
}

} // namespace

namespace SceneCommands {

void setCommand(ESceneCommand command, Command run)
{
    if (valid(command))
        commands()[size_t(command)] = std::move(run);
}

bool hasCommand(ESceneCommand command)
{
    // The range is tested first, so an invalid value never indexes the table.
    return valid(command) && bool(commands()[size_t(command)]);
}

bool run(ESceneCommand command, CArrangeScene* scene)
{
    if (!hasCommand(command))
        return false;
    // A copy: the command may replace itself while it runs.
    const Command copy = commands()[size_t(command)];
    copy(scene);
    // True means the command was called, not that it achieved anything.
    return true;
}

bool settingsCommand(int propertyKind, ESceneCommand* command)
{
    const auto it = settingsRows().constFind(propertyKind);
    if (it == settingsRows().cend())
        return false;
    // A caller may pass null to ask only whether the row has an action. When the kind is unknown,
    // *command is left untouched.
    if (command)
        *command = it.value();
    return true;
}

QList<int> settingsKinds()
{
    // In ascending order of the kind, as QMap sorts its keys, not in the order listed above.
    return settingsRows().keys();
}

bool runSettings(int propertyKind)
{
    // Has no value until settingsCommand() succeeds, so the early return must stay ahead of its
    // use.
    ESceneCommand command;
    if (!settingsCommand(propertyKind, &command))
        return false;
    return run(command, qobject_cast<CArrangeScene*>(currentScene()));
}

QList<int> selectedSeatIdsOfCurrentScene()
{
    QList<int> ids;
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return ids;
    const QList<QGraphicsItem*> items = scene->selectedItemsInOrder();
    for (QGraphicsItem* gi : items) {
        // A cast to null skips graphics items of other classes; the type test then justifies the
        // static_cast to a seat.
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (item && item->m_nType == ITEM_SEAT)
            ids.append(static_cast<CArrangeSeat*>(item)->m_nSeatId);
    }
    return ids;
}

void setPlateDisplaySwitch(PlateDisplaySwitch sw)
{
    plateDisplaySwitch() = std::move(sw);
}

void switchPlateDisplay(const QString& ip, bool on)
{
    if (plateDisplaySwitch())
        plateDisplaySwitch()(ip, on);
}

}
