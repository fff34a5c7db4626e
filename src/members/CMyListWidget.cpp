/*
 * Only passes the parent on; the list behaviour is QListView's own.
 */
#include "members/CMyListWidget.h"

CMyListWidget::CMyListWidget(QWidget* parent)
    : QListView(parent)
{
}
