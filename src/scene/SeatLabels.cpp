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
// The digits of an id of zero or more, most significant first; their count.
int digitsOf(int seatId, int* digits)
{
    int count = 0;
    for (int rest = seatId; count == 0 || rest > 0; rest /= 10)
        digits[count++] = rest % 10;
    std::reverse(digits, digits + count);
    return count;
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
    // Counted without making the text: a first paint asks for thousands.
    int digits = 1;
    for (int rest = seatId / 10; rest > 0; rest /= 10)
        ++digits;
    if (int(m_boxByDigits.size()) <= digits)
        m_boxByDigits.resize(digits + 1);
    QRect& box = m_boxByDigits[digits];
    if (box.isNull())
        box = SeatLabels::box(m_metrics, seatId);
    return box;
}

void LabelPainter::draw(QPainter* painter, const QPoint& at, int seatId, const QRect& box, const QSize& pixels) const
{
    // The columns are the label's own opaque pixels: put down as they are
    // wherever the page takes a picture unchanged.
    if (m_bGlyphs && m_bTabular && seatId >= 0 && painter->opacity() == 1.0
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        int digits[16];
        const int count = digitsOf(seatId, digits);
        const Strips& cut = strips(count, box, pixels, int(painter->renderHints()));
        if (cut.usable) {
            // Under a world transform that only moves, the columns land on
            // the same pixels without two transform changes per label.
            const QTransform& world = painter->worldTransform();
            QPointF origin;
            if (world.type() <= QTransform::TxTranslate)
                origin = QPointF(at) - QPointF(world.dx(), world.dy());
            else
                painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()));
            for (int i = 0; i < count; ++i)
                painter->drawImage(origin + QPointF(cut.bounds[i], 0), cut.images[i * 10 + digits[i]]);
            return;
        }
    }
    drawWhole(painter, at, seatId, box, pixels);
}

void LabelPainter::drawWhole(QPainter* painter, const QPoint& at, int seatId, const QRect& box,
                             const QSize& pixels) const
{
    if (m_bGlyphs && seatId >= 0) {
        int digits[16];
        const int count = digitsOf(seatId, digits);
        drawDigits(painter, at, digits, count, box, pixels, -1);
        return;
    }
    // The glyphs of the id as the text is laid out, on the baseline of the
    // font's height centred in the box, the line centred across it.
    QTextLayout layout(QString::number(seatId), m_font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const qreal width = line.naturalTextWidth();
    QList<QGlyphRun> laidOut = layout.glyphRuns();
    // Their places are on the line's own baseline.
    for (QGlyphRun& run : laidOut) {
        QList<QPointF> places = run.positions();
        for (QPointF& place : places)
            place.ry() -= line.y() + line.ascent();
        run.setPositions(places);
    }
    onBox(painter, at, box, pixels, width, [&](const QPointF& origin) {
        for (const QGlyphRun& run : qAsConst(laidOut))
            painter->drawGlyphRun(origin, run);
    });
}

template <typename Draw>
void LabelPainter::onBox(QPainter* painter, const QPoint& at, const QRect& box, const QSize& pixels, qreal width,
                         const Draw& draw) const
{
    const QPointF origin((box.width() - width) / 2, (box.height() - m_nHeight) / 2.0 + m_nAscent);
    painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()));
    painter->fillRect(QRect(QPoint(0, 0), pixels), labelBackground());
    painter->setWorldTransform(QTransform(pixels.width() / qreal(box.width()), 0, 0,
                                          pixels.height() / qreal(box.height()), at.x(), at.y()));
    const QPen pen = painter->pen();
    const bool penChanged = pen != labelPen();
    if (penChanged)
        painter->setPen(labelPen());
    draw(origin);
    if (penChanged)
        painter->setPen(pen);
}

void LabelPainter::drawDigits(QPainter* painter, const QPoint& at, const int* digits, int count, const QRect& box,
                              const QSize& pixels, int only) const
{
    // The digits' own glyphs, each one plain advance after the one before.
    quint32 glyphs[16];
    QPointF positions[16];
    qreal width = 0;
    for (int i = 0; i < count; ++i) {
        glyphs[i] = m_glyphs[digits[i]];
        positions[i] = QPointF(width, 0);
        width += m_advances[digits[i]];
    }
    onBox(painter, at, box, pixels, width, [&](const QPointF& origin) {
        if (only >= 0)
            m_run.setRawData(glyphs + only, positions + only, 1);
        else
            m_run.setRawData(glyphs, positions, count);
        painter->drawGlyphRun(origin, m_run);
        // The run keeps no pointer into this call's arrays.
        m_run.setRawData(nullptr, nullptr, 0);
    });
}

QImage LabelPainter::renderDigits(const int* digits, int count, const QRect& box, const QSize& pixels, int hints,
                                  int only, int margin) const
{
    QImage image(pixels + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::RenderHints(hints));
    drawDigits(&p, QPoint(margin, margin), digits, count, box, pixels, only);
    p.end();
    return image;
}

const LabelPainter::Strips& LabelPainter::strips(int count, const QRect& box, const QSize& pixels, int hints) const
{
    for (const Strips& cut : m_strips)
        if (cut.count == count && cut.pixels == pixels && cut.hints == hints && cut.box == box.size())
            return cut;
    // Zooms come and go; the sizes of the last few are kept.
    if (m_strips.size() >= 32)
        m_strips.clear();
    m_strips.emplace_back();
    Strips& cut = m_strips.back();
    cut.count = count;
    cut.pixels = pixels;
    cut.box = box.size();
    cut.hints = hints;
    const int w = pixels.width();
    const int h = pixels.height();
    if (count < 1 || count > 10 || w < 1 || h < 1)
        return cut;
    // Each glyph drawn alone in each place, with room around the box to
    // see whether it reaches out of it.
    const int margin = std::max(4, h);
    std::vector<int> low(count, w);
    std::vector<int> high(count, -1);
    std::vector<QImage> alone(count * 10);
    int digits[16];
    for (int d = 0; d < 10; ++d) {
        std::fill(digits, digits + count, d);
        for (int i = 0; i < count; ++i) {
            const QImage image = renderDigits(digits, count, box, pixels, hints, i, margin);
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                const bool rowInBox = y >= margin && y < margin + h;
                for (int x = 0; x < image.width(); ++x) {
                    const bool inBox = rowInBox && x >= margin && x < margin + w;
                    if (!inBox) {
                        if (line[x] != 0)
                            return cut;
                        continue;
                    }
                    if (qAlpha(line[x]) != 255)
                        return cut;
                    if ((line[x] & 0xffffff) != 0) {
                        low[i] = std::min(low[i], x - margin);
                        high[i] = std::max(high[i], x - margin);
                    }
                }
            }
            alone[i * 10 + d] = image.copy(margin, margin, w, h);
        }
    }
    // The places' columns must not meet.
    cut.bounds.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) {
        if (high[i] < 0 || (i > 0 && low[i] <= high[i - 1]))
            return cut;
        if (i > 0)
            cut.bounds[i] = low[i];
    }
    cut.bounds[count] = w;
    cut.images.resize(count * 10);
    for (int i = 0; i < count; ++i)
        for (int d = 0; d < 10; ++d)
            cut.images[i * 10 + d] = alone[i * 10 + d]
                                         .copy(cut.bounds[i], 0, cut.bounds[i + 1] - cut.bounds[i], h)
                                         .convertToFormat(QImage::Format_RGB32);
    // And labels put together from them must be those drawn whole.
    for (int k = 0; k < 10; ++k) {
        for (int i = 0; i < count; ++i)
            digits[i] = (k + 3 * i) % 10;
        QImage together(pixels, QImage::Format_ARGB32_Premultiplied);
        together.fill(Qt::transparent);
        {
            QPainter p(&together);
            p.setRenderHints(QPainter::RenderHints(hints));
            for (int i = 0; i < count; ++i)
                p.drawImage(QPoint(cut.bounds[i], 0), cut.images[i * 10 + digits[i]]);
        }
        if (together != renderDigits(digits, count, box, pixels, hints, -1, 0)) {
            cut.images.clear();
            return cut;
        }
    }
    cut.usable = true;
    return cut;
}

QImage LabelPainter::render(int seatId, const QRect& box, const QSize& pixels, int hints) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::RenderHints(hints));
    // Drawn from the glyphs: the columns are cut on the window's thread.
    drawWhole(&p, QPoint(0, 0), seatId, box, pixels);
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
