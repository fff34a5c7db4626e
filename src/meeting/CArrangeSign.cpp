#include "meeting/CArrangeSign.h"

#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "meeting/RunButtonKind.h"

#include <QPainter>

CArrangeSign::CArrangeSign()
    : CArrangeItem(nullptr)
    , m_nType(g_pSignOpt ? g_pSignOpt->signType() : 0)
    , m_nCustomNum(g_pSignOpt ? g_pSignOpt->customNum() : 0)
    , m_bPressed(false)
{
    const QSizeF size = RunButton::naturalSize(RunButtonKind::sign());
    m_dWidth = size.width();
    m_dHeight = size.height();
    m_propertyMask[PROP_SIGNSETTING] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_propertyMask[45] = false;
    m_propertyMask[47] = false;
    CArrangeItem::m_nType = RunButtonKind::sign().itemType;
}

CArrangeSign::~CArrangeSign()
{
    RunButtonState::buttonDestroyed(m_nItemId);
}

void CArrangeSign::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    if (auto* button = qobject_cast<CArrangeSign*>(target)) {
        button->m_nType = m_nType;
        button->m_nCustomNum = m_nCustomNum;
    }
}

CArrangeItem* CArrangeSign::clone()
{
    auto* button = new CArrangeSign;
    copyTo(button);
    return button;
}

void CArrangeSign::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    RunButton::paint(RunButtonKind::sign(), this, m_bPressed, painter);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeSign::pressAt(const QPointF&)
{
    RunButton::press(RunButtonKind::sign(), this, m_bPressed);
}

void CArrangeSign::releaseAt(const QPointF&)
{
    RunButton::release(this, m_bPressed);
}

void CArrangeSign::clickAt(const QPointF&)
{
    RunButton::click(RunButtonKind::sign(), this, m_nType, m_nCustomNum);
}

void CArrangeSign::save(QSqlQuery* query)
{
    RunButton::save(RunButtonKind::sign(), this, query, m_nType, m_nCustomNum, m_strJumpView);
}

void CArrangeSign::sl_NotifyChangeSignType()
{
    if (g_pSignOpt)
        m_nType = g_pSignOpt->signType();
}

void CArrangeSign::sl_NotifyChangeSignCustomNum()
{
    if (g_pSignOpt)
        m_nCustomNum = g_pSignOpt->customNum();
}
