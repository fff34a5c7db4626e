#ifndef KEL_HOST_MYADDRPARTLINEEDIT_H
#define KEL_HOST_MYADDRPARTLINEEDIT_H

#include <QLineEdit>

// What the parts of the address entries share: a small frameless centred
// field that selects its text when it takes the focus and hands the focus on
// to the next part on '.' or once its part is complete. A whole address
// pasted into any part fills the entry.
class MyAddrPartLineEdit : public QLineEdit
{
    Q_OBJECT
protected:
    MyAddrPartLineEdit(int maxLength, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The part that takes the focus after this one; null for the last.
    virtual QLineEdit* nextPart() const = 0;
    // Gives the next part the focus with its text selected. A part left
    // because it was complete swallows the separator typed next, so that
    // typing a whole address ("127.0.0.1") fills each part once.
    void moveToNext(bool complete = false);

private:
    // Hands a whole address from the clipboard to the entry, and keeps any
    // other text with separators out; false for a text this part may paste
    // itself.
    bool pasteWhole();

    bool m_bEnteredComplete = false;
};

#endif
