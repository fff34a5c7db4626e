#include "devices/CArrangeKBDvd.h"

CArrangeKBDvd::CArrangeKBDvd()
    : CArrangeKeypad(226, 354, PROP_KBDVD)
{
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeKBDvd::~CArrangeKBDvd() = default;

CKBDvdCmd CArrangeKBDvd::commands() const
{
    CKBDvdCmd c;
    c.m_strCommands = m_strCommands;
    c.m_nComIndex = m_nComIndex;
    return c;
}

void CArrangeKBDvd::setCommands(const CKBDvdCmd& c)
{
    m_strCommands = c.m_strCommands;
    m_nComIndex = c.m_nComIndex;
}
