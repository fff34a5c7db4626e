#ifndef KEL_HOST_MYADDRPARTLINEEDIT_H
#define KEL_HOST_MYADDRPARTLINEEDIT_H

#include <QLineEdit>

// What the parts of the address entries share: a small frameless centred
// field that selects its text when it takes the focus and hands the focus on
// to the next part on '.' or once its part is complete. A whole address
// pasted into any part fills the entry. A part that holds no valid value is
// refused: marked with a red frame and a tool tip saying why, at once when
// nothing typed into it could mend it, else once the focus has left it.
class MyAddrPartLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    // The dynamic property that marks a refused part for the style sheet.
    static const char* const kRefusedProperty;

    bool isRefused() const { return m_bRefused; }

protected:
    MyAddrPartLineEdit(int maxLength, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The part that takes the focus after this one; null for the last.
    virtual QLineEdit* nextPart() const = 0;
    // Why a part is refused, for its tool tip.
    virtual QString refusalText() const = 0;
    // Gives the next part the focus with its text selected. A part left
    // because it was complete swallows the separator typed next, so that
    // typing a whole address ("127.0.0.1") fills each part once.
    void moveToNext(bool complete = false);

private:
    // Hands a whole address from the clipboard to the entry, and keeps any
    // other text with separators out; false for a text this part may paste
    // itself.
    bool pasteWhole();
    // A character typed just after this part was entered from `previous`
    // because that one looked complete, which `previous` could still take:
    // it goes there, so that 300 stays one refused part rather than
    // becoming 30 and a 0 in this part, another real address.
    bool giveBack(MyAddrPartLineEdit* previous, QKeyEvent* event);
    void updateMark();

    bool m_bEnteredComplete = false;
    MyAddrPartLineEdit* m_pEnteredFrom = nullptr;
    bool m_bVisited = false;
    bool m_bInside = false;
    bool m_bRefused = false;
};

#endif
