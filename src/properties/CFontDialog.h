#ifndef KEL_PROPERTIES_CFONTDIALOG_H
#define KEL_PROPERTIES_CFONTDIALOG_H

#include <QFontDialog>

// The font of the selected font items; accepting gives every selected item
// the font, as one undo step.
class CFontDialog : public QFontDialog
{
    Q_OBJECT
public:
    explicit CFontDialog(QWidget* parent = nullptr);

    // "Set Font" of the selection's context menu.
    static void openForSelection();

    void loadFromSelection();
    void done(int r) override;

    QFont m_acceptedFont;
};

#endif
