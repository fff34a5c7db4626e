#include "host/CUnitDataOpt.h"

CUnitDataOpt::CUnitDataOpt(QObject* parent)
    : QObject(parent)
{
}

QString CUnitDataOpt::name(int) const { return QString(); }
QString CUnitDataOpt::career(int) const { return QString(); }
QString CUnitDataOpt::other(int) const { return QString(); }
