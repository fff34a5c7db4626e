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

// Fills Qt's list of the installed fonts (reading the system's font
// configuration, tens of files) and finds the fallbacks of the application's
// font and of the seats' font on a thread of its own, from when the
// application object exists; the window's first text would otherwise wait
// for it while it is being built.
// Text laid out meanwhile waits for the list, as Qt guards it with a lock.
// The object ends after the thread has.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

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
