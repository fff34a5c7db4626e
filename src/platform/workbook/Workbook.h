#ifndef KEL_PLATFORM_WORKBOOK_WORKBOOK_H
#define KEL_PLATFORM_WORKBOOK_WORKBOOK_H

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

// Spreadsheet files without a spreadsheet application: a workbook read into
// memory from an .xlsx or .xls file (or made new), changed cell by cell and
// written back whole. What travels: texts and numbers, merged ranges with
// their alignment, row heights, column widths and their defaults, which
// sheets are hidden and which one is active, their protection and tab
// colours, and the document's properties; of a 97-2003 file also its cells'
// fonts, its names that refer to no cell, and each sheet's page, print and
// window settings. Other formatting and formulas of a file read in are not
// kept (a formula keeps its last value), and the file says so
// (unkeptContent).
//
// Rows and columns count from 0 (A1 is row 0, column 0).
class Workbook
{
    Q_DECLARE_TR_FUNCTIONS(Workbook)

public:
    enum Format { Xlsx, Xls };

    enum HAlign { AlignGeneral, AlignLeft, AlignCenter };

    struct Cell
    {
        bool isNumber = false;
        QString text;
        double number = 0;
        // The font a 97-2003 file shows the cell in (as its XF names it);
        // -1 for the font of the workbook's cells. A cell set anew has -1.
        int xlsFont = -1;
    };

    struct Merge
    {
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = 0;
        int lastColumn = 0;
        HAlign align = AlignGeneral;
        bool verticalCenter = false;
    };

    struct Range
    {
        int row = 0;
        int column = 0;
        int rowCount = 1;
        int columnCount = 1;
    };

    enum Visibility { Visible, Hidden, VeryHidden };

    // A sheet's protection as the file holds it. The password is never
    // known: only the 16-bit hash the file stores, carried as it is.
    struct Protection
    {
        bool on = false;
        bool objects = false;
        bool scenarios = false;
        quint16 passwordHash = 0;   // 0: no password
        qint64 allowed = -1;        // what the protected sheet still allows; -1 unsaid
        bool operator==(const Protection& o) const
        {
            return on == o.on && objects == o.objects && scenarios == o.scenarios
                && passwordHash == o.passwordHash && allowed == o.allowed;
        }
    };

    struct Sheet
    {
        QString name;
        // Keyed by (row, column).
        QMap<QPair<int, int>, Cell> cells;
        QList<Merge> merges;
        // Heights in points by row.
        QMap<int, double> rowHeights;
        // Formula cells whose file holds no result (a program that writes
        // formulas without working them out): they read as empty.
        QList<QPair<int, int>> formulasWithoutValue;
        // What the file held that a workbook written from this one would
        // lose (Unkept flags); the workbook's own parts count with its
        // first sheet.
        int unkept = 0;
        // Widths by column, in the unit both formats store: characters of
        // the default font's digit, padding included.
        QMap<int, double> columnWidths;
        Visibility visibility = Visible;
        Protection protection;
        // The tab's colour as 0xRRGGBB; -1 for none.
        qint64 tabColor = -1;
        // The row height (points) and column width (characters) of rows and
        // columns without their own, as an .xlsx file gives them; -1 where
        // it gives none.
        double defaultRowHeight = -1;
        double defaultColumnWidth = -1;
        // What a 97-2003 file says of the sheet beside its cells, as whole
        // records carried as they were: its calculation, print and page
        // settings and its default row height (before the columns), its
        // default column width, and its window (zoom, frozen panes, the
        // selection; after the cells). Empty for a sheet made here.
        QByteArray xlsSettings;
        QByteArray xlsDefaultWidth;
        QByteArray xlsWindow;
    };

    // What a workbook says beside its sheets and properties.
    struct Globals
    {
        // The sheet shown when the file is opened.
        int activeSheet = 0;
        // Of a 97-2003 file, carried as they were: its window record, its
        // fonts (whole FONT records in their order) with the font index
        // its cells are written in (-1: the writer's own font), and its
        // names that refer to no cell (whole NAME records).
        QByteArray xlsWindow;
        QList<QByteArray> xlsFonts;
        int xlsCellFont = -1;
        // The borders and fill of the cells (bytes 10 to 19 of their XF).
        QByteArray xlsCellLook;
        QList<QByteArray> xlsNames;
    };

    // The document's own properties. A 97-2003 file's property streams are
    // carried whole, so whatever they say (author, dates, company) stays.
    struct Properties
    {
        QString title;
        QString subject;
        QString author;
        QString keywords;
        QString comments;
        QString category;
        QString manager;
        QString company;
        QByteArray summaryStream;          // "\005SummaryInformation"
        QByteArray documentSummaryStream;  // "\005DocumentSummaryInformation"
    };

    // What this program's writers cannot keep of a file read in.
    enum Unkept {
        UnkeptFormulas = 0x01,
        UnkeptNumberFormats = 0x02,
        UnkeptCellStyles = 0x04,   // fonts, fills, borders, alignment
        UnkeptColumnWidths = 0x08,
        UnkeptDrawings = 0x10,     // pictures, charts, comments
        UnkeptOtherSheets = 0x20,  // chart and macro sheets
        UnkeptNames = 0x40,        // named ranges
        UnkeptSheetRules = 0x80,   // conditional formats, validation, links
        UnkeptProtection = 0x100,  // protection the writer cannot write as it was
        UnkeptProperties = 0x200,  // document properties the writer does not write
        UnkeptTabColours = 0x400,  // tab colours of the theme
    };

    // The largest sheet both formats hold.
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    // The longest text a cell holds; longer texts read in are cut to it.
    static constexpr int kMaxTextLength = 32767;
    // The largest .xlsx sheet read (the format holds 1,048,576 rows by
    // 16,384 columns): a cell beyond it makes the open fail.
    static constexpr int kMaxReadRows = 100000;
    static constexpr int kMaxReadColumns = 1000;

    // What a file is, told by its first bytes, whatever its name says.
    enum Kind { NotWorkbook, XlsxFile, XlsFile };
    static Kind detect(const QString& path);

    // Reads a whole workbook. Null, with the reason, when the file cannot be
    // read or is not a workbook.
    static std::unique_ptr<Workbook> open(const QString& path, QString* error);
    // The same, for a worker thread: the read gives up soon after the flag
    // turns true, and fails with the reason that it was cancelled.
    static std::unique_ptr<Workbook> open(const QString& path, QString* error, const std::atomic_bool* cancel);
    // A new workbook of one empty sheet named "Sheet1".
    static std::unique_ptr<Workbook> create(Format format);

    Format format() const { return m_format; }
    QStringList sheetNames() const;
    int sheetCount() const { return m_sheets.size(); }
    const Sheet& sheet(int index) const { return m_sheets.at(index); }
    bool isHidden(int sheet) const;
    // The sheet the file was saved with on show (0 for a new workbook).
    int activeSheet() const;
    void setActiveSheet(int sheet);
    // The sheet a spreadsheet program shows on opening the file: the active
    // one, or the first one not hidden when the active one is hidden (0
    // when every sheet is).
    int shownSheet() const;
    const Globals& globals() const { return m_globals; }

    // The bounding box of the sheet's non-empty cells; an empty sheet is
    // A1, one row by one column.
    Range usedRange(int sheet) const;
    // A number reads as it would show in a plain cell: 12 as "12",
    // 13800138000 as "13800138000". An empty cell reads as "".
    QString cellText(int sheet, int row, int column) const;
    // The first cell, row by row from A1, whose whole text, trimmed, equals
    // the text (as the case rule says). False when there is none.
    bool find(int sheet, const QString& text, Qt::CaseSensitivity cs, int* row, int* column) const;

    bool setText(int sheet, int row, int column, const QString& text);
    bool setNumber(int sheet, int row, int column, double value);
    // Empties every cell of the block; the sheet's merges, heights, widths
    // and protection stay. The number of cells that held a value.
    int clearRange(int sheet, const Range& block);
    bool mergeRange(const Merge& merge, int sheet);
    bool setRowHeight(int sheet, int row, double points);
    // A new title replaces the property streams read from a 97-2003 file.
    void setTitle(const QString& title);
    QString title() const { return m_properties.title; }
    const Properties& properties() const { return m_properties; }
    // Widens the columns of the block (the whole sheet by default) so that
    // each text in it shows whole (a wide East Asian character counts as
    // two), up to maxCharacters; a text merged over several columns widens
    // them together. No column becomes narrower than it was.
    void fitColumns(int sheet, double maxCharacters = kMaxFitCharacters);
    void fitColumns(int sheet, const Range& block, double maxCharacters = kMaxFitCharacters);
    static constexpr double kMaxFitCharacters = 60;
    // The width a text needs, in the unit of Sheet::columnWidths.
    static double textWidth(const QString& text);
    // The width of a column without one of its own.
    static constexpr double kPlainColumnWidth = 8.43;
    bool isChanged() const { return m_bChanged; }
    // What writing this workbook back would lose of the file it was read
    // from, for the operator to read; empty when a rewrite keeps it all.
    QStringList unkeptContent() const;

    // Writes the workbook in its own format; false with the reason when it
    // could not. The file is replaced only by a complete new one.
    bool save(const QString& path, QString* error);
    // Writes it in the given format (the workbook keeps that format). An
    // existing file that is not a workbook is never replaced.
    bool saveAs(const QString& path, Format format, QString* error);

    // For the readers.
    QList<Sheet>& sheets() { return m_sheets; }
    Globals& globals() { return m_globals; }

private:
    explicit Workbook(Format format) : m_format(format) {}
    bool validCell(int sheet, int row, int column) const;

    Format m_format;
    QList<Sheet> m_sheets;
    Properties m_properties;
    Globals m_globals;
    bool m_bChanged = false;
};

// Readers and writers of the two formats; each returns false (or null) with
// a reason the operator can read.
namespace WorkbookFormats {
bool readXlsx(const QString& path, QList<Workbook::Sheet>* sheets, Workbook::Properties* properties, QString* error,
              Workbook::Globals* globals = nullptr);
bool readXls(const QString& path, QList<Workbook::Sheet>* sheets, Workbook::Properties* properties, QString* error,
             Workbook::Globals* globals = nullptr);
bool readXlsBytes(const QByteArray& bytes, QList<Workbook::Sheet>* sheets, QString* error,
                  Workbook::Properties* properties = nullptr, Workbook::Globals* globals = nullptr);
bool writeXlsx(const QString& path, const QList<Workbook::Sheet>& sheets, const Workbook::Properties& properties,
               QString* error, const Workbook::Globals& globals = {});
QByteArray xlsBytes(const QList<Workbook::Sheet>& sheets, const Workbook::Properties& properties,
                    const Workbook::Globals& globals = {});
// The sheet a spreadsheet program shows first: the active one unless it is
// hidden, else the first one not hidden.
int shownSheet(const QList<Workbook::Sheet>& sheets, int active);
QString numberText(double value);

// What all the parts of an .xlsx package may inflate to together; a test
// lowers it to reach it with small parts.
qint64 xlsxTotalBound();
void setXlsxTotalBound(qint64 bytes);

// The most cells a workbook read in may hold, all its sheets together; no
// member list or seat table comes near it.
constexpr qint64 kMaxCells = 1000000;
QString tooManyCells();

// What a number format shows: a date, a time of day, both, or a number.
// One rule for both formats: a number shown as a date reads as the date,
// "2024-03-01", "2024-03-01 08:30:00" or "08:30:00".
// The kind comes from the code the file defines for the id (formatCode);
// the built-in table serves only ids the file leaves undefined (empty
// code): a program may number its own formats from 50 or 100, where the
// built-in table has dates.
enum class NumberKind { Plain, Date, DateTime, Time };
NumberKind numberKind(int formatId, const QString& formatCode);
// How a boolean reads, as every spreadsheet shows it.
QString booleanText(bool value);
// Empty when the number is no date the calendar holds.
QString dateText(double serial, bool date1904, NumberKind kind);
// True once the read running on this thread was cancelled; the readers
// look at it between parts, elements and records.
bool readCancelled();
QString cancelledText();
// Walks every sector chain of a compound file; false when one is broken.
bool checkCompoundFile(const QByteArray& data, QString* error);
// The bytes of the named stream of a compound file, every chain checked
// first; found tells whether the file holds such a stream.
bool compoundStream(const QByteArray& data, const QString& name, QByteArray* out, bool* found, QString* error);
}

#endif
