/*
 * Activation runs the base class's step first, then selects tool 5 if a tool manager exists.
 */
#include "app/CConsumerUser.h"

#include "app/Globals.h"
#include "scene/ArrangeTypes.h"
#include "tools/CToolMgr.h"

CConsumerUser::CConsumerUser(QObject* parent)
    : CUser(USER_CONSUMER, parent)
{
}

void CConsumerUser::activate()
{
    CUser::activate();
    if (g_pToolMgr)
        g_pToolMgr->setTool(5);
}
