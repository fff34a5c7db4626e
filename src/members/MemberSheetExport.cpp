#include "members/MemberSheetExport.h"

#include "members/CMember.h"
#include "platform/workbook/Workbook.h"

namespace MemberSheetExport {

QString pictureName(const QString& photo)
{
    const int cut = qMax(photo.lastIndexOf(QLatin1Char('/')), photo.lastIndexOf(QLatin1Char('\\')));
    const QString name = photo.mid(cut + 1);
    return name == QLatin1String("defaultMember.png") ? QString() : name;
}

void fill(Workbook* book, const QList<Column>& columns, const QList<CMember*>& members)
{
    for (int c = 0; c < columns.size(); ++c) {
        book->setText(0, 0, c, columns.at(c).header);
        for (int i = 0; i < members.size(); ++i) {
            const CMember* m = members.at(i);
            const int row = i + 1;
            switch (columns.at(c).field) {
            case Field::Name:
                book->setText(0, row, c, m->m_strName);
                break;
            case Field::Position:
                book->setText(0, row, c, m->m_strCareer);
                break;
            case Field::Seat:
                book->setNumber(0, row, c, m->m_nSeatId);
                break;
            case Field::Picture:
                book->setText(0, row, c, pictureName(m->m_strPhotoName));
                break;
            }
        }
    }
    book->fitColumns(0);
}

}
