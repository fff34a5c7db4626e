#ifndef KEL_MEMBERS_MEMBERCOMMANDS_H
#define KEL_MEMBERS_MEMBERCOMMANDS_H

// Binding members to the selected seats, as the scene's menus and the
// property panel's settings rows run it, and the attendance of the meeting
// pages' tab widget.
void registerMemberCommands();

#endif
