#ifndef KEL_PROPERTIES_PROPERTYSEAMS_H
#define KEL_PROPERTIES_PROPERTYSEAMS_H

#include <QMap>
#include <QString>
#include <functional>

class CArrangeView;
class QTabBar;

// The places where the property panel reaches work of other parts of the
// program that are filled in by them.
namespace PropertySeams {

// The action of the "..." button of a settings row of this kind: the scene's
// command of that row (SceneCommands), which this replaces; an empty opener
// takes it out. A kind without a settings row does nothing.
void setSettingsOpener(int kind, std::function<void()> opener);
bool hasSettingsOpener(int kind);
// Runs the action of a settings kind (the settings rows' "..." button).
void runSettingsAction(int kind);

// Records the change of the views' seat-id display flags as one undo step
// ("Set Seat ID Display State"); the flags are already changed.
using SeatIdDisplayRecorder = std::function<void(const QMap<CArrangeView*, bool>&, const QMap<CArrangeView*, bool>&)>;
void setSeatIdDisplayStateRecorder(SeatIdDisplayRecorder recorder);
void recordSeatIdDisplayState(const QMap<CArrangeView*, bool>& oldFlags, const QMap<CArrangeView*, bool>& newFlags);

// Gives the scene of the current tab of the current work mode's tab widget
// its new name. By default the scene of that tab's view takes the name.
void setCurrentSceneNameSetter(std::function<void(const QString&)> setter);
void setCurrentSceneName(const QString& name);

// In meeting edit, the project tree entry of the meeting page shown gets the
// name; other modes leave the tree alone.
void renameShownPageTreeItem(const QString& name);

}

#endif
