#ifndef KEL_APP_CDLGABOUT_H
#define KEL_APP_CDLGABOUT_H

#include <QDialog>

class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The About box: the program's emblem beside its name and version, and a
// "Close" button.
class CDlgAbout : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgAbout(QWidget* parent);
    ~CDlgAbout() override;

    QGroupBox* m_pGroupBox = nullptr;
    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pTextLayout = nullptr;
    QLabel* m_pPictureLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pVersionLabel = nullptr;
    QDialogButtonBox* m_pCloseButtons = nullptr;
};

#endif
