#ifndef KEL_DEVICES_CACTION_KBDVD_H
#define KEL_DEVICES_CACTION_KBDVD_H

#include "devices/CKBDvdCmd.h"
#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>

class CArrangeKBDvd;
class QGraphicsItem;

// A keypad settings change. Undo and redo write the whole record back, every
// command text and the serial port, so the keys send the restored texts on
// the restored port.
class CAction_KBDVD : public IActionBase
{
public:
    CAction_KBDVD(const QMap<QGraphicsItem*, CKBDvdCmd>& oldValues, const QMap<QGraphicsItem*, CKBDvdCmd>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeKBDvd, CKBDvdCmd>& values);

    GuardedEntries<CArrangeKBDvd, CKBDvdCmd> m_old;
    GuardedEntries<CArrangeKBDvd, CKBDvdCmd> m_new;
};

#endif
