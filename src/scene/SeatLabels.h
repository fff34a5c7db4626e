#ifndef KEL_SCENE_SEATLABELS_H
#define KEL_SCENE_SEATLABELS_H

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

class QFontMetrics;
class QPainter;

// The seat id label: the id in white on black, rendered at the device size
// of its box. A paint and the workers that make labels ahead draw it with
// these same functions, so both give the same pixels.
namespace SeatLabels {
// The label font of a family; each thread builds its own from the family,
// since font objects share their engine data.
QFont idFont(const QString& family);
// The label's box in item coordinates; it depends only on the id and the font.
QRect box(const QFontMetrics& metrics, int seatId);
// The device pixels of the box under a world transform of scale alone.
QSize devicePixels(const QRect& box, qreal m11, qreal m22, qreal dpr);
// Whether a label of that many device pixels is kept as a picture; beyond
// these bounds the paint draws it directly instead.
bool keptAsPicture(const QSize& pixels, qreal dpr);

// Draws id labels in one font, on one thread (font objects are per thread).
// A label is the glyphs of the id as its text is laid out, white on black,
// the line centred across the box and the font's height centred down it.
// Where the font has its own glyph for every digit and kerns or joins no two
// of them, an id is put together from the digits' glyphs, shaped once:
// laying each id out again costs more than drawing it.
class LabelPainter
{
public:
    explicit LabelPainter(const QFont& font);
    // The label's box, as box() gives it.
    QRect box(int seatId);
    // Draws the label as its picture shows it, the picture's top left at the
    // whole device pixel `at` of an unscaled device. The painter's pen is
    // kept; its world transform may be left changed.
    void draw(QPainter* painter, const QPoint& at, int seatId, const QRect& box, const QSize& pixels) const;
    // The label's picture, of `pixels` device pixels.
    QImage render(int seatId, const QRect& box, const QSize& pixels, int hints) const;

private:
    // The label drawn from its glyphs, as draw() without the columns.
    void drawWhole(QPainter* painter, const QPoint& at, int seatId, const QRect& box, const QSize& pixels) const;
    // The glyphs of the digits (most significant first) on the black box,
    // as draw() puts them down; only >= 0 draws that one glyph alone.
    void drawDigits(QPainter* painter, const QPoint& at, const int* digits, int count, const QRect& box,
                    const QSize& pixels, int only) const;
    // The black box put down at `at`, then draw(origin) called with the
    // painter in the box's units and the label's pen: origin is where a
    // line of text `width` wide starts, centred in the box.
    template <typename Draw>
    void onBox(QPainter* painter, const QPoint& at, const QRect& box, const QSize& pixels, qreal width,
               const Draw& draw) const;
    // A label of one count of digits at one device size, cut into one
    // opaque column of pixels per digit place and digit: where no glyph
    // reaches into the place of another, a label is its columns side by
    // side, and a page of thousands of labels is put down without a glyph
    // drawn. Not usable where glyphs overlap, reach out of the box or the
    // columns do not give the glyphs' own pixels.
    struct Strips {
        int count = 0;
        QSize pixels;
        QSize box;
        int hints = 0;
        bool usable = false;
        std::vector<int> bounds; // count + 1 column bounds
        std::vector<QImage> images; // place * 10 + digit
    };
    const Strips& strips(int count, const QRect& box, const QSize& pixels, int hints) const;
    QImage renderDigits(const int* digits, int count, const QRect& box, const QSize& pixels, int hints, int only,
                        int margin) const;

    QFont m_font;
    QFontMetrics m_metrics;
    QRawFont m_rawFont;
    // Given each label's glyphs in turn: made once, it costs nothing to draw.
    mutable QGlyphRun m_run;
    quint32 m_glyphs[10] = {};
    qreal m_advances[10] = {};
    int m_nAscent = 0;
    int m_nHeight = 0;
    bool m_bGlyphs = false;
    // Every digit as wide as every other: the box then depends on the
    // number of digits alone.
    bool m_bTabular = false;
    std::vector<QRect> m_boxByDigits;
    mutable std::vector<Strips> m_strips;
};
} // namespace SeatLabels

// The id labels of a page's seats, made on worker threads from plain values
// taken beforehand, while the window is still being built. A seat that finds
// its label made for exactly what it paints with adopts it; a paint that
// comes first waits for the workers, or makes a part no worker has begun
// itself, so it never sees half a result.
class SeatLabelsAhead
{
public:
    struct Request {
        int seatId = 0;
        qreal m11 = 1; // the scale of the seat's world transform
        qreal m22 = 1;
    };
    struct Label {
        int seatId = 0;
        QRect box;
        QSize pixels; // empty when no picture is made for it
        QImage image;
    };

    // Starts the workers on the global thread pool.
    static std::shared_ptr<SeatLabelsAhead> start(const QString& family, int fontSerial, qreal dpr, int hints,
                                                  std::vector<Request> requests);
    ~SeatLabelsAhead();

    int fontSerial() const { return m_nFontSerial; }
    qreal dpr() const { return m_dDpr; }
    int hints() const { return m_nHints; }

    // The label of request i once it is made; null after cancel(). For the
    // thread that started the workers only.
    Label* wait(int index);
    // Whether request i is made (or cancelled): wait() then returns at once.
    bool isMade(int index) const;
    // Workers stop at their next label; what they have not made is dropped.
    void cancel();

    SeatLabelsAhead(const SeatLabelsAhead&) = delete;
    SeatLabelsAhead& operator=(const SeatLabelsAhead&) = delete;

private:
    struct Part {
        int begin = 0;
        int end = 0;
        std::atomic<bool> claimed{false};
        std::promise<void> made;
        std::shared_future<void> done;
    };

    SeatLabelsAhead(const QString& family, int fontSerial, qreal dpr, int hints, std::vector<Request> requests);
    // Makes the labels of part p, unless another thread has claimed it.
    void run(int p);
    // The part that makes request index (a valid one).
    int partOf(int index) const;

    const QString m_strFamily;
    const int m_nFontSerial;
    const qreal m_dDpr;
    const int m_nHints;
    const std::vector<Request> m_requests;
    std::vector<Label> m_labels;
    std::vector<std::unique_ptr<Part>> m_parts;
    std::atomic<bool> m_bCancelled{false};
};

#endif
