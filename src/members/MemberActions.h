#ifndef KEL_MEMBERS_MEMBERACTIONS_H
#define KEL_MEMBERS_MEMBERACTIONS_H

class CDlgBindSeatPerson;
class QWidget;

// What the main window, the meeting tabs, the scene's menu and the property
// panel call to reach the member dialogs.
namespace MemberActions {

// "Browse Attendance": the member browser, modal, destroyed when closed.
void browseAttendance(QWidget* parent);
// "Bound Seat and Person" with one item selected, and the panel's "Member"
// row: the seat member binding dialog, modal, deleting itself when closed.
void linkSeatMember(QWidget* parent);
// "Edit Name Display": the name display of the selected seats, modal.
void openEditVfd(QWidget* parent);
// Sends every member's name plate, with a progress dialog that can stop it.
void sendAllMemberNames(QWidget* parent);

// The kept bind seat person dialog: a new one for every meeting project load
// (the previous one goes), shown without modality for "Bound Seat and
// Person" with several items selected.
CDlgBindSeatPerson* rebuildBindSeatPersonDialog(QWidget* mainWindow);
CDlgBindSeatPerson* bindSeatPersonDialog();
void showBindSeatPersonDialog();
// After the new-project dialog of scene layout: the table lists the seats.
void listSeatsForBinding();
// After a language change.
void retranslate();

// "Display Name": shows or hides member names on the seats; returns whether
// names are now shown. The current scene is repainted.
bool toggleMemberNames();
// Before a meeting package is unpacked: the members go, their photo files
// stay (the package brings its own; a failed open loses none), and the
// photo folder is put back as the last save knew it.
void clearMembersForPackage();

}

#endif
