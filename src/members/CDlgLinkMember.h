#ifndef KEL_MEMBERS_CDLGLINKMEMBER_H
#define KEL_MEMBERS_CDLGLINKMEMBER_H

#include <QDialog>
#include <QList>

class CMember;
class MemberIconLoader;
class QListView;
class QModelIndex;
class QPushButton;
class QVBoxLayout;

// "Binding Seat Person": binds the chosen member to the one selected seat.
// Its icon list is a view of the member list model. Deletes itself when
// closed.
class CDlgLinkMember : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgLinkMember(QWidget* parent = nullptr);

public Q_SLOTS:
    void sl_ok();
    void sl_close();
    void sl_load();
    void sl_itemDoubleClicked(const QModelIndex& selItem);

public:
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnImport;
    QPushButton* m_pBtnClose;
    QListView* m_pListWidget;
    QVBoxLayout* m_pMainLayout;
    // The member list with the photos on its icons as they come into view,
    // as the member browser shows it: the icon list's model.
    MemberIconLoader* m_pIconLoader = nullptr;
};

#endif
