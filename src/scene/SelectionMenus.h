#ifndef KEL_SCENE_SELECTIONMENUS_H
#define KEL_SCENE_SELECTIONMENUS_H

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

// The menu for the scene's current selection, without parent, title or
// separators; null when nothing is selected. The caller owns it.
QMenu* createSelectionMenu(CArrangeScene* scene, ESelectionMenu which);

// Shows the menu at the cursor and returns when it closes.
void runSelectionMenu(CArrangeScene* scene, ESelectionMenu which);

#endif
