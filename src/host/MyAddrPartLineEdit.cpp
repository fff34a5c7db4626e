#include "host/MyAddrPartLineEdit.h"

#include "host/MyAddrEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QValidator>

const char* const MyAddrPartLineEdit::kRefusedProperty = "refused";

MyAddrPartLineEdit::MyAddrPartLineEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setProperty(kRefusedProperty, false);
    connect(this, &QLineEdit::textChanged, this, &MyAddrPartLineEdit::updateMark);
}

void MyAddrPartLineEdit::updateMark()
{
    // A full part that is still not valid cannot be mended by typing on; an
    // empty or short one may be the operator's next step until it is left.
    const bool full = text().size() >= maxLength();
    const bool refused = !hasAcceptableInput() && (full || (m_bVisited && !m_bInside));
    if (refused == m_bRefused)
        return;
    m_bRefused = refused;
    setProperty(kRefusedProperty, refused);
    setToolTip(refused ? refusalText() : QString());
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void MyAddrPartLineEdit::moveToNext(bool complete)
{
    QLineEdit* next = nextPart();
    if (!next)
        return;
    next->setFocus(Qt::OtherFocusReason);
    next->selectAll();
    if (auto* part = qobject_cast<MyAddrPartLineEdit*>(next)) {
        part->m_bEnteredComplete = complete;
        part->m_pEnteredFrom = complete ? this : nullptr;
    }
}

bool MyAddrPartLineEdit::giveBack(MyAddrPartLineEdit* previous, QKeyEvent* event)
{
    const QString typed = event->text();
    if (!previous || typed.size() != 1 || !typed.at(0).isPrint()
        || previous->text().size() >= previous->maxLength())
        return false;
    QString longer = previous->text() + typed;
    int pos = int(longer.size());
    if (previous->validator() && previous->validator()->validate(longer, pos) == QValidator::Invalid)
        return false;
    // This part was only passed through: leaving it is not the operator's
    // doing, so it is not marked for being empty.
    const bool visited = m_bVisited;
    previous->setFocus(Qt::OtherFocusReason);
    m_bVisited = visited;
    updateMark();
    previous->deselect();
    previous->end(false);
    previous->insert(typed);
    return true;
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
    MyAddrPartLineEdit* enteredFrom = m_pEnteredFrom;
    m_bEnteredComplete = false;
    m_pEnteredFrom = nullptr;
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
    if (enteredComplete && giveBack(enteredFrom, event))
        return;
    QLineEdit::keyPressEvent(event);
}

void MyAddrPartLineEdit::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::OtherFocusReason) {
        m_bEnteredComplete = false;
        m_pEnteredFrom = nullptr;
    }
    m_bInside = true;
    updateMark();
    selectAll();
    QLineEdit::focusInEvent(event);
}

void MyAddrPartLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A window put behind another or a menu opened does not take the
    // operator out of the part.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        m_bInside = false;
        m_bVisited = true;
        updateMark();
    }
    QLineEdit::focusOutEvent(event);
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
