#ifndef KEL_DEVICES_DEVICECOMMANDS_H
#define KEL_DEVICES_DEVICECOMMANDS_H

// The name plates', keypads' and design buttons' dialogs and the name
// plates' display switch, as the scene's menus and the property panel's
// settings rows run them.
void registerDeviceCommands();

#endif
