#include "host/CHost.h"

CHost::CHost(QObject* parent)
    : QObject(parent)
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
