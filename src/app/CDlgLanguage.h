#ifndef KEL_APP_CDLGLANGUAGE_H
#define KEL_APP_CDLGLANGUAGE_H

#include <QDialog>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// Switches the interface language while the program runs. The choice is
// stored in the language ini only when the main window is destroyed.
class CDlgLanguage : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgLanguage(QWidget* parent);
    ~CDlgLanguage() override;

public Q_SLOTS:
    void sl_clickedBtnOk();
    void sl_clickedBtnCancel();
    void sl_clickedRadioBtnChinese();
    void sl_clickedRaidoBtnEnglish();

public:
    QGroupBox* m_pGroupBox = nullptr;
    QRadioButton* m_pRadioBtnChinese = nullptr;
    QRadioButton* m_pRadioBtnEnglish = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pRadioLayout = nullptr;
    QHBoxLayout* m_pBtnLayout = nullptr;
    // The language picked by a click: -1 nothing clicked yet, 0 Chinese, 1 English.
    int m_nChoice = -1;

private:
    void createUi();
    void retranslateUi();
    void createConnections();
};

#endif
