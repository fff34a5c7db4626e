/*
 * Keeps the type byte per unit id and signals each accepted report; clearAll() resets the bytes
 * silently. Ids outside the unit range read as 0, so typeBit0() is false.
 */
#include "host/CUnitTypeOpt.h"

#include <cstring>

CUnitTypeOpt::CUnitTypeOpt(QObject* parent)
    : QObject(parent)
{
    clearAll();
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
    emit si_unitTypeChanged(nID);
}
