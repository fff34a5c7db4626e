#ifndef KEL_DEVICES_DEVICESTORE_H
#define KEL_DEVICES_DEVICESTORE_H

// Makes the device keypads and the design buttons known to the item
// factory: how each is made, and how the project loader reads their tables
// and the buttons' command macros.
void registerDeviceItems();

#endif
