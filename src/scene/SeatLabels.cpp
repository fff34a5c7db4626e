#include "scene/SeatLabels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QThreadPool>
#include <QTransform>

#include <algorithm>
#include <utility>

namespace SeatLabels {

QFont idFont(const QString& family)
{
    QFont font;
    font.setFamily(family);
    font.setPointSize(10);
    return font;
}

QRect box(const QFontMetrics& metrics, int seatId)
{
    const int tw = metrics.horizontalAdvance(QString::number(seatId));
    return QRect(QPoint(0, 0), QPoint(tw + 1, metrics.height() - 1));
}

QSize devicePixels(const QRect& box, qreal m11, qreal m22, qreal dpr)
{
    const QRectF device = QTransform(m11, 0, 0, m22, 0, 0).mapRect(QRectF(box));
    return QSize(qRound(device.width() * dpr), qRound(device.height() * dpr));
}

bool keptAsPicture(const QSize& pixels, qreal dpr)
{
    return !pixels.isEmpty() && pixels.width() <= 1024 && pixels.height() <= 1024 && dpr <= 2.5;
}

QImage render(const QFont& font, int seatId, const QRect& box, const QSize& pixels, int hints)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::RenderHints(hints));
    p.scale(pixels.width() / qreal(box.width()), pixels.height() / qreal(box.height()));
    p.setFont(font);
    p.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawText(QRect(0, 0, box.width(), box.height()), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(seatId));
    p.end();
    return image;
}

} // namespace SeatLabels

namespace {
// Each thread loads the label font for itself, which costs about as much as
// a few hundred labels: two are enough to have a screenful made before the
// window is shown, and leave the other cores to the rest of start-up.
constexpr int kMaxParts = 2;
constexpr int kMinPerPart = 256;
} // namespace

SeatLabelsAhead::SeatLabelsAhead(const QString& family, int fontSerial, qreal dpr, int hints,
                                 std::vector<Request> requests)
    : m_strFamily(family)
    , m_nFontSerial(fontSerial)
    , m_dDpr(dpr)
    , m_nHints(hints)
    , m_requests(std::move(requests))
    , m_labels(m_requests.size())
{
    const int n = int(m_requests.size());
    const int parts = std::clamp(n / kMinPerPart, 1, kMaxParts);
    for (int p = 0; p < parts; ++p) {
        auto part = std::make_unique<Part>();
        part->begin = int(qint64(n) * p / parts);
        part->end = int(qint64(n) * (p + 1) / parts);
        part->done = part->made.get_future().share();
        m_parts.push_back(std::move(part));
    }
}

SeatLabelsAhead::~SeatLabelsAhead() = default;

std::shared_ptr<SeatLabelsAhead> SeatLabelsAhead::start(const QString& family, int fontSerial, qreal dpr, int hints,
                                                        std::vector<Request> requests)
{
    std::shared_ptr<SeatLabelsAhead> ahead(
        new SeatLabelsAhead(family, fontSerial, dpr, hints, std::move(requests)));
    if (ahead->m_requests.empty())
        return ahead;
    // Each task keeps the holder alive: the seats and the view may go first.
    for (int p = 0; p < int(ahead->m_parts.size()); ++p)
        QThreadPool::globalInstance()->start([ahead, p] { ahead->run(p); });
    return ahead;
}

void SeatLabelsAhead::run(int p)
{
    Part& part = *m_parts[p];
    if (part.claimed.exchange(true))
        return;
    if (!m_bCancelled.load(std::memory_order_relaxed)) {
        // Font objects of this thread only.
        const QFont font = SeatLabels::idFont(m_strFamily);
        const QFontMetrics metrics(font);
        for (int i = part.begin; i < part.end; ++i) {
            if (m_bCancelled.load(std::memory_order_relaxed))
                break;
            const Request& request = m_requests[i];
            Label& label = m_labels[i];
            label.seatId = request.seatId;
            label.box = SeatLabels::box(metrics, request.seatId);
            const QSize pixels = SeatLabels::devicePixels(label.box, request.m11, request.m22, m_dDpr);
            if (!SeatLabels::keptAsPicture(pixels, m_dDpr))
                continue;
            label.image = SeatLabels::render(font, request.seatId, label.box, pixels, m_nHints);
            label.pixels = pixels;
        }
    }
    part.made.set_value();
}

SeatLabelsAhead::Label* SeatLabelsAhead::wait(int index)
{
    if (index < 0 || index >= int(m_labels.size()) || m_bCancelled.load())
        return nullptr;
    const auto it = std::find_if(m_parts.begin(), m_parts.end(),
                                 [index](const std::unique_ptr<Part>& part) { return index < part->end; });
    Part& part = **it;
    // A part no worker has begun yet (the pool is busy) is made here rather
    // than waited for.
    run(int(it - m_parts.begin()));
    part.done.wait();
    if (m_bCancelled.load())
        return nullptr;
    return &m_labels[index];
}

void SeatLabelsAhead::cancel()
{
    m_bCancelled.store(true);
}
