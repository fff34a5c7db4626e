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

// Each header is the first cell, row by row from A1, whose whole trimmed
// text equals it, case aside. Each field is read r rows under its own
// header until the first empty name. A picture is folder + "/" + the cell
// text ("\\" read as a separator) when that is a regular file, else the
// default picture; also the default without a picture header. False, with
// the reason, when the sheet or the name header is not there.
bool read(const Workbook& book, const QString& sheetName, const Headers& headers, const QString& folder,
          const QString& defaultPicture, QList<Row>* rows, QString* error);

// A seat cell as a seat id: its number, 0 when it is none.
int seatId(const QString& text);

}

#endif
