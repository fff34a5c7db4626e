#include "meeting/CArrangeVote.h"

#include "app/Globals.h"
#include "meeting/CVoteOpt.h"
#include "meeting/RunButtonKind.h"

#include <QPainter>

CArrangeVote::CArrangeVote()
    : CArrangeItem(nullptr)
    , m_nType(g_pVoteOpt ? g_pVoteOpt->voteType() : 0)
    , m_nCustomNum(g_pVoteOpt ? g_pVoteOpt->customNum() : 0)
    , m_bPressed(false)
{
    const QSizeF size = RunButton::naturalSize(RunButtonKind::vote());
    m_dWidth = size.width();
    m_dHeight = size.height();
    m_propertyMask[PROP_VOTESETTING] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_propertyMask[45] = false;
    m_propertyMask[47] = false;
    CArrangeItem::m_nType = RunButtonKind::vote().itemType;
}

CArrangeVote::~CArrangeVote()
{
    RunButtonState::buttonDestroyed(m_nItemId);
}

void CArrangeVote::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    if (auto* button = qobject_cast<CArrangeVote*>(target)) {
        button->m_nType = m_nType;
        button->m_nCustomNum = m_nCustomNum;
    }
}

CArrangeItem* CArrangeVote::clone()
{
    auto* button = new CArrangeVote;
    copyTo(button);
    return button;
}

void CArrangeVote::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    RunButton::paint(RunButtonKind::vote(), this, m_bPressed, painter);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeVote::pressAt(const QPointF&)
{
    RunButton::press(RunButtonKind::vote(), this, m_bPressed);
}

void CArrangeVote::releaseAt(const QPointF&)
{
    RunButton::release(this, m_bPressed);
}

void CArrangeVote::clickAt(const QPointF&)
{
    RunButton::click(RunButtonKind::vote(), this, m_nType, m_nCustomNum);
}

void CArrangeVote::save(QSqlQuery* query)
{
    RunButton::save(RunButtonKind::vote(), this, query, m_nType, m_nCustomNum, m_strJumpView);
}

void CArrangeVote::sl_NotifyChangeVoteType()
{
    if (g_pVoteOpt)
        m_nType = g_pVoteOpt->voteType();
}

void CArrangeVote::sl_NotifyChangeVoteCustomNum()
{
    if (g_pVoteOpt)
        m_nCustomNum = g_pVoteOpt->customNum();
}
