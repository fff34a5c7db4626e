#include "host/CMicOpt.h"

CMicOpt::CMicOpt(QObject* parent)
    : QObject(parent)
{
}
