/*
 * Activates as the base class does, then selects tool 6 if a tool manager exists.
 */
#include "app/CEditUser.h"

#include "app/Globals.h"
#include "scene/ArrangeTypes.h"
#include "tools/CToolMgr.h"

CEditUser::CEditUser(QObject* parent)
    : CUser(USER_EDIT, parent)
{
}

void CEditUser::activate()
{
    CUser::activate();
    if (g_pToolMgr)
        g_pToolMgr->setTool(6);
}
