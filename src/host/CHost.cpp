#include "host/CHost.h"

CHost::CHost(QObject* parent)
    : QObject(parent)
    , m_nVoteType(0)
    , m_nVoteSum(1)
    , m_nSignInType(0)
    , m_nSignInSum(1)
{
}

void CHost::loadSettings()
{
}

void CHost::saveSettings()
{
}

void CHost::connectHost()
{
}
