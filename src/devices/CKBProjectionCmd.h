#ifndef KEL_DEVICES_CKBPROJECTIONCMD_H
#define KEL_DEVICES_CKBPROJECTIONCMD_H

#include "devices/CKBProjectionTexts.h"
#include "devices/KeypadTexts.h"

// The command texts and serial port of one projector keypad, copied between
// the keypad, its settings dialog and its undo command: the nine texts in
// record order, then the port.
struct CKBProjectionCmd : KeypadCommandRecord<CKBProjectionTexts>
{
};

#endif
