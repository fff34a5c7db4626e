#include "meeting/CVoteOpt.h"

CVoteOpt::CVoteOpt(QObject* parent)
    : QObject(parent)
{
}
