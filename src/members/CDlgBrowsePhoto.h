#ifndef KEL_MEMBERS_CDLGBROWSEPHOTO_H
#define KEL_MEMBERS_CDLGBROWSEPHOTO_H

#include <QDialog>
#include <QList>

class CMember;
class CMyListWidget;
class MemberIconLoader;
class QModelIndex;
class QPushButton;
class QVBoxLayout;

// "Browse Attendance": every member as a photo icon, a view of the member
// list model. Double click edits a member, Delete removes the selected ones
// (after asking), and the first selected member can be written to a member
// card; a card can be read back.
class CDlgBrowsePhoto : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgBrowsePhoto(QWidget* parent = nullptr);

    // The icon list shows the member list through the icon loader.
    void fillList();
    // Brings the last of the members into view (once, not member by member).
    void addItems(const QList<CMember*>& members);
    bool checkCard();
    // The members of the selected icons, in list order.
    QList<CMember*> selectedMembers() const;

public Q_SLOTS:
    void sl_load();
    void sl_close();
    void sl_delete();
    void sl_writeIC();
    void sl_readIC();
    void sl_itemDoubleClicked(const QModelIndex& selItem);

protected:
    void keyPressEvent(QKeyEvent* event) override;

public:
    int m_nReaderStatus;
    QPushButton* m_pBtnWriteCard;
    QPushButton* m_pBtnReadCard;
    QPushButton* m_pBtnImport;
    QPushButton* m_pBtnClose;
    QPushButton* m_pBtnDelete;
    CMyListWidget* m_pListWidget;
    QVBoxLayout* m_pMainLayout;
    int m_nReaderHandle;
    // The member list with the photos on its icons as they come into view:
    // the icon list's model.
    MemberIconLoader* m_pIconLoader;
};

#endif
