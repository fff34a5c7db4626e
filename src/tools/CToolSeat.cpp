#include "tools/CToolSeat.h"

CToolSeat::CToolSeat(QObject* parent)
    : CTool(parent)
    , m_nKind(4)
{
}
