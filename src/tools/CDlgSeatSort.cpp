/*
 * Renumbers the selected seats consecutively from a start value. The constructor limits and
 * suggests that value from the selection at opening; sl_ok reads the selection afresh, sorts it by
 * scene position and lets SeatIdGuard ask about numbers that other seats hold. Only then does
 * numberSeats change the scene, noting each seat's old number before overwriting it, so that one
 * undo command carries the whole run. The rows of the order box must match the Order values, since
 * the row index is cast to Order.
 */
#include "tools/CDlgSeatSort.h"

#include "platform/widgets/TextFit.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_SetSeatByID.h"
#include "tools/SeatIdGuard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One above the highest number a run is meant to reach.
constexpr int kHighestNumber = 4000;

// Orders by x, then by y where x is equal. Seats at (0,0), (50,0) and (0,40) come out as (0,0),
// (0,40), (50,0): down one column before moving right.
bool seatLeftToRightLessThan(const CArrangeSeat* a, const CArrangeSeat* b)
{
    const QPointF pa = a->scenePos();
    const QPointF pb = b->scenePos();
    if (pa.x() != pb.x())
        return pa.x() < pb.x();
    return pa.y() < pb.y();
}

// Orders by y, then by x. The same three seats come out as (0,0), (50,0), (0,40).
bool seatTopToBottomLessThan(const CArrangeSeat* a, const CArrangeSeat* b)
{
    const QPointF pa = a->scenePos();
    const QPointF pb = b->scenePos();
    if (pa.y() != pb.y())
        return pa.y() < pb.y();
    return pa.x() < pb.x();
}

// The type tag is what justifies the static_cast, so ITEM_SEAT must be set only on CArrangeSeat
// objects. Qt returns selected items in no particular order, so a caller that needs one must sort
// the result.
QList<CArrangeSeat*> selectedSeats(QGraphicsScene* scene)
{
    QList<CArrangeSeat*> seats;
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (item && item->m_nType == ITEM_SEAT)
            seats.append(static_cast<CArrangeSeat*>(item));
    }
    return seats;
}

}

CDlgSeatSort::CDlgSeatSort(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Edit Seat ID"));
    setFixedSize(180, 150);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    int selected = 0;
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (scene)
        selected = int(scene->selectedItems().size());
    // Counts all selected items, not just seats, so the limit can be lower than the seats alone
    // need. With 10 selected the highest start is 3990 and the last number 3999; max keeps the
    // limit from dropping below the box's minimum of 1.
    const int highestStart = std::max(1, kHighestNumber - selected);

    auto* startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel(tr("Start Value:"), this));
    m_pStartBox = new QSpinBox(this);
    // The run must end at 3999 at the most.
    m_pStartBox->setRange(1, highestStart);
    m_pStartBox->setFixedWidth(110);
    // Where the run takes no other seat's number, so that a plain OK leaves
    // every seat of the hall with its own.
    const QList<CArrangeSeat*> seats = scene ? selectedSeats(scene) : QList<CArrangeSeat*>();
    m_pStartBox->setValue(SeatIdGuard::nextFreeStart(scene, seats, int(seats.size()), highestStart));
    startRow->addWidget(m_pStartBox);
    startRow->setAlignment(Qt::AlignLeft);

    m_pOrderBox = new QComboBox(this);
    m_pOrderBox->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
        "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}"
        "QComboBox::drop-down{width:20px; border-left:1px solid rgb(180, 180, 180);}"));
    m_pOrderBox->addItem(tr("From Up to Down"));
    m_pOrderBox->addItem(tr("From Left to Right"));
    m_pOrderBox->setCurrentIndex(FromUpToDown);

    auto* buttonRow = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(startRow);
    layout->addWidget(m_pOrderBox);
    layout->addLayout(buttonRow);
    setFixedSizeForLayout(this, QSize(180, 150));

    connect(ok, &QPushButton::pressed, this, &CDlgSeatSort::sl_ok);
    connect(cancel, &QPushButton::pressed, this, &QDialog::close);
}

CDlgSeatSort* CDlgSeatSort::openModal(QWidget* parent)
{
    auto* dlg = new CDlgSeatSort(parent);
    dlg->show();
    return dlg;
}

// Two seats at exactly the same position compare equal, and std::sort may leave them either way
// round.
void CDlgSeatSort::sortSeats(QList<CArrangeSeat*>& seats, Order order)
{
    std::sort(seats.begin(), seats.end(),
              order == FromLeftToRight ? seatLeftToRightLessThan : seatTopToBottomLessThan);
}

void CDlgSeatSort::numberSeats(CArrangeScene* scene, const QList<CArrangeSeat*>& seats, int start)
{
    // Nothing to number: no empty step on the undo list.
    if (seats.isEmpty())
        return;
    QList<CAction_SetSeatByID::Entry> entries;
    entries.reserve(seats.size());
    int n = start;
    for (CArrangeSeat* seat : seats) {
        CAction_SetSeatByID::Entry e;
        // Looked up before setSeatId assigns n, since the entry needs the seat that had the number
        // until then.
        e.holder = scene->seatById(n);
        e.seat = seat;
        e.oldId = seat->m_nSeatId;
        e.newId = n;
        entries.append(e);
        scene->setSeatId(n, seat);
        // A number at or past the table size is still given to the seat but does not raise the
        // maximum.
        if (n < CArrangeScene::kSeatTableSize)
            raiseMaxSeatId(n);
        ++n;
    }
    // Repaints only once all numbers are set; a null QRectF means the whole item. The former
    // holder of a number, if there was one, is redrawn too.
    for (const CAction_SetSeatByID::Entry& e : entries) {
        e.seat->update(QRectF());
        if (e.holder)
            e.holder->update(QRectF());
    }
    new CAction_SetSeatByID(entries);
}

void CDlgSeatSort::sl_ok()
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return;
    QList<CArrangeSeat*> seats = selectedSeats(scene);
    sortSeats(seats, Order(m_pOrderBox->currentIndex()));
    const int start = m_pStartBox->value();
    // Kept open on a no, for another start value.
    if (!SeatIdGuard::mayTake(this, windowTitle(), SeatIdGuard::heldByOthers(scene, seats, start, int(seats.size())))) {
        // The question came between the press and the release of OK.
        if (auto* button = qobject_cast<QAbstractButton*>(sender()))
            button->setDown(false);
        return;
    }
    numberSeats(scene, seats, start);
    close();
}
