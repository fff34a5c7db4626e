#include "devices/CEtextHost.h"

CEtextHost::CEtextHost(QObject* parent)
    : QObject(parent)
{
}
