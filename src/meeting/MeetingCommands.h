#ifndef KEL_MEETING_MEETINGCOMMANDS_H
#define KEL_MEETING_MEETINGCOMMANDS_H

// The sign-in and vote settings and the patched sign-in of the selected
// seats, as the scene's menus and the property panel's settings rows run
// them.
void registerMeetingCommands();

#endif
