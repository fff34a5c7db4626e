#include "meeting/CVoteOpt.h"

CVoteOpt::CVoteOpt(QObject* parent)
    : QObject(parent)
    , running(false)
    , runState(0)
{
}

void CVoteOpt::reset()
{
}

void CVoteOpt::beginRecord()
{
}

void CVoteOpt::finishRecord()
{
}

void CVoteOpt::sl_addOneVote(int, EVoteResultKey)
{
}
