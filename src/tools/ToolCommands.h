#ifndef KEL_TOOLS_TOOLCOMMANDS_H
#define KEL_TOOLS_TOOLCOMMANDS_H

// Numbering the selected seats and changing a static text, as the scene's
// menus and the property panel's settings rows run them, and the undo
// commands of the scene's own edits.
void registerToolCommands();

#endif
