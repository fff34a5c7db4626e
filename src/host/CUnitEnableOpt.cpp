#include "host/CUnitEnableOpt.h"

CUnitEnableOpt::CUnitEnableOpt(QObject* parent)
    : QObject(parent)
{
}

static bool inRange(int id) { return id >= 1 && id <= 3999; }

bool CUnitEnableOpt::isUnitEnabled(int id) const { return inRange(id); }
bool CUnitEnableOpt::isMicEnabled(int id) const { return inRange(id); }
bool CUnitEnableOpt::isSignEnabled(int id) const { return inRange(id); }
bool CUnitEnableOpt::isVoteEnabled(int id) const { return inRange(id); }
bool CUnitEnableOpt::isTeaEnabled(int id) const { return inRange(id); }
