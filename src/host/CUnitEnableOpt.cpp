#include "host/CUnitEnableOpt.h"

CUnitEnableOpt::CUnitEnableOpt(QObject* parent)
    : QObject(parent)
{
}
