#include "members/CTwtPersonInfo.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CAction_ImportMembers.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotos.h"
#include "members/MemberSeating.h"
#include "members/PersonPictureDelegate.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/WorkProgress.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"

#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

const char* const kHeaders[CTwtPersonInfo::kColumns] = {
    QT_TRANSLATE_NOOP("CTwtPersonInfo", "Seat ID"),      QT_TRANSLATE_NOOP("CTwtPersonInfo", "People ID"),
    QT_TRANSLATE_NOOP("CTwtPersonInfo", "People Name"),  QT_TRANSLATE_NOOP("CTwtPersonInfo", "Post"),
    QT_TRANSLATE_NOOP("CTwtPersonInfo", "Seat Info"),    QT_TRANSLATE_NOOP("CTwtPersonInfo", "Picture"),
    QT_TRANSLATE_NOOP("CTwtPersonInfo", "Picture Path"), QT_TRANSLATE_NOOP("CTwtPersonInfo", "Choice Path"),
};
const int kWidths[CTwtPersonInfo::kColumns] = {50, 80, 100, 100, 100, 100, 150, 80};

// The picture column's item: it carries the path the row's preview shows
// (drawn by the column's delegate); the cell itself holds no text.
QTableWidgetItem* newPreview(const QString& path)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(PersonPictureDelegate::kPathRole, path);
    return item;
}

// The main seat pages to walk: pages in order, stopping at a page without a
// scene or at a main seat page without any item.
template <class F>
bool walkMainPages(const QList<CArrangeView*>& pages, F onPage)
{
    for (CArrangeView* view : pages) {
        CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (!scene)
            return false;
        if (scene->m_nPageKind != PAGE_MAIN)
            continue;
        const QList<QGraphicsItem*> items = scene->items();
        if (items.isEmpty())
            return false;
        onPage(items);
    }
    return true;
}

CArrangeSeat* asSeat(QGraphicsItem* graphicsItem)
{
    auto* item = dynamic_cast<CArrangeItem*>(graphicsItem);
    if (!item || item->m_nType != ITEM_SEAT)
        return nullptr;
    return qobject_cast<CArrangeSeat*>(item);
}

}

CTwtPersonInfo::CTwtPersonInfo(QWidget* parent)
    : QTableWidget(parent)
    , m_nRowCount(0)
{
    buildColumns();
    m_pPictureDelegate = new PersonPictureDelegate(this);
    setItemDelegateForColumn(5, m_pPictureDelegate);
    connect(this, &QTableWidget::cellClicked, this, &CTwtPersonInfo::sl_CellClicked);
    connect(this, &QTableWidget::cellChanged, this, &CTwtPersonInfo::sl_CellChanged);
    // Which rows still await their size follows the rows as they come and go.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        if (parent.isValid() || first < 0 || first > int(m_awaitingSize.size()))
            return;
        m_awaitingSize.insert(m_awaitingSize.begin() + first, size_t(last - first + 1), char(0));
    });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        if (parent.isValid() || first < 0 || last >= int(m_awaitingSize.size()))
            return;
        for (int r = first; r <= last; ++r)
            m_nAwaitingSize -= m_awaitingSize[size_t(r)];
        m_awaitingSize.erase(m_awaitingSize.begin() + first, m_awaitingSize.begin() + last + 1);
    });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        m_awaitingSize.assign(size_t(rowCount()), char(0));
        m_nAwaitingSize = 0;
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CTwtPersonInfo::sizeShownRows);
}

CTwtPersonInfo::~CTwtPersonInfo()
{
    // The model goes after this object's members, and empties itself as it
    // goes: what it tells then must not reach them.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
}

void CTwtPersonInfo::buildColumns()
{
    setColumnCount(kColumns);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
    for (int c = 0; c < kColumns; ++c) {
        setColumnWidth(c, kWidths[c]);
        m_pHeaderItems[c] = new QTableWidgetItem(tr(kHeaders[c]));
        setHorizontalHeaderItem(c, m_pHeaderItems[c]);
    }
    m_nRowCount = 0;
}

void CTwtPersonInfo::contextMenuEvent(QContextMenuEvent* event)
{
    Q_UNUSED(event);
}

QList<CArrangeView*> CTwtPersonInfo::meetingPages()
{
    const QList<CArrangeView*>* pages = WindowHooks::meetingPages();
    return pages ? *pages : QList<CArrangeView*>();
}

void CTwtPersonInfo::loadSeats()
{
    loadSeats(meetingPages());
}

void CTwtPersonInfo::loadSeats(const QList<CArrangeView*>& pages)
{
    clearRows();
    walkMainPages(pages, [this](const QList<QGraphicsItem*>& items) {
        QList<int> ids;
        for (QGraphicsItem* item : items)
            if (CArrangeSeat* seat = asSeat(item))
                if (seat->m_nSeatId != 0)
                    ids.append(seat->m_nSeatId);
        std::sort(ids.begin(), ids.end());
        for (int id : qAsConst(ids))
            addSeatRow(id);
    });
}

void CTwtPersonInfo::addSeatRow(int seatId)
{
    const int row = m_nRowCount;
    insertRow(row);
    auto* idItem = new QTableWidgetItem(QString::number(seatId));
    idItem->setFlags(Qt::ItemIsEnabled);
    setItem(row, 0, idItem);
    for (int c = 1; c <= 4; ++c)
        setItem(row, c, new QTableWidgetItem);
    setItem(row, 5, newPreview(QString()));
    setItem(row, 6, new QTableWidgetItem);
    auto* choice = new QTableWidgetItem(tr("File Choice"));
    choice->setFlags(Qt::ItemIsEnabled);
    setItem(row, 7, choice);
    ++m_nRowCount;
}

void CTwtPersonInfo::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount())
        return;
    if (column == 0) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        setItem(row, 0, item);
    } else if (column >= 1 && column <= 4) {
        setItem(row, column, new QTableWidgetItem(text));
    } else if (column == 5) {
        setItem(row, 5, newPreview(text));
        setItem(row, 6, new QTableWidgetItem(text));
        auto* choice = new QTableWidgetItem(tr("File Choice"));
        choice->setFlags(Qt::ItemIsEnabled);
        setItem(row, 7, choice);
    }
}

void CTwtPersonInfo::incRowCount()
{
    ++m_nRowCount;
}

void CTwtPersonInfo::clearRows()
{
    for (int row = m_nRowCount - 1; row >= 0; --row)
        removeRow(row);
    m_nRowCount = 0;
}

void CTwtPersonInfo::retranslate()
{
    for (int c = 0; c < kColumns; ++c)
        m_pHeaderItems[c]->setText(tr(kHeaders[c]));
    for (int row = 0; row < m_nRowCount && row < rowCount(); ++row)
        if (QTableWidgetItem* choice = item(row, 7))
            choice->setText(tr("File Choice"));
}

void CTwtPersonInfo::showPreview(int row, const QString& path)
{
    if (QTableWidgetItem* preview = item(row, 5))
        preview->setData(PersonPictureDelegate::kPathRole, path);
    else
        setItem(row, 5, newPreview(path));
    // Only this row's height can have changed; sizing every row on every
    // new row would make listing a full hall quadratic.
    sizeRow(row);
}

int CTwtPersonInfo::sizeHintForRow(int row) const
{
    const QTableWidgetItem* preview = item(row, 5);
    if (!preview || !preview->data(PersonPictureDelegate::kPathRole).isValid())
        return QTableWidget::sizeHintForRow(row);
    // The columns the view measures are those in sight; the preview decides
    // only when it is among them.
    const QHeaderView* header = horizontalHeader();
    const int left = qMax(0, header->visualIndexAt(0));
    int right = header->visualIndexAt(viewport()->width());
    if (right < 0)
        right = columnCount() - 1;
    const int previewAt = header->visualIndex(5);
    if (previewAt < left || previewAt > right || header->isSectionHidden(5))
        return QTableWidget::sizeHintForRow(row);

    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int hint = PersonPictureDelegate::kHeight;
    for (int visual = previewAt + 1; visual <= right; ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        if (wordWrap()) {
            // Wrapped texts are measured in the width the cell gives them.
            option.rect = QRect(columnViewportPosition(column), rowViewportPosition(row),
                                columnWidth(column) - (showGrid() ? 1 : 0), qMax(1, rowHeight(row)));
        }
        const QModelIndex index = model()->index(row, column);
        // Most rows repeat a column's text ("File Choice"): measured once.
        const QTableWidgetItem* cell = item(row, column);
        const QString text = cell ? cell->text() : QString();
        if (column < int(m_lastMeasured.size()) && !text.isEmpty()) {
            Measured& last = m_lastMeasured[size_t(column)];
            if (last.text != text || last.width != option.rect.width() || last.font != option.font) {
                last = {text, option.rect.width(), option.font,
                        itemDelegateForIndex(index)->sizeHint(option, index).height()};
            }
            hint = qMax(hint, last.height);
            continue;
        }
        hint = qMax(hint, itemDelegateForIndex(index)->sizeHint(option, index).height());
    }
    return showGrid() ? hint + 1 : hint;
}

void CTwtPersonInfo::resizeRowsWhenShown()
{
    const int rows = rowCount();
    m_awaitingSize.assign(size_t(rows), char(1));
    m_nAwaitingSize = rows;
    if (rows == 0)
        return;
    // Until measured, a row is as high as the first: the rows of one sheet
    // are made alike, so a row never shown is rarely off, and none is shown
    // unmeasured.
    sizeRow(0);
    const int presumed = rowHeight(0);
    // Without updates a resize does not look for its row's place among all
    // the rows above it.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    for (int r = 1; r < rows; ++r)
        verticalHeader()->resizeSection(r, presumed);
    setUpdatesEnabled(updates);
    sizeShownRows();
}

void CTwtPersonInfo::sizeRow(int row)
{
    resizeRowToContents(row);
    if (row >= 0 && row < int(m_awaitingSize.size()) && m_awaitingSize[size_t(row)]) {
        m_awaitingSize[size_t(row)] = 0;
        --m_nAwaitingSize;
    }
}

bool CTwtPersonInfo::sizeRowsFrom(int row, int step, int height)
{
    bool changed = false;
    int filled = 0;
    for (int r = row; r >= 0 && r < int(m_awaitingSize.size()) && filled <= height; r += step) {
        if (m_awaitingSize[size_t(r)]) {
            const int before = rowHeight(r);
            sizeRow(r);
            changed = changed || rowHeight(r) != before;
        }
        filled += rowHeight(r);
    }
    return changed;
}

void CTwtPersonInfo::sizeShownRows()
{
    if (m_nAwaitingSize <= 0 || int(m_awaitingSize.size()) != rowCount())
        return;
    if (verticalScrollMode() != ScrollPerItem) {
        // Scrolled by pixels, a row's place depends on every row above it.
        for (int r = 0; r < rowCount(); ++r)
            if (m_awaitingSize[size_t(r)])
                sizeRow(r);
        return;
    }
    // Scrolled by rows, the view shows the rows from its top row down: the
    // rows above count only for the keys that page up. The last screenful
    // sets how far the view scrolls.
    const int height = qMax(1, viewport()->height());
    const int top = qBound(0, verticalScrollBar()->value(), rowCount() - 1);
    bool changed = sizeRowsFrom(top - 1, -1, height);
    changed = sizeRowsFrom(top, 1, 2 * height) || changed;
    changed = sizeRowsFrom(rowCount() - 1, -1, height) || changed;
    if (changed) {
        // The top row stays the top row, wherever the rows above it end.
        verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
        viewport()->update();
    }
}

void CTwtPersonInfo::sizeRowsAround(int row)
{
    if (m_nAwaitingSize <= 0 || int(m_awaitingSize.size()) != rowCount() || row < 0 || row >= rowCount())
        return;
    const int height = qMax(1, viewport()->height());
    bool changed = sizeRowsFrom(row - 1, -1, height);
    changed = sizeRowsFrom(row, 1, 2 * height) || changed;
    if (changed && verticalScrollMode() == ScrollPerItem) {
        verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
        viewport()->update();
    }
}

void CTwtPersonInfo::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Where the view goes depends on the heights of the rows around the row.
    if (index.isValid())
        sizeRowsAround(index.row());
    QTableWidget::scrollTo(index, hint);
}

QModelIndex CTwtPersonInfo::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Paging measures a screenful from the current row.
    sizeRowsAround(currentIndex().row());
    return QTableWidget::moveCursor(cursorAction, modifiers);
}

void CTwtPersonInfo::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    sizeShownRows();
}

void CTwtPersonInfo::showEvent(QShowEvent* event)
{
    QTableWidget::showEvent(event);
    sizeShownRows();
}

void CTwtPersonInfo::sl_CellChanged(int nRow, int nColumn)
{
    if (nColumn != 6)
        return;
    if (QTableWidgetItem* path = item(nRow, 6))
        showPreview(nRow, path->text());
}

void CTwtPersonInfo::sl_CellClicked(int nRow, int nColumn)
{
    if (nColumn != 7)
        return;
    const QString path = Prompts::openFile(this, tr("File Choice"), Prompts::Place{QStringLiteral("photo")}, tr("*.png *.jpg"));
    if (path.isEmpty())
        return;
    if (QTableWidgetItem* cell = item(nRow, 6))
        cell->setText(path);
    else
        setItem(nRow, 6, new QTableWidgetItem(path));
    showPreview(nRow, path);
}

QString CTwtPersonInfo::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

bool CTwtPersonInfo::bindAll()
{
    return bindSeats(meetingPages()).bound;
}

bool CTwtPersonInfo::bindAll(const QList<CArrangeView*>& pages)
{
    return bindSeats(pages).bound;
}

CTwtPersonInfo::BindResult CTwtPersonInfo::bindSeats(const QList<CArrangeView*>& pages)
{
    BindResult result;
    // The first row of each seat id, found once instead of once per seat.
    QHash<int, int> rowIndex;
    for (int row = rowCount() - 1; row >= 0; --row)
        rowIndex.insert(cellText(row, 0).toInt(), row);
    // The seat items to bind, in the order binding takes them.
    QList<int> seats;
    const bool walked = !pages.isEmpty() && walkMainPages(pages, [&seats](const QList<QGraphicsItem*>& items) {
        for (QGraphicsItem* item : items) {
            CArrangeSeat* seat = asSeat(item);
            // Seats without an id are passed over: nobody could sit there.
            if (seat && seat->m_nSeatId != 0)
                seats.append(seat->m_nSeatId);
        }
    });

    // The pictures of the rows to bind are copied first, beside the window;
    // the member list, the seats and the photo folder's names change only
    // once that is done, so a cancel leaves them as they were.
    MemberPhotoCopies copies;
    // Each seat item with a row: its member's texts and picture, read from
    // the table before anything changes.
    struct Binding
    {
        int seatId = 0;
        QString name;
        QString career;
        QString other;
        QString path;
        int copy = -1;
        QString photo; // the photo file's name, once placed
    };
    std::vector<Binding> bindings;
    bindings.reserve(size_t(seats.size()));
    for (int seatId : qAsConst(seats)) {
        const int row = rowIndex.value(seatId, -1);
        if (row < 0)
            continue;
        Binding b;
        b.seatId = seatId;
        b.name = cellText(row, 2);
        b.career = cellText(row, 3);
        b.other = cellText(row, 4);
        b.path = cellText(row, 6);
        if (!b.path.isEmpty())
            b.copy = copies.add(b.path);
        bindings.push_back(b);
    }
    QWidget* parent = isVisible() ? window() : WindowHooks::window();
    // A meeting package handed to the program while the pictures are copied
    // opens over this window, which goes with the meeting it replaces.
    const QPointer<CTwtPersonInfo> alive(this);
    if (!copies.run(parent, tr("Bind Person")) || !alive) {
        result.cancelled = true;
        return result;
    }
    if (!g_pMemberMgr)
        return result;

    // The old list goes as one undo step with the binding: its members,
    // their photo files and the units' texts come back with one undo.
    CAction_ImportMembers::Recorder recorder(true);
    MemberStore& store = g_pMemberMgr->store();
    QStringList unreadable;
    const QList<CArrangeSeat*> shown = MemberSeating::seatItems(pages);
    const int count = int(bindings.size());
    // The photo folder's part beside the window; the members, seats and
    // units on the window's thread, in slices for a hall of them.
    WorkProgress::runToEnd(parent, tr("Bind Person"), MemberPhotoCopies::namingLabel(), count,
                           [&](WorkProgress::Control& control) {
        recorder.takeAllPhotos();
        // The views hear of the whole binding at once.
        control.onWindowThread([&] {
            store.beginBatch();
            recorder.takeAll();
        });
        bool placed = false;
        for (Binding& b : bindings) {
            if (b.copy >= 0 && copies.state(b.copy) == MemberPhotoCopies::State::Written) {
                QString base = MemberPhotos::baseName(b.path);
                if (recorder.place(copies, b.copy, base)) {
                    b.photo = base + QStringLiteral(".JPG");
                    placed = true;
                }
            }
            control.advance();
        }
        if (placed)
            copies.syncFolder();

        control.beginStage(MemberPhotoCopies::addingLabel(), count);
        recorder.ownInSlices(control, count, [&](int i) {
            const Binding& b = bindings[size_t(i)];
            CMember* member = g_pMemberMgr->createMember();
            member->m_strName = b.name;
            member->m_strCareer = b.career;
            member->m_strOther = b.other;
            if (!b.photo.isEmpty()) {
                member->m_strPhotoName = b.photo;
                ++result.photosCopied;
            } else if (b.copy >= 0) {
                if (copies.state(b.copy) == MemberPhotoCopies::State::Unwritten) {
                    ++result.unwritten;
                    if (result.writeError.isEmpty())
                        result.writeError = copies.error(b.copy);
                } else {
                    unreadable.append(b.path);
                }
            }
            g_pMemberMgr->linkMember(b.seatId, member);
            if (g_pUnitDataOpt) {
                g_pUnitDataOpt->setName(b.seatId, member->m_strName);
                g_pUnitDataOpt->setCareer(b.seatId, member->m_strCareer);
                g_pUnitDataOpt->setOther(b.seatId, member->m_strOther);
            }
        });
        // Seats whose member went with the old list still carry its tooltip.
        control.beginStage(MemberPhotoCopies::seatingLabel(), int(shown.size()));
        control.inSlices(int(shown.size()), [&](int i) { MemberSeating::refreshSeat(shown.at(i)); });
        control.onWindowThread([&] {
            store.endBatch();
            recorder.finish(QStringLiteral("Bind Person"));
        });
    }, count + int(shown.size()));
    result.bound = walked;
    for (const QString& path : qAsConst(unreadable))
        warnUnreadable(path);
    return result;
}

void CTwtPersonInfo::warnUnreadable(const QString& path)
{
    Prompts::warning(WindowHooks::window(), QString(),
                     path + tr("\nImage formats and file extension does not match the format can not be imported!"));
}
