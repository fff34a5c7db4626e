#ifndef KEL_APP_WIRING_H
#define KEL_APP_WIRING_H

class MainWindow;

// Where the subsystems meet. The lower folders tell what changed by signals
// and offer hooks; only these two functions connect them, so the order in
// which a report reaches its receivers can be read in one place.

// Once the global objects exist (the end of createGlobalObjects).
void wireSubsystems();

// Once the main window is built (the end of its constructor): what the
// subsystems show or ask of the window.
void wireMainWindow(MainWindow* window);

#endif
