#ifndef KEL_MEETING_RUNSETTINGSOPENERS_H
#define KEL_MEETING_RUNSETTINGSOPENERS_H

// Makes the property panel's sign-in and vote settings rows open the run
// settings dialogs for the selection, as the context menu's entries do.
void registerRunSettingsOpeners();

#endif
