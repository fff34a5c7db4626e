#ifndef KEL_MEMBERS_CMEMBER_H
#define KEL_MEMBERS_CMEMBER_H

#include <QString>

class CMember
{
public:
    int m_nId = 0;
    int m_nSeatId = 0;
    QString m_strName;
    QString m_strPhotoName;
    QString m_strCareer;
    QString m_strOther;
};

#endif
