#include "meeting/CSignOpt.h"

CSignOpt::CSignOpt(QObject* parent)
    : QObject(parent)
    , running(false)
    , runState(0)
{
}

void CSignOpt::reset()
{
}

void CSignOpt::beginRecord()
{
}

void CSignOpt::finishRecord()
{
}

void CSignOpt::sl_addOneSign(int)
{
}
