#include "meeting/CSignOpt.h"

CSignOpt::CSignOpt(QObject* parent)
    : QObject(parent)
{
}

bool CSignOpt::isSigned(int) const { return false; }
