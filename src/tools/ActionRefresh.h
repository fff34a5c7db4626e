#ifndef KEL_TOOLS_ACTIONREFRESH_H
#define KEL_TOOLS_ACTIONREFRESH_H

// Repaints that undo commands run after they applied their values.

// Refills the property panel from the current view's selection.
void refreshPropertyPanel();
// Repaints the whole current scene.
void repaintCurrentScene();

#endif
