#include "meeting/CVoteOpt.h"

CVoteOpt::CVoteOpt(QObject* parent)
    : QObject(parent)
{
}

int CVoteOpt::voteKey(int) const { return 0; }
