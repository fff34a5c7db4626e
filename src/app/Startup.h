#ifndef KEL_APP_STARTUP_H
#define KEL_APP_STARTUP_H

#include "app/DataPlaces.h"

#include <QString>

// The start-up steps that run before the main window exists: style, data
// folders, language, captions, presets and host settings. appDir is one
// folder holding everything (empty: the places of the running program).
// Returns where the data lies.
DataPlaces prepareApplication(const QString& appDir = QString());

// The last step before the event loop: settings files that must exist.
void finishStartup();

#endif
