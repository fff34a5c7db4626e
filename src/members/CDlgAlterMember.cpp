/*
 * Shows one member's photo and three text fields, either to edit or to read. Both constructors
 * call buildUi() first, because showPicture() and the setText() calls need the widgets it makes.
 * In edit mode the member comes from a list row, and okClicked() carries the fields to the member,
 * the host, the unit data and the member list before it records the undo step. In card mode the
 * texts come from the caller, and the member looked up by ID supplies the photo alone. m_pMember
 * can be null in both modes.
 */
#include "members/CDlgAlterMember.h"

#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CAction_MemberInfo.h"
#include "members/CMember.h"
#include "members/CMemberInfo.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotos.h"
#include "platform/prompts/Prompts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// With no member at that row the dialog still opens, with empty fields, and okClicked() then
// returns without closing it.
CDlgAlterMember::CDlgAlterMember(int row, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_nRow(row)
    , m_pMember(g_pMemberMgr ? g_pMemberMgr->memberAt(row) : nullptr)
{
    buildUi();
    setWindowTitle(tr("Edit Person Information"));
    showPicture();
    if (m_pMember) {
        m_pNameEdit->setText(m_pMember->m_strName);
        m_pPositionEdit->setText(m_pMember->m_strCareer);
        m_pSeatInfoEdit->setText(m_pMember->m_strOther);
    }
    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgAlterMember::okClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CDlgAlterMember::cancelClicked);
}

// Row -1 stands for no list row, since this member is found by ID. A card whose ID is not in the
// list still shows its texts, without a photo.
CDlgAlterMember::CDlgAlterMember(int id, const QString& name, const QString& position, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_nRow(-1)
    , m_pMember(g_pMemberMgr ? g_pMemberMgr->memberById(id) : nullptr)
{
    buildUi();
    setWindowTitle(tr("Card Person Information"));
    if (m_pMember)
        showPicture();
    m_pNameEdit->setText(name);
    m_pPositionEdit->setText(position);
    // What the card holds, to read and copy, not to change: nothing here is
    // written back. A card carries no seat information; its row shows the
    // member ID the card carries instead.
    m_pSeatInfoLabel->setText(tr("Member ID:"));
    m_pSeatInfoEdit->setText(QString::number(id));
    for (QLineEdit* edit : {m_pNameEdit, m_pPositionEdit, m_pSeatInfoEdit}) {
        edit->setReadOnly(true);
        // Drawn on the dialog's own background, not as fields that wait for
        // typing; their texts can still be selected and copied.
        QPalette look = edit->palette();
        look.setColor(QPalette::Base, look.color(QPalette::Window));
        edit->setPalette(look);
    }
    // OK is hidden and left unconnected here, which keeps okClicked() and its writes out of card
    // mode.
    m_pOkButton->hide();
    m_pCancelButton->setText(tr("Close"));
    connect(m_pCancelButton, &QPushButton::clicked, this, &CDlgAlterMember::cancelClicked);
}

// The widgets are made without a parent. Putting them into layouts that belong to the group boxes
// and the dialog gives them one, so Qt deletes them with the dialog.
void CDlgAlterMember::buildUi()
{
    setFixedSize(350, 280);
    m_pPictureLabel = new QLabel(tr("Picture"));
    m_pPictureLabel->setAlignment(Qt::AlignCenter);
    m_pPictureLabel->setFrameShape(QFrame::StyledPanel);
    m_pNameLabel = new QLabel(tr("Name:"));
    m_pPositionLabel = new QLabel(tr("Position:"));
    m_pSeatInfoLabel = new QLabel(tr("Seat Information:"));
    m_pNameEdit = new QLineEdit;
    m_pPositionEdit = new QLineEdit;
    m_pSeatInfoEdit = new QLineEdit;
    m_pOkButton = new QPushButton(tr("OK"));
    m_pCancelButton = new QPushButton(tr("Cancel"));

    m_pPictureLayout = new QVBoxLayout;
    m_pPictureLayout->addWidget(m_pPictureLabel);
    m_pPictureGroup = new QGroupBox;
    m_pPictureGroup->setFixedSize(150, 200);
    m_pPictureGroup->setLayout(m_pPictureLayout);

    m_pFieldsLayout = new QVBoxLayout;
    m_pFieldsLayout->addWidget(m_pNameLabel);
    m_pFieldsLayout->addWidget(m_pNameEdit);
    m_pFieldsLayout->addWidget(m_pPositionLabel);
    m_pFieldsLayout->addWidget(m_pPositionEdit);
    m_pFieldsLayout->addWidget(m_pSeatInfoLabel);
    m_pFieldsLayout->addWidget(m_pSeatInfoEdit);
    m_pFieldsLayout->addStretch();

    m_pPersonLayout = new QHBoxLayout;
    m_pPersonLayout->addWidget(m_pPictureGroup);
    m_pPersonLayout->addLayout(m_pFieldsLayout);
    m_pPersonGroup = new QGroupBox(tr("Person Information"));
    m_pPersonGroup->setLayout(m_pPersonLayout);

    m_pButtonLayout = new QHBoxLayout;
    m_pButtonLayout->addStretch();
    m_pButtonLayout->addWidget(m_pOkButton);
    m_pButtonLayout->addWidget(m_pCancelButton);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->addWidget(m_pPersonGroup);
    m_pMainLayout->addLayout(m_pButtonLayout);
}

// The label keeps its text "Picture" when there is no member, no photo file or a file that does
// not load.
void CDlgAlterMember::showPicture()
{
    if (!m_pMember)
        return;
    const QString path = MemberPhotos::findPhotoFile(m_pMember->m_strPhotoName);
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path))
        return;
    m_pPictureLabel->setPixmap(picture);
    // The photo is stretched to the label's size, whatever its own proportions.
    m_pPictureLabel->setScaledContents(true);
}

void CDlgAlterMember::okClicked()
{
    if (!m_pMember)
        return;
    // Trimmed before the test, so a name of blanks counts as empty: "  Ann " becomes "Ann", "   "
    // is refused and the dialog stays open with nothing changed.
    const QString name = m_pNameEdit->text().trimmed();
    if (name.isEmpty()) {
        Prompts::information(this, tr("Warning"), tr("Name cann't empty"));
        return;
    }
    const QString position = m_pPositionEdit->text().trimmed();
    const QString seatInfo = m_pSeatInfoEdit->text().trimmed();
    // Must be taken before the assignments below, which overwrite the values undo needs. The third
    // text stays empty because the seat information is no part of the undo step.
    const CMemberInfo oldInfo{m_pMember->m_strName, m_pMember->m_strCareer, QString()};
    m_pMember->m_strName = name;
    m_pMember->m_strCareer = position;
    m_pMember->m_strOther = seatInfo;
    const CMemberInfo newInfo{name, position, QString()};
    const int seatId = m_pMember->m_nSeatId;
    // Seat id 0 means the member sits nowhere, so there is no unit to send the name to.
    if (seatId != 0 && g_pHost)
        g_pHost->sendMemberInfo(seatId, name, position);
    if (g_pUnitDataOpt) {
        g_pUnitDataOpt->setName(seatId, name);
        g_pUnitDataOpt->setCareer(seatId, position);
        g_pUnitDataOpt->setOther(seatId, seatInfo);
    }
    // Tells the list after the fields are set, so that what it shows is read from the new values.
    if (g_pMemberMgr)
        g_pMemberMgr->memberChanged(m_pMember);
    // The pointer is not kept, as the constructor records the step itself. Each map holds one
    // entry, which makes toldAfter() name the member instead of giving a count.
    new CAction_MemberInfo({{m_pMember, oldInfo}}, {{m_pMember, newInfo}});
    accept();
}

void CDlgAlterMember::cancelClicked()
{
    reject();
}
