#ifndef KEL_DEVICES_CACTION_KBPROJECTION_H
#define KEL_DEVICES_CACTION_KBPROJECTION_H

#include "devices/CKBProjectionCmd.h"
#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>

class CArrangeKBProjection;
class QGraphicsItem;

// A keypad settings change. Undo and redo write the whole record back, every
// command text and the serial port, so the keys send the restored texts on
// the restored port.
class CAction_KBProjection : public IActionBase
{
public:
    CAction_KBProjection(const QMap<QGraphicsItem*, CKBProjectionCmd>& oldValues, const QMap<QGraphicsItem*, CKBProjectionCmd>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeKBProjection, CKBProjectionCmd>& values);

    GuardedEntries<CArrangeKBProjection, CKBProjectionCmd> m_old;
    GuardedEntries<CArrangeKBProjection, CKBProjectionCmd> m_new;
};

#endif
