#ifndef KEL_MEMBERS_CMEMBERINFO_H
#define KEL_MEMBERS_CMEMBERINFO_H

#include <QString>

// The texts of one member or seat as an edit changes them.
struct CMemberInfo {
    QString m_strName;
    QString m_strPosition;
    QString m_strSeatInfo;
};

#endif
