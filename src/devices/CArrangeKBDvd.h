#ifndef KEL_DEVICES_CARRANGEKBDVD_H
#define KEL_DEVICES_CARRANGEKBDVD_H

#include "devices/CArrangeKeypad.h"
#include "devices/CKBDvdCmd.h"

// The DVD player remote keypad: each of its sixteen keys sends one of the
// operator's command texts through the conference host.
class CArrangeKBDvd : public CArrangeKeypad
{
    Q_OBJECT
public:
    CArrangeKBDvd();
    ~CArrangeKBDvd() override;

    // The texts and the port as one record, and back.
    CKBDvdCmd commands() const;
    void setCommands(const CKBDvdCmd& cmd);

    // In EDvdCommand order.
    std::array<QString, DVD_CMD_COUNT> m_strCommands;
};

#endif
