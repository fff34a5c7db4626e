#ifndef KEL_MEETING_STATISTICSREPORTS_H
#define KEL_MEETING_STATISTICSREPORTS_H

#include <QString>

class CSignRecord;
class CVoteRecord;

// The printed reports of the statistics dialogs, as HTML tables for a
// QTextDocument. The time text is the one the dialog shows for the record.
// Record texts (title, time, key and member names) are escaped, so a name
// that looks like markup prints as written and adds no row.
namespace StatisticsReports {

QString signReport(const CSignRecord& record, const QString& timeText);

// Layout by run mode: 0 vote (keys 1 to 3), 1 election, 2 evaluation
// (keys 1 to 5). Another mode gives an empty text: nothing is printed.
QString voteReport(const CVoteRecord& record, const QString& timeText, int mode);

// Due minus done, never below zero.
int missingCount(int due, int done);

}

#endif
