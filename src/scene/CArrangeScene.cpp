#include "scene/CArrangeScene.h"

#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneUndoSteps.h"
#include "scene/RowWriter.h"
#include "scene/SeatMemberInfo.h"
#include "scene/StoredValues.h"

#include <QPainter>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QVariant>

#include <typeinfo>

int g_sceneIdCounter = 1;

CArrangeScene::CArrangeScene(QObject* parent)
    : QGraphicsScene(parent)
    , m_nSceneId(StoredValues::nextId(g_sceneIdCounter))
    , m_pView(nullptr)
    , m_pdfProcess(nullptr)
    , m_nPageKind(PAGE_NONE)
{
    for (CArrangeSeat*& s : m_seats)
        s = nullptr;
    m_history.setPage(this);
    setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    connect(&m_pdfProcess, &QProcess::finished, this, &CArrangeScene::sl_procFin);
    connect(&m_pdfProcess, &QProcess::errorOccurred, this, &CArrangeScene::pdfProcessError);
    connect(this, &QGraphicsScene::selectionChanged, this, &CArrangeScene::trackSelectionOrder);
}

QProgressDialog& CArrangeScene::pdfProgress()
{
    if (!m_pdfProgress) {
        m_pdfProgress = std::make_unique<QProgressDialog>(nullptr, Qt::WindowFlags());
        // A progress dialog shows itself after a delay unless told otherwise;
        // this one appears only while a PDF is being converted.
        m_pdfProgress->reset();
        m_pdfProgress->hide();
    }
    return *m_pdfProgress;
}

CArrangeScene::~CArrangeScene()
{
    // The result page must never name a page that is gone.
    if (g_pResultScene == this)
        g_pResultScene = nullptr;
    // Commands may hold items; free them while the items still exist.
    m_history.discard();
    disconnect(&m_pdfProcess, nullptr, this, nullptr);
    // The base destructor deletes the items, which reports selection
    // changes after this object's members are gone.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &CArrangeScene::trackSelectionOrder);
    if (m_pdfProcess.state() != QProcess::NotRunning) {
        m_pdfProcess.kill();
        m_pdfProcess.waitForFinished(2000);
    }
}

void CArrangeScene::setSeatId(int id, CArrangeSeat* seat)
{
    if (id < 1 || id >= kSeatTableSize)
        return;
    CArrangeSeat* holder = m_seats[id];
    if (holder == seat)
        return;
    if (holder)
        holder->m_nSeatId = 0;
    if (seat) {
        setSeatId(seat->m_nSeatId, nullptr);
        seat->m_nSeatId = id;
    }
    m_seats[id] = seat;
}

CArrangeSeat* CArrangeScene::seatById(int id) const
{
    if (id < 1 || id >= kSeatTableSize)
        return nullptr;
    return m_seats[id];
}

void CArrangeScene::updateSeat(int id)
{
    if (CArrangeSeat* seat = seatById(id))
        seat->update(QRectF());
}

void CArrangeScene::updateSeatToolTip(int id)
{
    if (CArrangeSeat* seat = seatById(id))
        seat->updateToolTip();
}

CArrangeSeat* CArrangeScene::addSeat(const QPointF& pt)
{
    return placeCentred(new CArrangeSeat, pt);
}

CArrangeRect* CArrangeScene::addRect(const QPointF& pt)
{
    return placeCentred(new CArrangeRect, pt);
}

CArrangeEllipse* CArrangeScene::addEllipse(const QPointF& pt)
{
    return placeCentred(new CArrangeEllipse, pt);
}

CArrangeStaticText* CArrangeScene::addStaticText(const QPointF& pt)
{
    return placeCentred(new CArrangeStaticText, pt);
}

CArrangeDynamicText* CArrangeScene::addDynamicText(const QPointF& pt)
{
    CArrangeDynamicText* item = placeCentred(new CArrangeDynamicText, pt);
    addLiveItem(item);
    return item;
}

CArrangeColumn* CArrangeScene::addColumn(const QPointF& pt)
{
    CArrangeColumn* item = placeCentred(new CArrangeColumn, pt);
    addLiveItem(item);
    return item;
}

CArrangePrjPie* CArrangeScene::addPrjPie(const QPointF& pt)
{
    CArrangePrjPie* item = placeCentred(new CArrangePrjPie, pt);
    addLiveItem(item);
    return item;
}

CArrangeHostItem* CArrangeScene::addHostItem(const QPointF& pt)
{
    return placeCentred(new CArrangeHostItem, pt);
}

CArrangePixmap* CArrangeScene::addPixmap(const QPointF& pt)
{
    return placeCentred(new CArrangePixmap, pt);
}

CArrangePDF* CArrangeScene::addPDF(const QPointF& pt)
{
    return placeCentred(new CArrangePDF, pt);
}

CArrangeText* CArrangeScene::addText(const QPointF& pt)
{
    return placeCentred(new CArrangeText, pt);
}

void CArrangeScene::addLiveItem(CArrangeItem* item)
{
    if (item)
        m_liveItems.append(item);
}

void CArrangeScene::updateLiveItems()
{
    // The list keeps items that an edit took off the scene; only those still
    // on it are repainted.
    for (const QPointer<CArrangeItem>& item : qAsConst(m_liveItems)) {
        if (item && item->scene() == this)
            item->update(QRectF());
    }
}

QList<CArrangeItem*> CArrangeScene::liveItems() const
{
    QList<CArrangeItem*> items;
    for (const QPointer<CArrangeItem>& item : m_liveItems) {
        if (item)
            items.append(item.data());
    }
    return items;
}

void CArrangeScene::applyDisplayMode(const QList<QGraphicsItem*>& items, int mode,
                                    QMap<QGraphicsItem*, int>& oldModes, QMap<QGraphicsItem*, int>& newModes)
{
    for (QGraphicsItem* gi : items) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (!item || item->m_nType != ITEM_SEAT)
            continue;
        auto* seat = static_cast<CArrangeSeat*>(item);
        oldModes[gi] = seat->m_nDisplayMode;
        seat->m_nDisplayMode = mode;
        newModes[gi] = mode;
        seat->update(QRectF());
    }
}

void CArrangeScene::setDisplayMode(const QList<QGraphicsItem*>& items, int mode)
{
    QMap<QGraphicsItem*, int> oldModes;
    QMap<QGraphicsItem*, int> newModes;
    applyDisplayMode(items, mode, oldModes, newModes);
    SceneUndoSteps::recordSeatDisplay(oldModes, newModes);
}

void CArrangeScene::followRunOnAllSeats(int mode)
{
    QMap<QGraphicsItem*, int> oldModes;
    QMap<QGraphicsItem*, int> newModes;
    applyDisplayMode(items(), mode, oldModes, newModes);
}

void CArrangeScene::sl_displaySeatMic() { setDisplayMode(selectedItems(), SEAT_DISPLAY_MIC); }
void CArrangeScene::sl_displaySeatTea() { setDisplayMode(selectedItems(), SEAT_DISPLAY_TEA); }
void CArrangeScene::sl_displaySeatSign() { setDisplayMode(selectedItems(), SEAT_DISPLAY_SIGN); }
void CArrangeScene::sl_displaySeatVote() { setDisplayMode(selectedItems(), SEAT_DISPLAY_VOTE); }
void CArrangeScene::displayAllSeatsMic() { setDisplayMode(items(), SEAT_DISPLAY_MIC); }
void CArrangeScene::displayAllSeatsSign() { setDisplayMode(items(), SEAT_DISPLAY_SIGN); }
void CArrangeScene::displayAllSeatsVote() { setDisplayMode(items(), SEAT_DISPLAY_VOTE); }

QPointF CArrangeScene::viewMiddle(const CArrangeView* view)
{
    if (!view)
        return QPointF();
    const QRect g = view->geometry();
    const int w = g.right() - g.left();
    const int h = g.bottom() - g.top();
    return view->mapToScene(QPoint(w / 2, h / 2));
}

void CArrangeScene::drawItems(QPainter* painter, int numItems, QGraphicsItem* items[],
                              const QStyleOptionGraphicsItem options[], QWidget* widget)
{
    m_nSeatPicturesDrawn = 0;
    if (!m_bSeatPictures) {
        QGraphicsScene::drawItems(painter, numItems, items, options, widget);
        return;
    }
    // A page of thousands of seats is mostly seats showing what they showed
    // at their last paint: each is one picture of device pixels put down at
    // a device place. They are put down here in turn under one reset of the
    // transform; every other item, and every seat that draws more (selected,
    // under the mouse, close-up, marks, names, a turned view, a changed
    // state), is drawn by the base exactly as without this, in the same
    // stacking order.
    const QTransform view = painter->worldTransform();
    const CArrangeSeat::PaintConditions conditions = CArrangeSeat::paintConditions(painter);
    const bool namesShown = CArrangeSeat::feed().showNames();
    CArrangeSeat::setPageConditions(painter, &conditions);
    const auto over = qScopeGuard([] { CArrangeSeat::setPageConditions(nullptr, nullptr); });
    // The painter's transform: the view's (as the base wants it), none (for
    // pictures of device pixels) or what a seat painting itself left.
    enum class Transform { View, Device, Other } transform = Transform::View;
    auto setTransform = [&](Transform wanted) {
        if (transform == wanted)
            return;
        painter->setWorldTransform(wanted == Transform::View ? view : QTransform());
        transform = wanted;
    };
    int waiting = 0; // items[waiting, i) are left to the base
    for (int i = 0; i < numItems; ++i) {
        QGraphicsItem* item = items[i];
        // Exactly a seat: a class derived from it may paint otherwise.
        if (typeid(*item) != typeid(CArrangeSeat) || options[i].state != QStyle::State_Enabled || !item->isVisible()
            || item->parentItem() || item->opacity() != 1.0 || item->graphicsEffect()
            || item->cacheMode() != QGraphicsItem::NoCache || !item->childItems().isEmpty())
            continue;
        QPointF at;
        const QTransform world = item->sceneTransform() * view;
        const QPixmap* picture = static_cast<const CArrangeSeat*>(item)->keptPicture(world, conditions, namesShown, &at);
        // A seat that keeps no picture yet (the page is shown for the first
        // time) paints itself here, under its transform as the base would
        // set it, without the base's walk for each item.
        if (!picture && (item->flags() & (QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemIgnoresTransformations)))
            continue;
        if (waiting < i) {
            setTransform(Transform::View);
            QGraphicsScene::drawItems(painter, i - waiting, items + waiting, options + waiting, widget);
        }
        waiting = i + 1;
        // Each item is drawn at its own opacity, whatever the one before left.
        if (painter->opacity() != 1.0)
            painter->setOpacity(1.0);
        if (!picture) {
            painter->setWorldTransform(world);
            transform = Transform::Other;
            item->paint(painter, &options[i], widget);
            continue;
        }
        setTransform(Transform::Device);
        painter->drawPixmap(at, *picture);
        ++m_nSeatPicturesDrawn;
    }
    setTransform(Transform::View);
    if (waiting < numItems)
        QGraphicsScene::drawItems(painter, numItems - waiting, items + waiting, options + waiting, widget);
}

void CArrangeScene::saveScene(QSqlQuery* query)
{
    if (!query)
        return;
    const QPointF middle = viewMiddle(m_pView);
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeScene (SCENE_ID, SCENE_Name, SCENE_X, SCENE_Y, SCENE_SCALE, "
        "SCENE_BGColor, SCENE_BGPath, SCENE_SeatIDState, SCENE_TYPE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nSceneId << m_strName << middle.x() << middle.y() << (m_pView ? m_pView->m_nZoom : 150)
        << uint(backgroundBrush().color().rgba()) << (m_pView ? m_pView->m_strBackgroundPicture : QString())
        << (m_pView && m_pView->m_bShowSeatId ? 1 : 0) << m_nPageKind;
    row.exec();
}

void CArrangeScene::saveItems(QSqlQuery* query)
{
    if (!query)
        return;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* gi : all) {
        if (auto* item = dynamic_cast<CArrangeItem*>(gi))
            item->save(query);
    }
}

void CArrangeScene::saveSeatMemberInfo(QSqlQuery* query)
{
    if (!query)
        return;
    bool prepared = false;
    for (int id = 1; id < kSeatTableSize; ++id) {
        const SeatMemberInfo info = seatMemberInfo(id);
        const QString& name = info.name;
        const QString& position = info.position;
        const QString& other = info.other;
        if (name.isEmpty() && position.isEmpty() && other.isEmpty())
            continue;
        const int type = info.type;
        // One statement serves every row of the up to 3999.
        if (!prepared) {
            query->prepare(QStringLiteral(
                "INSERT OR REPLACE INTO CSeatMemberInfor (SM_Name, SM_SeatID, SM_Other, SM_Position, SM_Type) "
                "VALUES (?, ?, ?, ?, ?)"));
            prepared = true;
        }
        query->addBindValue(name);
        query->addBindValue(id);
        query->addBindValue(other);
        query->addBindValue(position);
        query->addBindValue(type);
        query->exec();
    }
}

void CArrangeScene::copyFrom(CArrangeScene* source)
{
    // The history's commands point at items that are about to be deleted.
    m_history.clear();
    clear();
    for (CArrangeSeat*& s : m_seats)
        s = nullptr;
    m_liveItems.clear();
    if (!m_pView || !source)
        return;

    const QList<QGraphicsItem*> sourceItems = source->items();
    for (QGraphicsItem* gi : sourceItems) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (!item)
            continue;
        CArrangeItem* copy = item->clone();
        if (!copy)
            continue;
        addItem(copy);
        if (copy->m_nType == ITEM_SEAT) {
            auto* seat = static_cast<CArrangeSeat*>(copy);
            setSeatId(seat->m_nSeatId, seat);
        } else if (copy->m_nType == ITEM_DYNAMICTEXT || copy->m_nType == ITEM_PIE
                   || copy->m_nType == ITEM_COLUMN) {
            m_liveItems.append(copy);
        }
    }
    setBackgroundBrush(QBrush(source->backgroundBrush().color()));

    if (CArrangeView* sourceView = source->m_pView) {
        m_pView->m_nZoom = sourceView->m_nZoom;
        m_pView->applyZoom();
        m_pView->centerOn(viewMiddle(sourceView));
        m_pView->m_strBackgroundPicture = sourceView->m_strBackgroundPicture;
        m_pView->m_bShowSeatId = sourceView->m_bShowSeatId;
        update(QRectF());
    }
}

