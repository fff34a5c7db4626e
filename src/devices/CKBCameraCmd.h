#ifndef KEL_DEVICES_CKBCAMERACMD_H
#define KEL_DEVICES_CKBCAMERACMD_H

#include "devices/CKBCameraTexts.h"
#include "devices/KeypadTexts.h"

// The command texts and serial port of one camera keypad, copied between the
// keypad, its settings dialog and its undo command: the ten texts in record
// order, then the port.
struct CKBCameraCmd : KeypadCommandRecord<CKBCameraTexts>
{
};

#endif
