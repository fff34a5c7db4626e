/*
 * Lets the operator bind persons to seats from a table and move that table from and to ".xls"
 * workbooks. Binding is done by the table itself; the dialog then counts the rows that found no
 * seat and words the result for the status line and a box. Import and export both go through a
 * CExcelEngine made for the chosen path. Export checks the file name, then what the workbook
 * holds, then whether its first sheet is hidden, and writes after all three.
 */
#include "members/CDlgBindSeatPerson.h"

#include "members/CExcelEngine.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberGlobals.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneNotices.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

// Where the seat table's save choosers start, with the name they propose.
Prompts::Place seatTablePlace()
{
    // The extension stands outside the translated text, because the export refuses a name that
    // does not end in exactly ".xls".
    return Prompts::Place{QStringLiteral("workbook"), CDlgBindSeatPerson::tr("Seats") + QStringLiteral(".xls")};
}

}

// These three connections need the buttons, so buildUi() runs first; it connects Close itself.
CDlgBindSeatPerson::CDlgBindSeatPerson(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    buildUi();
    connect(m_pBtnBind, &QPushButton::clicked, this, &CDlgBindSeatPerson::sl_BindPerson);
    connect(m_pBtnImport, &QPushButton::clicked, this, &CDlgBindSeatPerson::sl_ImportExecl);
    connect(m_pBtnExport, &QPushButton::clicked, this, &CDlgBindSeatPerson::sl_ExportExecl);
}

void CDlgBindSeatPerson::buildUi()
{
    setFixedSize(800, 520);
    m_pTable = new CTwtPersonInfo(this);
    m_pTable->setFixedSize(790, 460);
    m_pBtnImport = new QPushButton(this);
    m_pBtnExport = new QPushButton(this);
    m_pBtnBind = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnExport);
    buttons->addStretch();
    buttons->addWidget(m_pBtnImport);
    buttons->addWidget(m_pBtnBind);
    m_pBtnClose = new QPushButton(this);
    // Push buttons in a dialog are auto-default, so Return could press them; Close is taken out of
    // that.
    m_pBtnClose->setAutoDefault(false);
    // reject() hides the dialog and leaves the table filled for its next use.
    connect(m_pBtnClose, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_pBtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTable);
    layout->addLayout(buttons);
    setWindowTitle(tr("Bind Seat Person"));
    m_pBtnImport->setText(tr("Import Excel"));
    m_pBtnExport->setText(tr("Export Excel"));
    m_pBtnBind->setText(tr("Bind Person"));
    m_pBtnClose->setText(tr("Close"));
}

// Sets the texts again after a change of language; the table does the same for its own.
void CDlgBindSeatPerson::retranslate()
{
    setWindowTitle(tr("Bind Seat Person"));
    m_pBtnImport->setText(tr("Import Excel"));
    m_pBtnExport->setText(tr("Export Excel"));
    m_pBtnBind->setText(tr("Bind Person"));
    m_pTable->retranslate();
}

void CDlgBindSeatPerson::sl_BindPerson()
{
    // Turns null if the dialog is destroyed while bindSeats() runs. In that case no member may be
    // touched afterwards, m_pTable included, so the slot leaves at once.
    const QPointer<CDlgBindSeatPerson> alive(this);
    const CTwtPersonInfo::BindResult result = m_pTable->bindSeats(CTwtPersonInfo::meetingPages());
    if (!alive)
        return;
    // Tested before the bound flag, so that a cancelled run is not reported as a failed one.
    if (result.cancelled) {
        SceneNotices::tellOperator(tr("Bind Person cancelled: the member list, the seats and the photo folder are "
                                      "as they were."));
        return;
    }
    const bool bound = result.bound;
    QString text = bound ? tr("Bind seat success!") : tr("Bind seat failed,please try again!");
    // Counted after a successful binding alone: unplacedRows() looks at who holds the seats now,
    // which says nothing about the rows if they were not bound.
    const int unplaced = bound ? unplacedRows() : 0;
    if (unplaced > 0)
        text += QLatin1Char('\n')
            + tr("%n row(s) name a seat that is on no main seat page; nobody was bound for them.", nullptr,
                 unplaced);
    if (result.unwritten > 0)
        text += QLatin1Char('\n')
            + tr("%n picture(s) could not be written into the photo folder: %1. Their members have no photo.",
                 nullptr, result.unwritten)
                  .arg(result.writeError);
    // The status line keeps what was written once the box is gone.
    QString status = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The member count and the number of photo files go into the status line, not into the box,
    // whose text is already complete.
    if (g_pMemberMgr)
        status += QLatin1Char(' ')
            + tr("The member list holds %n member(s).", nullptr, int(g_pMemberMgr->m_listMembers.size()));
    if (result.photosCopied > 0)
        status += QLatin1Char(' ')
            + tr("%n photo file(s) written into the photo folder.", nullptr, result.photosCopied);
    SceneNotices::tellOperator(status);
    Prompts::information(this, tr("Prompt Dialog"), text);
}

int CDlgBindSeatPerson::unplacedRows() const
{
    // Binding gives every seat of the main seat pages that has a row its
    // member, so a row whose seat holds nobody now names no such seat.
    int unplaced = 0;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const QTableWidgetItem* seat = m_pTable->item(row, 0);
        // A missing cell or a text that is no number is looked up as seat 0. Two rows with the
        // same seat both pass once somebody holds it, and without a member manager each row counts
        // as unplaced.
        if (!g_pMemberMgr || !g_pMemberMgr->memberBySeat(seat ? seat->text().toInt() : 0))
            ++unplaced;
    }
    return unplaced;
}

void CDlgBindSeatPerson::sl_ImportExecl()
{
    const QString path = Prompts::openFile(this, tr("Open Excel"), Prompts::Place{QStringLiteral("workbook")}, tr("*.xls"), QFileDialog::ReadOnly);
    if (path.isEmpty())
        return;
    CExcelEngine engine(path);
    // The table is handed over after a successful open, so a workbook that cannot be opened leaves
    // the rows as they were.
    if (engine.open(1, false))
        engine.readToTable(m_pTable);
    engine.close();
}

void CDlgBindSeatPerson::sl_ExportExecl()
{
    // Proposed under a name of its own in the folder a workbook was last
    // chosen in, as the member export proposes its file.
    QString path = Prompts::saveFile(this, tr("Save Excel"), seatTablePlace(), tr("*.xls"), {}, QStringLiteral("xls"));
    bool offered = false;
    // Runs at most twice. A workbook with content that cannot be kept leads to a second pass with
    // a new path; the other outcomes return.
    for (;;) {
        if (path.isEmpty())
            return;
        // The part after the last slash: "C:/plans/Seats.xls" gives "Seats.xls". Without a slash
        // lastIndexOf() is -1, and mid(0) is the whole path.
        const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // ".xls" alone is four characters, so a name this short has nothing before the extension.
        if (fileName.size() <= 4)
            return;
        // Case counts: "Seats.XLS" is refused.
        if (!fileName.endsWith(QLatin1String(".xls"), Qt::CaseSensitive)) {
            Prompts::information(this, tr("Prompt Dialog"),
                                   tr("The file form is not the '.xls',export excel failed,please try again!"));
            return;
        }
        CExcelEngine engine(path);
        if (!engine.open(1, false)) {
            SceneNotices::tellNotWritten(tr("The seat table was not written to %1: %2")
                                             .arg(QDir::toNativeSeparators(path), engine.lastError()));
            return;
        }
        // The table is written back with the whole workbook; what the
        // writer cannot keep would be lost, so such a file is not touched.
        const QStringList lost = engine.unkeptContent();
        if (lost.isEmpty()) {
            // The table goes into the first sheet; one the workbook hides
            // is no place the operator looks for it, so it is asked about.
            const bool hidden = engine.isSheetHidden();
            // Kept in a variable because the question and the messages after close() both name the
            // sheet.
            const QString sheet = engine.sheetName();
            // The question is put for a hidden sheet alone, and before the first cell is written,
            // so Cancel leaves the workbook as it was.
            if (hidden && !askHiddenSheet(path, sheet)) {
                engine.close();
                SceneNotices::tellOperator(tr("Export Excel cancelled: %1 was left as it is.")
                                               .arg(QDir::toNativeSeparators(path)));
                return;
            }
            const bool written = engine.writeFromTable(m_pTable);
            // Fetched between writing and close(), while the engine still has the workbook open.
            const bool replaced = engine.replacedTable();
            engine.close();
            if (written) {
                // The old table is gone whole, not written over in part: the
                // operator learns that its sheet now holds this table alone.
                const QString replacedText =
                    tr("The table the sheet \"%1\" held was replaced; none of its rows or columns are left.").arg(sheet);
                QString status = hidden ? tr("Seat table written into the hidden sheet \"%1\" of %2.")
                                              .arg(sheet, QDir::toNativeSeparators(path))
                                        : tr("Seat table written to %1.").arg(QDir::toNativeSeparators(path));
                QString text = tr("Export success!");
                if (replaced) {
                    status += QLatin1Char(' ') + replacedText;
                    text += QLatin1Char('\n') + replacedText;
                }
                // The status line and the box are built side by side: the first names the file,
                // the second is short, and both carry the note about a replaced table.
                SceneNotices::tellOperator(status);
                Prompts::information(this, tr("Prompt Dialog"), text);
            } else {
                SceneNotices::tellNotWritten(tr("The seat table was not written to %1: %2")
                                                 .arg(QDir::toNativeSeparators(path), engine.lastError()));
            }
            return;
        }
        // This workbook is let go before another is chosen; the next pass makes its own engine.
        engine.close();
        const QString refused = tr("The workbook %1 holds %2, which this program cannot write back. It was "
                                   "left as it is; choose a new file for the seat table.")
                                    .arg(QDir::toNativeSeparators(path), lost.join(tr(", ")));
        SceneNotices::tellNotWritten(refused);
        Prompts::critical(this, tr("Error"), refused);
        // One offer: a second such file is refused without another.
        if (offered)
            return;
        offered = true;
        // The new path goes through the same checks from the top, and an empty one ends the export
        // there.
        path = Prompts::saveFile(this, tr("Save the seat table to a new file"), seatTablePlace(), tr("*.xls"), {},
                                 QStringLiteral("xls"));
    }
}

bool CDlgBindSeatPerson::askHiddenSheet(const QString& path, const QString& sheet)
{
    Prompts::Box box;
    box.parent = this;
    box.icon = QMessageBox::Question;
    box.title = tr("Export Excel");
    box.text = tr("The first sheet \"%1\" of %2 is hidden.").arg(sheet, QDir::toNativeSeparators(path));
    box.informativeText = tr("The seat table is written into the first sheet, over its cells from A1, and the "
                             "sheet stays hidden. Write it there?");
    // The order matters: ask() answers with a position in this list, so 0 is writing and 1 is
    // Cancel. Swapping the buttons would turn the answer round, here and in the two settings
    // below.
    box.buttons = {{tr("Write into the Hidden Sheet"), QMessageBox::AcceptRole}, {tr("Cancel"), QMessageBox::RejectRole}};
    // Nothing written is the answer that loses nothing.
    box.defaultButton = 1;
    box.escapeButton = 1;
    return Prompts::ask(box) == 0;
}
