/*
 * Exchanges the command records of keypads for redo and undo, both by way of apply.
 */
#include "devices/CAction_KBDVD.h"

#include "devices/CArrangeKBDvd.h"
#include "tools/ActionRefresh.h"

CAction_KBDVD::CAction_KBDVD(const QMap<QGraphicsItem*, CKBDvdCmd>& oldValues, const QMap<QGraphicsItem*, CKBDvdCmd>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Change KBDvd Cmd");
    // record() stays last: by then both maps and the label are in place for whatever it does with
    // the action.
    record();
}

void CAction_KBDVD::redo()
{
    apply(m_new);
}

void CAction_KBDVD::undo()
{
    apply(m_old);
}

void CAction_KBDVD::apply(const GuardedEntries<CArrangeKBDvd, CKBDvdCmd>& values)
{
    values.forEach([](CArrangeKBDvd* keypad, const CKBDvdCmd& value) {
        keypad->setCommands(value);
        keypad->update(QRectF());
    });
    repaintCurrentScene();
}
