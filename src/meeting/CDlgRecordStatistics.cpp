#include "meeting/CDlgRecordStatistics.h"

#include "platform/files/MemoryFile.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/WorkProgress.h"
#include "scene/SceneNotices.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <iterator>

namespace {

CDlgRecordStatistics::PreviewRunner& previewRunner()
{
    static CDlgRecordStatistics::PreviewRunner runner;
    return runner;
}

CDlgRecordStatistics::FileOpener& fileOpener()
{
    static CDlgRecordStatistics::FileOpener opener;
    return opener;
}

CDlgRecordStatistics::PdfHook& pdfHook()
{
    static CDlgRecordStatistics::PdfHook hook;
    return hook;
}

// How long "Output PDF" runs before its progress shows (ms).
constexpr int kPdfShowAfterMs = 200;

// What the thread that makes an "Output PDF" file is given. The printer is
// dropped before the memory file it wrote into.
struct PdfPrint
{
    ReportTable::Content content;
    QFont font;
    QSize dpi;
    MemoryFile memory;
    std::unique_ptr<QPrinter> printer;
};

const char* const kComboStyle =
    "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
    "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}"
    "QComboBox::drop-down{width:20px; border-left:1px solid rgb(180, 180, 180);}"
    // The border above replaces the style's focus frame: the focus gets one
    // of its own.
    "QComboBox:focus{border:2px solid palette(highlight);}";
// The list of names shows where the keyboard is, as the other fields do.
const char* const kTableStyle = "QTableView:focus{border:2px solid palette(highlight);}";

}

CDlgRecordStatistics::PreviewRunner CDlgRecordStatistics::setPreviewRunner(PreviewRunner runner)
{
    PreviewRunner previous = previewRunner();
    previewRunner() = std::move(runner);
    return previous;
}

CDlgRecordStatistics::FileOpener CDlgRecordStatistics::setFileOpener(FileOpener opener)
{
    FileOpener previous = fileOpener();
    fileOpener() = std::move(opener);
    return previous;
}

CDlgRecordStatistics::PdfHook CDlgRecordStatistics::setPdfHook(PdfHook hook)
{
    PdfHook previous = pdfHook();
    pdfHook() = std::move(hook);
    return previous;
}

CDlgRecordStatistics::CDlgRecordStatistics(QWidget* parent, const QString& title,
                                           const QString& timeLabel, const QString& firstLabel,
                                           const QString& secondLabel, const QString& stateHeader)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_strFirstLabel(firstLabel)
    , m_strSecondLabel(secondLabel)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);

    m_pTimeLabel = new QLabel(timeLabel, this);
    m_pFirstLabel = new QLabel(firstLabel, this);
    m_pSecondLabel = new QLabel(secondLabel, this);
    // Key names come from the page: shown as written, never as markup.
    m_pFiguresLabel = new QLabel(this);
    m_pFiguresLabel->setTextFormat(Qt::PlainText);
    m_pFiguresLabel->hide();
    // Titles come from the pages: shown as written.
    m_pHeaderLabel = new QLabel(this);
    m_pHeaderLabel->setTextFormat(Qt::PlainText);
    m_pHeaderLabel->hide();
    m_pMarksLabel = new QLabel(this);
    m_pMarksLabel->setTextFormat(Qt::PlainText);
    m_pMarksLabel->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    m_pMarksLabel->hide();
    m_pTimeCombo = new QComboBox(this);
    // The list names each record by its time, title and marks; the closed
    // combo shows the time, and the header the rest.
    auto* timeModel = new QStandardItemModel(0, 3, m_pTimeCombo);
    m_pTimeCombo->setModel(timeModel);
    auto* timeView = new QTreeView(m_pTimeCombo);
    timeView->setHeaderHidden(true);
    timeView->setRootIsDecorated(false);
    timeView->setItemsExpandable(false);
    timeView->setAllColumnsShowFocus(true);
    timeView->setUniformRowHeights(true);
    timeView->setTextElideMode(Qt::ElideRight);
    m_pTimeCombo->setView(timeView);
    // The widths are the least; a longer translation widens them.
    m_pTimeLabel->setMinimumWidth(70);

    m_pDeleteButton = new QPushButton(tr("Delete"), this);
    m_pPdfButton = new QPushButton(tr("Output PDF"), this);
    m_pPrintButton = new QPushButton(tr("Print Scan"), this);
    m_pExcelButton = new QPushButton(tr("Output Excel"), this);
    m_pCloseButton = new QPushButton(tr("Close"), this);
    m_pTimeCombo->setStyleSheet(QString::fromLatin1(kComboStyle));
    for (QPushButton* b : { m_pDeleteButton, m_pPdfButton, m_pPrintButton, m_pExcelButton, m_pCloseButton })
        b->setMinimumWidth(80);
    // Return must never delete a record, nor start anything else: no button
    // is the default, and none becomes it by taking the focus.
    for (QPushButton* b : { m_pDeleteButton, m_pPdfButton, m_pPrintButton, m_pExcelButton, m_pCloseButton }) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_pCloseButton, &QPushButton::clicked, this, &QDialog::reject);

    m_pTable = new QTableView(this);
    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHorizontalHeaderItem(0, new QStandardItem(tr("Name")));
    m_pModel->setHorizontalHeaderItem(1, new QStandardItem(stateHeader));
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    m_pTimeRow = new QHBoxLayout;
    m_pTimeRow->addWidget(m_pTimeLabel);
    m_pTimeRow->addWidget(m_pTimeCombo);
    m_pLabelRow = new QHBoxLayout;
    m_pLabelRow->addWidget(m_pFirstLabel);
    m_pLabelRow->addWidget(m_pSecondLabel);
    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->addWidget(m_pDeleteButton);
    m_pButtonRow->addStretch();
    m_pButtonRow->addWidget(m_pPdfButton);
    m_pButtonRow->addWidget(m_pPrintButton);
    m_pButtonRow->addWidget(m_pExcelButton);
    m_pButtonRow->addWidget(m_pCloseButton);
    m_pMainColumn = new QVBoxLayout;
    m_pMainColumn->addLayout(m_pTimeRow);
    m_pMainColumn->addWidget(m_pHeaderLabel);
    m_pMainColumn->addWidget(m_pMarksLabel);
    m_pMainColumn->addLayout(m_pLabelRow);
    m_pMainColumn->addWidget(m_pFiguresLabel);
    m_pMainColumn->addWidget(m_pTable);
    m_pMainColumn->addLayout(m_pButtonRow);
    setLayout(m_pMainColumn);
    m_pTable->setStyleSheet(QString::fromLatin1(kTableStyle));

    // The keyboard goes as the eye does: the record, its names, then the
    // buttons from the left; the dialog opens on the record list.
    QWidget* order[] = {m_pTimeCombo, m_pTable, m_pDeleteButton, m_pPdfButton,
                        m_pPrintButton, m_pExcelButton, m_pCloseButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_pTimeCombo->setFocus();
}

void CDlgRecordStatistics::fillTimeCombo()
{
    m_pTimeCombo->clear();
    const QList<Entry> entries = recordEntries();
    auto* model = qobject_cast<QStandardItemModel*>(m_pTimeCombo->model());
    for (int i = 0; i < entries.size(); ++i) {
        m_pTimeCombo->insertItem(i, entries.at(i).time);
        if (model) {
            model->setItem(i, TitleColumn, new QStandardItem(entries.at(i).title));
            model->setItem(i, MarksColumn, new QStandardItem(entries.at(i).marks));
        }
    }
    m_pTimeCombo->setCurrentIndex(-1);

    // The open list is as wide as its columns, up to the screen's width.
    if (auto* view = qobject_cast<QTreeView*>(m_pTimeCombo->view())) {
        const QFontMetrics metrics(view->font());
        const int padding = metrics.horizontalAdvance(QLatin1Char('M')) * 2;
        int total = 0;
        for (int column = TimeColumn; column <= MarksColumn; ++column) {
            int width = 0;
            for (const Entry& e : entries) {
                const QString& text = column == TimeColumn ? e.time : (column == TitleColumn ? e.title : e.marks);
                width = qMax(width, metrics.horizontalAdvance(text));
            }
            width = qMin(width, 400) + padding;
            view->setColumnWidth(column, width);
            total += width;
        }
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const int room = screen ? screen->availableGeometry().width() * 9 / 10 : total;
        view->setMinimumWidth(qMin(total + view->frameWidth() * 2
                                       + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                   room));
    }
}

QString CDlgRecordStatistics::chosenTime() const
{
    return m_pTimeCombo->currentIndex() < 0 ? QString() : m_pTimeCombo->currentText();
}

int CDlgRecordStatistics::chosenOrdinal() const
{
    const int index = m_pTimeCombo->currentIndex();
    if (index < 0)
        return 0;
    const QString text = m_pTimeCombo->itemText(index);
    int ordinal = 0;
    for (int i = 0; i < index; ++i) {
        if (m_pTimeCombo->itemText(i) == text)
            ++ordinal;
    }
    return ordinal;
}

int CDlgRecordStatistics::beginUpdate(const QString& selectTime)
{
    m_strSelectTime = selectTime;
    // The combo's own entry tells which of several records sharing a time
    // text is meant; a text given from elsewhere means the first.
    m_nSelectOrdinal = chosenTime() == selectTime ? chosenOrdinal() : 0;
    m_pModel->removeRows(0, m_pModel->rowCount());
    // Only a record found shows its figures and header again: with none
    // chosen (after a Delete, say) nothing of an earlier one stays under the
    // empty time box.
    m_pFirstLabel->setText(m_strFirstLabel);
    m_pSecondLabel->setText(m_strSecondLabel);
    showFigures(QStringList());
    m_pHeaderLabel->hide();
    m_pMarksLabel->hide();
    return m_nSelectOrdinal;
}

QString CDlgRecordStatistics::titleText(const QString& title)
{
    return title.trimmed().isEmpty() ? tr("(no title)") : title;
}

void CDlgRecordStatistics::showHeader(const QString& title, const QString& digest, const QStringList& markLines)
{
    QString header = tr("Title: %1").arg(titleText(title));
    const QString digestText = ResultDigest::digestLine(digest);
    if (!digestText.isEmpty())
        header += QStringLiteral("    ") + digestText;
    m_pHeaderLabel->setText(header);
    m_pHeaderLabel->show();
    m_pMarksLabel->setText(markLines.join(QLatin1Char('\n')));
    m_pMarksLabel->setVisible(!markLines.isEmpty());
}

void CDlgRecordStatistics::appendRow(const QString& name, const QString& state)
{
    const int row = m_pModel->rowCount();
    m_pModel->insertRow(row);
    m_pModel->setData(m_pModel->index(row, 0), name, Qt::EditRole);
    m_pModel->setData(m_pModel->index(row, 1), state, Qt::EditRole);
}

void CDlgRecordStatistics::showFigures(const QStringList& lines)
{
    m_pFiguresLabel->setText(lines.join(QLatin1Char('\n')));
    m_pFiguresLabel->setVisible(!lines.isEmpty());
}

void CDlgRecordStatistics::runPreview()
{
    QPrinter printer(QPrinter::ScreenResolution);
    m_pdfText = PdfTextRepair();
    m_reportNoted = false;
    // The long part before the preview opens: its paint requests then only
    // draw the pages.
    prepareReport(chosenReport(), &printer);
    QPrintPreviewDialog preview(&printer, this);
    const QList<QPrintPreviewWidget*> widgets = preview.findChildren<QPrintPreviewWidget*>();
    // Where the window manager does not maximise it (or there is none), the
    // preview still opens large enough to read a page.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 0.8;
        preview.resize(room.expandedTo(QSize(800, 600)).boundedTo(screen->availableGeometry().size()));
    }
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    if (!widgets.isEmpty())
        widgets.first()->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { printReport(p); });
    if (previewRunner())
        previewRunner()(preview, printer);
    else
        preview.exec();
    // The preview asks for the file itself; a file named on the printer
    // afterwards is the PDF it wrote (also one a print dialog sent to a file).
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && QFileInfo::exists(printer.outputFileName()))
        makeSearchable(printer.outputFileName());
}

void CDlgRecordStatistics::makeSearchable(const QString& path)
{
    QString error;
    if (!m_pdfText.repairFile(path, &error))
        warn(tr("Output PDF"), tr("The report was saved as %1, but its text could not be made searchable: %2")
                                   .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), error));
}

void CDlgRecordStatistics::warn(const QString& title, const QString& text)
{
    Prompts::warning(this, title, text);
}

void CDlgRecordStatistics::reject()
{
    if (m_bWritingPdf)
        return;
    QDialog::reject();
}

void CDlgRecordStatistics::writePdf(const QString& recordTitle)
{
    ReportTable::Content content = chosenReport();
    if (!checkChosen(!content.rows.isEmpty()))
        return;
    const QString caption = tr("Output PDF");
    QString path = Prompts::saveFile(this, caption, Prompts::Place{QStringLiteral("pdf"), defaultPdfPath(reportTitle(recordTitle))},
                                     tr("PDF File (*.pdf)"), {}, QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());

    // The printer writes without telling of a full disk: it prints into
    // memory, and the file is written from there, whole or not at all.
    // What the work reads is taken here: the rows as they are now (a host
    // report that changes the record meanwhile changes nothing of this
    // file), the font, the screen's dots per inch, and the printer with the
    // page the print system gives it.
    auto job = std::make_unique<PdfPrint>();
    job->content = std::move(content);
    job->font = ReportTable::reportFont();
    PdfTextRepair::prepare(job->font);
    job->dpi = ReportTable::screenDpi();
    job->printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    job->printer->setOutputFormat(QPrinter::PdfFormat);
    job->printer->setOutputFileName(job->memory.path());
    job->printer->setDocName(reportTitle(recordTitle));
    const int rows = int(job->content.rows.size());

    bool written = false;
    bool existed = false;
    QString reason;
    const PdfHook hook = pdfHook();
    const QPointer<CDlgRecordStatistics> self(this);
    m_bWritingPdf = true;
    WorkProgress::runBeside(
        this, caption, tr("Preparing the report..."), rows,
        [&](WorkProgress::Control& control) {
            if (hook)
                hook();
            // The fonts this thread draws with are its own and end with it:
            // the table, the printer and the text repair are made, used and
            // dropped here.
            const std::unique_ptr<PdfPrint> own = std::move(job);
            ReportTable table(std::move(own->content), own->font);
            table.setSourceDpi(own->dpi);
            // Told in rows: laying them out is the first half of the way,
            // drawing their pages the second.
            int told = 0;
            table.print(own->printer.get(), [&](int done, int total) {
                const int now = int(qint64(done) * rows / qMax(1, total));
                control.advance(now - told);
                told = now;
            });
            PdfTextRepair text;
            table.noteText(text);
            const QByteArray pdf = own->memory.bytes();
            reason = own->memory.errorString();
            written = !pdf.isEmpty() && SafeFileWriter::writeFile(path, text.repaired(pdf), &reason, &existed);
        },
        kPdfShowAfterMs);
    if (self)
        self->m_bWritingPdf = false;

    if (!written) {
        const QString failed = reason.isEmpty() ? tr("The report could not be written to %1.").arg(shown)
            : existed ? tr("The report could not be written to %1: %2. The file already there was kept as it was.")
                            .arg(shown, reason)
                      : tr("The report could not be written to %1: %2").arg(shown, reason);
        SceneNotices::tellNotWritten(failed);
        Prompts::warning(self.data(), caption, failed);
        return;
    }
    SceneNotices::tellOperator(tr("Report written to %1.").arg(shown));
}

QString CDlgRecordStatistics::defaultPdfPath(const QString& title)
{
    return defaultExportPath(title, QStringLiteral("pdf"));
}

QString CDlgRecordStatistics::defaultExportPath(const QString& title, const QString& suffix)
{
    // The title holds the record's time ("2024-03-01 09:00:00"); the colons
    // and whatever a file name cannot hold become dashes.
    QString name = title.trimmed();
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral("-"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("report");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QLatin1Char('.') + suffix);
}

QString CDlgRecordStatistics::reportTitle(const QString& recordTitle) const
{
    const QString name = recordTitle.trimmed().isEmpty() ? windowTitle() : recordTitle.trimmed();
    return chosenTime().isEmpty() ? name : name + QLatin1Char(' ') + chosenTime();
}

void CDlgRecordStatistics::keepReport(const ReportTable::Content& content)
{
    QFont font = ReportTable::reportFont();
    PdfTextRepair::prepare(font);
    if (!m_report || !(m_report->content() == content) || !(m_report->font() == font)) {
        m_report = std::make_unique<ReportTable>(content, font);
        m_reportNoted = false;
    }
}

void CDlgRecordStatistics::prepareReport(const ReportTable::Content& content, QPrinter* printer)
{
    if (content.rows.isEmpty() || !printer)
        return;
    keepReport(content);
    if (m_report->isLaidOutFor(printer))
        return;
    QProgressDialog progress(tr("Preparing the report..."), QString(), 0, 1, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setCancelButton(nullptr);
    m_report->layoutForPrint(printer, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
    });
}

void CDlgRecordStatistics::printTable(const ReportTable::Content& content, const QString& title, QPrinter* printer)
{
    if (content.rows.isEmpty() || !printer)
        return;
    keepReport(content);
    // The PDF's title; the printer takes it only before it starts a page.
    if (!printer->paintingActive())
        printer->setDocName(title);
    // Inside the preview's paint request nothing else may run (its pages
    // are being replaced), so no progress is shown here.
    m_report->print(printer);
    if (!m_reportNoted) {
        m_report->noteText(m_pdfText);
        m_reportNoted = true;
    }
}

void CDlgRecordStatistics::tellRunInProgress()
{
    const QString title = tr("Prompt Dialog");
    const QString text = tr("This run is still in progress. Its record can be deleted once the run has stopped.");
    Prompts::information(this, title, text);
}

bool CDlgRecordStatistics::confirmDelete(const QString& description)
{
    return Prompts::askYesNo(this, tr("Delete"),
                             tr("Delete this record?\n%1\nThis cannot be undone.").arg(description), tr("Yes"),
                             tr("No"), false);
}

void CDlgRecordStatistics::tellDeleted(const QString& description)
{
    SceneNotices::tellOperator(
        tr("Record deleted: %1. It leaves the project file when the project is next saved.").arg(description));
}

bool CDlgRecordStatistics::checkChosen(bool found)
{
    if (!chosenTime().isEmpty() && found)
        return true;
    const QString title = tr("Error");
    const QString text = tr("No record has been selected");
    Prompts::information(this, title, text);
    return false;
}

void CDlgRecordStatistics::exportSheet(const StatisticsExport::Sheet& sheet, const QString& recordTitle)
{
    // Named like the record's PDF, so the two files of a record sit side by
    // side. Qt splits filter patterns on blanks, and its dialogs add no
    // suffix of their own unless told.
    QString path = Prompts::saveFile(this, tr("Output Excel"),
                                     Prompts::Place{QStringLiteral("workbook"),
                                                    defaultExportPath(reportTitle(recordTitle), QStringLiteral("xlsx"))},
                                     tr("Excel File(*.xlsx)"), {}, QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    QString error;
    if (!StatisticsExport::writeSheet(sheet, path, &error)) {
        SceneNotices::tellNotWritten(error);
        const QString title = tr("Error");
        Prompts::critical(this, title, error);
        return;
    }
    SceneNotices::tellOperator(
        tr("Workbook written to %1.").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    if (fileOpener())
        fileOpener()(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
