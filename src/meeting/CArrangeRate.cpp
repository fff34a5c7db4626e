#include "meeting/CArrangeRate.h"

#include "app/Globals.h"
#include "meeting/CVoteOpt.h"
#include "meeting/RunButtonKind.h"

#include <QPainter>

CArrangeRate::CArrangeRate()
    : CArrangeItem(nullptr)
    , m_nType(g_pVoteOpt ? g_pVoteOpt->voteType() : 0)
    , m_nCustomNum(g_pVoteOpt ? g_pVoteOpt->customNum() : 0)
    , m_bPressed(false)
{
    const QSizeF size = RunButton::naturalSize(RunButtonKind::rate());
    m_dWidth = size.width();
    m_dHeight = size.height();
    m_propertyMask[PROP_VOTESETTING] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_propertyMask[45] = false;
    m_propertyMask[47] = false;
    CArrangeItem::m_nType = RunButtonKind::rate().itemType;
}

CArrangeRate::~CArrangeRate()
{
    RunButtonState::buttonDestroyed(m_nItemId);
}

void CArrangeRate::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    if (auto* button = qobject_cast<CArrangeRate*>(target)) {
        button->m_nType = m_nType;
        button->m_nCustomNum = m_nCustomNum;
    }
}

CArrangeItem* CArrangeRate::clone()
{
    auto* button = new CArrangeRate;
    copyTo(button);
    return button;
}

void CArrangeRate::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    RunButton::paint(RunButtonKind::rate(), this, m_bPressed, painter);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeRate::pressAt(const QPointF&)
{
    RunButton::press(RunButtonKind::rate(), this, m_bPressed);
}

void CArrangeRate::releaseAt(const QPointF&)
{
    RunButton::release(this, m_bPressed);
}

void CArrangeRate::clickAt(const QPointF&)
{
    RunButton::click(RunButtonKind::rate(), this, m_nType, m_nCustomNum);
}

void CArrangeRate::save(QSqlQuery* query)
{
    RunButton::save(RunButtonKind::rate(), this, query, m_nType, m_nCustomNum, m_strJumpView);
}

void CArrangeRate::sl_NotifyChangeVoteType()
{
    if (g_pVoteOpt)
        m_nType = g_pVoteOpt->voteType();
}

void CArrangeRate::sl_NotifyChangeVoteCustomNum()
{
    if (g_pVoteOpt)
        m_nCustomNum = g_pVoteOpt->customNum();
}
