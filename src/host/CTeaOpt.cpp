#include "host/CTeaOpt.h"

CTeaOpt::CTeaOpt(QObject* parent)
    : QObject(parent)
{
}

int CTeaOpt::teaState(int) const { return 0; }
