#ifndef KEL_MEMBERS_CMYLISTWIDGET_H
#define KEL_MEMBERS_CMYLISTWIDGET_H

#include <QListView>

// The member browser's icon list: a view of the member list model.
class CMyListWidget : public QListView
{
    Q_OBJECT
public:
    explicit CMyListWidget(QWidget* parent = nullptr);
};

#endif
