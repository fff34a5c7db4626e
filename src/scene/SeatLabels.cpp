#include "scene/SeatLabels.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QThreadPool>
#include <QTransform>

#include <chrono>
#include <cmath>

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

namespace {
const QColor& labelBackground()
{
    static const QColor black(Qt::black);
    return black;
}

const QPen& labelPen()
{
    static const QPen pen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Every pair of digits once, so that shaping it shows any kerning or joining
// between two of them.
QString everyDigitPair()
{
    QString text;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            text += QString::number(a) + QString::number(b);
    return text;
}
} // namespace

LabelPainter::LabelPainter(const QFont& font)
    : m_font(font)
    , m_metrics(font)
{
    m_nAscent = m_metrics.ascent();
    m_nHeight = m_metrics.height();
    const QString text = everyDigitPair();
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return; // a fallback font draws some digits
    const QGlyphRun& run = runs.first();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.size() != text.size() || positions.size() != text.size() || !run.rawFont().isValid())
        return;
    m_rawFont = run.rawFont();
    m_run.setRawFont(m_rawFont);
    bool seen[10] = {};
    for (int i = 0; i < text.size(); ++i) {
        const int digit = text.at(i).digitValue();
        if (!seen[digit]) {
            seen[digit] = true;
            m_glyphs[digit] = glyphs.at(i);
        } else if (m_glyphs[digit] != glyphs.at(i)) {
            return;
        }
    }
    const QList<QPointF> advances =
        m_rawFont.advancesForGlyphIndexes(QList<quint32>(std::begin(m_glyphs), std::end(m_glyphs)));
    if (advances.size() != 10)
        return;
    for (int d = 0; d < 10; ++d)
        m_advances[d] = advances.at(d).x();
    // Each glyph stands one plain advance after the one before it.
    for (int i = 1; i < text.size(); ++i) {
        const qreal expected = positions.at(i - 1).x() + m_advances[text.at(i - 1).digitValue()];
        if (std::abs(positions.at(i).x() - expected) > 1e-9 || positions.at(i).y() != positions.at(0).y())
            return;
    }
    m_bGlyphs = true;
    m_bTabular = std::all_of(std::begin(m_advances), std::end(m_advances),
                             [this](qreal advance) { return advance == m_advances[0]; });
}

QRect LabelPainter::box(int seatId)
{
    if (!m_bGlyphs || !m_bTabular || seatId < 0)
        return SeatLabels::box(m_metrics, seatId);
    const int digits = int(QString::number(seatId).size());
    if (int(m_boxByDigits.size()) <= digits)
        m_boxByDigits.resize(digits + 1);
    QRect& box = m_boxByDigits[digits];
    if (box.isNull())
        box = SeatLabels::box(m_metrics, seatId);
    return box;
}

void LabelPainter::draw(QPainter* painter, const QPoint& at, int seatId, const QRect& box, const QSize& pixels) const
{
    // The glyphs of the id as the text is laid out, on the baseline of the
    // font's height centred in the box, the line centred across it.
    quint32 glyphs[16];
    QPointF positions[16];
    qreal width = 0;
    QList<QGlyphRun> laidOut;
    const bool fromDigits = m_bGlyphs && seatId >= 0;
    if (fromDigits) {
        int digits[16];
        int n = 0;
        for (int rest = seatId; n == 0 || rest > 0; rest /= 10)
            digits[n++] = rest % 10;
        for (int i = 0; i < n; ++i) {
            const int d = digits[n - 1 - i];
            glyphs[i] = m_glyphs[d];
            positions[i] = QPointF(width, 0);
            width += m_advances[d];
        }
        m_run.setRawData(glyphs, positions, n);
    } else {
        QTextLayout layout(QString::number(seatId), m_font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return;
        width = line.naturalTextWidth();
        laidOut = layout.glyphRuns();
        // Their places are on the line's own baseline.
        for (QGlyphRun& run : laidOut) {
            QList<QPointF> places = run.positions();
            for (QPointF& place : places)
                place.ry() -= line.y() + line.ascent();
            run.setPositions(places);
        }
    }
    const QPointF origin((box.width() - width) / 2, (box.height() - m_nHeight) / 2.0 + m_nAscent);
    painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()));
    painter->fillRect(QRect(QPoint(0, 0), pixels), labelBackground());
    painter->setWorldTransform(QTransform(pixels.width() / qreal(box.width()), 0, 0,
                                          pixels.height() / qreal(box.height()), at.x(), at.y()));
    const QPen pen = painter->pen();
    const bool penChanged = pen != labelPen();
    if (penChanged)
        painter->setPen(labelPen());
    if (fromDigits) {
        painter->drawGlyphRun(origin, m_run);
        // The run keeps no pointer into this call's arrays.
        m_run.setRawData(nullptr, nullptr, 0);
    } else {
        for (const QGlyphRun& run : qAsConst(laidOut))
            painter->drawGlyphRun(origin, run);
    }
    if (penChanged)
        painter->setPen(pen);
}

QImage LabelPainter::render(int seatId, const QRect& box, const QSize& pixels, int hints) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::RenderHints(hints));
    draw(&p, QPoint(0, 0), seatId, box, pixels);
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
        SeatLabels::LabelPainter painter(font);
        for (int i = part.begin; i < part.end; ++i) {
            if (m_bCancelled.load(std::memory_order_relaxed))
                break;
            const Request& request = m_requests[i];
            Label& label = m_labels[i];
            label.seatId = request.seatId;
            label.box = painter.box(request.seatId);
            const QSize pixels = SeatLabels::devicePixels(label.box, request.m11, request.m22, m_dDpr);
            if (!SeatLabels::keptAsPicture(pixels, m_dDpr))
                continue;
            label.image = painter.render(request.seatId, label.box, pixels, m_nHints);
            label.pixels = pixels;
        }
    }
    part.made.set_value();
}

SeatLabelsAhead::Label* SeatLabelsAhead::wait(int index)
{
    if (index < 0 || index >= int(m_labels.size()) || m_bCancelled.load())
        return nullptr;
    const int p = partOf(index);
    // A part no worker has begun yet (the pool is busy) is made here rather
    // than waited for.
    run(p);
    m_parts[p]->done.wait();
    if (m_bCancelled.load())
        return nullptr;
    return &m_labels[index];
}

bool SeatLabelsAhead::isMade(int index) const
{
    if (index < 0 || index >= int(m_labels.size()) || m_bCancelled.load())
        return true;
    return m_parts[partOf(index)]->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

int SeatLabelsAhead::partOf(int index) const
{
    const auto it = std::find_if(m_parts.begin(), m_parts.end(),
                                 [index](const std::unique_ptr<Part>& part) { return index < part->end; });
    return int(it - m_parts.begin());
}

void SeatLabelsAhead::cancel()
{
    m_bCancelled.store(true);
}
