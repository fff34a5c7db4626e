/*
 * Shows the member list as photo icons and starts import, deletion, editing and card work from
 * them. fillList() makes the icon loader, which is the list's model and wraps the member list
 * model, so a selected row is turned into a member through the loader's members(). Both card slots
 * pass through checkCard() first and then use the reader handle it worked with. Double-clicked
 * members and cards that were read are shown in a CDlgAlterMember.
 */
#include "members/CDlgBrowsePhoto.h"

#include "members/CDlgAlterMember.h"
#include "members/CMember.h"
#include "members/CMemberCard.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/MemberGlobals.h"
#include "members/MemberDeletion.h"
#include "members/MemberIconLoader.h"
#include "members/MemberIcons.h"
#include "members/MemberListModel.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// The reader handle is -1 until a card slot has checkCard() look for a reader; opening the dialog
// touches no reader.
CDlgBrowsePhoto::CDlgBrowsePhoto(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_nReaderStatus(0)
    , m_nReaderHandle(-1)
{
    setWindowTitle(tr("Browse Attendance"));
    setFixedSize(560, 505);
    setModal(true);

    m_pBtnWriteCard = new QPushButton(this);
    m_pBtnReadCard = new QPushButton(this);
    m_pBtnDelete = new QPushButton(this);
    m_pBtnImport = new QPushButton(this);
    m_pBtnClose = new QPushButton(this);
    m_pBtnImport->setDefault(true);

    m_pListWidget = new CMyListWidget(this);
    m_pListWidget->setFixedSize(540, 455);
    MemberIcons::setUpList(m_pListWidget);
    m_pListWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Has to be null before fillList() runs, which takes a set pointer to mean that the loader
    // exists.
    m_pIconLoader = nullptr;

    // "Delete" and "Import" are on the row too: without them photos could
    // not be brought in from here.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnWriteCard);
    buttons->addWidget(m_pBtnReadCard);
    buttons->addWidget(m_pBtnDelete);
    buttons->addWidget(m_pBtnImport);
    buttons->addStretch();
    buttons->addWidget(m_pBtnClose);
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->addWidget(m_pListWidget);
    m_pMainLayout->addLayout(buttons);

    fillList();

    m_pBtnWriteCard->setText(tr("Write Card"));
    m_pBtnReadCard->setText(tr("Read Card"));
    m_pBtnDelete->setText(tr("Delete"));
    m_pBtnImport->setText(tr("Import"));
    m_pBtnClose->setText(tr("Close"));

    connect(m_pBtnWriteCard, &QPushButton::clicked, this, &CDlgBrowsePhoto::sl_writeIC);
    connect(m_pBtnReadCard, &QPushButton::clicked, this, &CDlgBrowsePhoto::sl_readIC);
    connect(m_pBtnDelete, &QPushButton::clicked, this, &CDlgBrowsePhoto::sl_delete);
    connect(m_pBtnImport, &QPushButton::clicked, this, &CDlgBrowsePhoto::sl_load);
    connect(m_pBtnClose, &QPushButton::clicked, this, &CDlgBrowsePhoto::sl_close);
    connect(m_pListWidget, &QAbstractItemView::doubleClicked, this, &CDlgBrowsePhoto::sl_itemDoubleClicked);
}

void CDlgBrowsePhoto::fillList()
{
    // A second call changes nothing. Without a member manager the loader stays null, which is why
    // the methods that use it test it first.
    if (!g_pMemberMgr || m_pIconLoader)
        return;
    m_pIconLoader = new MemberIconLoader(g_pMemberMgr->listModel(), m_pListWidget);
}

// Adds no rows itself, as the model has them already; it just scrolls. A last member that is not
// in the list gives a negative row, and the view stays where it is.
void CDlgBrowsePhoto::addItems(const QList<CMember*>& members)
{
    if (!m_pIconLoader || members.isEmpty())
        return;
    const int row = m_pIconLoader->members()->rowOfKey(members.last()->key());
    if (row >= 0)
        m_pListWidget->scrollTo(m_pIconLoader->index(row, 0));
}

QList<CMember*> CDlgBrowsePhoto::selectedMembers() const
{
    QList<CMember*> members;
    if (!m_pIconLoader)
        return members;
    QList<int> rows;
    for (const QModelIndex& index : m_pListWidget->selectionModel()->selectedIndexes())
        rows.append(index.row());
    // The selection model answers in the order of selecting. Icons picked as rows 7, 2, 5 come out
    // as 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    // Rows without a member are left out, so the result can be shorter than the selection.
    for (int row : qAsConst(rows))
        if (CMember* m = m_pIconLoader->members()->memberAt(row))
            members.append(m);
    return members;
}

void CDlgBrowsePhoto::sl_load()
{
    if (!g_pMemberMgr)
        return;
    // The import records its own undo step: the photo files it replaces go
    // aside with it. The icons follow the member list by themselves.
    QList<CMember*> added;
    QList<CMember*> attached;
    // A count of 0 means that nothing came in, so the view is not moved.
    if (g_pMemberMgr->importPhotos(added, &attached) == 0)
        return;
    addItems(added);
}

void CDlgBrowsePhoto::sl_close()
{
    close();
}

void CDlgBrowsePhoto::sl_delete()
{
    // Reached from the button and from the Delete key; with nothing selected no question is put.
    const QList<CMember*> members = selectedMembers();
    if (members.isEmpty())
        return;
    MemberDeletion::deleteMembers(this, members);
}

void CDlgBrowsePhoto::keyPressEvent(QKeyEvent* event)
{
    // Only Delete does something; Escape and Return are swallowed so that the
    // dialog closes through "Close" alone.
    if (event->key() == Qt::Key_Delete)
        sl_delete();
    event->accept();
}

// Tells the operator what is wrong before it returns false, so callers just leave and add no
// message of their own.
bool CDlgBrowsePhoto::checkCard()
{
    using CMemberCard::ReaderCheck;
    const ReaderCheck check = CMemberCard::checkReader(m_nReaderHandle, m_nReaderStatus);
    // There is no default case: a result not listed here would return false without a message.
    switch (check) {
    case ReaderCheck::Ok:
        return true;
    case ReaderCheck::NoReader:
        Prompts::information(nullptr, tr("Error"), tr("Cann't find Writer"));
        break;
    case ReaderCheck::ReaderError:
        Prompts::information(nullptr, tr("Error"), tr("Writer connect error"));
        break;
    case ReaderCheck::NoCard:
        Prompts::information(nullptr, tr("Tips"), tr("Please insert card"));
        break;
    case ReaderCheck::WrongCard:
        Prompts::information(nullptr, tr("Tips"), tr("Insert card error"));
        break;
    }
    return false;
}

void CDlgBrowsePhoto::sl_writeIC()
{
    // The first of the selection, as the operator made it.
    if (!m_pIconLoader)
        return;
    // Not taken from selectedMembers(), whose sorting would lose which icon was selected first.
    // With rows 7, 2, 5 picked in that order, the card is written for row 7.
    const QModelIndexList selected = m_pListWidget->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    CMember* member = m_pIconLoader->members()->memberAt(selected.first().row());
    // The member is tested first, so the reader is not asked when there is nobody to write.
    if (!member || !checkCard())
        return;
    // Each result gets its own words; an ID too large for a card is told apart from a failed
    // write, since trying again would not help it.
    switch (CMemberCard::writeMember(m_nReaderHandle, member->m_nId, member->m_strName, member->m_strCareer)) {
    case CMemberCard::WriteResult::Ok:
        // The reader beeps; the status line says whose card it now is.
        SceneNotices::tellOperator(tr("Card written for %1 (member ID %2).").arg(member->m_strName).arg(member->m_nId));
        break;
    case CMemberCard::WriteResult::IdTooLarge:
        Prompts::information(nullptr, tr("Error"),
                             tr("Member ID does not fit on a card"));
        break;
    case CMemberCard::WriteResult::Failed:
        Prompts::information(nullptr, tr("Error"), tr("Write card failed"));
        break;
    }
}

// The content is used after ReadResult::Ok alone. An empty card and a failed read are told to the
// operator and end the slot before the dialog is made.
void CDlgBrowsePhoto::sl_readIC()
{
    if (!checkCard())
        return;
    CMemberCard::Content content;
    switch (CMemberCard::readMember(m_nReaderHandle, content)) {
    case CMemberCard::ReadResult::Empty:
        Prompts::information(nullptr, tr("Error"), tr("This is a Empty Card"));
        return;
    case CMemberCard::ReadResult::Failed:
        Prompts::information(nullptr, tr("Error"), tr("Read card failed"));
        return;
    case CMemberCard::ReadResult::Ok:
        break;
    }
    // The arguments choose the read-only card mode, and the ID from the card finds the photo. The
    // dialog has the main window as parent, so without the unique_ptr each one would stay in
    // memory until that window goes.
    std::unique_ptr<CDlgAlterMember> dialog(
        new CDlgAlterMember(content.id, content.name, content.position, WindowHooks::window()));
    dialog->setModal(true);
    Prompts::runDialog(dialog.get());
}

void CDlgBrowsePhoto::sl_itemDoubleClicked(const QModelIndex& selItem)
{
    if (!selItem.isValid() || !g_pMemberMgr)
        return;
    // The edit tells the member list, whose model shows the new name at once.
    std::unique_ptr<CDlgAlterMember> dialog(new CDlgAlterMember(selItem.row(), WindowHooks::window()));
    dialog->setModal(true);
    // The result is not looked at: on OK the dialog has already stored the edit and recorded its
    // undo step.
    Prompts::runDialog(dialog.get());
}
