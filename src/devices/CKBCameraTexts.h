#ifndef KEL_DEVICES_CKBCAMERATEXTS_H
#define KEL_DEVICES_CKBCAMERATEXTS_H

#include <QString>
#include <array>

// The ten command texts of a camera keypad, shared by the keypad item and
// its value record. The motion texts hold the press and the release command
// joined by a comma.
struct CKBCameraTexts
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

    // The texts in record order, which is also the order of the table columns.
    static const std::array<QString CKBCameraTexts::*, 10>& fields()
    {
        static const std::array<QString CKBCameraTexts::*, 10> list{
            &CKBCameraTexts::m_strUp,   &CKBCameraTexts::m_strAll,  &CKBCameraTexts::m_strDown,
            &CKBCameraTexts::m_strLeft, &CKBCameraTexts::m_strRight, &CKBCameraTexts::m_strFar,
            &CKBCameraTexts::m_strNear, &CKBCameraTexts::m_strAdd,  &CKBCameraTexts::m_strReduce,
            &CKBCameraTexts::m_strStop};
        return list;
    }
};

#endif
