#ifndef KEL_DEVICES_CACTION_KBCAMERA_H
#define KEL_DEVICES_CACTION_KBCAMERA_H

#include "devices/CKBCameraCmd.h"
#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>

class CArrangeKBCamera;
class QGraphicsItem;

// A keypad settings change. Undo and redo write the whole record back, every
// command text and the serial port, so the keys send the restored texts on
// the restored port.
class CAction_KBCamera : public IActionBase
{
public:
    CAction_KBCamera(const QMap<QGraphicsItem*, CKBCameraCmd>& oldValues, const QMap<QGraphicsItem*, CKBCameraCmd>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeKBCamera, CKBCameraCmd>& values);

    GuardedEntries<CArrangeKBCamera, CKBCameraCmd> m_old;
    GuardedEntries<CArrangeKBCamera, CKBCameraCmd> m_new;
};

#endif
