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

// Fills the first sheet; its columns are as wide as their texts.
void fill(Workbook* book, const QList<Column>& columns, const QList<CMember*>& members);

}

#endif
