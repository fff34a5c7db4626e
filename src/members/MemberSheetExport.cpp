/*
 * Copies the members into plain rows and writes those into the first sheet of a workbook. Once
 * rowsOf has run, fill needs no CMember any more, so it can work while the members change.
 */
#include "members/MemberSheetExport.h"

#include "members/CMember.h"
#include "platform/workbook/Workbook.h"

namespace MemberSheetExport {

QString pictureName(const QString& photo)
{
    const int cut = qMax(photo.lastIndexOf(QLatin1Char('/')), photo.lastIndexOf(QLatin1Char('\\')));
    const QString name = photo.mid(cut + 1);
    // Compared after the folder is cut off and with case: "img/defaultMember.png" gives an empty
    // text, "DefaultMember.png" is kept.
    return name == QLatin1String("defaultMember.png") ? QString() : name;
}

QList<Row> rowsOf(const QList<CMember*>& members)
{
    QList<Row> rows;
    rows.reserve(members.size());
    // Each pointer is read without a test, so the list must hold no null.
    for (const CMember* m : members)
        rows.append({m->m_strName, m->m_strCareer, m->m_nSeatId, m->m_strPhotoName});
    return rows;
}

void fill(Workbook* book, const QList<Column>& columns, const QList<Row>& rows)
{
    for (int c = 0; c < columns.size(); ++c) {
        book->setText(0, 0, c, columns.at(c).header);
        for (int i = 0; i < rows.size(); ++i) {
            const Row& m = rows.at(i);
            // Row 0 holds the headers, so member 0 goes into row 1, which the sheet shows as row
            // 2.
            const int row = i + 1;
            switch (columns.at(c).field) {
            case Field::Name:
                book->setText(0, row, c, m.name);
                break;
            case Field::Position:
                book->setText(0, row, c, m.career);
                break;
            case Field::Seat:
                // Written as a number cell; a member without a seat shows 0.
                book->setNumber(0, row, c, m.seat);
                break;
            case Field::Picture:
                book->setText(0, row, c, pictureName(m.photo));
                break;
            }
        }
    }
    // Comes last, because the widths depend on the texts already written.
    book->fitColumns(0);
}

}
