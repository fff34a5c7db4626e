#include "members/CMyListWidget.h"

CMyListWidget::CMyListWidget(QWidget* parent)
    : QListWidget(parent)
{
}
