/*
 * Opens the settings dialogs of keypads and design buttons and gives the selected picture buttons
 * a new picture. The openers create a dialog under the main window and pass it through showNew(),
 * which returns without waiting for the operator. Some dialogs are first filled by an explicit
 * loadFromSelection(). The picture path runs differently: it asks for a file, copies it, and only
 * then changes the selected buttons and creates their undo action.
 */
#include "devices/DeviceActions.h"

#include "devices/CAction_BtnPixmap.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CDlgButtonFont.h"
#include "devices/CDlgButtonText.h"
#include "devices/CDlgButtonTextColor.h"
#include "devices/CDlgCommandMacro.h"
#include "devices/CDlgKBCamera.h"
#include "devices/CDlgKBDvd.h"
#include "devices/CDlgKBProjection.h"
#include "devices/SelectedItemEdit.h"
#include "platform/prompts/Prompts.h"
#include "scene/ArrangeTypes.h"
#include "scene/PictureFiles.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"

#include <QCoreApplication>
#include <QGraphicsScene>

namespace {

QString askForPicture()
{
    // The first text ends in ";;", the separator of file filters, so the single formats follow the
    // combined one as entries of their own.
    return Prompts::openFile(
        nullptr, QCoreApplication::translate("CArrangeScene", "Import Members"), QStringLiteral("./"),
        QCoreApplication::translate("CArrangeScene", "All Supported Files (*.bmp *.jpg *.png *.gif *.svg);;")
            + QCoreApplication::translate(
                "CArrangeScene", "BMP Files (*.bmp);;SVG Files (*.svg);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)"));
}

// Returns the dialog under its own type, so openers can hand it on without a cast.
template <class Dialog>
Dialog* showNew(Dialog* dialog)
{
    dialog->setVisible(true);
    return dialog;
}

} // namespace

namespace DeviceActions {

CDlgKBCamera* openKBCameraSettings()
{
    return showNew(new CDlgKBCamera(WindowHooks::window()));
}

CDlgKBProjection* openKBProjectionSettings()
{
    return showNew(new CDlgKBProjection(WindowHooks::window()));
}

CDlgKBDvd* openKBDvdSettings()
{
    return showNew(new CDlgKBDvd(WindowHooks::window()));
}

// Maps a property kind to its keypad opener; for another kind no dialog is created.
QDialog* openKeyboardSettings(int propertyKind)
{
    switch (propertyKind) {
    case PROP_KBPROJECTION:
        return openKBProjectionSettings();
    case PROP_KBDVD:
        return openKBDvdSettings();
    case PROP_KBCAMERA:
        return openKBCameraSettings();
    default:
        return nullptr;
    }
}

CDlgCommandMacro* openCommandMacro()
{
    auto* dialog = new CDlgCommandMacro(WindowHooks::window());
    // Filled before it is shown, so the operator never sees it without the selection's values.
    dialog->loadFromSelection();
    return showNew(dialog);
}

CDlgButtonText* openButtonText()
{
    return showNew(new CDlgButtonText(WindowHooks::window()));
}

CDlgButtonFont* openButtonFont()
{
    auto* dialog = new CDlgButtonFont(WindowHooks::window());
    dialog->loadFromSelection();
    return showNew(dialog);
}

CDlgButtonTextColor* openButtonTextColor()
{
    auto* dialog = new CDlgButtonTextColor(WindowHooks::window());
    dialog->loadFromSelection();
    return showNew(dialog);
}

QString chooseButtonPicture()
{
    const QString chosen = askForPicture();
    // A cancelled choice ends here, before a file is copied or a button changed.
    if (chosen.isEmpty())
        return QString();
    const QString copy = PictureFiles::copyPictureInto(chosen, PictureFiles::currentImageFolder());
    // The copy is already made at this point, so its path is returned even without a current
    // scene.
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return copy;
    // The first function reads the value to remember for undo, the second writes the new one. Both
    // touch just the selected CArrangeBtnPixmap items.
    const auto change = changeSelectedItems<CArrangeBtnPixmap>(
        *scene, [](CArrangeBtnPixmap* button) { return button->m_strPicture; },
        [&copy](CArrangeBtnPixmap* button) { button->m_strPicture = copy; });
    new CAction_BtnPixmap(change.before, change.after);
    return copy;
}

}
