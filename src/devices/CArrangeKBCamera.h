#ifndef KEL_DEVICES_CARRANGEKBCAMERA_H
#define KEL_DEVICES_CARRANGEKBCAMERA_H

#include "devices/CArrangeKeypad.h"
#include "devices/CKBCameraCmd.h"

// The camera control keypad: its keys send the operator's command texts to a
// camera through the conference host. The motion texts hold the press and
// the release command joined by a comma.
class CArrangeKBCamera : public CArrangeKeypad
{
    Q_OBJECT
public:
    CArrangeKBCamera();
    ~CArrangeKBCamera() override;

    // The texts and the port as one record, and back.
    CKBCameraCmd commands() const;
    void setCommands(const CKBCameraCmd& cmd);

    QString m_strUp;
    QString m_strAll;
    QString m_strDown;
    QString m_strLeft;
    QString m_strRight;
    QString m_strFar;
    QString m_strNear;
    QString m_strAdd;
    QString m_strReduce;
    QString m_strStop;
};

#endif
