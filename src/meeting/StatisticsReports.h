#ifndef KEL_MEETING_STATISTICSREPORTS_H
#define KEL_MEETING_STATISTICSREPORTS_H

#include "meeting/ReportTable.h"

#include <QList>
#include <QString>
#include <QStringList>

class CSignRecord;
class CVoteRecord;

// The printed reports of the statistics dialogs: the table's rows, printed
// by ReportTable, and the same table as HTML. The time text is the one the
// dialog shows for the record. Record texts (title, time, key and member
// names) are escaped in the HTML, so a name that looks like markup prints
// as written and adds no row.
namespace StatisticsReports {

ReportTable::Content signTable(const CSignRecord& record, const QString& timeText);
// Layout by run mode as voteReport; no rows for another mode.
ReportTable::Content voteTable(const CVoteRecord& record, const QString& timeText, int mode);
QString html(const ReportTable::Content& content);

QString signReport(const CSignRecord& record, const QString& timeText);

// Layout by run mode: 0 vote (keys 1 to 3), 1 election, 2 evaluation
// (keys 1 to 5). Another mode gives an empty text: nothing is printed.
QString voteReport(const CVoteRecord& record, const QString& timeText, int mode);

// The heads of the name table, "Name" and the state column's, as the
// report and the workbook of a record both show them. A vote heading for
// a mode without a layout is empty.
QString nameHeading();
QString signStateHeading();
QString voteStateHeading(int mode);

// Due minus done, never below zero.
int missingCount(int due, int done);

// The figures are the run's own counts, as its page showed them; the name
// lists hold members only. These give how many counted seats the lists
// lack (seats without a member), 0 when every counted seat is listed.
int unlistedSigners(const CSignRecord& record);
int unlistedVoters(const CVoteRecord& record);

// The line under a report's figures that tells how many counted seats have
// no name in the lists; empty when there are none.
QString signUnlistedLine(const CSignRecord& record);
QString voteUnlistedLine(const CVoteRecord& record);

// The figure cells of the vote report in plain text, row by row: due, done
// and missing, then keys 1 to 3, then keys 4 and 5 (election, evaluation).
// Empty for a mode without a layout.
QList<QStringList> voteFigureRows(const CVoteRecord& record, int mode);

}

#endif
