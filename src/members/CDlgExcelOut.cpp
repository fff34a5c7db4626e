/*
 * Exports the member list to a workbook, or shows the same sheet in a preview table. The check
 * boxes and edits become a column list in columns(), and buildWorkbook turns that list and the
 * member rows into a workbook for both buttons, so preview and export have the same content. For
 * an export, the columns, rows and path are collected first and the workbook is then built and
 * saved beside the window. The dialog may be gone when that work ends, so the code after it goes
 * through a guarded pointer.
 */
#include "members/CDlgExcelOut.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextFit.h"
#include "platform/widgets/WorkProgress.h"
#include "platform/workbook/Workbook.h"
#include "scene/SceneNotices.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// An export that takes longer than this shows its progress.
constexpr int kExportShowAfterMs = 200;

// Shared by all dialogs of this class. When set, it is called once per export, just before the
// workbook is built.
CDlgExcelOut::ExportHook g_exportHook;

}

// The four boxes and the four edits are added in the same order, and each box belongs to the edit
// beside it. All boxes start checked, so an untouched dialog exports all four columns.
CDlgExcelOut::CDlgExcelOut(QWidget* parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 240);
    setWindowTitle(tr("Export Excel"));
    m_pPreviewButton = new QPushButton(tr("Preview"));
    m_pExportButton = new QPushButton(tr("Export"));
    m_pNameBox = new QCheckBox(tr("Name："));
    m_pPositionBox = new QCheckBox(tr("Position："));
    m_pSeatBox = new QCheckBox(tr("Seat Number："));
    m_pPictureBox = new QCheckBox(tr("Picture Name："));
    m_pNameEdit = new QLineEdit(tr("Name"));
    m_pPositionEdit = new QLineEdit(tr("Position"));
    m_pSeatEdit = new QLineEdit(tr("Seat Number"));
    m_pPictureEdit = new QLineEdit(tr("Picture Name"));
    for (QCheckBox* box : {m_pNameBox, m_pPositionBox, m_pSeatBox, m_pPictureBox})
        box->setChecked(true);
    auto* boxes = new QVBoxLayout;
    for (QCheckBox* box : {m_pNameBox, m_pPositionBox, m_pSeatBox, m_pPictureBox})
        boxes->addWidget(box);
    auto* edits = new QVBoxLayout;
    for (QLineEdit* edit : {m_pNameEdit, m_pPositionEdit, m_pSeatEdit, m_pPictureEdit}) {
        setMinimumWidthForText(edit);
        edits->addWidget(edit);
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pPreviewButton);
    buttons->addWidget(m_pExportButton);
    auto* close = new QPushButton(tr("Close"), this);
    // Return confirms what is typed in the dialog; it must not close it.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->addLayout(boxes);
    m_pMainLayout->addLayout(edits);
    m_pMainLayout->addLayout(buttons);
    // Called once the layouts are complete, since the size depends on them and on the minimum
    // widths of the edits.
    setFixedSizeForLayout(this, QSize(300, 240));
    connect(m_pPreviewButton, &QPushButton::clicked, this, &CDlgExcelOut::sl_Preview);
    connect(m_pExportButton, &QPushButton::clicked, this, &CDlgExcelOut::sl_Output);
}

CDlgExcelOut::~CDlgExcelOut() = default;

// Installs the hook and hands back the previous one, so that a caller can restore it afterwards.
CDlgExcelOut::ExportHook CDlgExcelOut::setExportHook(ExportHook hook)
{
    std::swap(hook, g_exportHook);
    return hook;
}

// The columns keep the order name, position, seat, picture, and an unchecked one leaves no gap:
// with only name and seat checked, the seat is the second column. With no box checked the list is
// empty.
QList<MemberSheetExport::Column> CDlgExcelOut::columns() const
{
    using MemberSheetExport::Field;
    QList<MemberSheetExport::Column> list;
    if (m_pNameBox->isChecked())
        list.append({Field::Name, m_pNameEdit->text()});
    if (m_pPositionBox->isChecked())
        list.append({Field::Position, m_pPositionEdit->text()});
    if (m_pSeatBox->isChecked())
        list.append({Field::Seat, m_pSeatEdit->text()});
    if (m_pPictureBox->isChecked())
        list.append({Field::Picture, m_pPictureEdit->text()});
    return list;
}

// Creates the book in the xlsx format whatever the target is; the format of the file is chosen
// when it is saved.
std::unique_ptr<Workbook> CDlgExcelOut::buildWorkbook(const QList<MemberSheetExport::Column>& columns,
                                                     const QList<MemberSheetExport::Row>& rows)
{
    auto book = Workbook::create(Workbook::Xlsx);
    book->setTitle(tr("Attendent Person"));
    MemberSheetExport::fill(book.get(), columns, rows);
    return book;
}

void CDlgExcelOut::sl_Preview()
{
    // The sheet is built anew on each click, so the preview follows the present members, boxes and
    // headers.
    const auto book = buildWorkbook(columns(), MemberSheetExport::rowsOf(g_pMemberMgr->m_listMembers));
    // The preview window and its table are made once and reused; as a child of this dialog the
    // window is deleted with it.
    if (!m_pPreview) {
        m_pPreview = new QDialog(this);
        m_pPreview->setWindowTitle(tr("Attendent Person"));
        m_pPreview->resize(600, 400);
        m_pPreviewTable = new QTableWidget(m_pPreview);
        m_pPreviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* layout = new QVBoxLayout(m_pPreview);
        layout->addWidget(m_pPreviewTable);
    }
    // The preview is the worksheet itself: row 1 is a row like the others.
    const Workbook::Range used = book->usedRange(0);
    // The used range may begin below or to the right of the first cell, so its offset is added. A
    // range starting at column 1 with 3 columns gives 4 table columns, and the cells keep their
    // places in the sheet.
    const int rows = used.row + used.rowCount;
    const int cols = used.column + used.columnCount;
    m_pPreviewTable->clear();
    // The size must be set before the items, because the table takes no item outside its rows and
    // columns. The table owns the items and clear() deletes the earlier ones.
    m_pPreviewTable->setRowCount(rows);
    m_pPreviewTable->setColumnCount(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m_pPreviewTable->setItem(r, c, new QTableWidgetItem(book->cellText(0, r, c)));
    m_pPreview->show();
    m_pPreview->raise();
}

void CDlgExcelOut::sl_Output()
{
    // Proposed in the folder a workbook was last chosen in, as every
    // chooser of workbooks starts.
    QString path = Prompts::saveFile(this, tr("Save File"),
                                     Prompts::Place{QStringLiteral("workbook"), tr("Members") + QStringLiteral(".xlsx")},
                                     tr("Excel File(*.xlsx)"), {}, QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    // "members" becomes "members.xlsx", while a name that has some other suffix is left as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    // Only a name ending in .xls, in upper or lower case, is written in the old format;
    // "list.xlsx" does not end that way.
    const Workbook::Format format =
        path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ? Workbook::Xls : Workbook::Xlsx;
    // What is written is taken here, at the moment of the export; the
    // sheet of a hall's members is then made, read back and written beside
    // the window, which goes on painting and answering the host.
    const QList<MemberSheetExport::Column> chosen = columns();
    const QList<MemberSheetExport::Row> rows =
        MemberSheetExport::rowsOf(g_pMemberMgr ? g_pMemberMgr->m_listMembers : QList<CMember*>());
    // This form is for messages only; saving uses the path as chosen.
    const QString shownPath = QDir::toNativeSeparators(path);
    bool saved = false;
    QString error;
    // Becomes null if the dialog is deleted during the export; after the call below, members of
    // the dialog must not be used without testing it.
    const QPointer<CDlgExcelOut> self(this);
    // Copied before the work starts, so a hook changed meanwhile does not affect this export.
    const ExportHook hook = g_exportHook;
    WorkProgress::runBeside(
        this, tr("Export Excel"), tr("Writing %1").arg(shownPath), 1,
        [&](WorkProgress::Control& control) {
            if (hook)
                hook();
            saved = buildWorkbook(chosen, rows)->saveAs(path, format, &error);
            control.advance();
        },
        qMin(WorkProgress::showDelay(), kExportShowAfterMs));
    if (!saved) {
        const QString failed = tr("Can not save the workbook %1: %2").arg(shownPath, error);
        // A failure is both noted and shown in a box, and the return keeps the success notice from
        // following it.
        SceneNotices::tellNotWritten(failed);
        // The window may have closed this dialog meanwhile; the message
        // is shown all the same.
        Prompts::critical(self ? static_cast<QWidget*>(self.data()) : nullptr, tr("Error"), failed);
        return;
    }
    SceneNotices::tellOperator(tr("Members exported to %1.").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}
