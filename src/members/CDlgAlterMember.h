#ifndef KEL_MEMBERS_CDLGALTERMEMBER_H
#define KEL_MEMBERS_CDLGALTERMEMBER_H

#include <QDialog>

class CMember;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// One member with photo, name, position and seat information: editable (edit
// mode, from the member browser) or shown as read from a member card.
class CDlgAlterMember : public QDialog
{
    Q_OBJECT
public:
    // Edit mode for the member at that list row.
    CDlgAlterMember(int row, QWidget* parent);
    // Card mode: what a card holds, with the photo of the member of that ID.
    CDlgAlterMember(int id, const QString& name, const QString& position, QWidget* parent);

public Q_SLOTS:
    void okClicked();
    void cancelClicked();

public:
    QLabel* m_pPictureLabel;
    QLabel* m_pNameLabel;
    QLabel* m_pPositionLabel;
    QLabel* m_pSeatInfoLabel;
    QLineEdit* m_pNameEdit;
    QLineEdit* m_pPositionEdit;
    QLineEdit* m_pSeatInfoEdit;
    QPushButton* m_pOkButton;
    QPushButton* m_pCancelButton;
    QVBoxLayout* m_pPictureLayout;
    QVBoxLayout* m_pFieldsLayout;
    QHBoxLayout* m_pPersonLayout;
    QHBoxLayout* m_pButtonLayout;
    QVBoxLayout* m_pMainLayout;
    QGroupBox* m_pPictureGroup;
    QGroupBox* m_pPersonGroup;
    int m_nRow;
    CMember* m_pMember;

private:
    void buildUi();
    void showPicture();
};

#endif
