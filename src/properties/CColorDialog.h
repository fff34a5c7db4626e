#ifndef KEL_PROPERTIES_CCOLORDIALOG_H
#define KEL_PROPERTIES_CCOLORDIALOG_H

#include <QColor>
#include <QDialog>

class QColorDialog;
class QPushButton;
class QSpinBox;

// "Color Setting": the fill colour and its transparency of the selected
// coloured items, as one undo step.
class CColorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CColorDialog(QWidget* parent = nullptr);
    ~CColorDialog() override;

    // "Set Color" of the selection's context menu.
    static void openForSelection();

    void loadFromSelection();
    QSpinBox* transparencyBox() const { return m_pTransparencyBox; }
    QColorDialog* colorWindow() const { return m_pColorWindow; }
    QPushButton* colorButton() const { return m_pColorButton; }
    QColor chosenColor() const { return m_chosenColor; }

public Q_SLOTS:
    void sl_ok();
    void sl_accept(QColor color);

private:
    QColor m_chosenColor;
    QPushButton* m_pColorButton;
    QSpinBox* m_pTransparencyBox;
    QColorDialog* m_pColorWindow;
};

#endif
