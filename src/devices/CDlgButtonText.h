#ifndef KEL_DEVICES_CDLGBUTTONTEXT_H
#define KEL_DEVICES_CDLGBUTTONTEXT_H

#include <QDialog>
#include <QLineEdit>
#include <QString>

class QPushButton;

// "Button Text": the caption of the selected design buttons, as one
// undoable step.
class CDlgButtonText : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgButtonText(QWidget* parent = nullptr);
    ~CDlgButtonText() override;

    void loadFromSelection();
    QLineEdit* lineEdit() { return &m_edit; }
    QPushButton* okButton() const { return m_pOk; }

public Q_SLOTS:
    void sl_ok();
    void sl_setText(const QString& text);

private:
    QLineEdit m_edit;
    QString m_strText;
    QPushButton* m_pOk;
};

#endif
