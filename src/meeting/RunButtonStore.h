#ifndef KEL_MEETING_RUNBUTTONSTORE_H
#define KEL_MEETING_RUNBUTTONSTORE_H

class CArrangeScene;
class QSqlQuery;

// Reading the run buttons of one page back from the project database. The
// project loader calls these with its open query, in its load order.
namespace RunButtonStore {

// Rows of "CArrangeSign" whose scene id is the scene's.
void loadSigns(QSqlQuery* query, CArrangeScene* scene);
// Rows of "CArrangeVote": vote, election and rating buttons by item type.
void loadVotes(QSqlQuery* query, CArrangeScene* scene);

}

// Makes the run buttons' tables known to the item factory, so the project
// loader reads them through these.
void registerRunButtonItems();

#endif
