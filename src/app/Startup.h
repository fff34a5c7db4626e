#ifndef KEL_APP_STARTUP_H
#define KEL_APP_STARTUP_H

#include "app/DataPlaces.h"

#include <QString>

#include <thread>

// The start-up steps that run before the main window exists: style, data
// folders, language, captions, presets and host settings. appDir is one
// folder holding everything (empty: the places of the running program).
// Returns where the data lies.
DataPlaces prepareApplication(const QString& appDir = QString());

// Loads, on a thread of its own from when the application object exists,
// what the window's first pictures and text wait for while it is being
// built: Qt's image format plugins (the first picture read probes them all),
// Qt's list of the installed fonts (reading the system's font configuration,
// tens of files) and the fallbacks of the application's font and of the
// seats' font. Whatever needs them meanwhile waits for them, as Qt guards
// each with a lock. The object ends after the thread has.
class StartupWarmUp
{
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::thread m_thread;
};

// Starts checking the scene layout's and the meeting's database files on
// threads of their own while the window is built; loading them takes the
// answers. finishProjectChecks() waits for any not taken, before the
// application object ends.
void checkProjectFilesAhead();
void finishProjectChecks();

// The last step before the event loop: settings files that must exist.
void finishStartup();

#endif
