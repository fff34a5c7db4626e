#include "meeting/CArrangeElect.h"

#include "app/Globals.h"
#include "meeting/CVoteOpt.h"
#include "meeting/RunButtonKind.h"

#include <QPainter>

CArrangeElect::CArrangeElect()
    : CArrangeItem(nullptr)
    , m_nType(g_pVoteOpt ? g_pVoteOpt->voteType() : 0)
    , m_nCustomNum(g_pVoteOpt ? g_pVoteOpt->customNum() : 0)
    , m_bPressed(false)
{
    const QSizeF size = RunButton::naturalSize(RunButtonKind::elect());
    m_dWidth = size.width();
    m_dHeight = size.height();
    m_propertyMask[PROP_VOTESETTING] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_propertyMask[45] = false;
    m_propertyMask[47] = false;
    CArrangeItem::m_nType = RunButtonKind::elect().itemType;
}

CArrangeElect::~CArrangeElect()
{
    RunButtonState::buttonDestroyed(m_nItemId);
}

void CArrangeElect::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    if (auto* button = qobject_cast<CArrangeElect*>(target)) {
        button->m_nType = m_nType;
        button->m_nCustomNum = m_nCustomNum;
    }
}

CArrangeItem* CArrangeElect::clone()
{
    auto* button = new CArrangeElect;
    copyTo(button);
    return button;
}

void CArrangeElect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    RunButton::paint(RunButtonKind::elect(), this, m_bPressed, painter);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeElect::pressAt(const QPointF&)
{
    RunButton::press(RunButtonKind::elect(), this, m_bPressed);
}

void CArrangeElect::releaseAt(const QPointF&)
{
    RunButton::release(this, m_bPressed);
}

void CArrangeElect::clickAt(const QPointF&)
{
    RunButton::click(RunButtonKind::elect(), this, m_nType, m_nCustomNum);
}

void CArrangeElect::save(QSqlQuery* query)
{
    RunButton::save(RunButtonKind::elect(), this, query, m_nType, m_nCustomNum, m_strJumpView);
}

void CArrangeElect::sl_NotifyChangeVoteType()
{
    if (g_pVoteOpt)
        m_nType = g_pVoteOpt->voteType();
}

void CArrangeElect::sl_NotifyChangeVoteCustomNum()
{
    if (g_pVoteOpt)
        m_nCustomNum = g_pVoteOpt->customNum();
}
