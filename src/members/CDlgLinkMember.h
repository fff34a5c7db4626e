#ifndef KEL_MEMBERS_CDLGLINKMEMBER_H
#define KEL_MEMBERS_CDLGLINKMEMBER_H

#include <QDialog>
#include <QList>

class CMember;
class MemberIconLoader;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

// "Binding Seat Person": binds the chosen member to the one selected seat.
// Deletes itself when closed.
class CDlgLinkMember : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgLinkMember(QWidget* parent = nullptr);

public Q_SLOTS:
    void sl_ok();
    void sl_close();
    void sl_load();
    void sl_itemDoubleClicked(QListWidgetItem* selItem);

public:
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnImport;
    QPushButton* m_pBtnClose;
    QListWidget* m_pListWidget;
    QVBoxLayout* m_pMainLayout;
    // Puts the photos on the icons as they come into view, as the member
    // browser does.
    MemberIconLoader* m_pIconLoader = nullptr;
};

#endif
