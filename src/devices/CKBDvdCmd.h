#ifndef KEL_DEVICES_CKBDVDCMD_H
#define KEL_DEVICES_CKBDVDCMD_H

#include "devices/CKBDvdTexts.h"

// The sixteen command texts and the serial port of one DVD keypad, copied
// between the keypad, its settings dialog and its undo command.
struct CKBDvdCmd : CKBDvdTexts
{
    int m_nComIndex = 0; // 0 COM1, 1 COM2

    bool operator==(const CKBDvdCmd& o) const
    {
        return m_strCommands == o.m_strCommands && m_nComIndex == o.m_nComIndex;
    }
    bool operator!=(const CKBDvdCmd& o) const { return !(*this == o); }
};

#endif
