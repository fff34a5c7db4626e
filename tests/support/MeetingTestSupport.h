#ifndef KEL_TESTS_MEETINGTESTSUPPORT_H
#define KEL_TESTS_MEETINGTESTSUPPORT_H

#include <QSqlDatabase>
#include <QString>

namespace MeetingTest {

// Opens (creating) an SQLite file under its own connection name.
QSqlDatabase openDatabase(const QString& path, const QString& connection);
// The result tables and the run-button tables with the project's columns.
void createMeetingTables(QSqlDatabase& db);
// Empties the member list and binds nothing.
void clearMembers();
// Adds a member bound to a seat (0: no seat).
void addMember(int id, const QString& name, int seatId);
// Sets the tallies, result lists, counting options and running button to
// their start-up state.
void resetMeetingState();

}

#endif
