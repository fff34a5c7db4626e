/*
 * Maps mode numbers to mode objects and runs the leave and enter steps around a change. The
 * current mode is kept as a pointer, and its number is read back from that object.
 */
#include "app/CUserMgr.h"

#include "app/CConsumerUser.h"
#include "app/CEditUser.h"
#include "app/CProjectUser.h"
#include "app/Globals.h"
#include "scene/CArrangeView.h"

CUserMgr::CUserMgr(QObject* parent)
    : QObject(parent)
    , m_pConsumerUser(new CConsumerUser(this))
    , m_pProjectUser(new CProjectUser(this))
    , m_pEditUser(new CEditUser(this))
    , m_pCurrentUser(m_pProjectUser)
    , m_nCurrentMode(this)
{
}

CUserMgr::ModeField& CUserMgr::ModeField::operator=(int mode)
{
    m_pMgr->m_pCurrentUser = m_pMgr->userForMode(mode);
    return *this;
}

int CUserMgr::currentMode() const
{
    return m_pCurrentUser->modeId();
}

CUser* CUserMgr::userForMode(int mode) const
{
    switch (mode) {
    case USER_CONSUMER:
        return m_pConsumerUser;
    case USER_EDIT:
        return m_pEditUser;
    default:
        return m_pProjectUser;
    }
}

void CUserMgr::switchMode(int mode)
{
    CUser* next = userForMode(mode);
    // Objects are compared, not numbers: mode 7 maps to scene layout, so it does nothing there.
    if (next == m_pCurrentUser)
        return;
    // The old mode leaves while its own page is still the current one.
    m_pCurrentUser->deactivate();
    // Set before activate(), so code asking for currentMode() during entry gets the new mode.
    m_pCurrentUser = next;
    m_pCurrentUser->activate();
    if (CArrangeView* view = currentView())
        view->updatePropertyPanel();
}
