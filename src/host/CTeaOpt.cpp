#include "host/CTeaOpt.h"

CTeaOpt::CTeaOpt(QObject* parent)
    : QObject(parent)
{
}
