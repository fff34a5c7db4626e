#ifndef KEL_TESTS_MEETINGTESTSUPPORT_H
#define KEL_TESTS_MEETINGTESTSUPPORT_H

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class CArrangeScene;
class MainWindow;
class QByteArray;
class QTemporaryDir;

namespace MeetingTest {

// For the meeting's tests linked with the meeting alone: the objects the
// program makes for the meeting floor and the floors below it (the host
// link, never connected, its unit tables, the member list, the tallies and
// the result lists), wired to each other as the program wires them, and
// the data folders of a fresh program folder (KelTest::initScene). Made
// once; a later call only points the folders at the new folder.
void initMeeting(QTemporaryDir& programDir);
// The bytes arrive from the host and are handled, as the link does.
void hostSends(const QByteArray& bytes);
// Writes the members and the results in memory into the working
// "project.db", emptying its tables first, as the project's save does.
bool saveMeeting();
// Reads the members and the results back from the working "project.db" and
// turns the runs a journal left into records, as the program's start does.
void loadMeeting();

// Opens (creating) an SQLite file under its own connection name.
QSqlDatabase openDatabase(const QString& path, const QString& connection);
// The result tables and the run-button tables with the project's columns.
void createMeetingTables(QSqlDatabase& db);
// (These three need no more than the members' floor.)
// For the members' tests linked with the members alone: the host floor's
// objects (KelTest::initHost) and the member list. Made once.
void initMembers(QTemporaryDir& programDir);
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
// (In the program's tests, which link the whole program.)
// A new main window, shown in meeting edit with both projects loaded, whose
// first meeting page (a main seat page, current) holds one seat of each id
// in a row; returns that page's scene.
CArrangeScene* openMeetingEditWithSeats(std::unique_ptr<MainWindow>& window, const QList<int>& seatIds);

}

#endif
