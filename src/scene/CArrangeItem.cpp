/*
 * The common base of the items on a page: it holds size, id and property mask, copies geometry,
 * draws the selection marks and passes input on to the current scene tools. Construction enters an
 * item in a shared relay and destruction takes it out, so host setting notices reach living items,
 * on a scene or not. Copying runs from duplicate() through clone() to copyTo(), and derived
 * classes extend the last two. Many of the other methods are empty defaults for derived classes to
 * replace.
 */
#include "scene/CArrangeItem.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/ISceneTools.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"
#include "scene/SelectionMenus.h"
#include "scene/StoredValues.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QVariant>

// New ids are drawn from this counter in the item constructor, so a copy gets an id of its own;
// copyTo() does not carry the id over.
int g_itemIdCounter = 1;

namespace {

// Every living item hears the host settings that the run buttons show,
// whether it lies on a scene or not (a copy, an item taken off its page by
// an undo step). One relay passes each notice on to the items it holds:
// four connections per item made pages of thousands of seats slow to load
// and to delete, all on one sender.
class ItemNotices
{
public:
    static ItemNotices& instance()
    {
        // Kept to the end, as the notices are: items of the last pages leave
        // it while the program closes.
        static ItemNotices* relay = new ItemNotices;
        return *relay;
    }

    void add(CArrangeItem* item) { m_items.insert(item); }
    void remove(CArrangeItem* item) { m_items.remove(item); }

private:
    ItemNotices()
    {
        // The notices object is both sender and context, so the connections last as long as it
        // does. The lambdas may keep this pointer because the relay is never deleted.
        SceneNotices* notices = SceneNotices::instance();
        QObject::connect(notices, &SceneNotices::signTypeChanged, notices,
                         [this] { tell(&CArrangeItem::sl_NotifyChangeSignType); });
        QObject::connect(notices, &SceneNotices::signCustomNumChanged, notices,
                         [this] { tell(&CArrangeItem::sl_NotifyChangeSignCustomNum); });
        QObject::connect(notices, &SceneNotices::voteTypeChanged, notices,
                         [this] { tell(&CArrangeItem::sl_NotifyChangeVoteType); });
        QObject::connect(notices, &SceneNotices::voteCustomNumChanged, notices,
                         [this] { tell(&CArrangeItem::sl_NotifyChangeVoteCustomNum); });
    }

    void tell(void (CArrangeItem::*slot)())
    {
        // An item may make or delete items while it hears a notice: only
        // those living before the notice hear it, and none after its end.
        const QList<CArrangeItem*> items = m_items.values();
        for (CArrangeItem* item : items) {
            // The loop walks a snapshot, so a pointer in it may belong to an item deleted by an
            // earlier one's reaction. The set is asked before the pointer is used.
            if (m_items.contains(item))
                (item->*slot)();
        }
    }

    QSet<CArrangeItem*> m_items;
};

} // namespace

CArrangeItem::CArrangeItem(QObject* parent)
    : QObject(parent)
    , QGraphicsItem(nullptr)
    , m_dWidth(0)
    , m_dHeight(0)
    , m_nType(ITEM_PLAIN)
    , m_nItemId(StoredValues::nextId(g_itemIdCounter))
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    // Derived constructors run after this one, so the flags they set are not overwritten here.
    for (bool& b : m_propertyMask)
        b = false;
    m_propertyMask[PROP_SIZE] = true;
    m_propertyMask[PROP_POSITION] = true;
    ItemNotices::instance().add(this);
}

CArrangeItem::~CArrangeItem()
{
    // Without this the relay would call a deleted item at the next notice.
    ItemNotices::instance().remove(this);
}

QRectF CArrangeItem::boundingRect() const
{
    return QRectF(0, 0, width(), height());
}

void CArrangeItem::setWidth(double w)
{
    // The scene indexes items by their bounds; tell it before they change.
    if (w != m_dWidth)
        prepareGeometryChange();
    m_dWidth = w;
}

double CArrangeItem::width() const
{
    return m_dWidth;
}

void CArrangeItem::setHeight(double h)
{
    if (h != m_dHeight)
        prepareGeometryChange();
    m_dHeight = h;
}

double CArrangeItem::height() const
{
    return m_dHeight;
}

// Returns null when the class has no clone(). A copy of an item on a scene joins that scene, which
// then owns it; otherwise the caller owns the copy.
CArrangeItem* CArrangeItem::duplicate()
{
    CArrangeItem* copy = clone();
    if (copy && scene())
        scene()->addItem(copy);
    return copy;
}

CArrangeItem* CArrangeItem::duplicateLive()
{
    CArrangeItem* copy = CArrangeItem::duplicate();
    if (copy) {
        // The cast gives null when the copy lies on no scene or on one of another class; the copy
        // is then returned without being entered as live.
        if (auto* holder = qobject_cast<CArrangeScene*>(copy->scene()))
            holder->addLiveItem(copy);
    }
    return copy;
}

// Copies only size and position, so the copy lies exactly over its source until it is moved.
// Overrides call this first and then add their own values.
void CArrangeItem::copyTo(CArrangeItem* target)
{
    if (!target)
        return;
    target->setWidth(m_dWidth);
    target->setHeight(m_dHeight);
    target->setPos(pos());
}

CArrangeItem* CArrangeItem::clone()
{
    return nullptr;
}

void CArrangeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    paintSelection(painter, option);
}

// Marks three corners with small triangles. The lower right corner shows the square resize handle
// if the item can be resized and the program is not in meeting control, and a fourth triangle
// otherwise.
void CArrangeItem::paintSelection(QPainter* painter, const QStyleOptionGraphicsItem* option)
{
    if (!option || !(option->state & QStyle::State_Selected))
        return;
    const double w = width();
    const double h = height();
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    painter->setPen(QPen(QBrush(QColor(255, 255, 255, 255)), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(QColor(255, 0, 0, 255)));

    auto triangle = [painter](QPointF a, QPointF b, QPointF c) {
        QPainterPath path(a);
        path.lineTo(b);
        path.lineTo(c);
        path.lineTo(a);
        painter->drawPath(path);
    };
    // The points are in the item's own coordinates, with the origin at its top left corner and
    // each triangle reaching 5 units along both edges.
    triangle({0, 5}, {0, 0}, {5, 0});
    triangle({w, 5}, {w, 0}, {w - 5, 0});
    triangle({0, h - 5}, {0, h}, {5, h});
    const bool meetingControl = currentWorkMode() == USER_CONSUMER;
    if (isResizable() && !meetingControl)
        painter->drawRect(resizeHandleRect());
    else
        triangle({w, h - 5}, {w, h}, {w - 5, h});

    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
}

bool CArrangeItem::isLiveItem() const
{
    return false;
}

bool CArrangeItem::isResizable() const
{
    return true;
}

void CArrangeItem::pressAt(const QPointF&)
{
}

void CArrangeItem::releaseAt(const QPointF&)
{
}

void CArrangeItem::clickAt(const QPointF&)
{
}

// A class that does not override this leaves no row.
void CArrangeItem::save(QSqlQuery*)
{
}

// Binds x, y, width and height in that order; the statement must have its four geometry columns in
// the same order at this place.
void CArrangeItem::bindGeometry(QSqlQuery* query) const
{
    query->addBindValue(pos().x());
    query->addBindValue(pos().y());
    query->addBindValue(width());
    query->addBindValue(height());
}

int CArrangeItem::sceneIdForRow() const
{
    auto* holder = qobject_cast<CArrangeScene*>(scene());
    // Scene id 0 stands for an item that lies on no CArrangeScene.
    return holder ? holder->m_nSceneId : 0;
}

QRect CArrangeItem::resizeHandleRect() const
{
    // For an item of 100 by 60 this is the 5 by 5 square at (95, 55).
    return QRect(int(width() - 5), int(height() - 5), 5, 5);
}

bool CArrangeItem::isOnResizeHandle(const QPointF& pos) const
{
    if (!isResizable())
        return false;
    // The point is rounded to whole pixels first, and the handle covers 95 to 99 across in an item
    // 100 wide: 99.4 hits it, 99.6 rounds to 100 and misses.
    return resizeHandleRect().contains(pos.toPoint());
}

void CArrangeItem::sl_Prop_Redo()
{
    qDebug() << "CArrangeItem::sl_Prop_Redo";
}

void CArrangeItem::sl_NotifyChangeSignType()
{
}

void CArrangeItem::sl_NotifyChangeSignCustomNum()
{
}

void CArrangeItem::sl_NotifyChangeVoteType()
{
}

void CArrangeItem::sl_NotifyChangeVoteCustomNum()
{
}

void CArrangeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt's own press handling, which selects the item, is skipped while the hand tool is active.
    // The tools hear of the press in either case, after any selection change.
    if (!sceneTools() || sceneTools()->currentIndex() != TOOL_HAND)
        QGraphicsItem::mousePressEvent(event);
    if (sceneTools())
        sceneTools()->itemMousePressEvent(this, event);
}

void CArrangeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // QGraphicsItem's handler is not called, so Qt's built-in dragging does not run; moving an
    // item is left to the tools, and without tools nothing happens.
    if (sceneTools())
        sceneTools()->itemMouseMoveEvent(this, event);
}

void CArrangeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (sceneTools())
        sceneTools()->itemMouseReleaseEvent(this, event);
}

void CArrangeItem::keyPressEvent(QKeyEvent* event)
{
    if (sceneTools())
        sceneTools()->itemKeyPressEvent(this, event);
}

// The menus belong to the whole selection of the item's scene.
void CArrangeItem::showLayoutMenu()
{
    // The cast gives null for an item that lies on no CArrangeScene, and that null is passed on.
    runSelectionMenu(dynamic_cast<CArrangeScene*>(scene()), SELECTION_MENU_LAYOUT);
}

void CArrangeItem::showEditMenu()
{
    runSelectionMenu(dynamic_cast<CArrangeScene*>(scene()), SELECTION_MENU_EDIT);
}

void CArrangeItem::showControlMenu()
{
    runSelectionMenu(dynamic_cast<CArrangeScene*>(scene()), SELECTION_MENU_CONTROL);
}
