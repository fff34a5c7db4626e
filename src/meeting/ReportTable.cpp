/*
 * Lays a table of text cells out for one page size and draws it page by page with a QPainter.
 * layout() runs three steps in a fixed order: buildLayouts() makes a text layout per cell,
 * computeColumns() turns their measured widths into column positions, and layoutRows() breaks the
 * text into lines at those widths and places the rows. Positions are device pixels in one tall
 * document whose pages lie end to end, so paintPage() shifts that document up and clips it to a
 * page. print() adds the margins, the page range and order, and the progress steps around this.
 * The const drawing methods read what the last layout() stored.
 */
#include "meeting/ReportTable.h"

#include "platform/pdf/PdfTextRepair.h"

#include <QGuiApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

// The numbers and the order of the steps below are those of Qt's rich-text
// engine for a table of this kind, so that a report drawn here lands on the
// paper exactly where the same report written as HTML did: what the
// operator printed before and what a reader of the PDF finds stay the same.

namespace {

// Qt's text layout works in 1/64 pixel; lengths are kept on that grid so
// that comparisons near a page's bottom fall the same way.
double fx(double v)
{
    // 10.01 becomes 641 / 64 = 10.015625.
    return std::round(v * 64.0) / 64.0;
}

// Also serves as the mark for "no maximum known" in measure() and computeColumns(), where it is
// compared for equality, so it must pass through them unchanged.
const double kUnbounded = 8388607.0; // the widest width a layout is given

// A cell's text as an HTML table cell shows it: runs of white space become
// one blank, and none leads or trails; a no-break space stays as it is.
QString cellText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c.isSpace() && c != QChar::Nbsp && c != QChar::ParagraphSeparator) {
            // A blank is remembered here and written before the next visible character. That drops
            // leading white space, since nothing has been written yet, and trailing white space,
            // since no character follows: "  a \n b " gives "a b".
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += QLatin1Char(' ');
        blank = false;
        out += c;
    }
    return out;
}

// Settles left and right for the text's direction: a plain left alignment becomes right in
// right-to-left text. AlignAbsolute then marks the result as final, so that Qt does not mirror it
// a second time. Centred text passes through unchanged.
Qt::Alignment visualAlignment(Qt::LayoutDirection dir, Qt::Alignment align)
{
    if (!(align & Qt::AlignHorizontal_Mask))
        align |= Qt::AlignLeft;
    if (!(align & Qt::AlignAbsolute) && (align & (Qt::AlignLeft | Qt::AlignRight))) {
        if (dir == Qt::RightToLeft)
            align ^= (Qt::AlignLeft | Qt::AlignRight);
        align |= Qt::AlignAbsolute;
    }
    return align;
}

QTextOption cellOption(const QString& text, bool centred, QTextOption::WrapMode wrap)
{
    QTextOption option;
    option.setWrapMode(wrap);
    // The direction comes from the cell's own text and not from the application's, so a table may
    // mix both. Empty text counts as left to right.
    const Qt::LayoutDirection dir = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    option.setTextDirection(dir);
    option.setAlignment(visualAlignment(dir, centred ? Qt::AlignHCenter : Qt::AlignLeft));
    return option;
}

// The layout's minimum and maximum widths: laid out without a bound.
void measure(QTextLayout& tl, double* minWidth, double* maxWidth)
{
    tl.beginLayout();
    for (;;) {
        QTextLine line = tl.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(kUnbounded);
    }
    tl.endLayout();
    *minWidth = std::max(0.0, fx(tl.minimumWidth()));
    // A cell without text has a maximum of 0, which is reported as kUnbounded, so that it puts no
    // limit on its column's maximum.
    const double maxW = fx(tl.maximumWidth());
    *maxWidth = maxW > 0 ? maxW : kUnbounded;
}

} // namespace

QSize ReportTable::screenDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return QSize(96, 96);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    // Without a screen there is nothing to read, and a fixed value keeps the scale factors in
    // layout() finite.
    return QSize(100, 100);
}

int ReportTable::sourceDpi(Qt::Orientation orientation) const
{
    // A default QSize is invalid, so until setSourceDpi() is called the screen is asked on each
    // use.
    const QSize dpi = m_sourceDpi.isValid() ? m_sourceDpi : screenDpi();
    return orientation == Qt::Horizontal ? dpi.width() : dpi.height();
}

const char* const ReportTable::kChineseFamily = "Noto Sans CJK SC";

QFont ReportTable::reportFont()
{
    QFont font = QGuiApplication::font();
    const QString chinese = QString::fromLatin1(kChineseFamily);
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    // Taken out first, so that the face is listed once, at the place chosen below.
    families.removeAll(chinese);
    // An interface font that draws Han characters itself (a Japanese or
    // traditional-Chinese face) would draw them in its own forms: the
    // simplified-Chinese face goes first then.
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(families.constFirst());
    const bool drawsHan = systems.contains(QFontDatabase::Japanese)
        || systems.contains(QFontDatabase::TraditionalChinese) || systems.contains(QFontDatabase::SimplifiedChinese);
    if (drawsHan)
        families.prepend(chinese);
    else
        families.append(chinese);
    font.setFamilies(families);
    return font;
}

// Takes the content over but measures nothing: the widths depend on the device, which is first
// known in layout().
ReportTable::ReportTable(Content content, const QFont& font)
    : m_content(std::move(content))
    , m_font(font)
{
}

// Defined here because the header merely forward-declares QTextLayout, and destroying the
// unique_ptrs needs the complete type.
ReportTable::~ReportTable() = default;

// The layout depends on the device through its printable size and its resolution, so another
// device with the same values can use it as it stands. A null device never matches.
bool ReportTable::isLaidOutFor(QPagedPaintDevice* device) const
{
    if (!m_laidOut || !device)
        return false;
    const Geometry g{ QSizeF(device->width(), device->height()), device->logicalDpiX(), device->logicalDpiY() };
    return g == m_geometry;
}

void ReportTable::layout(QPagedPaintDevice* device, const Progress& progress)
{
    if (!device || isLaidOutFor(device))
        return;
    m_geometry = Geometry{ QSizeF(device->width(), device->height()), device->logicalDpiX(), device->logicalDpiY() };
    // Device pixels per source pixel. With a 96 dpi source and a 1200 dpi printer it is 12.5, so
    // the border becomes 12.5 and the spacing 25 device pixels. The vertical ratio also scales the
    // horizontal lengths, apart from the page number's position.
    m_scale = double(device->logicalDpiY()) / sourceDpi(Qt::Vertical);
    const double dpiScaleX = double(device->logicalDpiX()) / sourceDpi(Qt::Horizontal);
    const double dpiScaleY = double(device->logicalDpiY()) / sourceDpi(Qt::Vertical);
    // 2 cm around the page's printable area, as a printed document has.
    const int horizontalMargin = int((2 / 2.54) * sourceDpi(Qt::Horizontal));
    // Cut to whole source pixels before scaling: 2 cm at 96 dpi is 75.59, taken as 75, which at a
    // scale of 12.5 gives a margin of 937.5.
    const int verticalMargin = int((2 / 2.54) * sourceDpi(Qt::Vertical));
    m_marginX = fx(horizontalMargin * m_scale);
    m_marginY = fx(verticalMargin * m_scale);
    m_border = fx(1 * m_scale);
    m_spacing = fx(2 * m_scale);
    m_cellPadding = fx(m_content.padding * m_scale);
    m_pageHeight = m_geometry.page.height();
    const double pageWidth = m_geometry.page.width();
    m_contentsWidth = fx(pageWidth - 2 * m_marginX - 2 * m_border);
    m_effectiveTopMargin = m_marginY + m_border;
    m_effectiveBottomMargin = m_marginY + m_border;
    // The right end of the number's baseline, relative to the page. It lies in the bottom margin,
    // one ascent and 5 points below the margin's upper edge; paintPage() subtracts the number's
    // width from x.
    m_pageNumberPos = QPointF(pageWidth - horizontalMargin * dpiScaleX,
                              m_pageHeight - verticalMargin * dpiScaleY + QFontMetrics(m_font, device).ascent()
                                  + 5 * device->logicalDpiY() / 72.0);

    // Each step reads what the one before it stored: the columns need the cells' layouts, and the
    // rows need the column widths to break the text.
    buildLayouts(device);
    computeColumns();
    layoutRows(progress);
    m_laidOut = true;
}

// Fills m_layouts and m_centred side by side, so that CellBox::layout indexes both; an entry added
// to one must be added to the other. All the lists are cleared first, as a table may be laid out
// again for another page size.
void ReportTable::buildLayouts(QPagedPaintDevice* device)
{
    m_layouts.clear();
    m_centred.clear();
    m_cells.clear();
    const int columns = m_content.columns;
    m_percent.assign(columns, 0);
    m_cells.reserve(m_content.rows.size());
    m_layouts.reserve(m_content.rows.size() * 2);
    for (const Row& row : m_content.rows) {
        std::vector<CellBox> boxes;
        int column = 0;
        for (const Cell& cell : row) {
            // Cells beyond the last column are left out. The check also keeps the clamp below
            // valid, since at least one column is then free.
            if (column >= columns)
                break;
            // A span of 0 counts as 1, and one that runs past the table is cut: span 5 at column 1
            // of 3 becomes 2.
            const int span = std::clamp(cell.span, 1, columns - column);
            // A column takes the width a single cell of it asks for.
            if (span == 1 && cell.widthPercent > 0)
                m_percent[column] = cell.widthPercent;
            auto tl = std::make_unique<QTextLayout>(cellText(cell.text), m_font, device);
            // Keeps the result of the line breaking with the layout, so that pages can be drawn
            // later without doing it again.
            tl->setCacheEnabled(true);
            boxes.push_back({ column, span, int(m_layouts.size()) });
            m_layouts.push_back(std::move(tl));
            m_centred.push_back(cell.centred);
            column += span;
        }
        // A short row is filled with empty cells that keep their borders,
        // as the rich-text table fills its grid; the report never showed a
        // gap in the frame.
        for (; !boxes.empty() && column < columns; ++column) {
            auto tl = std::make_unique<QTextLayout>(QString(), m_font, device);
            tl->setCacheEnabled(true);
            boxes.push_back({ column, 1, int(m_layouts.size()) });
            m_layouts.push_back(std::move(tl));
            m_centred.push_back(false);
        }
        // A row given no cells at all is stored with no boxes, so that m_cells keeps one entry per
        // content row.
        m_cells.push_back(std::move(boxes));
    }
}

// Measures the cells, derives a minimum and maximum for each column, gives out the page's width
// and rounds the result to whole pixels. The whole calculation runs a second time, with words
// breaking anywhere, if the first table is too wide.
void ReportTable::computeColumns()
{
    const int columns = m_content.columns;
    const double b = m_border;
    const double sp = m_spacing;
    const double widthPadding = 2 * m_cellPadding;
    // Each cell's narrowest and widest width, laid out on one line.
    std::vector<double> cellMin(m_layouts.size());
    std::vector<double> cellMax(m_layouts.size());
    QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

    for (;;) {
        for (size_t r = 0; r < m_cells.size(); ++r) {
            for (const CellBox& box : m_cells[r]) {
                QTextLayout& tl = *m_layouts[box.layout];
                tl.setTextOption(cellOption(tl.text(), m_centred[box.layout], wrap));
                measure(tl, &cellMin[box.layout], &cellMax[box.layout]);
            }
        }
        // What is left for the columns once their borders, the gaps between them and the gaps at
        // both ends are taken off. For 3 columns in 1000 pixels with border 1 and spacing 2 that
        // is 1000 - 6 - 4 - 4 = 986.
        double remaining = m_contentsWidth - columns * 2 * b - (columns - 1) * sp - 2 * sp;
        const double initialTotal = remaining;
        m_widths.assign(columns, 0);
        m_minWidths.assign(columns, 1);
        m_maxWidths.assign(columns, kUnbounded);
        for (int i = 0; i < columns; ++i) {
            for (const auto& row : m_cells) {
                const auto it = std::find_if(row.begin(), row.end(), [i](const CellBox& c) {
                    return c.column <= i && i < c.column + c.span;
                });
                // A cell over several columns is counted once, at its first column, from where the
                // loops below spread its needs over the others.
                if (it == row.end() || (it->span > 1 && it->column != i))
                    continue;
                const int span = it->span;
                double toDistribute = cellMin[it->layout] + widthPadding;
                for (int n = 0; n < span; ++n) {
                    const int col = i + n;
                    // Each column is asked for an equal share of what the cell still needs, and
                    // what a column already has counts in full. A need of 100 over three columns
                    // still at 1 gives 34, 33 and 33.
                    const double w = fx(toDistribute / (span - n));
                    // Whole pixels, so that rounding the columns later never
                    // takes a column below its minimum.
                    m_minWidths[col] = std::ceil(std::max(m_minWidths[col], w));
                    toDistribute -= m_minWidths[col];
                    if (toDistribute <= 0)
                        break;
                }
                double maxW = m_maxWidths[i];
                if (cellMax[it->layout] != kUnbounded) {
                    maxW = maxW == kUnbounded ? cellMax[it->layout] + widthPadding
                                              : std::max(maxW, cellMax[it->layout] + widthPadding);
                }
                // With nothing but empty cells so far the column has no maximum. If it stays so,
                // it is not among the bounded columns below and gets no share of the spare width.
                if (maxW == kUnbounded)
                    continue;
                maxW = std::ceil(maxW);
                toDistribute = maxW;
                for (int n = 0; n < span; ++n) {
                    const int col = i + n;
                    const double w = fx(toDistribute / (span - n));
                    // The maximum may not fall below the minimum found so far, or the spare-width
                    // step could take width away from a column.
                    m_maxWidths[col] = std::max(m_minWidths[col], w);
                    toDistribute -= m_maxWidths[col];
                    if (toDistribute <= 0)
                        break;
                }
            }
        }

        double totalPercentage = 0;
        int variableColumns = 0;
        double totalMinWidth = 0;
        for (int i = 0; i < columns; ++i) {
            if (m_percent[i] > 0) {
                totalPercentage += m_percent[i];
            } else {
                // Columns without a percentage start at their minimum, and that width is set aside
                // before the percentages are served.
                ++variableColumns;
                m_widths[i] = m_minWidths[i];
                remaining -= m_minWidths[i];
            }
            totalMinWidth += m_minWidths[i];
        }
        if (totalPercentage > 0) {
            // Percentages refer to the width before anything was set aside: 20 percent of 986 is
            // about 197, whatever the other columns need.
            const double totalPercentagedWidth = fx(initialTotal * totalPercentage / 100);
            double remainingMinWidths = totalMinWidth;
            for (int i = 0; i < columns; ++i) {
                // Now the sum of the minimums to the right of column i, which a generous
                // percentage must not eat into.
                remainingMinWidths -= m_minWidths[i];
                if (m_percent[i] <= 0)
                    continue;
                const double percentWidth = fx(totalPercentagedWidth * m_percent[i] / totalPercentage);
                m_widths[i] = percentWidth >= m_minWidths[i]
                    ? std::clamp(percentWidth, m_minWidths[i], std::max(m_minWidths[i], remaining - remainingMinWidths))
                    : m_minWidths[i];
                remaining -= m_widths[i];
            }
        }
        // Spare width goes to the columns that have a maximum, and none grows past it. A table
        // whose columns all reach theirs stays narrower than the page.
        if (variableColumns > 0 && remaining > 0) {
            std::vector<int> bounded;
            for (int i = 0; i < columns; ++i) {
                if (m_percent[i] <= 0 && m_maxWidths[i] != kUnbounded)
                    bounded.push_back(i);
            }
            double lastRemaining = remaining;
            while (remaining > 0) {
                for (size_t k = 0; k < bounded.size(); ++k) {
                    const int col = bounded[k];
                    // An equal share of the rest, or less if the column is nearly full. With 100
                    // to spare and columns lacking 10 and 200, the first takes 10 and the second
                    // the other 90. In the reverse order the leftover is given out in further
                    // rounds.
                    const double w = std::min(m_maxWidths[col] - m_widths[col],
                                              fx(remaining / double(bounded.size() - k)));
                    m_widths[col] += w;
                    remaining -= w;
                }
                // Nothing moved in this round: the columns are full, or there are none to widen.
                // Without this check the loop would not end.
                if (remaining == lastRemaining)
                    break;
                lastRemaining = remaining;
            }
        }

        // Columns meet on whole pixels: each width is rounded, and its
        // rounding error carried to the next.
        double error = 0;
        for (int i = 0; i < columns; ++i) {
            const double exact = m_widths[i];
            // Three columns of 10.4 become 10, 11 and 10: the first loses 0.4, which lifts the
            // second to 11, and that gain holds the third down.
            m_widths[i] = std::floor(m_widths[i] - error + 0.5);
            error = m_widths[i] - exact;
        }

        m_columnPos.assign(columns, 0);
        // Positions are the left edges inside the cells' borders, counted from the table's left
        // edge: past the frame, the gap and the cell's own border. With border 1, spacing 2 and a
        // first column 50 wide they are 4 and 58. At least one column is needed here.
        m_columnPos[0] = b + sp + b;
        for (int i = 1; i < columns; ++i)
            m_columnPos[i] = m_columnPos[i - 1] + m_widths[i - 1] + 2 * b + sp;
        const double contentsWidth = m_columnPos.back() + m_widths.back() + b + sp - b;
        // Too wide for the page: words may then break anywhere.
        if (wrap == QTextOption::WrapAtWordBoundaryOrAnywhere && contentsWidth > m_contentsWidth) {
            wrap = QTextOption::WrapAnywhere;
            // Starts over with new measurements, since the narrowest widths shrink once words may
            // break. The changed mode makes the test above fail next time, so a table that is
            // still too wide is accepted after the second pass.
            continue;
        }
        m_tableWidth = b + contentsWidth + b;
        break;
    }
}

// Breaks one cell's text into lines and moves lines that would cross the bottom of a page to the
// next one. frameY is the top of the cell's content in the document; the result is the height used
// from there, including any space skipped at a page break. firstLineY tells layoutRows() whether
// the text could begin on the row's page.
double ReportTable::layoutCellLines(QTextLayout& tl, double width, double frameY, double* firstLineY,
                                    bool centred) const
{
    const double P = m_pageHeight;
    const double b = m_border;
    const double sp = m_spacing;
    const double pageTopMargin = m_effectiveTopMargin + sp + b + m_cellPadding;
    const double pageBottomMargin = m_effectiveBottomMargin + sp + b + m_cellPadding;
    const int currentPage = int(std::floor(frameY / P));
    double pageBottom = (currentPage + 1) * P - pageBottomMargin;
    // Content that starts above the page's usable area is pushed down to it. With pages of 1000, a
    // top margin of 80 and frameY at 1050, the first line starts at 30.
    double y = std::max(0.0, fx(currentPage * P + pageTopMargin - frameY));

    QTextOption option = cellOption(tl.text(), centred, QTextOption::WrapAtWordBoundaryOrAnywhere);
    tl.setTextOption(option);
    // The starting offset is kept as the layout's own position, and the lines are placed relative
    // to it; drawCell() adds it back when it works out the text's bounds.
    const double cy = y;
    tl.setPosition(QPointF(0, cy));
    tl.beginLayout();
    for (;;) {
        QTextLine line = tl.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        if (fx(line.naturalTextWidth()) > width) {
            line.setLineWidth(width);
            if (fx(line.naturalTextWidth()) > width) {
                if (option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere) {
                    option.setWrapMode(QTextOption::WrapAnywhere);
                    tl.setTextOption(option);
                }
                // Text that still does not fit gets a line as wide as itself. The mode then ends
                // up at WordWrap and stays there for the rest of this cell.
                line.setLineWidth(std::max(line.naturalTextWidth(), width));
                if (option.wrapMode() == QTextOption::WrapAnywhere) {
                    option.setWrapMode(QTextOption::WordWrap);
                    tl.setTextOption(option);
                }
            }
        }
        const double lineBreakHeight = fx(line.height());
        // Lines advance by whole pixels, while the page test below uses the height on the 1/64
        // grid.
        const double lineHeight = std::ceil(line.ascent() + line.descent() + line.leading());
        if (frameY + y + lineBreakHeight > pageBottom) {
            pageBottom += P;
            y = std::max(y, pageBottom - P + pageBottomMargin + pageTopMargin - frameY);
        }
        line.setPosition(QPointF(0, y - cy));
        y += lineHeight;
    }
    tl.endLayout();
    *firstLineY = tl.lineCount() > 0 ? cy + tl.lineAt(0).y() : cy;
    return y;
}

// Places the rows from top to bottom, counted from the table's top edge, and sets the header
// height, the table height and the page count. A row may be split between pages, but it moves on
// whole when none of its cells can start a line on the current page.
void ReportTable::layoutRows(const Progress& progress)
{
    const int rows = int(m_cells.size());
    const double P = m_pageHeight;
    const double b = m_border;
    const double sp = m_spacing;
    const double cp = m_cellPadding;
    const double absoluteTableY = m_marginY;
    m_heights.assign(rows, 0);
    m_rowPos.assign(rows, 0);
    m_headerHeight = 0;
    if (rows == 0) {
        m_tableHeight = 0;
        m_pageCount = 0;
        return;
    }
    m_rowPos[0] = b + sp + b;
    // At least one row is kept out of the header, so a table of a single row has none.
    m_headerRowCount = std::min(m_content.headerRows, rows - 1);
    const double originalTopMargin = m_effectiveTopMargin;
    bool droppedTable = false;
    const int tableStartPage = int(std::floor(absoluteTableY / P));

    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            m_rowPos[r] = m_rowPos[r - 1] + m_heights[r - 1] + b + sp + b;
        const int currentPage = int(std::floor((m_rowPos[r] + absoluteTableY) / P));
        // The page's usable range in table coordinates. With pages of 1000, a margin of 80, border
        // 1 and spacing 2, the first page runs from 4 to 836 and the second starts at 1004.
        const double pageBottom = currentPage * P + P - m_effectiveBottomMargin - absoluteTableY - sp - b;
        const double pageTop = currentPage * P + m_effectiveTopMargin - absoluteTableY + sp + b;
        const double nextPageTop = pageTop + P;
        if (m_rowPos[r] > pageBottom)
            m_rowPos[r] = nextPageTop;
        else if (m_rowPos[r] < pageTop)
            m_rowPos[r] = pageTop;

        bool dropped = false;
        for (;;) {
            const int rowStartPage = int(std::floor((m_rowPos[r] + absoluteTableY) / P));
            // The header and the first row after it start on one page.
            if (r <= m_headerRowCount && rowStartPage > tableStartPage && !droppedTable) {
                m_rowPos[0] = nextPageTop;
                // The whole table starts again on the next page. The margin is reset because a
                // finished header may already have raised it, and droppedTable allows this once,
                // so the loop cannot repeat for ever.
                m_effectiveTopMargin = originalTopMargin;
                droppedTable = true;
                // The loop's increment makes this 0, and row 0 keeps the position just given to
                // it.
                r = -1;
                break;
            }
            bool dropRowToNextPage = true;
            m_heights[r] = 0;
            for (const CellBox& box : m_cells[r]) {
                // From the left edge of the first column covered to the right edge of the last, so
                // a spanning cell also gains the borders and gaps in between.
                const double width = m_columnPos[box.column + box.span - 1] + m_widths[box.column + box.span - 1]
                    - m_columnPos[box.column] - 2 * cp;
                double firstLineY = 0;
                const double contentHeight = layoutCellLines(*m_layouts[box.layout], width,
                                                             absoluteTableY + m_rowPos[r] + cp, &firstLineY,
                                                             m_centred[box.layout]);
                m_heights[r] = std::max(m_heights[r], std::floor(contentHeight + 2 * cp + 0.5));
                // One cell whose first line starts on this page is enough to keep the row here;
                // the other cells then continue on the next page by themselves.
                if (m_rowPos[r] + cp + firstLineY < pageBottom)
                    dropRowToNextPage = false;
            }
            if (!m_cells[r].empty() && dropRowToNextPage && !dropped) {
                // The row goes to the next page whole; the row above it
                // reaches down to the page's bottom.
                m_rowPos[r] = nextPageTop;
                m_heights[r] = 0;
                if (r > m_headerRowCount)
                    m_heights[r - 1] = pageBottom - m_rowPos[r - 1];
                // A row is moved once. On the second pass it stays where it is, even if its text
                // fits no better there.
                dropped = true;
                continue;
            }
            break;
        }
        if (r < 0)
            continue;
        // With the last header row placed, later pages start lower by the height of the repeated
        // header. One header row of height 20 with border 1 and spacing 2 takes 24.
        if (r == m_headerRowCount - 1) {
            m_headerHeight = m_rowPos[r] + m_heights[r] - m_rowPos[0] + sp + 2 * b;
            m_headerHeight -= m_headerHeight * std::floor(m_headerHeight / P);
            m_effectiveTopMargin += m_headerHeight;
        }
        // Reports the first row, then every 256th and the last, so that the callback costs little
        // in a long table.
        if (progress && (r % 256 == 0 || r == rows - 1))
            progress(r + 1, rows);
    }
    // Back to the plain margin: paintPage() needs it for the frame and the repeated header, and
    // drawCell() adds the header's height itself for the other rows.
    m_effectiveTopMargin = originalTopMargin;
    m_tableHeight = m_rowPos.back() + m_heights.back() + b + sp + b;
    const double documentHeight = m_marginY + m_tableHeight + m_marginY;
    // A table 2500 high with margins of 80 on pages of 1000 fills 2660, hence 3 pages.
    m_pageCount = std::max(1, int(std::ceil(documentHeight / P)));
}

// The cell inside its border but including its padding, in table coordinates; callers move it to
// its place in the document.
QRectF ReportTable::cellRect(int row, const CellBox& box) const
{
    const int last = box.column + box.span - 1;
    return QRectF(m_columnPos[box.column], m_rowPos[row],
                  m_columnPos[last] + m_widths[last] - m_columnPos[box.column], m_heights[row]);
}

// Cuts a frame into one closed piece for each page it touches and adds the four edges of each. The
// rectangle runs to the inner side of the right and bottom edges, which are drawn just outside it.
void ReportTable::addBorder(Borders& borders, const QRectF& rect, double topMargin, double bottomMargin,
                            bool outset) const
{
    const double P = m_pageHeight;
    const double b = m_border;
    const int topPage = int(rect.top() / P);
    const int bottomPage = int((rect.bottom() + b) / P);
    // An outset frame is lit from the top left; an inset one from the
    // bottom right.
    QList<QRectF>& topLeft = outset ? borders.light : borders.dark;
    QList<QRectF>& bottomRight = outset ? borders.dark : borders.light;
    for (int i = topPage; i <= bottomPage; ++i) {
        QRectF clipped = QRectF(rect.toRect());
        if (topPage != bottomPage) {
            // A frame on several pages is held within the margins of each, so that it closes at
            // the bottom of one page and opens again on the next.
            clipped.setTop(std::max(clipped.top(), i * P + topMargin - b));
            clipped.setBottom(std::min(clipped.bottom(), (i + 1) * P - bottomMargin));
            if (clipped.bottom() <= clipped.top())
                continue;
        }
        const double l = clipped.left();
        const double t = clipped.top();
        const double r = clipped.right();
        const double btm = clipped.bottom();
        // Each corner belongs to a single edge, so the pieces do not overlap. A frame of 100 by 50
        // with border 1 has a left edge 51 high, a right edge 49 high, and two horizontal edges
        // 100 wide that start 1 pixel in.
        topLeft.append(QRectF(l, t, b, btm + b - t));
        topLeft.append(QRectF(l + b, t, r - l, b));
        bottomRight.append(QRectF(r, t + b, b, btm - t - b));
        bottomRight.append(QRectF(l + b, btm, r - l, b));
    }
}

void ReportTable::drawCell(QPainter* painter, Borders& borders, const QRectF& rect, int row, const CellBox& box,
                           const QRectF& clip) const
{
    const double b = m_border;
    double topMargin = m_effectiveTopMargin + m_spacing + b;
    const double bottomMargin = m_effectiveBottomMargin + m_spacing + b;
    // Body rows continue below the repeated header, and so must their borders; the header's own
    // rows start at the plain margin.
    if (row >= m_headerRowCount)
        topMargin += m_headerHeight;
    addBorder(borders, QRectF(rect.left() - b, rect.top() - b, rect.width() + b, rect.height() + b), topMargin,
              bottomMargin, false);
    const QTextLayout& tl = *m_layouts[box.layout];
    const QPointF cellPos(rect.left() + m_cellPadding, rect.top() + m_cellPadding);
    const QRectF bounds = tl.boundingRect().translated(cellPos + tl.position());
    // The border is added before this test, since a split row may have its frame on this page but
    // no text.
    if (bounds.bottom() < clip.top() || bounds.top() > clip.bottom())
        return;
    tl.draw(painter, cellPos, {}, clip);
}

void ReportTable::paintPage(QPainter* painter, int page) const
{
    // Draws nothing before a layout exists or for a page outside 1 to m_pageCount.
    if (!m_laidOut || page < 1 || page > m_pageCount)
        return;
    const double P = m_pageHeight;
    const double top = (page - 1) * P;
    const QRectF view(0, top, m_geometry.page.width(), P);
    painter->save();
    // Page 3 with pages of 1000 shows the document from 2000 to 3000, moved to the painter's
    // origin.
    painter->translate(0, -top);
    painter->setClipRect(view);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing);

    // Text stays within the page's margins left and right.
    const double rootHeight = m_marginY + m_tableHeight + m_marginY;
    const QRectF textClip = view & QRectF(m_marginX, 0, m_geometry.page.width() - 2 * m_marginX, rootHeight);
    const QPointF off(m_marginX, m_marginY);
    Borders borders;
    if (!m_cells.empty() && !(off.y() > view.bottom() || off.y() + m_tableHeight < view.top())) {
        const double b = m_border;
        addBorder(borders, QRectF(off.x(), off.y(), m_tableWidth - 2 * b + b, m_tableHeight - 2 * b + b),
                  m_effectiveTopMargin, m_effectiveBottomMargin, true);

        // The header rows again at the top of every later page.
        const int startPage = int(std::floor(off.y() / P));
        const int endPage = int(std::floor((off.y() + m_tableHeight) / P));
        for (int pg = startPage + 1; pg <= endPage; ++pg) {
            const double pageTop = pg * P + m_effectiveTopMargin + m_spacing + b;
            // Moves row 0 to the top of page pg. pageTop is already a document position, so the
            // table's own offset is added for x alone.
            const double headerOffset = pageTop - m_rowPos[0];
            for (int r = 0; r < m_headerRowCount; ++r) {
                for (const CellBox& box : m_cells[r]) {
                    const QRectF rect = cellRect(r, box).translated(off.x(), headerOffset);
                    // The right and bottom borders lie outside the rectangle, so it is widened by
                    // them before the test.
                    if (rect.adjusted(0, 0, b, b).intersects(view))
                        drawCell(painter, borders, rect, r, box, textClip);
                }
            }
        }
        // Rows are in page order: start at the first that reaches this page.
        const auto first = std::lower_bound(m_rowPos.begin(), m_rowPos.end(), view.top() - off.y());
        int r = int(first - m_rowPos.begin());
        // The search finds the first row that starts at or below the page's top; the row before it
        // may still reach down into the page.
        r = std::max(0, r - 1);
        for (; r < int(m_cells.size()); ++r) {
            if (m_rowPos[r] + off.y() > view.bottom())
                break;
            for (const CellBox& box : m_cells[r]) {
                const QRectF rect = cellRect(r, box).translated(off);
                if (rect.adjusted(0, 0, b, b).intersects(view))
                    drawCell(painter, borders, rect, r, box, textClip);
            }
        }
    }

    painter->setPen(Qt::NoPen);
    const QColor dark(Qt::darkGray);
    painter->setBrush(dark.lighter());
    painter->drawRects(borders.light);
    painter->setBrush(dark);
    painter->drawRects(borders.dark);

    painter->setClipping(false);
    painter->setPen(Qt::black);
    painter->setFont(m_font);
    const QString number = QString::number(page);
    // The painter is still shifted up to this page, so the page's top is added back to the
    // number's y.
    painter->drawText(qRound(m_pageNumberPos.x() - painter->fontMetrics().horizontalAdvance(number)),
                      qRound(m_pageNumberPos.y() + view.top()), number);
    painter->restore();
}

namespace {

void giveMargins(QPagedPaintDevice* printer)
{
    const QMarginsF m = printer->pageLayout().margins(QPageLayout::Millimeter);
    // Margins are added when all four are zero; a printer with any margin of its own keeps what it
    // has.
    if (m.left() == 0 && m.right() == 0 && m.top() == 0 && m.bottom() == 0)
        printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

}

void ReportTable::layoutForPrint(QPagedPaintDevice* printer, const Progress& progress)
{
    if (!printer)
        return;
    // Comes before the layout, because the margins change the printable size that the layout is
    // made for and compared with.
    giveMargins(printer);
    layout(printer, progress);
}

// False means a null device, a painter that could not start, or a new page that was refused, in
// which case some pages may already be drawn. An empty table or a range beyond the last page
// prints nothing and returns true.
bool ReportTable::print(QPagedPaintDevice* printer, const Progress& progress)
{
    if (!printer)
        return false;
    giveMargins(printer);

    QPainter painter(printer);
    if (!painter.isActive())
        return false;
    const int rows = int(m_content.rows.size());
    // Progress counts to twice the number of rows, with the layout as the first half and the pages
    // as the second. For 1000 rows on 10 pages, the third page reports 1300 of 2000. A table
    // already laid out begins at the second half.
    layout(printer, progress ? Progress([&](int done, int) { progress(done, 2 * rows); }) : Progress());

    int from = printer->pageRanges().firstPage();
    int to = printer->pageRanges().lastPage();
    // A first and last page of 0 mean that no range was set, so the whole table is printed.
    if (from == 0 && to == 0) {
        from = 1;
        to = m_pageCount;
    }
    from = std::max(1, from);
    to = std::min(m_pageCount, to);
    if (to < from)
        return true;
    bool ascending = true;
    // Page order is a setting of QPrinter; other paged devices are printed from the first page up.
    if (const auto* p = dynamic_cast<QPrinter*>(printer); p && p->pageOrder() == QPrinter::LastPageFirst) {
        std::swap(from, to);
        ascending = false;
    }
    const int total = std::abs(to - from) + 1;
    int done = 0;
    for (int page = from;;) {
        paintPage(&painter, page);
        ++done;
        if (progress)
            progress(rows + rows * done / total, 2 * rows);
        // Tested before newPage(), so that no blank page follows the last one.
        if (page == to)
            break;
        page += ascending ? 1 : -1;
        if (!printer->newPage())
            return false;
    }
    return true;
}

// Needs a finished layout(): before it there are no cell layouts, and nothing would be noted.
void ReportTable::noteText(PdfTextRepair& repair) const
{
    for (const auto& tl : m_layouts)
        repair.note(*tl);
}
