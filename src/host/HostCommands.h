#ifndef KEL_HOST_HOSTCOMMANDS_H
#define KEL_HOST_HOSTCOMMANDS_H

// The host's dialogs and the commands sent for the selected seats, as the
// scene's menus and the property panel's settings rows run them.
void registerHostCommands();

#endif
