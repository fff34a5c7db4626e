#ifndef KEL_DEVICES_CKBPROJECTIONCMD_H
#define KEL_DEVICES_CKBPROJECTIONCMD_H

#include <QString>

// The command texts and serial port of one projector keypad, copied between
// the keypad, its settings dialog and its undo command.
struct CKBProjectionCmd
{
    QString m_strUp;
    QString m_strStop;
    QString m_strDown;
    QString m_strOn;
    QString m_strOff;
    QString m_strAV;
    QString m_strVGA;
    QString m_strDVI;
    QString m_strHDMI;
    int m_nComIndex = 0; // 0 COM1, 1 COM2

    bool operator==(const CKBProjectionCmd& o) const
    {
        return m_strUp == o.m_strUp && m_strStop == o.m_strStop && m_strDown == o.m_strDown
            && m_strOn == o.m_strOn && m_strOff == o.m_strOff && m_strAV == o.m_strAV
            && m_strVGA == o.m_strVGA && m_strDVI == o.m_strDVI && m_strHDMI == o.m_strHDMI
            && m_nComIndex == o.m_nComIndex;
    }
    bool operator!=(const CKBProjectionCmd& o) const { return !(*this == o); }
};

#endif
