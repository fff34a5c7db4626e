#include "host/CMicOpt.h"

CMicOpt::CMicOpt(QObject* parent)
    : QObject(parent)
{
}

int CMicOpt::micState(int) const { return 1; }
