/*
 * Reads a list view through its model, so a test needs to know neither the model's type nor its
 * roles. The row helpers share index(), which fixes the column at 0.
 */
#include "support/MemberViews.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace MemberViews {

int rows(const QAbstractItemView* view)
{
    return view->model() ? view->model()->rowCount() : 0;
}

QModelIndex index(const QAbstractItemView* view, int row)
{
    // An invalid index yields an empty QVariant, so text() and icon() give empty values for a view
    // without a model.
    return view->model() ? view->model()->index(row, 0) : QModelIndex();
}

QString text(const QAbstractItemView* view, int row)
{
    return index(view, row).data(Qt::DisplayRole).toString();
}

QIcon icon(const QAbstractItemView* view, int row)
{
    return index(view, row).data(Qt::DecorationRole).value<QIcon>();
}

QRect rect(const QAbstractItemView* view, int row)
{
    return view->visualRect(index(view, row));
}

void select(QAbstractItemView* view, const QList<int>& rows)
{
    for (int row : rows)
        view->selectionModel()->select(index(view, row), QItemSelectionModel::Select);
}

}
