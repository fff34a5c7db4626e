#include "app/CUserMgr.h"

CUserMgr::CUserMgr(QObject* parent)
    : QObject(parent)
    , m_nCurrentMode(USER_PROJECT)
{
}
