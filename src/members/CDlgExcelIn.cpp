#include "members/CDlgExcelIn.h"

#include "app/Globals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberPrompts.h"
#include "members/MemberSeating.h"
#include "members/MemberSheetImport.h"
#include "members/SpreadsheetPrompts.h"
#include "platform/workbook/Workbook.h"
#include "platform/widgets/TextFit.h"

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
    const QString path = SpreadsheetPrompts::openFile(this, tr("Select xls File"), QStringLiteral("./"),
                                                      QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        SpreadsheetPrompts::critical(this, tr("Error"), tr("Cann't open file"));
        m_bAbandoned = true;
        return;
    }
    QString error;
    m_pWorkbook = Workbook::open(path, &error);
    if (!m_pWorkbook) {
        m_strOpenError = error;
        SpreadsheetPrompts::critical(this, tr("Error"), tr("Cann't open file") + QStringLiteral("\n") + error);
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
    m_pFolderEdit->setText(SpreadsheetPrompts::folder(nullptr, tr("Select Folder"), QStringLiteral("./")));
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
        SpreadsheetPrompts::critical(this, tr("Error"),
                                     m_strOpenError.isEmpty() ? tr("No workbook is open.") : m_strOpenError);
        return;
    }
    const MemberSheetImport::Headers headers{m_pNameEdit->text(), m_pPositionEdit->text(), m_pSeatEdit->text(),
                                             m_pPictureEdit->text()};
    QList<MemberSheetImport::Row> rows;
    QString error;
    if (!MemberSheetImport::read(*m_pWorkbook, m_pSheetCombo->currentText(), headers, m_pFolderEdit->text(),
                                 defaultPicture(), &rows, &error)) {
        SpreadsheetPrompts::critical(this, tr("Error"), error);
        return;
    }
    if (replace)
        g_pMemberMgr->clear();
    QList<CMember*> members;
    members.reserve(rows.size());
    for (const MemberSheetImport::Row& row : rows) {
        auto* member = new CMember;
        member->m_strName = row.name;
        member->m_strCareer = row.career;
        member->m_nSeatId = row.seatId;
        member->m_strPhotoName = row.photo;
        members.append(member);
    }
    g_pMemberMgr->appendMembers(members);
    const QList<CArrangeView*> pages = CTwtPersonInfo::meetingPages();
    const int unplaced = MemberSeating::seatImported(*g_pMemberMgr, members, MemberSeating::seatsOnPages(pages));
    MemberSeating::refreshSeats(pages);
    QString text = tr("%n member(s) imported.", nullptr, int(members.size()));
    if (unplaced > 0)
        text += QLatin1Char('\n')
            + tr("%n of them have a seat number that is on no page and were left without a seat.", nullptr,
                 unplaced);
    MemberPrompts::message(this, MemberPrompts::Icon::Information, tr("Import Excel"), text);
}

void CDlgExcelIn::closeEvent(QCloseEvent* event)
{
    m_pWorkbook.reset();
    QDialog::closeEvent(event);
}
