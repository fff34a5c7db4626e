/*
 * Gives keypads their new or old command record as one undoable step, through an apply that both
 * directions share.
 */
#include "devices/CAction_KBCamera.h"

#include "devices/CArrangeKBCamera.h"
#include "tools/ActionRefresh.h"

CAction_KBCamera::CAction_KBCamera(const QMap<QGraphicsItem*, CKBCameraCmd>& oldValues, const QMap<QGraphicsItem*, CKBCameraCmd>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Change KBCamera Cmd");
    record();
}

void CAction_KBCamera::redo()
{
    apply(m_new);
}

void CAction_KBCamera::undo()
{
    apply(m_old);
}

void CAction_KBCamera::apply(const GuardedEntries<CArrangeKBCamera, CKBCameraCmd>& values)
{
    values.forEach([](CArrangeKBCamera* keypad, const CKBCameraCmd& value) {
        // The record goes in through setCommands before the update, so the repaint already finds
        // the new commands.
        keypad->setCommands(value);
        keypad->update(QRectF());
    });
    repaintCurrentScene();
}
