#ifndef KEL_TESTS_MEMBERVIEWS_H
#define KEL_TESTS_MEMBERVIEWS_H

#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QRect>
#include <QString>

class QAbstractItemView;

// Reading and selecting the rows of the member dialogs' icon lists, which
// are views of the member list model.
namespace MemberViews {

int rows(const QAbstractItemView* view);
QModelIndex index(const QAbstractItemView* view, int row);
QString text(const QAbstractItemView* view, int row);
QIcon icon(const QAbstractItemView* view, int row);
QRect rect(const QAbstractItemView* view, int row);
// Adds the rows to the view's selection.
void select(QAbstractItemView* view, const QList<int>& rows);

}

#endif
