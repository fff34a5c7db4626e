#include "members/CTwtPersonInfo.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CAction_ImportMembers.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotos.h"
#include "members/PersonPictureDelegate.h"
#include "platform/prompts/Prompts.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>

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

bool insidePhotoFolder(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(g_strPhotoDir).canonicalFilePath();
    // The folder holding the entry, so that a link in the photo folder counts
    // as in it: clearing removes the link.
    return !folder.isEmpty() && (info.exists() || info.isSymLink())
        && QFileInfo(info.absolutePath()).canonicalFilePath() == folder;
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
    resizeRowToContents(row);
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

int CTwtPersonInfo::rowOfSeat(int seatId) const
{
    if (m_pRowIndex)
        return m_pRowIndex->value(seatId, -1);
    for (int row = 0; row < rowCount(); ++row)
        if (cellText(row, 0).toInt() == seatId)
            return row;
    return -1;
}

bool CTwtPersonInfo::bindAll()
{
    return bindAll(meetingPages());
}

bool CTwtPersonInfo::bindAll(const QList<CArrangeView*>& pages)
{
    // The first row of each seat id, found once instead of once per seat.
    QHash<int, int> rowIndex;
    // Pictures of the photo folder itself are read before the old members
    // go, their photo files set aside with them. Only those: the others stay
    // on disk and are read one at a time, so memory holds no hall of photos.
    QHash<QString, QByteArray> pictures;
    for (int row = rowCount() - 1; row >= 0; --row) {
        rowIndex.insert(cellText(row, 0).toInt(), row);
        const QString path = cellText(row, 6);
        if (path.isEmpty() || pictures.contains(path) || !insidePhotoFolder(path))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            pictures.insert(path, file.readAll());
    }
    // The old list goes as one undo step with the binding: its members,
    // their photo files and the units' texts come back with one undo.
    CAction_ImportMembers::Recorder recorder(true);
    recorder.takeAll();
    if (pages.isEmpty()) {
        recorder.finish(QStringLiteral("Bind Person"));
        return false;
    }
    m_pRowIndex = &rowIndex;
    m_pPictures = &pictures;
    const bool walked = walkMainPages(pages, [this](const QList<QGraphicsItem*>& items) {
        for (QGraphicsItem* item : items) {
            CArrangeSeat* seat = asSeat(item);
            // Seats without an id are passed over: nobody could sit there.
            if (!seat || seat->m_nSeatId == 0)
                continue;
            CMember* member = bindRow(seat->m_nSeatId);
            if (member && g_pUnitDataOpt) {
                g_pUnitDataOpt->setName(seat->m_nSeatId, member->m_strName);
                g_pUnitDataOpt->setCareer(seat->m_nSeatId, member->m_strCareer);
                g_pUnitDataOpt->setOther(seat->m_nSeatId, member->m_strOther);
            }
        }
    });
    m_pRowIndex = nullptr;
    m_pPictures = nullptr;
    recorder.finish(QStringLiteral("Bind Person"));
    return walked;
}

CMember* CTwtPersonInfo::bindRow(int seatId)
{
    const int row = rowOfSeat(seatId);
    if (row < 0 || !g_pMemberMgr)
        return nullptr;
    const QString name = cellText(row, 2);
    const QString post = cellText(row, 3);
    const QString seatInfo = cellText(row, 4);
    const QString path = cellText(row, 6);
    CMember* member = g_pMemberMgr->createMember();
    member->m_strName = name;
    member->m_strCareer = post;
    member->m_strOther = seatInfo;
    if (m_pPictures && m_pPictures->contains(path)) {
        QByteArray bytes = m_pPictures->value(path);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        storePhoto(path, reader.read(), member);
    } else {
        copyPhoto(path, member);
    }
    g_pMemberMgr->linkMember(seatId, member);
    return member;
}

void CTwtPersonInfo::copyPhoto(const QString& path, CMember* member)
{
    if (path.isEmpty() || !member)
        return;
    QImage picture;
    MemberPhotos::loadPicture(path, picture);
    storePhoto(path, picture, member);
}

void CTwtPersonInfo::storePhoto(const QString& path, const QImage& picture, CMember* member)
{
    if (path.isEmpty() || !member)
        return;
    if (picture.isNull()) {
        Prompts::warning(WindowHooks::window(), QString(),
                         path + tr("\nImage formats and file extension does not match the format can not be imported!"));
        return;
    }
    QString base = MemberPhotos::baseName(path);
    const QString target = MemberPhotos::freeTarget(base);
    picture.save(target, "JPG");
    member->m_strPhotoName = base + QStringLiteral(".JPG");
}
