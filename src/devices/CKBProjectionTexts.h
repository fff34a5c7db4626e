#ifndef KEL_DEVICES_CKBPROJECTIONTEXTS_H
#define KEL_DEVICES_CKBPROJECTIONTEXTS_H

#include <QString>
#include <array>

// The nine command texts of a projector keypad, shared by the keypad item
// and its value record.
struct CKBProjectionTexts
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

    // The texts in record order, which is also the order of the table columns
    // and of the settings dialog's editors.
    static const std::array<QString CKBProjectionTexts::*, 9>& fields()
    {
        static const std::array<QString CKBProjectionTexts::*, 9> list{
            &CKBProjectionTexts::m_strUp, &CKBProjectionTexts::m_strStop, &CKBProjectionTexts::m_strDown,
            &CKBProjectionTexts::m_strOn, &CKBProjectionTexts::m_strOff,  &CKBProjectionTexts::m_strAV,
            &CKBProjectionTexts::m_strVGA, &CKBProjectionTexts::m_strDVI, &CKBProjectionTexts::m_strHDMI};
        return list;
    }
};

#endif
