#ifndef KEL_MEMBERS_MEMBERSHEETIMPORT_H
#define KEL_MEMBERS_MEMBERSHEETIMPORT_H

#include <QList>
#include <QString>

class Workbook;

// The members a worksheet holds under four headers, read without touching
// the member list: the import dialog clears or appends only once this has
// found the sheet and its name header.
namespace MemberSheetImport {

struct Headers
{
    QString name;
    QString position;
    QString seat;
    QString picture;
};

struct Row
{
    QString name;
    QString career;
    int seatId = 0;
    QString photo;
};

// What a read went through, for the operator: rows are the sheet's, from 1.
struct Report
{
    int firstRow = 0;            // the first row under the name header
    int lastRow = 0;             // the last row looked at
    int formulasWithoutValue = 0; // names whose formula has no saved value
    int mergedCells = 0;          // names inside a merged cell, not its first
    int stoppedAtRow = 0;         // the empty name it stopped at, when the sheet goes on below
    int lastUsedRow = 0;          // the sheet's last row that holds anything
    int missingPictures = 0;      // picture names that name no picture inside the folder
};

// Each header is the first cell, row by row from A1, whose whole trimmed
// text equals it, case aside. Each field is read r rows under its own
// header until the first empty name; a name that is a formula without a
// saved value, or that lies inside a merged cell below its first row, is
// skipped and counted. A picture must lie inside the folder: a name that
// climbs out of it ("../x.jpg", "/x.jpg") gives the default picture, as a
// missing file does. A picture is folder + "/" + the cell
// text ("\\" read as a separator) when that is a regular file, else the
// default picture; also the default without a picture header. False, with
// the reason, when the sheet or the name header is not there.
bool read(const Workbook& book, const QString& sheetName, const Headers& headers, const QString& folder,
          const QString& defaultPicture, QList<Row>* rows, QString* error, Report* report = nullptr);

// A seat cell as a seat id: its number, 0 when it is none.
int seatId(const QString& text);

}

#endif
