#include "tools/CToolCusor.h"

CToolCusor::CToolCusor(QObject* parent)
    : CTool(parent)
{
}
