#ifndef KEL_MEETING_CDLGRECORDSTATISTICS_H
#define KEL_MEETING_CDLGRECORDSTATISTICS_H

#include "meeting/ReportTable.h"
#include "meeting/ResultDigest.h"
#include "meeting/StatisticsExport.h"
#include "platform/pdf/PdfTextRepair.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPrintPreviewDialog;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// What the sign-in and the vote statistics dialogs share: the time combo
// naming one record per entry, the two-column table, the four buttons and
// the print preview. The leaves say which list they read and how a record
// fills the labels, the rows and the report.
class CDlgRecordStatistics : public QDialog
{
    Q_OBJECT
public:
    // Runs the print preview. The program shows it modally; tests answer it.
    using PreviewRunner = std::function<void(QPrintPreviewDialog& preview, QPrinter& printer)>;
    static PreviewRunner setPreviewRunner(PreviewRunner runner);

    // Opens a written export for the operator. Tests record it.
    using FileOpener = std::function<void(const QString& path)>;
    static FileOpener setFileOpener(FileOpener opener);

    // Runs on the thread that makes an "Output PDF" file, before it starts:
    // a test holds the work there to see the window answer meanwhile.
    using PdfHook = std::function<void()>;
    static PdfHook setPdfHook(PdfHook hook);

    void fillTimeCombo();

    // The entry chosen in the combo: its time text and which of the records
    // sharing that text it stands for (0 the first).
    QString chosenTime() const;
    int chosenOrdinal() const;

    QComboBox* timeCombo() const { return m_pTimeCombo; }
    QStandardItemModel* tableModel() const { return m_pModel; }
    QLabel* firstLabel() const { return m_pFirstLabel; }
    QLabel* secondLabel() const { return m_pSecondLabel; }
    // The record's figures as its report prints them, under the two labels;
    // hidden while it has nothing to say.
    QLabel* figuresLabel() const { return m_pFiguresLabel; }
    // The chosen record's title and digest, and what marks it (changed after
    // the run, cut short, failed its check); hidden while no record is shown.
    QLabel* headerLabel() const { return m_pHeaderLabel; }
    QLabel* marksLabel() const { return m_pMarksLabel; }
    // Columns of the time list: the time text (what the combo shows), the
    // record's title and its marks.
    enum TimeListColumn { TimeColumn = 0, TitleColumn = 1, MarksColumn = 2 };
    QString selectedTime() const { return m_strSelectTime; }
    // The report last laid out for printing, kept for the next paint
    // request of the same rows on the same page; null before any.
    const ReportTable* report() const { return m_report.get(); }

protected:
    CDlgRecordStatistics(QWidget* parent, const QString& title, const QString& timeLabel,
                         const QString& firstLabel, const QString& secondLabel,
                         const QString& stateHeader);

    // Connects the combo and the buttons; called by the leaves once their
    // combo is filled, so a new dialog shows no record.
    template <class Leaf>
    void connectControls(Leaf* leaf);

    // One entry of the time list per record, in list order.
    struct Entry
    {
        QString time;
        QString title;
        QString marks;
    };
    virtual QList<Entry> recordEntries() const = 0;
    template <class Record>
    static QList<Entry> entriesOf(const QList<Record*>& records);
    // The header of a shown record.
    void showHeader(const QString& title, const QString& digest, const QStringList& markLines);
    template <class Record>
    void showHeaderOf(const Record& r);
    // The record Delete would remove, in words that tell it apart (time,
    // title, counts); empty when there is none.
    virtual QString describeSelected() const = 0;
    // A record's title, or words saying it has none.
    static QString titleText(const QString& title);
    // Clears the table, the labels and the figures, and remembers the chosen
    // entry; returns its ordinal.
    int beginUpdate(const QString& selectTime);
    void appendRow(const QString& name, const QString& state);
    // Lines of figures under the labels; none hides the line.
    void showFigures(const QStringList& lines);
    // Runs the preview on a screen-resolution printer; the preview's paint
    // requests reach printReport. A PDF its print dialog writes reads back
    // with the text that was drawn.
    void runPreview();
    virtual void printReport(QPrinter* printer) = 0;
    // The report of the chosen record as printReport prints it; no rows
    // when nothing would be printed.
    virtual ReportTable::Content chosenReport() const = 0;
    // Deletes the chosen record unless it is the open run's: then the
    // operator is told why and nothing changes.
    template <class List>
    void deleteChosen(List* list);
    // Prints the report's rows under a document title (the record's title
    // and time), noting what it drew for the PDF's text. The layout is kept
    // and serves the next print of the same rows on the same page size.
    void printTable(const ReportTable::Content& content, const QString& title, QPrinter* printer);
    // Lays the report out for the printer ahead of the preview, telling the
    // operator how far it is when that takes a while.
    void prepareReport(const ReportTable::Content& content, QPrinter* printer);
    // Keeps the report of these rows, made anew when the rows or the font
    // changed.
    void keepReport(const ReportTable::Content& content);
    QString reportTitle(const QString& recordTitle) const;
    // "Output PDF": asks where (the record's title and time, in the
    // documents folder), writes the chosen record's report there and tells
    // the operator where it went. The report is laid out, drawn, its text
    // repaired and the file written on a thread of its own, from the rows
    // as they were when the button was pressed; the window answers
    // meanwhile, shows the progress after a moment and takes no clicks.
    void writePdf(const QString& recordTitle);
    // Not while its PDF is being made: the work reads nothing of the dialog
    // then, but tells the operator in its name when it ends.
    void reject() override;
    // A warning box.
    void warn(const QString& title, const QString& text);
    // A written report's text made searchable; a failure is told, the file
    // stays as written.
    void makeSearchable(const QString& path);
public:
    // Where a record's file is proposed: in the documents folder, named
    // after its title (the record's title and time), with what a file name
    // cannot hold turned into dashes.
    static QString defaultPdfPath(const QString& title);
    static QString defaultExportPath(const QString& title, const QString& suffix);
protected:
    // The start of an export: false, after telling the operator, when no
    // record is chosen.
    bool checkChosen(bool found);
    // Asks for a file (named like the record's PDF), writes the sheet there
    // and opens it.
    void exportSheet(const StatisticsExport::Sheet& sheet, const QString& recordTitle);
    void tellRunInProgress();
    // Asks before a record is deleted; No is the default and the answer to
    // Escape.
    bool confirmDelete(const QString& description);
    void tellDeleted(const QString& description);

    QLabel* m_pTimeLabel;
    QLabel* m_pFirstLabel;
    QLabel* m_pSecondLabel;
    QLabel* m_pFiguresLabel;
    QLabel* m_pHeaderLabel;
    QLabel* m_pMarksLabel;
    QComboBox* m_pTimeCombo;
    QTableView* m_pTable;
    QStandardItemModel* m_pModel;
    QPushButton* m_pPdfButton;
    QPushButton* m_pPrintButton;
    QPushButton* m_pExcelButton;
    QPushButton* m_pDeleteButton;
    QPushButton* m_pCloseButton;
    QHBoxLayout* m_pLabelRow;
    QHBoxLayout* m_pTimeRow;
    QHBoxLayout* m_pButtonRow;
    QVBoxLayout* m_pMainColumn;
    // What the two labels read while no record is shown.
    QString m_strFirstLabel;
    QString m_strSecondLabel;
    QString m_strSelectTime;
    int m_nSelectOrdinal = 0;
    PdfTextRepair m_pdfText;
    std::unique_ptr<ReportTable> m_report;
    bool m_reportNoted = false;
    bool m_bWritingPdf = false;
};

#include <QComboBox>
#include <QPushButton>

template <class Leaf>
void CDlgRecordStatistics::connectControls(Leaf* leaf)
{
    // Qt 6 has no text form of the change signal: the index form with the
    // entry's text keeps the refill cascade (an emptied combo reports -1,
    // which reads as the empty text).
    connect(m_pTimeCombo, &QComboBox::currentIndexChanged, leaf,
            [leaf, this](int index) { leaf->UpdateTableView(m_pTimeCombo->itemText(index)); });
    connect(m_pDeleteButton, &QPushButton::clicked, leaf, &Leaf::sl_clickDelete);
    connect(m_pPdfButton, &QPushButton::clicked, leaf, &Leaf::sl_clickPDF);
    connect(m_pPrintButton, &QPushButton::clicked, leaf, &Leaf::sl_PrintPre);
    connect(m_pExcelButton, &QPushButton::clicked, leaf, &Leaf::sl_clickExcel);
}

template <class List>
void CDlgRecordStatistics::deleteChosen(List* list)
{
    if (list && list->isOpenRecord(m_strSelectTime, m_nSelectOrdinal)) {
        tellRunInProgress();
        return;
    }
    if (list && list->findRecord(m_strSelectTime, m_nSelectOrdinal)) {
        const QString description = describeSelected();
        if (!confirmDelete(description))
            return;
        if (list->removeRecord(m_strSelectTime, m_nSelectOrdinal))
            tellDeleted(description);
    }
    fillTimeCombo();
}

template <class Record>
QList<CDlgRecordStatistics::Entry> CDlgRecordStatistics::entriesOf(const QList<Record*>& records)
{
    QList<Entry> entries;
    for (const Record* r : records)
        entries.append({r->time, r->title, ResultDigest::markWordsOf(*r)});
    return entries;
}

template <class Record>
void CDlgRecordStatistics::showHeaderOf(const Record& r)
{
    showHeader(r.title, r.digest, ResultDigest::markLinesOf(r));
}

#endif
