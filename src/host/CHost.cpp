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
