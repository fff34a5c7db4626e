#ifndef KEL_APP_CUSERMGR_H
#define KEL_APP_CUSERMGR_H

#include "scene/ArrangeTypes.h"

#include <QObject>

class CUser;
class CConsumerUser;
class CProjectUser;
class CEditUser;

// Owns the three work modes and knows the current one; the program starts
// in scene layout.
class CUserMgr : public QObject
{
    Q_OBJECT
public:
    explicit CUserMgr(QObject* parent = nullptr);

    int currentMode() const;
    // Leaves the current mode and enters the given one (0 meeting control,
    // 2 meeting edit, anything else scene layout); nothing when it is current.
    void switchMode(int mode);

    CUser* userForMode(int mode) const;

    // Assigning a mode here makes it current without leaving the old mode or
    // entering the new one: for set-up code and tests that need a mode's
    // behaviour without the main window. Reading it gives currentMode().
    class ModeField
    {
    public:
        explicit ModeField(CUserMgr* mgr)
            : m_pMgr(mgr)
        {
        }
        ModeField& operator=(int mode);
        operator int() const { return m_pMgr->currentMode(); }

    private:
        CUserMgr* m_pMgr;
    };

    CConsumerUser* m_pConsumerUser;
    CProjectUser* m_pProjectUser;
    CEditUser* m_pEditUser;
    CUser* m_pCurrentUser;
    ModeField m_nCurrentMode;
};

#endif
