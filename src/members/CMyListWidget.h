#ifndef KEL_MEMBERS_CMYLISTWIDGET_H
#define KEL_MEMBERS_CMYLISTWIDGET_H

#include <QListWidget>

// The member browser's icon list.
class CMyListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CMyListWidget(QWidget* parent = nullptr);
};

#endif
