#ifndef KEL_HOST_MYADDRPARTLINEEDIT_H
#define KEL_HOST_MYADDRPARTLINEEDIT_H

#include <QLineEdit>

// What the parts of the address entries share: a small frameless centred
// field that selects its text when it takes the focus and hands the focus on
// to the next part on '.' or once its part is complete.
class MyAddrPartLineEdit : public QLineEdit
{
    Q_OBJECT
protected:
    MyAddrPartLineEdit(int maxLength, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    // The part that takes the focus after this one; null for the last.
    virtual QLineEdit* nextPart() const = 0;
    // Gives the next part the focus with its text selected.
    void moveToNext();
};

#endif
