#ifndef KEL_APP_CTREE_PROJECTRENAME_H
#define KEL_APP_CTREE_PROJECTRENAME_H

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

// Asks for a page's new name. A name that another page of the meeting
// project already has is refused and the dialog stays open; the accepted
// name is m_strName (empty when the dialog was closed).
class CTree_ProjectReName : public QDialog
{
    Q_OBJECT
public:
    explicit CTree_ProjectReName(QTreeWidgetItem* item, QWidget* parent = nullptr);

    void createUi(const QString& currentName);

public Q_SLOTS:
    void sl_Ok();

public:
    QString m_strName;
    QPushButton* m_pOkButton;
    QLineEdit* m_pLineEdit;
    QTreeWidgetItem* m_pItem;
};

#endif
