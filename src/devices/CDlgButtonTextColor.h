#ifndef KEL_DEVICES_CDLGBUTTONTEXTCOLOR_H
#define KEL_DEVICES_CDLGBUTTONTEXTCOLOR_H

#include <QColor>
#include <QDialog>

class QColorDialog;
class QPushButton;
class QSpinBox;

// "Button Text Color": the text colour and its transparency of the selected
// design buttons, as one undoable step.
class CDlgButtonTextColor : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgButtonTextColor(QWidget* parent = nullptr);
    ~CDlgButtonTextColor() override;

    void loadFromSelection();

    QPushButton* colorButton() const { return m_pColor; }
    QColorDialog* colorDialog() const { return m_pColorDialog; }
    QSpinBox* transparencyBox() const { return m_pTransparency; }
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* cancelButton() const { return m_pCancel; }
    QColor chosenColor() const { return m_color; }

public Q_SLOTS:
    void sl_ok();
    void sl_accept(const QColor& color);

private:
    void showColorOnButton(const QColor& color);

    QPushButton* m_pColor;
    QColorDialog* m_pColorDialog; // no parent; owned here
    QSpinBox* m_pTransparency;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QColor m_color;
};

#endif
