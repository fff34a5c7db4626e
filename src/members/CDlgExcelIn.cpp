#include "members/CDlgExcelIn.h"

#include "app/Globals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberPhotos.h"
#include "members/MemberSeating.h"
#include "members/MemberSheetImport.h"
#include "platform/prompts/Prompts.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookOpening.h"
#include "platform/widgets/TextFit.h"
#include "scene/SceneNotices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char kComboStyle[] =
    "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
    "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}"
    "QComboBox::drop-down{width:20px; border-left:1px solid rgb(180, 180, 180);}";
}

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
    openWorkbook();
}

CDlgExcelIn::~CDlgExcelIn() = default;

QString CDlgExcelIn::defaultPicture()
{
    return g_strSeatTemplateDir + QStringLiteral("defaultMember.png");
}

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
    setFixedSizeForLayout(this, QSize(420, 330));
}

void CDlgExcelIn::openWorkbook()
{
    // Qt splits filter patterns on blanks; a ";" list would match no file.
    const QString path = Prompts::openFile(this, tr("Select xls File"), QStringLiteral("./"),
                                           tr("Excel Files (*.xls *.xlsx)"), QFileDialog::ReadOnly);
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        Prompts::critical(this, tr("Error"), tr("Cann't open file"));
        m_bAbandoned = true;
        return;
    }
    QString error;
    bool cancelled = false;
    m_pWorkbook = WorkbookOpening::open(parentWidget(), path, &error, &cancelled);
    if (cancelled) {
        // Nothing was read, so there is nothing to import from.
        m_bAbandoned = true;
        return;
    }
    if (!m_pWorkbook) {
        m_strOpenError = error;
        Prompts::critical(this, tr("Error"), tr("Cann't open file") + QStringLiteral("\n") + error);
        return;
    }
    m_pSheetCombo->addItems(m_pWorkbook->sheetNames());
    m_pSheetCombo->setCurrentIndex(0);
}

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
    m_pFolderEdit->setText(Prompts::existingFolder(nullptr, tr("Select Folder"), QStringLiteral("./"),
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

void CDlgExcelIn::import(bool replace)
{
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
    if (!MemberSheetImport::read(*m_pWorkbook, m_pSheetCombo->currentText(), headers, m_pFolderEdit->text(),
                                 defaultPicture(), &rows, &error, &report)) {
        Prompts::critical(this, tr("Error"), error);
        return;
    }
    if (replace)
        g_pMemberMgr->clear();
    QList<CMember*> members;
    members.reserve(rows.size());
    int pictureless = report.missingPictures;
    for (const MemberSheetImport::Row& row : rows) {
        auto* member = new CMember;
        member->m_strName = row.name;
        member->m_strCareer = row.career;
        member->m_nSeatId = row.seatId;
        member->m_strPhotoName = row.photo;
        // Seats, tooltips and the browser find photos by name in the photo
        // folder: the picture is copied there, as the photo import does.
        QString base;
        if (row.photo != defaultPicture()) {
            if (MemberPhotos::copyPicture(row.photo, &base)) {
                member->m_strPhotoName = base + QStringLiteral(".JPG");
            } else {
                member->m_strPhotoName = defaultPicture();
                ++pictureless;
            }
        }
        members.append(member);
    }
    report.missingPictures = pictureless;
    g_pMemberMgr->appendMembers(members);
    const QList<CArrangeView*> pages = CTwtPersonInfo::meetingPages();
    const int unplaced = MemberSeating::seatImported(*g_pMemberMgr, members, MemberSeating::seatsOnPages(pages));
    MemberSeating::refreshSeats(pages);
    const QString told = summary(int(members.size()), replace, unplaced, report);
    // The status line keeps the summary once its box is gone.
    SceneNotices::tellOperator(QString(told).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    Prompts::information(this, tr("Import Excel"), told);
}

QString CDlgExcelIn::summary(int imported, bool replaced, int unplaced, const MemberSheetImport::Report& report)
{
    // Every row under the header is accounted for: read, skipped with its
    // reason, or below the row where the import stopped.
    QStringList lines;
    lines << tr("%n member(s) imported.", nullptr, imported);
    lines << (replaced ? tr("They replaced the member list.") : tr("They were added to the member list."));
    if (unplaced > 0)
        lines << tr("%n of them have a seat number that is on no page and were left without a seat.", nullptr,
                    unplaced);
    if (report.missingPictures > 0)
        lines << tr("%n picture(s) named in the sheet are not pictures in the picture folder; those members have "
                    "the default picture.",
                    nullptr, report.missingPictures);
    if (report.formulasWithoutValue > 0)
        lines << tr("%n row(s) skipped: the name is a formula without a saved value.", nullptr,
                    report.formulasWithoutValue);
    if (report.mergedCells > 0)
        lines << tr("%n row(s) skipped: the name cell is part of a merged cell.", nullptr, report.mergedCells);
    if (report.stoppedAtRow > 0)
        lines << tr("The import stopped at row %1, whose name is empty; rows %1 to %2 were not read.")
                     .arg(report.stoppedAtRow)
                     .arg(report.lastUsedRow);
    else if (report.lastRow >= report.firstRow)
        lines << tr("Rows %1 to %2 were read, to the end of the sheet.").arg(report.firstRow).arg(report.lastRow);
    else
        lines << tr("The sheet has no row under the name header.");
    return lines.join(QLatin1Char('\n'));
}

void CDlgExcelIn::closeEvent(QCloseEvent* event)
{
    m_pWorkbook.reset();
    QDialog::closeEvent(event);
}
