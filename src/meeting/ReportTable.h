#ifndef KEL_MEETING_REPORTTABLE_H
#define KEL_MEETING_REPORTTABLE_H

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class PdfTextRepair;
class QPagedPaintDevice;
class QPainter;
class QTextLayout;

// A bordered table printed straight onto a paged device, page by page, the
// way Qt's rich-text engine prints the same table written as HTML (a
// QTextDocument given <table border="1" cellpadding="n">): the same column
// widths, row heights, page breaks, repeated header rows, bevelled borders,
// 2 cm margins and page numbers. A report of thousands of rows is laid out
// once, in a fraction of the document's time, and the layout serves every
// later print on a page of the same size.
class ReportTable
{
public:
    struct Cell
    {
        QString text;
        int span = 1;
        bool centred = false;
        // Percentage of the table's width asked for the cell's column; 0
        // leaves the column to its content.
        int widthPercent = 0;
        bool operator==(const Cell& o) const
        {
            return text == o.text && span == o.span && centred == o.centred && widthPercent == o.widthPercent;
        }
    };
    using Row = QList<Cell>;
    struct Content
    {
        QList<Row> rows;
        int columns = 3;
        int headerRows = 0; // repeated at the top of every page
        int padding = 0;    // cell padding in pixels at 96 dpi
        bool operator==(const Content& o) const
        {
            return rows == o.rows && columns == o.columns && headerRows == o.headerRows && padding == o.padding;
        }
    };
    // Told how far the work is: done of total steps.
    using Progress = std::function<void(int done, int total)>;

    ReportTable(Content content, const QFont& font);

    // The font reports are written in: the interface's, with the
    // simplified-Chinese face named for the Chinese text it lacks, so names
    // in Chinese take their Chinese forms whatever the system's locale (the
    // system's own fallback would take the Japanese face under any locale
    // but a Chinese one).
    static QFont reportFont();
    static const char* const kChineseFamily;
    ~ReportTable();
    ReportTable(const ReportTable&) = delete;
    ReportTable& operator=(const ReportTable&) = delete;

    const Content& content() const { return m_content; }
    const QFont& font() const { return m_font; }

    // The dots per inch of the screen, which lengths written for the screen
    // are meant in (96 under Qt::AA_Use96Dpi). Read on the window's thread.
    static QSize screenDpi();
    // A table printed on another thread is given them beforehand; unset,
    // the layout reads the screen's itself.
    void setSourceDpi(const QSize& dpi) { m_sourceDpi = dpi; }

    // Prints every page (or the range the printer asks for) on the printer,
    // laying the table out first unless it already is for this page size.
    // False when nothing could be drawn on the device.
    bool print(QPagedPaintDevice* printer, const Progress& progress = {});

    // Lays the table out for the page of the device, unless it already is.
    void layout(QPagedPaintDevice* device, const Progress& progress = {});
    // The same for the page print() will draw on: a printer without
    // margins is first given the narrow ones a printed document has.
    void layoutForPrint(QPagedPaintDevice* printer, const Progress& progress = {});
    bool isLaidOutFor(QPagedPaintDevice* device) const;
    int pageCount() const { return m_pageCount; }
    // Draws page 1.. of the laid-out table, page number included, with the
    // painter's origin at the top left of the page's printable area.
    void paintPage(QPainter* painter, int page) const;
    // Tells the repair which characters each font drew.
    void noteText(PdfTextRepair& repair) const;

private:
    struct CellBox
    {
        int column;
        int span;
        int layout; // index into m_layouts
    };
    struct Geometry
    {
        QSizeF page;
        int dpiX = 0;
        int dpiY = 0;
        bool operator==(const Geometry& o) const { return page == o.page && dpiX == o.dpiX && dpiY == o.dpiY; }
    };

    void buildLayouts(QPagedPaintDevice* device);
    void computeColumns();
    void layoutRows(const Progress& progress);
    double layoutCellLines(QTextLayout& tl, double width, double frameY, double* firstLineY, bool centred) const;
    QRectF cellRect(int row, const CellBox& box) const;
    // The border pieces of a page by colour: drawn together, as they never
    // overlap each other or the text.
    struct Borders
    {
        QList<QRectF> light;
        QList<QRectF> dark;
    };
    void drawCell(QPainter* painter, Borders& borders, const QRectF& rect, int row, const CellBox& box,
                  const QRectF& clip) const;
    void addBorder(Borders& borders, const QRectF& rect, double topMargin, double bottomMargin, bool outset) const;

    int sourceDpi(Qt::Orientation orientation) const;

    Content m_content;
    QFont m_font;
    QSize m_sourceDpi;
    Geometry m_geometry;
    bool m_laidOut = false;

    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<bool> m_centred; // per layout
    std::vector<std::vector<CellBox>> m_cells; // per row
    std::vector<double> m_minWidths, m_maxWidths, m_widths, m_columnPos;
    std::vector<double> m_rowPos, m_heights;
    std::vector<double> m_percent;

    // Lengths in device pixels.
    double m_scale = 1;
    double m_border = 1;
    double m_spacing = 2;
    double m_cellPadding = 0;
    double m_marginX = 0;
    double m_marginY = 0;
    double m_pageHeight = 0;
    double m_contentsWidth = 0;
    double m_tableWidth = 0;
    double m_tableHeight = 0;
    double m_effectiveTopMargin = 0;
    double m_effectiveBottomMargin = 0;
    double m_headerHeight = 0;
    int m_headerRowCount = 0;
    int m_pageCount = 0;
    QPointF m_pageNumberPos;
};

#endif
