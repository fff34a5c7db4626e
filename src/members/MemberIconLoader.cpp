/*
 * Feeds a list view with member photos decoded in the background. Model signals keep a table of
 * photo entries, by member key, in step with the rows, and a paint of the viewport starts a
 * zero-delay timer. When it fires, startInView() hands the waiting rows nearest the view to the
 * pool. Each finished decode returns to deliver() through a queued call, which stores the icon,
 * trims the held ones and schedules another pass. The tables and counters are touched on the GUI
 * thread while pool tasks work on copies, so they need no lock.
 */
#include "members/MemberIconLoader.h"

#include "members/MemberIcons.h"
#include "members/MemberListModel.h"
#include "members/MemberPhotos.h"

#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <vector>

MemberIconLoader::MemberIconLoader(MemberListModel* members, QListView* view)
    : QIdentityProxyModel(view)
    , m_pMembers(members)
    , m_pView(view)
    , m_decode(&MemberIcons::decodeIcon)
{
    // Half the cores, kept between 1 and 4: one core still gives 1 thread, 6 cores give 3 and 16
    // give 4.
    m_pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount() / 2, 4));
    m_schedule.setSingleShot(true);
    // With no delay and a single shot, many requests made in one turn of the event loop end in one
    // scan of the rows.
    m_schedule.setInterval(0);
    connect(&m_schedule, &QTimer::timeout, this, &MemberIconLoader::startInView);
    setSourceModel(members);
    connect(members, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { watchRows(first, last); });
    // The entries have to go before the rows do, since forgetRows() still asks the model for the
    // key of each row.
    connect(members, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { forgetRows(first, last); });
    connect(members, &QAbstractItemModel::modelReset, this, &MemberIconLoader::rewatchAll);
    connect(members, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // A member given another photo waits for it anew.
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    const MemberKey key = m_pMembers->keyAt(row);
                    const CMember* m = m_pMembers->memberAt(row);
                    const QString path = m ? MemberPhotos::findPhotoFile(m->m_strPhotoName) : QString();
                    const auto it = m_photos.constFind(key);
                    // A change that leaves the photo path as it was, such as a new name, keeps the
                    // icon and starts no decode.
                    if ((it == m_photos.constEnd() && path.isEmpty()) || (it != m_photos.constEnd() && it->path == path))
                        continue;
                    m_held.removeOne(key);
                    if (path.isEmpty())
                        m_photos.remove(key);
                    else
                        m_photos.insert(key, {path, State::Waiting, QIcon()});
                }
                schedule();
            });
    rewatchAll();
    view->setModel(this);
    // Whatever brings rows into view repaints the view: showing, scrolling,
    // resizing, a new layout, new rows.
    view->viewport()->installEventFilter(this);
}

MemberIconLoader::~MemberIconLoader()
{
    // Queued decodes are dropped first, so that the wait covers only those already running, which
    // still use this object.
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

void MemberIconLoader::watchRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const CMember* m = m_pMembers->memberAt(row);
        if (!m)
            continue;
        const QString path = MemberPhotos::findPhotoFile(m->m_strPhotoName);
        if (!path.isEmpty())
            m_photos.insert(m->key(), {path, State::Waiting, QIcon()});
    }
    schedule();
}

void MemberIconLoader::forgetRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const MemberKey key = m_pMembers->keyAt(row);
        m_photos.remove(key);
        m_held.removeOne(key);
    }
}

void MemberIconLoader::rewatchAll()
{
    // m_nInFlight is not reset here: decodes still running each lower it when they reach
    // deliver().
    m_photos.clear();
    m_held.clear();
    watchRows(0, m_pMembers->rowCount() - 1);
}

QVariant MemberIconLoader::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DecorationRole)
        return QIdentityProxyModel::data(index, role);
    const QIcon icon = iconAt(index.row());
    return icon.isNull() ? QVariant() : QVariant(icon);
}

QIcon MemberIconLoader::iconAt(int row) const
{
    const auto it = m_photos.constFind(m_pMembers->keyAt(row));
    if (it == m_photos.constEnd())
        return QIcon();
    // A held entry can carry an empty icon, when its file could not be decoded; data() then gives
    // no decoration.
    return it->state == State::Held ? it->icon : placeholder();
}

int MemberIconLoader::waitingItems() const
{
    int n = 0;
    for (const Photo& p : m_photos)
        n += p.state == State::Waiting ? 1 : 0;
    return n;
}

bool MemberIconLoader::eventFilter(QObject* watched, QEvent* event)
{
    // Painting only asks for a scan later; the event itself goes on to the view.
    if (event->type() == QEvent::Paint && !m_schedule.isActive())
        schedule();
    return QIdentityProxyModel::eventFilter(watched, event);
}

void MemberIconLoader::schedule()
{
    if (!m_schedule.isActive())
        m_schedule.start();
}

QRect MemberIconLoader::aheadOfView() const
{
    const QRect view = m_pView->viewport()->rect();
    // A view 600 pixels high gives a margin of 600, so the band reaches from 600 above the view to
    // 600 below it.
    const int margin = int(view.height() * kMarginViews);
    return view.adjusted(0, -margin, 0, margin);
}

void MemberIconLoader::showRowOf(MemberKey key)
{
    const int row = m_pMembers->rowOfKey(key);
    if (row >= 0) {
        const QModelIndex i = index(row, 0);
        emit dataChanged(i, i, {Qt::DecorationRole});
    }
}

void MemberIconLoader::startInView()
{
    // Giving up here loses nothing: deliver() schedules again while members wait, and a hidden
    // view paints when it is shown.
    if (m_nInFlight >= kMaxInFlight || !m_pView->isVisible() || m_photos.isEmpty())
        return;
    const QRect view = m_pView->viewport()->rect();
    const QRect ahead = aheadOfView();
    // Waiting rows in view first, then those near it, nearest first.
    std::vector<std::pair<int, int>> wanted; // distance from the view, row
    const int rows = m_pMembers->rowCount();
    for (int row = 0; row < rows; ++row) {
        const auto it = m_photos.constFind(m_pMembers->keyAt(row));
        if (it == m_photos.constEnd() || it->state != State::Waiting)
            continue;
        const QRect r = m_pView->visualRect(index(row, 0));
        if (!r.isValid() || !r.intersects(ahead))
            continue;
        // With a view from 0 to 599, a row starting at 650 is 51 away; a row partly in view counts
        // as 0.
        const int distance = r.intersects(view) ? 0
            : r.bottom() < view.top()           ? view.top() - r.bottom()
                                                : r.top() - view.bottom();
        wanted.emplace_back(distance, row);
    }
    // The sort is stable, so rows at the same distance, such as all those in view, keep their row
    // order.
    std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : wanted) {
        if (m_nInFlight >= kMaxInFlight)
            break;
        const MemberKey key = m_pMembers->keyAt(entry.second);
        Photo& photo = m_photos[key];
        // Marked before the task starts, so that the next scan does not pick the same member
        // again.
        photo.state = State::InFlight;
        ++m_nInFlight;
        ++m_nStarted;
        // The loader outlives every task (its destructor waits for them), so
        // the queued delivery finds it; one that arrives after it is gone is
        // dropped with it.
        m_pool.start([this, key, path = photo.path, decode = m_decode] {
            // This runs on a pool thread and so makes a QImage; the QPixmap is made in deliver(),
            // on the GUI thread.
            const QImage image = decode(path);
            QMetaObject::invokeMethod(
                this, [this, key, path, image] { deliver(key, path, image); }, Qt::QueuedConnection);
        });
    }
}

void MemberIconLoader::deliver(MemberKey key, const QString& path, const QImage& image)
{
    // The count drops even when the result is thrown away; otherwise eight such results would stop
    // all further decoding.
    --m_nInFlight;
    // A member gone meanwhile, or given another photo, takes nothing.
    auto it = m_photos.find(key);
    if (it != m_photos.end() && it->state == State::InFlight && it->path == path) {
        it->state = State::Held;
        // A failed decode is also marked held, so it is not tried over and over, but it stays out
        // of m_held and takes no room from real photos.
        it->icon = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
        if (!image.isNull() && !m_held.contains(key))
            m_held.append(key);
        showRowOf(key);
    }
    if (m_held.size() > m_nMaxIcons)
        dropFarthest(aheadOfView());
    emit si_iconsSet();
    if (waitingItems() > 0)
        schedule();
}

void MemberIconLoader::dropFarthest(const QRect& ahead)
{
    const QRect view = m_pView->viewport()->rect();
    std::vector<std::pair<int, int>> far; // distance from the view, place in m_held
    for (int i = 0; i < m_held.size(); ++i) {
        const int row = m_pMembers->rowOfKey(m_held.at(i));
        const QRect r = row >= 0 ? m_pView->visualRect(index(row, 0)) : QRect();
        // Rows in or near the view are no candidates, so the number held can stay above the limit
        // when many rows fit there.
        if (r.isValid() && r.intersects(ahead))
            continue;
        // A row that is gone or has no place in the view counts as farthest and is dropped first.
        const int distance = !r.isValid()          ? std::numeric_limits<int>::max()
            : r.bottom() < view.top()               ? view.top() - r.bottom()
                                                    : r.top() - view.bottom();
        far.emplace_back(distance, i);
    }
    // A quarter of room at once, so that the next photos do not each pay
    // for a look over all the others.
    const int keep = m_nMaxIcons - m_nMaxIcons / 4;
    // With the limit at 300 and 301 photos held, keep is 225 and the excess 76.
    int excess = int(m_held.size()) - keep;
    if (excess <= 0)
        return;
    std::stable_sort(far.begin(), far.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<bool> dropped(size_t(m_held.size()), false);
    for (const auto& entry : far) {
        if (excess <= 0)
            break;
        const MemberKey key = m_held.at(entry.second);
        auto it = m_photos.find(key);
        if (it != m_photos.end()) {
            // The path stays in the entry, so startInView() can decode the photo again once the
            // row comes near.
            it->state = State::Waiting;
            it->icon = QIcon();
            showRowOf(key);
        }
        // Only marked here, because removing it from m_held now would shift the places stored in
        // far.
        dropped[size_t(entry.second)] = true;
        --excess;
    }
    QList<MemberKey> still;
    still.reserve(m_held.size());
    for (int i = 0; i < m_held.size(); ++i)
        if (!dropped[size_t(i)])
            still.append(m_held.at(i));
    m_held = still;
}
