#ifndef KEL_SCENE_SCENECOMMANDS_H
#define KEL_SCENE_SCENECOMMANDS_H

#include <QList>
#include <QString>

#include <functional>

class CArrangeScene;

// What an entry of the selection's context menus or the "..." button of a
// property panel's settings row runs. Most commands open a dialog of another
// part of the program or send to the host or the name plates; that part
// registers them, so the scene names the command and opens nothing of
// theirs itself.
enum class ESceneCommand {
    Position,
    Size,
    Frame,
    FillColor,
    Font,
    DynamicType,
    Column,
    Pie,
    SeatId,
    SortSeats,
    SignSetting,
    VoteSetting,
    HostSetting,
    HostDetail,
    HostNet,
    SendMessage,
    SeatFunction,
    NameDisplay,
    DataDownload,
    LinkMember,
    LinkMembers,
    PlateNetwork,
    PlateText,
    KeypadCamera,
    KeypadDvd,
    KeypadProjection,
    ButtonText,
    ButtonTextColor,
    ButtonFont,
    CommandMacro,
    ButtonPicture,
    SetText,
    StaticText,
    OpenMic,
    CloseMic,
    AnswerTea,
    PatchSign,
    PlateOn,
    PlateOff,
    Picture,
    Pdf,
    ScenePicture,
    // The attendance of the meeting pages' members.
    Attendance,
    // The statistics dialogs of the sign-in and vote records.
    SignStatistics,
    VoteStatistics,
    Count
};

namespace SceneCommands {

// The scene is the one whose menu was used, or the current scene for a
// settings row (null when there is none).
using Command = std::function<void(CArrangeScene* scene)>;

// An empty command takes the command out of the table.
void setCommand(ESceneCommand command, Command run);
bool hasCommand(ESceneCommand command);
// False when no command is registered; nothing runs then.
bool run(ESceneCommand command, CArrangeScene* scene);

// The command behind the settings row of a property kind; false for a kind
// whose row has no action.
bool settingsCommand(int propertyKind, ESceneCommand* command);
QList<int> settingsKinds();
// The settings row's action on the current scene; false when the kind has
// none or its command is not registered.
bool runSettings(int propertyKind);

// The ids of the selected seats of the current scene, in selection order.
QList<int> selectedSeatIdsOfCurrentScene();

// Switches a name plate's display; the name-plate link registers it.
using PlateDisplaySwitch = std::function<void(const QString& ip, bool on)>;
void setPlateDisplaySwitch(PlateDisplaySwitch sw);
void switchPlateDisplay(const QString& ip, bool on);

}

#endif
