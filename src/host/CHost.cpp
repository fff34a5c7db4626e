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

// The link is not built yet: like every send while not connected, these
// write nothing.
void CHost::sendSignInStart(int) {}
void CHost::sendSignInStop() {}
void CHost::sendVoteOptions() {}
void CHost::sendVoteMode() {}
void CHost::sendVoteStart() {}
void CHost::sendVoteEnd() {}
void CHost::sendVoteStop() {}
