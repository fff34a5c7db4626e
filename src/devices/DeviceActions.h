#ifndef KEL_DEVICES_DEVICEACTIONS_H
#define KEL_DEVICES_DEVICEACTIONS_H

#include <QString>
#include <functional>

class CDlgButtonFont;
class CDlgButtonText;
class CDlgButtonTextColor;
class CDlgCommandMacro;
class CDlgKBCamera;
class CDlgKBDvd;
class CDlgKBProjection;
class QDialog;

// What the context menus and the property panel call to edit keypads and
// design buttons. Every opener creates its dialog with the main window as
// parent, fills it from the current scene's selection and shows it modal
// without waiting; it returns the dialog (which deletes itself on close).
namespace DeviceActions {

CDlgKBCamera* openKBCameraSettings();
CDlgKBProjection* openKBProjectionSettings();
CDlgKBDvd* openKBDvdSettings();
// The keypad dialog of a property kind (22 projector, 23 DVD, 24 camera);
// null for another kind.
QDialog* openKeyboardSettings(int propertyKind);

CDlgCommandMacro* openCommandMacro();
CDlgButtonText* openButtonText();
CDlgButtonFont* openButtonFont();
CDlgButtonTextColor* openButtonTextColor();

// A new picture for the selected picture buttons: the operator chooses a
// file, a copy of it lands in the current image folder under a free name
// fitting its content, and the buttons point at the copy (one undo step).
// Returns the copy's path, or "" when no file was chosen.
QString chooseButtonPicture();

}

#endif
