#include "host/MyAddrPartLineEdit.h"

#include "host/MyAddrEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

MyAddrPartLineEdit::MyAddrPartLineEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
}

void MyAddrPartLineEdit::moveToNext(bool complete)
{
    QLineEdit* next = nextPart();
    if (!next)
        return;
    next->setFocus(Qt::OtherFocusReason);
    next->selectAll();
    if (auto* part = qobject_cast<MyAddrPartLineEdit*>(next))
        part->m_bEnteredComplete = complete;
}

bool MyAddrPartLineEdit::pasteWhole()
{
    auto* entry = qobject_cast<MyAddrEdit*>(parentWidget());
    if (!entry)
        return false;
    const QString text = QGuiApplication::clipboard()->text();
    if (entry->takeWholeText(text))
        return true;
    // Separators in a text the entry refuses: no part of it belongs in
    // this one field (pasting "300.1.1.1" would leave 300 here).
    return text.contains(entry->separator());
}

void MyAddrPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enteredComplete = m_bEnteredComplete;
    m_bEnteredComplete = false;
    if (event->matches(QKeySequence::Paste) && pasteWhole())
        return;
    auto* entry = qobject_cast<MyAddrEdit*>(parentWidget());
    const bool separator = event->key() == Qt::Key_Period
        || (entry && !event->text().isEmpty() && event->text() == QString(entry->separator()));
    if (separator) {
        // The separator after a part that moved on by itself belongs to
        // that part.
        if (!enteredComplete)
            moveToNext();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MyAddrPartLineEdit::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::OtherFocusReason)
        m_bEnteredComplete = false;
    selectAll();
    QLineEdit::focusInEvent(event);
}

void MyAddrPartLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* pasteAction = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
        connect(pasteAction, &QAction::triggered, this, [this] {
            if (!pasteWhole())
                paste();
        });
    }
    menu->popup(event->globalPos());
}
