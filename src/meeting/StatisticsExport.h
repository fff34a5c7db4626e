#ifndef KEL_MEETING_STATISTICSEXPORT_H
#define KEL_MEETING_STATISTICSEXPORT_H

#include <QList>
#include <QString>

class CSignRecord;
class CVoteRecord;

// The spreadsheet form of a result record: one-row ranges merged over
// columns A to I, every row 22 high, the caption as the workbook's title.
// The layouts are pure; writeSheet puts one into an .xlsx file.
namespace StatisticsExport {

enum Align { NotAligned, Centre, Left };

struct Range
{
    int row = 1;           // from 1
    int firstColumn = 0;   // 0 is A
    int lastColumn = 0;
    QString text;
    Align align = Left;    // NotAligned: merged and left empty
    QString address() const;  // "A1:I1"
};

struct Sheet
{
    QString caption;
    QList<Range> ranges;
    int lastRow() const;
};

Sheet signLayout(const CSignRecord& record, const QString& timeText);
// A mode other than 0, 1 or 2 gets the election layout with empty words.
Sheet voteLayout(const CVoteRecord& record, const QString& timeText, int mode, bool secret);

// Writes the sheet into a new .xlsx file, its columns as wide as their
// texts; false with the reason when the file could not be written (an
// existing file is then left as it was).
bool writeSheet(const Sheet& sheet, const QString& path, QString* error);

}

#endif
