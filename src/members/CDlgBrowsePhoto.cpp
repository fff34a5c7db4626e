#include "members/CDlgBrowsePhoto.h"

#include "members/CAction_DeleteMerPho.h"
#include "members/CDlgAlterMember.h"
#include "members/CMember.h"
#include "members/CMemberCard.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/MemberGlobals.h"
#include "members/MemberIconLoader.h"
#include "members/MemberIcons.h"
#include "platform/prompts/Prompts.h"
#include "scene/DisplayText.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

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
    m_pIconLoader = new MemberIconLoader(m_pListWidget);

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
    connect(m_pListWidget, &QListWidget::itemDoubleClicked, this, &CDlgBrowsePhoto::sl_itemDoubleClicked);
}

void CDlgBrowsePhoto::fillList()
{
    if (!g_pMemberMgr)
        return;
    m_pListWidget->setUpdatesEnabled(false);
    for (int i = 0; i < g_pMemberMgr->m_members.size(); ++i)
        m_pListWidget->insertItem(i, MemberIcons::makeItem(g_pMemberMgr->memberAt(i), m_pIconLoader));
    m_pListWidget->setUpdatesEnabled(true);
}

void CDlgBrowsePhoto::addItems(const QList<CMember*>& members)
{
    for (CMember* member : members) {
        QListWidgetItem* item = MemberIcons::makeItem(member, m_pIconLoader);
        m_pListWidget->addItem(item);
        m_pListWidget->scrollToItem(item);
    }
}

void CDlgBrowsePhoto::sl_load()
{
    if (!g_pMemberMgr)
        return;
    // The import records its own undo step: the photo files it replaces go
    // aside with it.
    QList<CMember*> added;
    QList<CMember*> attached;
    if (g_pMemberMgr->importPhotos(added, &attached) == 0)
        return;
    for (CMember* member : qAsConst(attached)) {
        const int row = int(g_pMemberMgr->m_members.indexOf(member));
        if (row < 0 || row >= m_pListWidget->count())
            continue;
        const bool selected = m_pListWidget->item(row)->isSelected();
        delete m_pListWidget->takeItem(row);
        m_pListWidget->insertItem(row, MemberIcons::makeItem(member, m_pIconLoader));
        m_pListWidget->item(row)->setSelected(selected);
    }
    addItems(added);
}

void CDlgBrowsePhoto::sl_close()
{
    close();
}

void CDlgBrowsePhoto::sl_delete()
{
    const QList<QListWidgetItem*> selected = m_pListWidget->selectedItems();
    if (selected.isEmpty() || !g_pMemberMgr)
        return;
    QList<int> rows;
    for (QListWidgetItem* item : selected)
        rows.append(m_pListWidget->row(item));
    std::sort(rows.begin(), rows.end());
    QList<CMember*> removed;
    QMap<CMember*, int> seats;
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        const int row = rows.at(i);
        CMember* member = g_pMemberMgr->memberAt(row);
        if (member) {
            removed.append(member);
            // Only a seat the table gives to this member is freed; a stale
            // seat id from a spreadsheet leaves its occupant alone.
            const bool seated = g_pMemberMgr->memberBySeat(member->m_nSeatId) == member;
            seats.insert(member, seated ? member->m_nSeatId : 0);
            if (seated)
                g_pMemberMgr->linkMember(member->m_nSeatId, nullptr);
        }
        delete m_pListWidget->takeItem(row);
    }
    g_pMemberMgr->removeMembers(removed);
    new CAction_DeleteMerPho(seats);
}

void CDlgBrowsePhoto::keyPressEvent(QKeyEvent* event)
{
    // Only Delete does something; Escape and Return are swallowed so that the
    // dialog closes through "Close" alone.
    if (event->key() == Qt::Key_Delete)
        sl_delete();
    event->accept();
}

bool CDlgBrowsePhoto::checkCard()
{
    using CMemberCard::ReaderCheck;
    const ReaderCheck check = CMemberCard::checkReader(m_nReaderHandle, m_nReaderStatus);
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
    const QList<QListWidgetItem*> selected = m_pListWidget->selectedItems();
    if (selected.isEmpty() || !g_pMemberMgr)
        return;
    CMember* member = g_pMemberMgr->memberAt(m_pListWidget->row(selected.first()));
    if (!member || !checkCard())
        return;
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
    std::unique_ptr<CDlgAlterMember> dialog(
        new CDlgAlterMember(content.id, content.name, content.position, WindowHooks::window()));
    dialog->setModal(true);
    Prompts::runDialog(dialog.get());
}

void CDlgBrowsePhoto::sl_itemDoubleClicked(QListWidgetItem* selItem)
{
    if (!selItem || !g_pMemberMgr)
        return;
    const int row = m_pListWidget->row(selItem);
    {
        std::unique_ptr<CDlgAlterMember> dialog(new CDlgAlterMember(row, WindowHooks::window()));
        dialog->setModal(true);
        Prompts::runDialog(dialog.get());
    }
    if (CMember* member = g_pMemberMgr->memberAt(row))
        selItem->setText(displayText(member->m_strName));
}
