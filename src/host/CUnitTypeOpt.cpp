#include "host/CUnitTypeOpt.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CArrangeScene.h"

#include <cstring>

CUnitTypeOpt::CUnitTypeOpt(QObject* parent)
    : QObject(parent)
{
    clearAll();
    if (g_pHost)
        connect(g_pHost, &CHost::si_AddOneType, this, &CUnitTypeOpt::sl_addOneUnitType);
}

unsigned char CUnitTypeOpt::unitType(int id) const
{
    return isUnitId(id) ? m_types[id] : 0;
}

bool CUnitTypeOpt::typeBit0(int id) const
{
    return (unitType(id) & 0x01) != 0;
}

void CUnitTypeOpt::clearAll()
{
    std::memset(m_types, 0, sizeof(m_types));
}

void CUnitTypeOpt::sl_addOneUnitType(int nID, U_CHAR nFlag)
{
    if (!isUnitId(nID))
        return;
    m_types[nID] = nFlag;
    for (QGraphicsScene* s : currentSceneViews()) {
        if (auto* scene = qobject_cast<CArrangeScene*>(s))
            scene->updateSeat(nID);
    }
}
