#ifndef KEL_DEVICES_CKBCAMERACMD_H
#define KEL_DEVICES_CKBCAMERACMD_H

#include <QString>

// The command texts and serial port of one camera keypad, copied between the
// keypad, its settings dialog and its undo command. The motion texts hold
// the press and the release command joined by a comma.
struct CKBCameraCmd
{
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
    int m_nComIndex = 0; // 0 COM1, 1 COM2

    bool operator==(const CKBCameraCmd& o) const
    {
        return m_strUp == o.m_strUp && m_strAll == o.m_strAll && m_strDown == o.m_strDown
            && m_strLeft == o.m_strLeft && m_strRight == o.m_strRight && m_strFar == o.m_strFar
            && m_strNear == o.m_strNear && m_strAdd == o.m_strAdd && m_strReduce == o.m_strReduce
            && m_strStop == o.m_strStop && m_nComIndex == o.m_nComIndex;
    }
    bool operator!=(const CKBCameraCmd& o) const { return !(*this == o); }
};

#endif
