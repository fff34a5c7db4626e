#include "meeting/CSignOpt.h"

CSignOpt::CSignOpt(QObject* parent)
    : QObject(parent)
{
}
