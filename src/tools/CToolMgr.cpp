#include "tools/CToolMgr.h"

#include "tools/CToolSeat.h"

CToolMgr::CToolMgr(QObject* parent)
    : QObject(parent)
    , m_nCurIndex(0)
    , m_nPasteDx(0)
    , m_nPasteDy(0)
{
    for (int i = 0; i < TOOL_COUNT; ++i) {
        if (i == TOOL_SEAT)
            m_tools.push_back(new CToolSeat(nullptr));
        else
            m_tools.push_back(new CTool(nullptr));
    }
}

void CToolMgr::setTool(int n)
{
    m_nCurIndex = n;
    Q_EMIT si_setTool(n);
}

CTool* CToolMgr::getTool(int index) const
{
    if (index < 0 || index >= int(m_tools.size()))
        return nullptr;
    return m_tools[size_t(index)];
}

CTool* CToolMgr::currentTool() const
{
    return getTool(m_nCurIndex);
}

void CToolMgr::mousePressEvent(CArrangeView* view, QMouseEvent* e)
{
    if (CTool* t = currentTool())
        t->mousePressEvent(view, e);
}

void CToolMgr::mouseMoveEvent(CArrangeView* view, QMouseEvent* e)
{
    if (CTool* t = currentTool())
        t->mouseMoveEvent(view, e);
}

void CToolMgr::mouseReleaseEvent(CArrangeView* view, QMouseEvent* e)
{
    if (CTool* t = currentTool())
        t->mouseReleaseEvent(view, e);
}

void CToolMgr::keyPressEvent(CArrangeView* view, QKeyEvent* e)
{
    if (CTool* t = currentTool())
        t->keyPressEvent(view, e);
}

void CToolMgr::wheelEvent(CArrangeView* view, QWheelEvent* e)
{
    if (CTool* t = currentTool())
        t->wheelEvent(view, e);
}

void CToolMgr::itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e)
{
    if (CTool* t = currentTool())
        t->itemMousePressEvent(item, e);
}

void CToolMgr::itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e)
{
    if (CTool* t = currentTool())
        t->itemMouseMoveEvent(item, e);
}

void CToolMgr::itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e)
{
    if (CTool* t = currentTool())
        t->itemMouseReleaseEvent(item, e);
}

void CToolMgr::itemKeyPressEvent(CArrangeItem* item, QKeyEvent* e)
{
    if (CTool* t = currentTool())
        t->itemKeyPressEvent(item, e);
}
