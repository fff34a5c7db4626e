#ifndef KEL_SCENE_SELECTIONMENUS_H
#define KEL_SCENE_SELECTIONMENUS_H

#include <QList>
#include <QString>

#include <functional>

class CArrangeScene;
class QMenu;

// The context menus of a scene's selection, one per work mode. A row is
// offered when every selected item allows its kind (the AND of the items'
// property masks); its action runs a slot of the scene.
enum ESelectionMenu {
    SELECTION_MENU_LAYOUT,  // scene layout
    SELECTION_MENU_EDIT,    // meeting edit
    SELECTION_MENU_CONTROL  // meeting control
};

// One offered entry: its translated text, whether it can be chosen, and the
// scene slot it runs.
struct SelectionMenuEntry {
    QString text;
    bool enabled;
    void (CArrangeScene::*slot)();
};

// The entries for the scene's current selection, in menu order.
QList<SelectionMenuEntry> selectionMenuEntries(CArrangeScene* scene, ESelectionMenu which);

// The menu for the scene's current selection, without parent, title or
// separators; null when nothing is selected. The caller owns it.
QMenu* createSelectionMenu(CArrangeScene* scene, ESelectionMenu which);

// Shows the menu at the cursor and returns when it closes; a menu without
// entries is not shown.
void runSelectionMenu(CArrangeScene* scene, ESelectionMenu which);

// What runs a built menu: the program executes it at the cursor; tests
// install their own runner to read or answer it. Returns the previous one;
// an empty runner restores the default.
using SelectionMenuRunner = std::function<void(QMenu* menu)>;
SelectionMenuRunner setSelectionMenuRunner(SelectionMenuRunner runner);

#endif
