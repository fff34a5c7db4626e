#ifndef KEL_DEVICES_CETEXTTEXTINFO_H
#define KEL_DEVICES_CETEXTTEXTINFO_H

#include <QString>

// The text settings of one name-plate item, copied by value between the
// item, its settings dialog and its undo command.
struct CEtextTextInfo
{
    QString m_strText;
    int m_nPointSize = 0;
    QString m_strFamily;
    bool m_bBold = false;
    bool m_bItalic = false;
};

#endif
