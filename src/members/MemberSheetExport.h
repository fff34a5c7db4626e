#ifndef KEL_MEMBERS_MEMBERSHEETEXPORT_H
#define KEL_MEMBERS_MEMBERSHEETEXPORT_H

#include <QList>
#include <QString>

class CMember;
class Workbook;

// The member list as a worksheet: one column per chosen field, packed from
// column A, the headers in row 1 and one member per row below.
namespace MemberSheetExport {

enum class Field { Name, Position, Seat, Picture };

struct Column
{
    Field field;
    QString header;
};

// The picture as the sheet shows it: the file name after the last "/" or
// "\\"; empty for exactly "defaultMember.png".
QString pictureName(const QString& photo);

// What the sheet shows of one member, taken on the window's thread so that
// the sheet can be made and written beside it.
struct Row
{
    QString name;
    QString career;
    int seat = 0;
    QString photo;
};
QList<Row> rowsOf(const QList<CMember*>& members);

// Fills the first sheet; its columns are as wide as their texts.
void fill(Workbook* book, const QList<Column>& columns, const QList<Row>& rows);

}

#endif
