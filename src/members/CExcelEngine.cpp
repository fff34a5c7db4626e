#include "members/CExcelEngine.h"

#include "members/CTwtPersonInfo.h"
#include "platform/prompts/Prompts.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookOpening.h"
#include "scene/WindowHooks.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProgressDialog>
#include <QTableWidget>

Q_LOGGING_CATEGORY(lcExcelEngine, "kel.members.workbook", QtWarningMsg)

namespace {
constexpr int kProgressMaximum = 10;
}

CExcelEngine::CExcelEngine(const QString& fileName)
    : m_strFileName(fileName)
    , m_nSheetIndex(0)
    , m_bVisible(false)
    , m_nRowCount(0)
    , m_nColumnCount(0)
    , m_nStartRow(0)
    , m_nStartColumn(0)
    , m_bOpen(false)
    , m_bValid(false)
    , m_bNewFile(false)
    , m_bSaved(false)
{
}

CExcelEngine::~CExcelEngine()
{
    if (m_bOpen)
        close();
}

void CExcelEngine::fail(const QString& reason)
{
    m_strError = reason;
    qCWarning(lcExcelEngine) << "workbook" << m_strFileName << reason;
    Prompts::critical(nullptr, tr("Error Message"), reason);
}

bool CExcelEngine::open(int nSheetIndex, bool bVisible)
{
    if (m_bOpen)
        close();
    m_nSheetIndex = nSheetIndex;
    m_bVisible = bVisible;
    m_bValid = true;
    m_strError.clear();
    if (m_strFileName.isEmpty()) {
        m_bOpen = false;
        return false;
    }
    std::unique_ptr<Workbook> book;
    if (QFileInfo::exists(m_strFileName)) {
        m_bNewFile = false;
        QString error;
        bool cancelled = false;
        book = WorkbookOpening::open(WindowHooks::window(), m_strFileName, &error, &cancelled);
        if (cancelled) {
            // The operator gave up the read: nothing to tell, nothing written.
            m_strError = error;
            return false;
        }
        if (!book) {
            fail(tr("Can not open the workbook %1: %2").arg(m_strFileName, error));
            return false;
        }
    } else {
        m_bNewFile = true;
        book = Workbook::create(Workbook::Xls);
    }
    if (m_nSheetIndex < 1 || m_nSheetIndex > book->sheetCount()) {
        fail(tr("The workbook %1 has no worksheet %2.").arg(m_strFileName).arg(m_nSheetIndex));
        return false;
    }
    const Workbook::Range used = book->usedRange(m_nSheetIndex - 1);
    m_nStartRow = used.row + 1;
    m_nStartColumn = used.column + 1;
    m_nRowCount = used.rowCount;
    m_nColumnCount = used.columnCount;
    m_pWorkBook = std::move(book);
    m_bSaved = false;
    m_bSaveFailed = false;
    m_nReplacedCells = 0;
    m_bOpen = true;
    return true;
}

QString CExcelEngine::sheetName() const
{
    return m_pWorkBook && m_nSheetIndex >= 1 && m_nSheetIndex <= m_pWorkBook->sheetCount()
        ? m_pWorkBook->sheet(m_nSheetIndex - 1).name
        : QString();
}

bool CExcelEngine::isSheetHidden() const
{
    return m_pWorkBook && m_pWorkBook->isHidden(m_nSheetIndex - 1);
}

QStringList CExcelEngine::unkeptContent() const
{
    return m_pWorkBook && !m_bNewFile ? m_pWorkBook->unkeptContent() : QStringList();
}

std::unique_ptr<QProgressDialog> CExcelEngine::newProgress()
{
    auto progress = std::make_unique<QProgressDialog>(WindowHooks::window());
    progress->setFixedWidth(400);
    progress->setLabelText(tr("processing..."));
    progress->setRange(0, kProgressMaximum);
    progress->setCancelButton(nullptr);
    progress->setMinimumDuration(0);
    progress->setWindowModality(Qt::WindowModal);
    progress->setModal(true);
    progress->show();
    return progress;
}

void CExcelEngine::advance(QProgressDialog* progress, int value)
{
    // Past the maximum the bar cannot move; each step of a modal progress
    // dialog runs the event loop, so a big sheet would pay for it per cell.
    if (value <= kProgressMaximum)
        progress->setValue(value);
}

bool CExcelEngine::readToTable(CTwtPersonInfo* table)
{
    if (!table || !m_bOpen)
        return false;
    auto progress = newProgress();
    table->clearRows();
    advance(progress.get(), 1);
    const int sheet = m_nSheetIndex - 1;
    int step = 1;
    // setCell already gives each row its preview; the rows are sized once
    // at the end, each as it comes into view, which keeps a full hall quick.
    table->setUpdatesEnabled(false);
    const bool blocked = table->blockSignals(true);
    for (int r = m_nStartRow + 1; r <= m_nStartRow + m_nRowCount - 1; ++r) {
        const int row = r - m_nStartRow - 1;
        table->insertRow(row);
        table->incRowCount();
        for (int c = m_nStartColumn; c <= m_nStartColumn + m_nColumnCount - 1; ++c) {
            table->setCell(row, c - m_nStartColumn, m_pWorkBook->cellText(sheet, r - 1, c - 1));
            advance(progress.get(), ++step);
        }
    }
    table->blockSignals(blocked);
    table->resizeRowsWhenShown();
    table->setUpdatesEnabled(true);
    advance(progress.get(), kProgressMaximum);
    return true;
}

bool CExcelEngine::setCellValue(int nRow, int nColumn, const QVariant& value)
{
    if (!m_bOpen || !m_pWorkBook)
        return false;
    // Every value travels as text, so a text beginning with "=" stays a
    // text and never becomes a formula.
    return m_pWorkBook->setText(m_nSheetIndex - 1, nRow - 1, nColumn - 1, value.toString());
}

bool CExcelEngine::writeFromTable(QTableWidget* table)
{
    if (!table || !m_bOpen)
        return false;
    auto progress = newProgress();
    // The preview (5) and the chooser (7) are not data; the picture path
    // (6) sits in the sixth worksheet column, next to the seat info.
    auto mapped = [](int column) { return column == 6 ? 6 : column + 1; };
    auto written = [](int column) { return column != 5 && column != 7; };
    // The table replaces the one the sheet held, whose rows and columns
    // beyond the new one would be read back as seats by the next import;
    // the sheet's other settings and the other sheets stay.
    m_nReplacedCells = m_pWorkBook->clearRange(
        m_nSheetIndex - 1, Workbook::Range{ m_nStartRow - 1, m_nStartColumn - 1, m_nRowCount, m_nColumnCount });
    for (int c = 0; c < table->columnCount(); ++c)
        if (written(c))
            if (QTableWidgetItem* header = table->horizontalHeaderItem(c))
                setCellValue(1, mapped(c), header->text());
    advance(progress.get(), 1);
    for (int i = 0; i < table->rowCount(); ++i) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (written(c))
                if (QTableWidgetItem* cell = table->item(i, c))
                    setCellValue(i + 2, mapped(c), cell->text());
        advance(progress.get(), i + 2);
    }
    // Long names and paths show whole; a column the file made wider stays so.
    m_pWorkBook->fitColumns(m_nSheetIndex - 1, Workbook::Range{ 0, 0, table->rowCount() + 1, 6 });
    advance(progress.get(), kProgressMaximum);
    return save();
}

bool CExcelEngine::save()
{
    if (!m_pWorkBook || m_bSaved)
        return true;
    // A workbook that was only read stays as it is on disk, bytes and time.
    if (!m_bNewFile && !m_pWorkBook->isChanged()) {
        m_bSaved = true;
        return true;
    }
    QString error;
    const bool ok = m_bNewFile ? m_pWorkBook->saveAs(m_strFileName, Workbook::Xls, &error)
                               : m_pWorkBook->save(m_strFileName, &error);
    if (!ok) {
        m_bSaveFailed = true;
        fail(tr("Can not save the workbook %1: %2").arg(m_strFileName, error));
        return false;
    }
    m_bSaved = true;
    return true;
}

void CExcelEngine::close()
{
    // A write that failed was reported once; closing does not try again.
    if (!m_bSaveFailed)
        save();
    if (m_pWorkBook) {
        m_pWorkBook.reset();
        m_bOpen = false;
        m_bValid = false;
        m_bNewFile = false;
        m_bSaved = true;
    }
}
