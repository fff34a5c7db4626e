#ifndef KEL_DEVICES_CKBDVDCMD_H
#define KEL_DEVICES_CKBDVDCMD_H

#include <QString>
#include <array>

// Positions of the DVD keypad's command texts, in the order the keypad, its
// record, its settings dialog and its table columns keep them.
enum EDvdCommand {
    DVD_CMD_POWER = 0,
    DVD_CMD_INOUT,
    DVD_CMD_MUTE,
    DVD_CMD_MENU,
    DVD_CMD_BACK,
    DVD_CMD_SET,
    DVD_CMD_NEXT,
    DVD_CMD_PREVIOUS,
    DVD_CMD_UP,
    DVD_CMD_DOWN,
    DVD_CMD_LEFT,
    DVD_CMD_RIGHT,
    DVD_CMD_OK,
    DVD_CMD_STOP,
    DVD_CMD_PAUSE,
    DVD_CMD_PLAY,
    DVD_CMD_COUNT
};

// The sixteen command texts and the serial port of one DVD keypad, copied
// between the keypad, its settings dialog and its undo command.
struct CKBDvdCmd
{
    std::array<QString, DVD_CMD_COUNT> m_strCommands;
    int m_nComIndex = 0; // 0 COM1, 1 COM2

    bool operator==(const CKBDvdCmd& o) const
    {
        return m_strCommands == o.m_strCommands && m_nComIndex == o.m_nComIndex;
    }
    bool operator!=(const CKBDvdCmd& o) const { return !(*this == o); }
};

#endif
