/*
 * Imports members from one sheet of a workbook, either adding them to the member list or replacing
 * it. The constructor builds the form, restores the kept folder and headers, then asks for the
 * file and opens it, so exec only decides whether the dialog is shown. Both import buttons end in
 * import(), which reads the rows, asks its questions and only then hands rows, matches and answers
 * to MemberImport::apply. The settings are compared with a snapshot and written at each import and
 * on destruction.
 */
#include "members/CDlgExcelIn.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberGlobals.h"
#include "members/MemberImport.h"
#include "members/MemberSheetImport.h"
#include "platform/files/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextFit.h"
#include "platform/widgets/WorkProgress.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookOpening.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QSettings>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Where the picture folder and the headers are kept between openings.
const char kFolderKey[] = "import/pictureFolder";
// These keys name the entries in the operator's ini file; renaming one makes the header kept under
// the old key go unread. The part before the slash is the ini section.
const char kNameKey[] = "import/nameHeader";
const char kPositionKey[] = "import/positionHeader";
const char kSeatKey[] = "import/seatHeader";
const char kPictureKey[] = "import/pictureHeader";

const char kComboStyle[] =
    "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
    "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}"
    "QComboBox::drop-down{width:20px; border-left:1px solid rgb(180, 180, 180);}";
}

// The order of the calls matters: loadSettings reads the default headers out of the edits buildUi
// made, and openWorkbook fills the sheet list. The dialog deletes itself on close, so it must be
// created with new.
CDlgExcelIn::CDlgExcelIn(QWidget* parent)
    : QDialog(parent)
{
    setFixedSize(420, 330);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Import Excel"));
    buildUi();
    connect(m_pCloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pAddButton, &QPushButton::clicked, this, &CDlgExcelIn::sl_Append);
    connect(m_pRecoverButton, &QPushButton::clicked, this, &CDlgExcelIn::sl_Cover);
    connect(m_pFolderButton, &QPushButton::clicked, this, &CDlgExcelIn::sl_SelectPath);
    loadSettings();
    openWorkbook();
}

// The line edits are still alive here, since child widgets are deleted later, in the base class
// destructor; saveSettings can therefore read them.
CDlgExcelIn::~CDlgExcelIn()
{
    saveSettings();
}

// The name is appended without a separator, so g_strConfigDir must end with one.
QString CDlgExcelIn::settingsFile()
{
    return g_strConfigDir + QStringLiteral("MemberImport.ini");
}

// The order of this list is a contract: loadSettings stores the default headers in it and
// currentSettings looks them up by the same index. The edits must exist, so it may be called only
// after buildUi.
QList<QPair<QLineEdit*, const char*>> CDlgExcelIn::headerKeys() const
{
    return {{m_pNameEdit, kNameKey}, {m_pPositionEdit, kPositionKey}, {m_pSeatEdit, kSeatKey},
            {m_pPictureEdit, kPictureKey}};
}

void CDlgExcelIn::loadSettings()
{
    // The defaults are taken before the ini file is applied; afterwards the edits may hold typed
    // headers and the translated defaults could no longer be told apart from them.
    m_defaultHeaders.clear();
    for (const auto& [edit, key] : headerKeys())
        m_defaultHeaders << edit->text();
    if (!g_strConfigDir.isEmpty()) {
        const QSettings ini(settingsFile(), QSettings::IniFormat);
        // A folder gone since (a stick taken out) is not offered again.
        const QString folder = ini.value(QLatin1String(kFolderKey)).toString();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            m_pFolderEdit->setText(folder);
        // A header left as it came is kept as "the default", so that it
        // follows the language; one the operator typed, even an empty one,
        // is kept as typed.
        for (const auto& [edit, key] : headerKeys()) {
            // A missing key gives an invalid value and leaves the default in place, while a stored
            // empty string is valid and empties the edit.
            const QVariant typed = ini.value(QLatin1String(key));
            if (typed.isValid())
                edit->setText(typed.toString());
        }
    }
    // The snapshot is what the edits show, not what the file holds. If the stored folder is gone,
    // the snapshot has an empty folder, so closing without a change writes nothing and the file
    // keeps the old path.
    m_savedSettings = currentSettings();
}

// Gives the values as they would be stored. A header equal to its default becomes an invalid
// QVariant: with the default "Name", the text "Name" gives an invalid value, "Full name" gives
// that text, and an emptied edit gives a valid empty string.
QVariantMap CDlgExcelIn::currentSettings() const
{
    QVariantMap values{{QLatin1String(kFolderKey), m_pFolderEdit->text()}};
    const auto keys = headerKeys();
    for (int i = 0; i < keys.size(); ++i) {
        const QString text = keys.at(i).first->text();
        values.insert(QLatin1String(keys.at(i).second), text == m_defaultHeaders.value(i) ? QVariant() : QVariant(text));
    }
    return values;
}

void CDlgExcelIn::saveSettings()
{
    const QVariantMap values = currentSettings();
    // Without a configuration folder there is no place for the file, and unchanged values cause no
    // write. As the snapshot moves only after a successful write, a failed one is tried again at
    // the next import or on destruction.
    if (values == m_savedSettings || g_strConfigDir.isEmpty())
        return;
    // Not kept for the next opening when the file cannot be written; the
    // import itself is not touched by that.
    if (IniFile::write(settingsFile(), values))
        m_savedSettings = values;
}

// Like the settings path, this is joined without a separator, so the template folder must end with
// one.
QString CDlgExcelIn::defaultPicture()
{
    return g_strSeatTemplateDir + QStringLiteral("defaultMember.png");
}

// Builds the form with the translated default headers already in the edits, which loadSettings
// relies on. The widgets get their parents when the layouts are installed on the group boxes and
// the dialog.
void CDlgExcelIn::buildUi()
{
    m_pSheetGroup = new QGroupBox;
    m_pSheetGroup->setFixedHeight(80);
    m_pSheetLabel = new QLabel(tr("Select Sheet"));
    m_pSheetCombo = new QComboBox;
    m_pSheetCombo->setFixedWidth(220);
    m_pSheetCombo->setEditable(false);
    m_pSheetCombo->setStyleSheet(QString::fromLatin1(kComboStyle));
    m_pFolderLabel = new QLabel(tr("Picture Folder"));
    m_pFolderEdit = new QLineEdit;
    m_pFolderButton = new QPushButton(tr("Man-made"));
    m_pHeaderGroup = new QGroupBox;
    m_pNameLabel = new QLabel(tr("Name："));
    m_pNameEdit = new QLineEdit(tr("Name"));
    m_pPositionLabel = new QLabel(tr("Position："));
    m_pPositionEdit = new QLineEdit(tr("Position"));
    m_pSeatLabel = new QLabel(tr("Seat Number："));
    m_pSeatEdit = new QLineEdit(tr("Seat Number"));
    m_pPictureLabel = new QLabel(tr("Picture Name："));
    m_pPictureEdit = new QLineEdit(tr("Picture Name"));
    m_pAddButton = new QPushButton(tr("Add Import"));
    m_pRecoverButton = new QPushButton(tr("Recover Import"));
    m_pCloseButton = new QPushButton(tr("Close"));

    auto* row1 = new QHBoxLayout;
    row1->addWidget(m_pSheetLabel);
    row1->addWidget(m_pSheetCombo);
    row1->addStretch();
    auto* row2 = new QHBoxLayout;
    row2->addWidget(m_pFolderLabel);
    row2->addWidget(m_pFolderEdit);
    row2->addWidget(m_pFolderButton);
    auto* sheetLayout = new QVBoxLayout(m_pSheetGroup);
    sheetLayout->addLayout(row1);
    sheetLayout->addLayout(row2);

    auto* row3 = new QHBoxLayout;
    row3->addWidget(m_pNameLabel);
    row3->addWidget(m_pNameEdit);
    row3->addWidget(m_pPositionLabel);
    row3->addWidget(m_pPositionEdit);
    row3->addWidget(m_pAddButton);
    auto* row4 = new QHBoxLayout;
    row4->addWidget(m_pSeatLabel);
    row4->addWidget(m_pSeatEdit);
    row4->addWidget(m_pPictureLabel);
    row4->addWidget(m_pPictureEdit);
    row4->addWidget(m_pRecoverButton);
    auto* headerLayout = new QVBoxLayout(m_pHeaderGroup);
    headerLayout->addLayout(row3);
    headerLayout->addLayout(row4);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->addWidget(m_pSheetGroup);
    m_pMainLayout->addWidget(m_pHeaderGroup);
    m_pMainLayout->addWidget(m_pCloseButton);
    // The header boxes show the column names whole.
    for (QLineEdit* header : {m_pNameEdit, m_pPositionEdit, m_pSeatEdit, m_pPictureEdit})
        setMinimumWidthForText(header);
    // Comes last because the size depends on the finished layout and on the minimum widths just
    // given to the header edits.
    setFixedSizeForLayout(this, QSize(420, 330));
}

void CDlgExcelIn::openWorkbook()
{
    // Qt splits filter patterns on blanks; a ";" list would match no file.
    const QString path = Prompts::openFile(this, tr("Select xls File"), Prompts::Place{QStringLiteral("workbook")},
                                           tr("Excel Files (*.xls *.xlsx)"), QFileDialog::ReadOnly);
    // Cancelling the chooser does not abandon the dialog: it is shown with an empty sheet list,
    // and an import then answers that no workbook is open.
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        Prompts::critical(this, tr("Error"), tr("Cann't open file"));
        // The flag makes exec() return at once; the constructor itself has no way to refuse the
        // dialog.
        m_bAbandoned = true;
        return;
    }
    QString error;
    bool cancelled = false;
    m_pWorkbook = WorkbookOpening::open(parentWidget(), path, &error, &cancelled);
    // Tested before the null check below, so that a read the operator cancelled is not reported as
    // a file that cannot be opened.
    if (cancelled) {
        // Nothing was read, so there is nothing to import from.
        m_bAbandoned = true;
        return;
    }
    if (!m_pWorkbook) {
        // Kept so that each later import attempt can repeat the reason. The dialog is still shown
        // in this case, unlike after a cancelled read.
        m_strOpenError = error;
        Prompts::critical(this, tr("Error"), tr("Cann't open file") + QStringLiteral("\n") + error);
        return;
    }
    // Hidden sheets are listed, marked; the sheet taken at first is the
    // one the workbook shows when it is opened, never a hidden one.
    for (int i = 0; i < m_pWorkbook->sheetCount(); ++i)
        m_pSheetCombo->addItem(m_pWorkbook->isHidden(i) ? tr("%1 (hidden)").arg(m_pWorkbook->sheet(i).name)
                                                         : m_pWorkbook->sheet(i).name,
                               i);
    // The items were added in workbook order, so the index of a sheet is also its place in the
    // list.
    m_pSheetCombo->setCurrentIndex(m_pWorkbook->shownSheet());
}

// Takes the index from the item's data and not from its text, because the text of a hidden sheet
// carries a mark and is not the sheet's name.
int CDlgExcelIn::chosenSheet() const
{
    return m_pSheetCombo->currentIndex() >= 0 ? m_pSheetCombo->currentData().toInt() : -1;
}

QString CDlgExcelIn::sheetPhrase(const QString& name, bool hidden)
{
    return hidden ? tr("the hidden sheet \"%1\"").arg(name) : tr("the sheet \"%1\"").arg(name);
}

// For an abandoned dialog close() also brings about the deletion, through the delete-on-close
// attribute, so a caller must not use the dialog after exec() on either path.
int CDlgExcelIn::exec()
{
    if (m_bAbandoned) {
        close();
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CDlgExcelIn::sl_SelectPath()
{
    m_pFolderEdit->setText(Prompts::existingFolder(nullptr, tr("Select Folder"), Prompts::Place{QStringLiteral("photo-folder")},
                                                   QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly));
}

void CDlgExcelIn::sl_Append()
{
    import(false);
}

void CDlgExcelIn::sl_Cover()
{
    import(true);
}

// Runs in a fixed order: read the rows, settle the replacement or the rows that match listed
// members, settle held seats, apply, report. Each question depends on the answers before it, and
// the list is changed only in MemberImport::apply. With replace set, the matching of rows to
// listed members is left out and known stays empty.
void CDlgExcelIn::import(bool replace)
{
    // Reached when the chooser was cancelled or the file could not be opened; only the second
    // leaves an error text to show.
    if (!m_pWorkbook) {
        Prompts::critical(this, tr("Error"),
                          m_strOpenError.isEmpty() ? tr("No workbook is open.") : m_strOpenError);
        return;
    }
    const MemberSheetImport::Headers headers{m_pNameEdit->text(), m_pPositionEdit->text(), m_pSeatEdit->text(),
                                             m_pPictureEdit->text()};
    QList<MemberSheetImport::Row> rows;
    QString error;
    MemberSheetImport::Report report;
    const int sheetIndex = chosenSheet();
    // An empty sheet list gives -1 here and the import ends without a message.
    if (sheetIndex < 0 || sheetIndex >= m_pWorkbook->sheetCount())
        return;
    const QString sheet = m_pWorkbook->sheet(sheetIndex).name;
    // Every message names the sheet read, and says when it is hidden.
    const QString phrase = sheetPhrase(sheet, m_pWorkbook->isHidden(sheetIndex));
    const QString title = replace ? tr("Recover Import") : tr("Add Import");
    // Written before the read, so the folder and headers are kept even if the import fails or is
    // cancelled further on.
    saveSettings();
    // A hall's rows, each picture looked for in its folder, are read beside
    // the window; this dialog stays open and untouched meanwhile.
    const QString folder = m_pFolderEdit->text();
    const QString fallback = defaultPicture();
    const Workbook& book = *m_pWorkbook;
    bool read = false;
    // The work fills these locals by reference and its result is tested right after the call, so
    // runBeside must not return before the work has ended. The widgets' texts were copied
    // beforehand, because widgets may be used only from the window's own thread.
    WorkProgress::runBeside(this, title, tr("Reading %1").arg(phrase), 1,
                            [&](WorkProgress::Control& control) {
        read = MemberSheetImport::read(book, sheet, headers, folder, fallback, &rows, &error, &report);
        control.advance();
    });
    if (!read) {
        Prompts::critical(this, tr("Error"), error);
        return;
    }
    // A missing member manager counts as an empty list, so no replacement is asked about; the
    // import then ends at the check further down.
    const int listed = g_pMemberMgr ? int(g_pMemberMgr->m_listMembers.size()) : 0;
    QList<CMember*> known;
    MemberImport::Listed how = MemberImport::Listed::AddAnyway;
    if (replace) {
        // A sheet that yields nobody never empties the list.
        if (rows.isEmpty()) {
            QStringList lines{tr("No member was read from %1, so the member list was left as it is.").arg(phrase)};
            lines += reasons(report);
            const QString told = lines.join(QLatin1Char('\n'));
            // The status text is a single line, so the line breaks of the box become blanks.
            SceneNotices::tellOperator(QString(told).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            Prompts::warning(this, title, told);
            return;
        }
        Prompts::Box box;
        box.parent = this;
        box.icon = QMessageBox::Question;
        box.title = title;
        // The arg() call belongs to the second part only. With 40 listed and 35 read, the box
        // speaks of 40 members going and of 35 from the named sheet taking their place.
        box.text = tr("Replace the member list with the members read from the sheet?");
        // Two counts, each with its own plural; the first part ends with
        // the space the language puts between them.
        box.informativeText = tr("The %n member(s) of the list go, with their seats and photos, ", nullptr, listed)
            + tr("and the %n member(s) read from %1 take their place.", nullptr, int(rows.size())).arg(phrase);
        box.buttons = {{tr("Yes"), QMessageBox::YesRole}, {tr("No"), QMessageBox::NoRole}};
        // Button 1 is No for both Return and Escape, so replacing needs a deliberate Yes, and any
        // answer but 0 ends the import.
        box.defaultButton = 1;
        box.escapeButton = 1;
        // An empty list loses nothing: it is not asked about.
        if (listed > 0 && Prompts::ask(box) != 0)
            return;
    } else if (g_pMemberMgr) {
        // The list has a null entry for a row that matches no listed member, which is why the
        // non-null entries are counted. With 10 rows of which 3 match, the question reads "3 of
        // the 10".
        known = MemberImport::listedMembers(rows, g_pMemberMgr->m_listMembers);
        const int repeated = int(std::count_if(known.cbegin(), known.cend(), [](CMember* m) { return m; }));
        if (repeated > 0) {
            Prompts::Box box;
            box.parent = this;
            box.icon = QMessageBox::Question;
            box.title = title;
            box.text = tr("%n of the %1 row(s) read name members already in the list.", nullptr, repeated)
                           .arg(rows.size())
                + QLatin1Char('\n') + tr("The rows were read from %1.").arg(phrase);
            box.informativeText =
                tr("Update: those members take the position, seat number and picture their rows give, and keep "
                   "their IDs.\nSkip: only the other rows are added.\nAdd Anyway: they are added once more, as new "
                   "members.");
            box.buttons = {{tr("Update"), QMessageBox::AcceptRole},
                           {tr("Skip"), QMessageBox::AcceptRole},
                           {tr("Add Anyway"), QMessageBox::AcceptRole},
                           {tr("Cancel"), QMessageBox::RejectRole}};
            // Return and Escape both mean Cancel here. The numbers in the switch are positions in
            // the button list above, so the two must be changed together.
            box.defaultButton = 3;
            box.escapeButton = 3;
            switch (Prompts::ask(box)) {
            case 0:
                how = MemberImport::Listed::Update;
                break;
            case 1:
                how = MemberImport::Listed::Skip;
                break;
            case 2:
                how = MemberImport::Listed::AddAnyway;
                break;
            default:
                return;
            }
        }
    }
    if (!g_pMemberMgr)
        return;
    // Seats are not taken from the members who hold them unless the
    // operator says so.
    bool keepHeld = false;
    // Comes after the Update, Skip or Add Anyway choice, as that choice is one of the things that
    // decide which seats the rows would take.
    const int held = int(MemberImport::heldSeats(rows, known, how, replace).size());
    if (held > 0) {
        Prompts::Box box;
        box.parent = this;
        box.icon = QMessageBox::Question;
        box.title = title;
        box.text = tr("%n seat(s) that the rows of %1 name are held by members of the list.", nullptr, held)
                       .arg(phrase);
        box.informativeText =
            tr("Take the Seats: the imported members sit there and the members who held them have no seat; Undo "
               "gives the seats back.\nKeep Their Seats: the members keep them, and the rows that name them are "
               "imported without a seat.");
        box.buttons = {{tr("Take the Seats"), QMessageBox::AcceptRole},
                       {tr("Keep Their Seats"), QMessageBox::RejectRole}};
        // This box has no way to cancel the import: Escape counts as keeping the seats, and the
        // import goes on with that.
        box.defaultButton = 1;
        box.escapeButton = 1;
        keepHeld = Prompts::ask(box) != 0;
    }
    // The step name is passed untranslated beside the translated title. The matches in known go
    // along with the answer they led to.
    const MemberImport::Outcome outcome =
        MemberImport::apply(rows, known, how, replace, defaultPicture(), CTwtPersonInfo::meetingPages(),
                            replace ? QStringLiteral("Recover Import") : QStringLiteral("Add Import"), this, title,
                            keepHeld);
    // No summary box follows a cancelled import; the status line alone tells that nothing changed.
    if (outcome.cancelled) {
        SceneNotices::tellOperator(tr("%1 cancelled: the member list, the seats and the photo folder are as they "
                                      "were.")
                                       .arg(title));
        return;
    }
    // Pictures missed during the read and those missed while applying appear as one number: 2 from
    // the read and 1 from here are told as 3. It must be added before summary() builds its text.
    report.missingPictures += outcome.pictureless;
    QStringList lines =
        summary(int(outcome.added.size()), replace, outcome.unplaced, report, phrase).split(QLatin1Char('\n'));
    // What became of the rows that name listed members, after the count.
    QStringList listedLines;
    if (outcome.updated > 0)
        listedLines << tr("%n member(s) already in the list were updated from their rows.", nullptr,
                          outcome.updated);
    if (outcome.skipped > 0)
        listedLines << tr("%n row(s) name members already in the list and were skipped.", nullptr,
                          outcome.skipped);
    if (outcome.doubled > 0)
        listedLines << tr("%n of the imported members have the name of a member already in the list.", nullptr,
                          outcome.doubled);
    if (outcome.keptHeld > 0)
        listedLines << tr("%n row(s) name a seat that a member of the list holds and keeps: those members "
                          "were imported without it.",
                          nullptr, outcome.keptHeld);
    if (outcome.photosKept > 0)
        listedLines << tr("%n updated member(s) kept their photo: the picture their row names could not be "
                          "copied.",
                          nullptr, outcome.photosKept);
    if (outcome.unwritten > 0)
        listedLines << tr("%n picture(s) could not be written into the photo folder: %1. New members among them "
                          "have the default picture.",
                          nullptr, outcome.unwritten)
                           .arg(outcome.writeError);
    // summary() opens with the count and with what happened to the list, so index 2 is the first
    // place after them. Two extra lines land at 2 and 3 and push the seat, picture and row lines
    // down. There are at least three lines, since reasons() adds one in each case, so the index is
    // valid.
    for (int i = 0; i < listedLines.size(); ++i)
        lines.insert(2 + i, listedLines.at(i));
    const QString told = lines.join(QLatin1Char('\n'));
    // The status line keeps the summary once its box is gone, with the
    // photo files the import wrote.
    QString status = QString(told).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Added to the status only, after the box's text has been taken, so the box does not show it.
    if (outcome.photosCopied > 0)
        status += QLatin1Char(' ')
            + tr("%n photo file(s) written into the photo folder.", nullptr, outcome.photosCopied);
    SceneNotices::tellOperator(status);
    Prompts::information(this, tr("Import Excel"), told);
}

// Explains the rows that gave no member, then adds exactly one line on how the reading ended. It
// serves both the summary and the warning about a sheet without members.
QStringList CDlgExcelIn::reasons(const MemberSheetImport::Report& report)
{
    QStringList lines;
    if (report.formulasWithoutValue > 0)
        lines << tr("%n row(s) skipped: the name is a formula without a saved value.", nullptr,
                    report.formulasWithoutValue);
    if (report.mergedCells > 0)
        lines << tr("%n row(s) skipped: the name cell is part of a merged cell.", nullptr, report.mergedCells);
    // Zero means the read did not stop early. A stop at row 12 with 40 as the last used row gives
    // "rows 12 to 40 were not read"; both places marked %1 take the first number. Without a stop,
    // a last row below the first means there was nothing under the header.
    if (report.stoppedAtRow > 0)
        lines << tr("The import stopped at row %1, whose name is empty; rows %1 to %2 were not read.")
                     .arg(report.stoppedAtRow)
                     .arg(report.lastUsedRow);
    else if (report.lastRow >= report.firstRow)
        lines << tr("Rows %1 to %2 were read, to the end of the sheet.").arg(report.firstRow).arg(report.lastRow);
    else
        lines << tr("The sheet has no row under the name header.");
    return lines;
}

// The first two lines are fixed, the count and what happened to the list, because import() inserts
// its own lines right after them. Seat and picture lines appear only for counts above zero.
QString CDlgExcelIn::summary(int imported, bool replaced, int unplaced, const MemberSheetImport::Report& report,
                             const QString& sheet)
{
    // Every row under the header is accounted for: read, skipped with its
    // reason, or below the row where the import stopped.
    QStringList lines;
    lines << tr("%n member(s) imported from %1.", nullptr, imported).arg(sheet);
    lines << (replaced ? tr("They replaced the member list.") : tr("They were added to the member list."));
    if (unplaced > 0)
        lines << tr("%n of them have a seat number that is on no page, so no page shows them.", nullptr,
                    unplaced);
    if (report.missingPictures > 0)
        lines << tr("%n picture(s) named in the sheet are not pictures in the picture folder; those members have "
                    "the default picture.",
                    nullptr, report.missingPictures);
    lines += reasons(report);
    return lines.join(QLatin1Char('\n'));
}

// Frees the workbook as soon as the dialog closes; the settings are saved later, in the
// destructor.
void CDlgExcelIn::closeEvent(QCloseEvent* event)
{
    m_pWorkbook.reset();
    QDialog::closeEvent(event);
}
