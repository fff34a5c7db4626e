#include "devices/CArrangeKBProjection.h"

CArrangeKBProjection::CArrangeKBProjection()
    : CArrangeKeypad(225, 265, PROP_KBPROJECTION)
{
}

CArrangeKBProjection::~CArrangeKBProjection() = default;

CKBProjectionCmd CArrangeKBProjection::commands() const
{
    CKBProjectionCmd c;
    c.m_strUp = m_strUp;
    c.m_strStop = m_strStop;
    c.m_strDown = m_strDown;
    c.m_strOn = m_strOn;
    c.m_strOff = m_strOff;
    c.m_strAV = m_strAV;
    c.m_strVGA = m_strVGA;
    c.m_strDVI = m_strDVI;
    c.m_strHDMI = m_strHDMI;
    c.m_nComIndex = m_nComIndex;
    return c;
}

void CArrangeKBProjection::setCommands(const CKBProjectionCmd& c)
{
    m_strUp = c.m_strUp;
    m_strStop = c.m_strStop;
    m_strDown = c.m_strDown;
    m_strOn = c.m_strOn;
    m_strOff = c.m_strOff;
    m_strAV = c.m_strAV;
    m_strVGA = c.m_strVGA;
    m_strDVI = c.m_strDVI;
    m_strHDMI = c.m_strHDMI;
    m_nComIndex = c.m_nComIndex;
}
