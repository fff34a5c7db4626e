#include "host/CUnitTypeOpt.h"

CUnitTypeOpt::CUnitTypeOpt(QObject* parent)
    : QObject(parent)
{
}

unsigned char CUnitTypeOpt::unitType(int) const { return 0; }
