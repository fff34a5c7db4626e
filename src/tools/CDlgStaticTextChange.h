#ifndef KEL_TOOLS_CDLGSTATICTEXTCHANGE_H
#define KEL_TOOLS_CDLGSTATICTEXTCHANGE_H

#include <QDialog>
#include <QString>

class QTextEdit;
class QVBoxLayout;

// "Text Settings": types the text of the selected static texts of the
// current scene, with undo.
class CDlgStaticTextChange : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgStaticTextChange(QWidget* parent = nullptr);

    // Creates the dialog with the parent and shows it modally; it deletes
    // itself when closed. Returns the dialog shown.
    static CDlgStaticTextChange* openModal(QWidget* parent);

    // Fills the editor from the one selected static text, if exactly one
    // item is selected and it is one.
    void loadSelection();

    QTextEdit* m_pEdit;
    QVBoxLayout* m_pMainLayout;
    QString m_strText;

public Q_SLOTS:
    void sl_ok();
    void sl_setText();
};

#endif
