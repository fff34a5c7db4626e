#ifndef KEL_DEVICES_CKBDVDTEXTS_H
#define KEL_DEVICES_CKBDVDTEXTS_H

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

// The sixteen command texts of a DVD keypad, shared by the keypad item and
// its value record.
struct CKBDvdTexts
{
    // In EDvdCommand order.
    std::array<QString, DVD_CMD_COUNT> m_strCommands;
};

#endif
