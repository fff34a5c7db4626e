#ifndef KEL_DEVICES_CARRANGEETEXTDIALOG_H
#define KEL_DEVICES_CARRANGEETEXTDIALOG_H

#include "devices/CEtextTextInfo.h"

#include <QDialog>
#include <QImage>
#include <QMap>
#include <QString>

class CArrangeText;
class CWidgetDlg;
class QAction;
class QComboBox;
class QFontComboBox;
class QGraphicsItem;
class QPushButton;
class QTextEdit;
class QToolBar;
class QVBoxLayout;

// Where the operator writes a name plate's text, chooses its font, sees the
// plate's dots, keeps the settings in the item ("OK", undoable) or renders
// the text and uploads it to the plate at once ("Upload").
class CArrangeEtextDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CArrangeEtextDialog(QWidget* parent = nullptr);

    // Builds the dialog over the parent, loads it from the current selection
    // and shows it without waiting; it deletes itself when closed.
    static CArrangeEtextDialog* openFromSelection(QWidget* parent);

    void loadFromSelection();

    // The controls' text in the controls' settings, into the whole image.
    void renderText(QImage& image) const;
    static void packCabinetBitmap(const QImage& image, int cabinet, unsigned char* out);

    // The family that "OK" stores and the upload renders: the one last
    // picked in the font box, else the item's own (the box shows only a
    // substitute for a family this machine does not have).
    QString chosenFamily() const;
    // The size box's text as a whole decimal number, 0 when it is not one.
    int chosenPointSize() const;

    QTextEdit* textEdit() const { return m_pTextEdit; }
    QFontComboBox* fontBox() const { return m_pFontBox; }
    QComboBox* sizeBox() const { return m_pSizeBox; }
    QAction* italicAction() const { return m_pItalicAction; }
    QAction* boldAction() const { return m_pBoldAction; }
    CWidgetDlg* preview() const { return m_pPreview; }
    QPushButton* okButton() const { return m_pOkButton; }
    QPushButton* cancelButton() const { return m_pCancelButton; }
    QPushButton* uploadButton() const { return m_pUploadButton; }

public Q_SLOTS:
    void sl_textFamily(const QString& family);
    void sl_textSize(const QString& text);
    void sl_textItalic();
    void sl_textBold();
    void sl_textchange();
    void sl_upLoading();
    void sl_OK();
    void sl_close();

private:
    void applyCharFormat(const class QTextCharFormat& format);
    // The one name-plate item the dialog acts on; null without a current
    // scene, with two or more items selected or with no plate selected.
    CArrangeText* selectedPlate(bool* tooMany = nullptr) const;

    QTextEdit* m_pTextEdit;
    QFontComboBox* m_pFontBox;
    QComboBox* m_pSizeBox;
    QAction* m_pItalicAction;
    QAction* m_pBoldAction;
    QToolBar* m_pToolBar;
    CWidgetDlg* m_pPreview;
    QPushButton* m_pOkButton;
    QPushButton* m_pCancelButton;
    QPushButton* m_pUploadButton;
    QVBoxLayout* m_pMainLayout;

    QMap<QGraphicsItem*, CEtextTextInfo> m_oldSettings;
    QMap<QGraphicsItem*, CEtextTextInfo> m_newSettings;

    QString m_strLoadedFamily;
    QString m_strPickedFamily;
    bool m_bFamilyLoaded;
    bool m_bFamilyPicked;
};

#endif
