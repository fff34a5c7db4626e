#ifndef KEL_TESTS_MEETINGTESTSUPPORT_H
#define KEL_TESTS_MEETINGTESTSUPPORT_H

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class CArrangeScene;
class MainWindow;

namespace MeetingTest {

// Opens (creating) an SQLite file under its own connection name.
QSqlDatabase openDatabase(const QString& path, const QString& connection);
// The result tables and the run-button tables with the project's columns.
void createMeetingTables(QSqlDatabase& db);
// Empties the member list and binds nothing.
void clearMembers();
// The photo folder empty, with nothing set aside, as after a fresh start;
// the photo object knows it so.
void emptyPhotoFolder();
// Adds a member bound to a seat (0: no seat).
void addMember(int id, const QString& name, int seatId);
// Sets the tallies, result lists, counting options and running button to
// their start-up state.
void resetMeetingState();
// A new main window, shown in meeting edit with both projects loaded, whose
// first meeting page (a main seat page, current) holds one seat of each id
// in a row; returns that page's scene.
CArrangeScene* openMeetingEditWithSeats(std::unique_ptr<MainWindow>& window, const QList<int>& seatIds);

}

#endif
