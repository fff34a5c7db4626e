#ifndef KEL_APP_STARTUP_H
#define KEL_APP_STARTUP_H

#include <QString>

// The start-up steps that run before the main window exists: style, data
// folders, language, captions, presets and host settings. appDir is the
// program folder (empty: the folder of the running program).
void prepareApplication(const QString& appDir = QString());

// The last step before the event loop: settings files that must exist.
void finishStartup();

#endif
