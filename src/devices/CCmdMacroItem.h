#ifndef KEL_DEVICES_CCMDMACROITEM_H
#define KEL_DEVICES_CCMDMACROITEM_H

#include <QString>

// One entry of a design button's command macro: wait the delay, then send
// the command text through the conference host.
struct CCmdMacroItem
{
    int m_nDelay = 0; // seconds
    QString m_strCommand;

    bool operator==(const CCmdMacroItem& o) const { return m_nDelay == o.m_nDelay && m_strCommand == o.m_strCommand; }
    bool operator!=(const CCmdMacroItem& o) const { return !(*this == o); }
};

#endif
