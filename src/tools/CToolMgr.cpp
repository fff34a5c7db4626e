/*
 * Keeps the tools in a fixed table and sends view and item events to the one at m_nCurIndex.
 * setTool() changes that index and announces it by signal. The manager also holds the set of
 * copied items on which duplicateCopied() works, as guarded pointers, so a freed item turns null
 * instead of dangling.
 */
#include "tools/CToolMgr.h"

#include "scene/CArrangeItem.h"
#include "tools/CAction_AddItem.h"
#include "tools/CToolBackGround.h"
#include "tools/CToolBtnHost.h"
#include "tools/CToolConSelect.h"
#include "tools/CToolCusor.h"
#include "tools/CToolCustomizeBtn.h"
#include "tools/CToolEditSelect.h"
#include "tools/CToolElect.h"
#include "tools/CToolElectScreen.h"
#include "tools/CToolHand.h"
#include "tools/CToolKeyBoard.h"
#include "tools/CToolRate.h"
#include "tools/CToolScaleRubber.h"
#include "tools/CToolSeat.h"
#include "tools/CToolSelect.h"
#include "tools/CToolSign.h"
#include "tools/CToolVote.h"

#include <QGraphicsScene>

CToolMgr::CToolMgr(QObject* parent)
    : QObject(parent)
    , m_nCurIndex(TOOL_SELECT)
    , m_nPasteDx(0)
    , m_nPasteDy(0)
{
    // The order is the tool index; everything that selects a tool relies on it.
    m_tools = {
        new CToolSelect(nullptr),
        new CToolHand(nullptr),
        new CToolSeat(nullptr),
        new CToolBackGround(nullptr),
        new CToolElectScreen(nullptr),
        new CToolConSelect(nullptr),
        new CToolEditSelect(nullptr),
        new CToolSign(nullptr),
        new CToolVote(nullptr),
        new CToolBtnHost(nullptr),
        new CToolScaleRubber(nullptr),
        new CToolCusor(nullptr),
        new CToolKeyBoard(nullptr),
        new CToolCustomizeBtn(nullptr),
        new CToolElect(nullptr),
        new CToolRate(nullptr),
    };
}

// The receiver is the connection's context, so the connection ends when it is destroyed; the
// returned handle allows ending it earlier.
QMetaObject::Connection CToolMgr::onToolChanged(QObject* receiver, std::function<void(int)> slot)
{
    return connect(this, &CToolMgr::si_setTool, receiver, std::move(slot));
}

// The index is stored before the signal, so slots already get the new tool from currentTool().
// Setting the same index signals again, and an index outside the table leaves no current tool,
// which drops events.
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

// This and the forwarders below look the tool up for each event, so after a switch between press
// and release, the release reaches the new tool.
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

// Shifts each duplicate by the paste offset from where duplicate() put it. The copies then become
// the copied set, so the next call starts from them and the offset adds up.
void CToolMgr::duplicateCopied()
{
    QList<CArrangeItem*> copies;
    for (const QPointer<CArrangeItem>& source : qAsConst(m_copiedItems)) {
        // An item that an undo took off its scene has nowhere to be copied to.
        if (!source || !source->scene())
            continue;
        if (CArrangeItem* copy = source->duplicate()) {
            copy->setPos(copy->pos().x() + m_nPasteDx, copy->pos().y() + m_nPasteDy);
            copies.append(copy);
        }
    }
    new CAction_AddItem(copies);
    setCopiedItems(copies);
}

void CToolMgr::setCopiedItems(const QList<CArrangeItem*>& items)
{
    m_copiedItems.clear();
    for (CArrangeItem* item : items)
        m_copiedItems.append(QPointer<CArrangeItem>(item));
}

// Leaves out freed items, but unlike duplicateCopied() keeps those that are on no scene.
QList<CArrangeItem*> CToolMgr::copiedItems() const
{
    QList<CArrangeItem*> items;
    for (const QPointer<CArrangeItem>& p : m_copiedItems) {
        if (p)
            items.append(p.data());
    }
    return items;
}

// Runs backwards so that removeAt() shifts only entries already checked, and drops null entries
// too: forgetting A in [A, null, B] leaves [B].
void CToolMgr::forgetCopied(CArrangeItem* item)
{
    for (int i = m_copiedItems.size() - 1; i >= 0; --i) {
        if (m_copiedItems.at(i).data() == item || !m_copiedItems.at(i))
            m_copiedItems.removeAt(i);
    }
}
