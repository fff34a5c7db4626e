#ifndef KEL_PROPERTIES_CDLGSETTEXT_H
#define KEL_PROPERTIES_CDLGSETTEXT_H

#include <QColor>
#include <QDialog>
#include <QString>
#include <QTextCharFormat>

class QButtonGroup;
class QComboBox;
class QFontComboBox;
class QMenu;
class QPushButton;
class QTextEdit;
class QToolBar;
class QToolButton;

// "Set Text": the text, font and colour of the selected text items in a
// small rich text editor. The items take the plain text, one font and one
// colour on OK; nothing reaches them before.
class CDlgSetText : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgSetText(QWidget* parent = nullptr);

    // "Set Text" of the context menu and the panel's "Set Text" row: shown
    // without waiting (the dialog is modal by itself).
    static CDlgSetText* openForSelection(QWidget* parent);

    // The 20 x 20 colour swatch menu and the colour button's picture.
    static QPixmap colorButtonIcon(const QString& picture, const QColor& color);

    QFontComboBox* fontBox() const { return m_pFontBox; }
    QComboBox* sizeBox() const { return m_pSizeBox; }
    QToolButton* boldButton() const { return m_pBold; }
    QToolButton* italicButton() const { return m_pItalic; }
    QToolButton* underlineButton() const { return m_pUnderline; }
    QTextEdit* editor() const { return m_pEditor; }
    QMenu* colorMenu() const { return m_pColorMenu; }
    QColor chosenColor() const { return m_chosenColor; }
    const QTextCharFormat& charFormat() const { return m_format; }

Q_SIGNALS:
    void si_setText(QString text);

public Q_SLOTS:
    void sl_setCurrentFormat();
    void sl_setCustomColor(QColor color);
    void sl_clickedMenuCustomAction();
    void sl_clickedMenuCommonAction();
    void sl_clickedColorSetting();
    void sl_OK();
    void sl_setAlignLeft();
    void sl_setAlignRight();
    void sl_setAlignCenter();
    void sl_setAlignJustify();

private:
    void createUi();
    void createColorMenu();
    void createEditor();
    void applyStyleSheets();
    void loadFromSelection();

    QFontComboBox* m_pFontBox;
    QComboBox* m_pSizeBox;
    QToolButton* m_pBold;
    QToolButton* m_pItalic;
    QToolButton* m_pUnderline;
    QToolButton* m_pColorButton;
    QMenu* m_pColorMenu;
    QToolButton* m_pAlignLeft;
    QToolButton* m_pAlignRight;
    QToolButton* m_pAlignCenter;
    QToolButton* m_pAlignJustify;
    QButtonGroup* m_pAlignGroup;
    QToolBar* m_pToolBar;
    QTextEdit* m_pEditor;
    QPushButton* m_pOkButton;
    QColor m_defaultColor;
    QColor m_chosenColor;
    // The dialog's own copy: a loaded item's format is copied in and given
    // back to the items on OK only.
    QTextCharFormat m_format;
    // Point size loaded from an item that the size list does not hold; kept
    // until the operator picks a size.
    int m_nKeptPointSize = 0;
    QString m_strPlainText;
};

#endif
