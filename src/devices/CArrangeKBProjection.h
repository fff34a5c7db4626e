#ifndef KEL_DEVICES_CARRANGEKBPROJECTION_H
#define KEL_DEVICES_CARRANGEKBPROJECTION_H

#include "devices/CArrangeKeypad.h"
#include "devices/CKBProjectionCmd.h"

// The projector remote keypad: each key sends one of the operator's command
// texts to a projector through the conference host.
class CArrangeKBProjection : public CArrangeKeypad
{
    Q_OBJECT
public:
    CArrangeKBProjection();
    ~CArrangeKBProjection() override;

    // The texts and the port as one record, and back.
    CKBProjectionCmd commands() const;
    void setCommands(const CKBProjectionCmd& cmd);

    QString m_strUp;
    QString m_strStop;
    QString m_strDown;
    QString m_strOn;
    QString m_strOff;
    QString m_strAV;
    QString m_strVGA;
    QString m_strDVI;
    QString m_strHDMI;
};

#endif
