#ifndef KEL_DEVICES_CARRANGEKEYPAD_H
#define KEL_DEVICES_CARRANGEKEYPAD_H

#include "scene/CArrangeItem.h"

// What the camera, projector and DVD keypads share: a design size, the
// settings-dialog entry of their property mask and the host serial port
// their keys send on. Keypads keep the plain item type code.
class CArrangeKeypad : public CArrangeItem
{
    Q_OBJECT
public:
    ~CArrangeKeypad() override;

protected:
    CArrangeKeypad(double width, double height, int settingsProperty);

public:
    int m_nComIndex; // 0 COM1, 1 COM2
};

#endif
