#ifndef KEL_MEMBERS_CDLGBROWSEPHOTO_H
#define KEL_MEMBERS_CDLGBROWSEPHOTO_H

#include <QDialog>
#include <QList>

class CMember;
class CMyListWidget;
class MemberIconLoader;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

// "Browse Attendance": every member as a photo icon. Double click edits a
// member, Delete removes the selected ones, and the first selected member
// can be written to a member card; a card can be read back.
class CDlgBrowsePhoto : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgBrowsePhoto(QWidget* parent = nullptr);

    void fillList();
    void addItems(const QList<CMember*>& members);
    bool checkCard();

public Q_SLOTS:
    void sl_load();
    void sl_close();
    void sl_delete();
    void sl_writeIC();
    void sl_readIC();
    void sl_itemDoubleClicked(QListWidgetItem* selItem);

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
    // Puts the photos on the icons as they come into view.
    MemberIconLoader* m_pIconLoader;
};

#endif
