/*
 * Writes a stored command record back to each keypad, the new one on redo and the old one on undo,
 * through one apply.
 */
#include "devices/CAction_KBProjection.h"

#include "devices/CArrangeKBProjection.h"
#include "tools/ActionRefresh.h"

CAction_KBProjection::CAction_KBProjection(const QMap<QGraphicsItem*, CKBProjectionCmd>& oldValues, const QMap<QGraphicsItem*, CKBProjectionCmd>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Change KBProjection Cmd");
    record();
}

void CAction_KBProjection::redo()
{
    apply(m_new);
}

void CAction_KBProjection::undo()
{
    apply(m_old);
}

void CAction_KBProjection::apply(const GuardedEntries<CArrangeKBProjection, CKBProjectionCmd>& values)
{
    values.forEach([](CArrangeKBProjection* keypad, const CKBProjectionCmd& value) {
        keypad->setCommands(value);
        keypad->update(QRectF());
    });
    // Each keypad has already asked for its own repaint; this one follows once for the whole
    // scene.
    repaintCurrentScene();
}
