#include "members/MemberIconLoader.h"

#include "members/MemberIcons.h"

#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The photo path of an item still waiting for its picture.
constexpr int kWaitingPathRole = Qt::UserRole + 0x4b1;
// The photo path of an item, kept for when its picture is dropped.
constexpr int kPhotoPathRole = Qt::UserRole + 0x4b2;

}

MemberIconLoader::MemberIconLoader(QListWidget* list)
    : QObject(list)
    , m_pList(list)
    , m_decode(&MemberIcons::decodeIcon)
{
    m_pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount() / 2, 4));
    m_schedule.setSingleShot(true);
    m_schedule.setInterval(0);
    connect(&m_schedule, &QTimer::timeout, this, &MemberIconLoader::startInView);
    // Whatever brings items into view repaints the view: showing, scrolling,
    // resizing, a new layout, new items.
    list->viewport()->installEventFilter(this);
}

MemberIconLoader::~MemberIconLoader()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QIcon MemberIconLoader::placeholder()
{
    static const QIcon icon = [] {
        QPixmap blank(MemberIcons::kIconSize);
        blank.fill(QColor(224, 224, 224));
        return QIcon(blank);
    }();
    return icon;
}

void MemberIconLoader::watch(QListWidgetItem* item, const QString& photoPath)
{
    if (!item)
        return;
    if (!item->data(kWaitingPathRole).isValid())
        ++m_nWaiting;
    item->setIcon(placeholder());
    item->setData(kPhotoPathRole, photoPath);
    item->setData(kWaitingPathRole, photoPath);
    schedule();
}

bool MemberIconLoader::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_nWaiting > 0)
        schedule();
    return QObject::eventFilter(watched, event);
}

void MemberIconLoader::schedule()
{
    if (!m_schedule.isActive())
        m_schedule.start();
}

void MemberIconLoader::startInView()
{
    if (m_nWaiting == 0 || m_nInFlight >= kMaxInFlight || !m_pList->isVisible())
        return;
    const QRect view = m_pList->viewport()->rect();
    const QRect ahead = aheadOfView();
    // Waiting items in view first, then those near it, nearest first.
    std::vector<std::pair<int, int>> wanted; // distance from the view, row
    int waiting = 0; // recounted: deleted items wait no more
    for (int row = 0; row < m_pList->count(); ++row) {
        QListWidgetItem* item = m_pList->item(row);
        if (!item->data(kWaitingPathRole).isValid())
            continue;
        ++waiting;
        const QRect r = m_pList->visualItemRect(item);
        if (!r.isValid() || !r.intersects(ahead))
            continue;
        const int distance = r.intersects(view) ? 0
            : r.bottom() < view.top()           ? view.top() - r.bottom()
                                                : r.top() - view.bottom();
        wanted.emplace_back(distance, row);
    }
    m_nWaiting = waiting;
    std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : wanted) {
        if (m_nInFlight >= kMaxInFlight)
            break;
        const int row = entry.second;
        QListWidgetItem* item = m_pList->item(row);
        const QString path = item->data(kWaitingPathRole).toString();
        item->setData(kWaitingPathRole, QVariant());
        --m_nWaiting;
        const quint64 ticket = m_nNextTicket++;
        m_inFlight.insert(ticket, QPersistentModelIndex(m_pList->model()->index(row, 0)));
        ++m_nInFlight;
        ++m_nStarted;
        // The loader outlives every task (its destructor waits for them), so
        // the queued delivery finds it; one that arrives after it is gone is
        // dropped with it.
        m_pool.start([this, ticket, path, decode = m_decode] {
            const QImage image = decode(path);
            QMetaObject::invokeMethod(
                this, [this, ticket, image] { deliver(ticket, image); }, Qt::QueuedConnection);
        });
    }
}

QRect MemberIconLoader::aheadOfView() const
{
    const QRect view = m_pList->viewport()->rect();
    const int margin = int(view.height() * kMarginViews);
    return view.adjusted(0, -margin, 0, margin);
}

void MemberIconLoader::deliver(quint64 ticket, const QImage& image)
{
    const QPersistentModelIndex index = m_inFlight.take(ticket);
    --m_nInFlight;
    // An item deleted meanwhile has no index any more.
    if (index.isValid()) {
        if (QListWidgetItem* item = m_pList->item(index.row())) {
            item->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
            if (!image.isNull() && !m_held.contains(index))
                m_held.append(index);
        }
    }
    if (m_held.size() > m_nMaxIcons)
        dropFarthest(aheadOfView());
    emit si_iconsSet();
    if (m_nWaiting > 0)
        schedule();
}

void MemberIconLoader::dropFarthest(const QRect& ahead)
{
    const QRect view = m_pList->viewport()->rect();
    std::vector<std::pair<int, int>> far; // distance from the view, place in m_held
    QList<QPersistentModelIndex> kept;
    kept.reserve(m_held.size());
    for (const QPersistentModelIndex& index : qAsConst(m_held)) {
        // Items deleted meanwhile hold nothing any more.
        if (!index.isValid() || !m_pList->item(index.row()))
            continue;
        kept.append(index);
        const QRect r = m_pList->visualItemRect(m_pList->item(index.row()));
        if (r.isValid() && r.intersects(ahead))
            continue;
        const int distance = !r.isValid()          ? std::numeric_limits<int>::max()
            : r.bottom() < view.top()               ? view.top() - r.bottom()
                                                    : r.top() - view.bottom();
        far.emplace_back(distance, int(kept.size()) - 1);
    }
    m_held = kept;
    // A quarter of room at once, so that the next photos do not each pay
    // for a look over all the others.
    const int keep = m_nMaxIcons - m_nMaxIcons / 4;
    int excess = int(m_held.size()) - keep;
    if (excess <= 0)
        return;
    std::stable_sort(far.begin(), far.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<bool> dropped(size_t(m_held.size()), false);
    for (const auto& entry : far) {
        if (excess <= 0)
            break;
        QListWidgetItem* item = m_pList->item(m_held.at(entry.second).row());
        item->setIcon(placeholder());
        item->setData(kWaitingPathRole, item->data(kPhotoPathRole));
        ++m_nWaiting;
        dropped[size_t(entry.second)] = true;
        --excess;
    }
    QList<QPersistentModelIndex> still;
    still.reserve(m_held.size());
    for (int i = 0; i < m_held.size(); ++i)
        if (!dropped[size_t(i)])
            still.append(m_held.at(i));
    m_held = still;
}
