#include "tools/CCentralWidget.h"

#include "scene/CAction_Move.h"
#include "scene/CArrangeView.h"
#include "tools/LayoutGeometry.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <algorithm>

// The layout commands of the alignment, spacing and arc popups. They act on
// the selection of the current view's scene; each records one "Move Item"
// step, so one undo takes the whole command back.

using LayoutGeometry::Box;
using LayoutGeometry::Command;

namespace {

bool layoutXLessThan(const QGraphicsItem* a, const QGraphicsItem* b)
{
    return a->pos().x() < b->pos().x();
}

bool layoutYLessThan(const QGraphicsItem* a, const QGraphicsItem* b)
{
    return a->pos().y() < b->pos().y();
}

QVector<Box> boxesOf(const QList<QGraphicsItem*>& items)
{
    QVector<Box> boxes;
    boxes.reserve(items.size());
    for (const QGraphicsItem* item : items) {
        const QRectF r = item->boundingRect();
        boxes.append(Box{item->pos().x(), item->pos().y(), r.width(), r.height()});
    }
    return boxes;
}

// The current view's selected items when there are at least `minimum`.
QList<QGraphicsItem*> selectionOf(const CArrangeView* view, int minimum)
{
    if (!view || !view->scene())
        return {};
    QList<QGraphicsItem*> items = view->scene()->selectedItems();
    if (items.size() < minimum)
        return {};
    return items;
}

}

// Shared steps of the fourteen alignment and spacing commands.
static void runLayoutCommand(CCentralWidget* cw, Command command)
{
    const QList<QGraphicsItem*> selection = selectionOf(cw->currentView(), LayoutGeometry::minimumSelection(command));
    if (selection.isEmpty())
        return;

    cw->m_oldPos.clear();
    cw->m_newPos.clear();
    for (QGraphicsItem* item : selection)
        cw->m_oldPos.insert(item, item->pos());

    QList<QGraphicsItem*> sorted = selection;
    std::sort(sorted.begin(), sorted.end(), LayoutGeometry::sortsByX(command) ? layoutXLessThan : layoutYLessThan);

    QVector<Box> boxes = boxesOf(sorted);
    const QList<int> entered = LayoutGeometry::apply(command, boxes);
    // One coordinate per item; the other one is never touched.
    const bool alongX = LayoutGeometry::movesX(command);
    for (int i = 0; i < sorted.size(); ++i) {
        if (alongX)
            sorted[i]->setX(boxes[i].x);
        else
            sorted[i]->setY(boxes[i].y);
    }
    for (int i : entered)
        cw->m_newPos.insert(sorted[i], sorted[i]->pos());

    new CAction_Move(cw->m_oldPos, cw->m_newPos);
}

void CCentralWidget::sl_leftAlign()
{
    runLayoutCommand(this, Command::LeftAlign);
}

void CCentralWidget::sl_rightAlign()
{
    runLayoutCommand(this, Command::RightAlign);
}

void CCentralWidget::sl_verticalCenter()
{
    runLayoutCommand(this, Command::VerticalCenter);
}

void CCentralWidget::sl_topAlign()
{
    runLayoutCommand(this, Command::TopAlign);
}

void CCentralWidget::sl_buttomAlign()
{
    runLayoutCommand(this, Command::BottomAlign);
}

void CCentralWidget::sl_horizontallyCenter()
{
    runLayoutCommand(this, Command::HorizontallyCenter);
}

void CCentralWidget::sl_VEqual()
{
    runLayoutCommand(this, Command::VEqual);
}

void CCentralWidget::sl_HEqual()
{
    runLayoutCommand(this, Command::HEqual);
}

void CCentralWidget::sl_HSpacingIncreases()
{
    runLayoutCommand(this, Command::HSpacingIncreases);
}

void CCentralWidget::sl_VSpacingIncreases()
{
    runLayoutCommand(this, Command::VSpacingIncreases);
}

void CCentralWidget::sl_VSpacingReduce()
{
    runLayoutCommand(this, Command::VSpacingReduce);
}

void CCentralWidget::sl_HSpacingReduce()
{
    runLayoutCommand(this, Command::HSpacingReduce);
}

void CCentralWidget::sl_HRemoveSpacing()
{
    runLayoutCommand(this, Command::HRemoveSpacing);
}

void CCentralWidget::sl_VRemoveSpacing()
{
    runLayoutCommand(this, Command::VRemoveSpacing);
}

// Shared steps of the two arc commands. The arc is computed before anything
// moves: a selection without a finite arc (a chord of 0) stays as it is and
// records nothing.
static void runArc(CCentralWidget* cw, bool horizontal, bool bUp, double nArc)
{
    QList<QGraphicsItem*> sorted = selectionOf(cw->currentView(), 3);
    if (sorted.isEmpty())
        return;
    std::sort(sorted.begin(), sorted.end(), horizontal ? layoutXLessThan : layoutYLessThan);
    QVector<Box> boxes = boxesOf(sorted);
    const bool ok = horizontal ? LayoutGeometry::horizontalArc(boxes, bUp, nArc)
                               : LayoutGeometry::verticalArc(boxes, bUp, nArc);
    if (!ok)
        return;

    // The old map holds the places from before the items were put on one line.
    cw->m_oldPos.clear();
    cw->m_newPos.clear();
    for (QGraphicsItem* item : sorted)
        cw->m_oldPos.insert(item, item->pos());
    for (int i = 0; i < sorted.size(); ++i) {
        sorted[i]->setPos(boxes[i].x, boxes[i].y);
        cw->m_newPos.insert(sorted[i], sorted[i]->pos());
    }
    new CAction_Move(cw->m_oldPos, cw->m_newPos);
}

void CCentralWidget::sl_hRadian(bool bUp, double nArc)
{
    runArc(this, true, bUp, nArc);
}

void CCentralWidget::sl_vRadian(bool bUp, double nArc)
{
    runArc(this, false, bUp, nArc);
}
