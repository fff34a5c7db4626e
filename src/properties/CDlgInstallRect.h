#ifndef KEL_PROPERTIES_CDLGINSTALLRECT_H
#define KEL_PROPERTIES_CDLGINSTALLRECT_H

#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

class QSlider;

// "Frame and Color": thickness, line type, colour and transparency of the
// selected shapes' border. Only what the operator changed (or what loading
// one shape changed) is applied.
class CDlgInstallRect : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgInstallRect(QWidget* parent = nullptr);

    // "Set Frame" of the selection's context menu and the panel's
    // "Border And Color" row.
    static void openForSelection();

    QSpinBox m_thicknessBox;
    QComboBox m_typeBox;
    QPushButton m_colorButton;
    QLabel m_transparencyLabel;
    QLabel m_colorLabel;
    QLabel m_thicknessLabel;
    QLabel m_typeLabel;
    QSpinBox m_transparencyBox;
    QColor m_chosenColor;
    QColorDialog m_colorWindow;
    bool m_bOpacityChanged;
    bool m_bColorChanged;
    bool m_bStyleChanged;
    bool m_bSizeChanged;
    QSlider* m_pSlider;

public Q_SLOTS:
    void sl_ok();
    void sl_accept(QColor color);
    void sl_changeSize();
    void sl_changeColor();
    void sl_changeStyle();
    void sl_changeOpacity();

private:
    void loadFromSelection();
};

#endif
