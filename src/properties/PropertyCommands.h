#ifndef KEL_PROPERTIES_PROPERTYCOMMANDS_H
#define KEL_PROPERTIES_PROPERTYCOMMANDS_H

// The items' settings dialogs, as the scene's menus and the property
// panel's settings rows run them; the panel the views show their selection
// in, and the page rename dialog.
void registerPropertyCommands();

#endif
