#include "devices/CArrangeKBCamera.h"

CArrangeKBCamera::CArrangeKBCamera()
    : CArrangeKeypad(225, 265, PROP_KBCAMERA)
    , m_strUp(QStringLiteral(","))
    , m_strDown(QStringLiteral(","))
    , m_strLeft(QStringLiteral(","))
    , m_strRight(QStringLiteral(","))
    , m_strFar(QStringLiteral(","))
    , m_strNear(QStringLiteral(","))
    , m_strAdd(QStringLiteral(","))
    , m_strReduce(QStringLiteral(","))
{
}

CArrangeKBCamera::~CArrangeKBCamera() = default;

CKBCameraCmd CArrangeKBCamera::commands() const
{
    CKBCameraCmd c;
    c.m_strUp = m_strUp;
    c.m_strAll = m_strAll;
    c.m_strDown = m_strDown;
    c.m_strLeft = m_strLeft;
    c.m_strRight = m_strRight;
    c.m_strFar = m_strFar;
    c.m_strNear = m_strNear;
    c.m_strAdd = m_strAdd;
    c.m_strReduce = m_strReduce;
    c.m_strStop = m_strStop;
    c.m_nComIndex = m_nComIndex;
    return c;
}

void CArrangeKBCamera::setCommands(const CKBCameraCmd& c)
{
    m_strUp = c.m_strUp;
    m_strAll = c.m_strAll;
    m_strDown = c.m_strDown;
    m_strLeft = c.m_strLeft;
    m_strRight = c.m_strRight;
    m_strFar = c.m_strFar;
    m_strNear = c.m_strNear;
    m_strAdd = c.m_strAdd;
    m_strReduce = c.m_strReduce;
    m_strStop = c.m_strStop;
    m_nComIndex = c.m_nComIndex;
}
