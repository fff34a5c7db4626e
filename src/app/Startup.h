#ifndef KEL_APP_STARTUP_H
#define KEL_APP_STARTUP_H

#include "app/DataPlaces.h"

#include <QString>

class QTranslator;

#include <future>
#include <memory>
#include <thread>

// The start-up steps that run before the main window exists: style, data
// folders, language, captions, presets and host settings. appDir is one
// folder holding everything (empty: the places of the running program).
// Returns where the data lies.
DataPlaces prepareApplication(const QString& appDir = QString());
// The program's own start: the global objects and prepareApplication()'s
// steps, with the project files checked on threads of their own from as soon
// as their folders are known (see checkProjectFilesAhead()) while the rest is
// prepared. Returns where the data lies.
DataPlaces prepareProgramStart(const QString& appDir = QString());
// The same on places already settled (settleDataPlaces()).
void prepareProgramStart(const DataPlaces& places);

// Reads the system's font configuration (tens of files, which Qt otherwise
// reads the first time it lists the fonts) on a thread of its own, from
// before the application object is made: the reading needs nothing of Qt,
// and the window's first text waits for it. The object ends after the
// thread has.
class FontConfigurationWarmUp
{
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    // Waits until the configuration is read. Two readers at once would each
    // read all of it, so Qt's first font lookup waits for this one.
    void wait() const;

private:
    std::shared_future<void> m_read;
};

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
    explicit StartupWarmUp(const FontConfigurationWarmUp& fontConfiguration);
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

// Installs the operator's interface language for the messages of a start
// that ends before the program's own start-up (another program is at work
// in the folder): read from the places only, nothing is written. The
// program's texts stay translated while the translator returned lives.
std::unique_ptr<QTranslator> loadMessageLanguage(const DataPlaces& places);

// Removes what writes cut off by the program's end left under the checked
// writer's hidden names: in the program's own folders, and beside the
// packages it knows (the recent ones, those of the working folders). Part
// of prepareProgramStart(), once the folders are known.
void clearUnfinishedWrites();

// Settles what an opening of a package cut short by the program's end left
// beside the working folders ("Project", "InstallerData", "temp"): each is
// put back as it was, or kept as opened when the opening had finished. Part
// of prepareProgramStart(), before anything reads those folders; what the
// operator should hear of it is told by finishStartup().
void settleInterruptedOpens();

// The last step before the event loop: settings files that must exist, and
// what the start found and settled.
void finishStartup();

#endif
