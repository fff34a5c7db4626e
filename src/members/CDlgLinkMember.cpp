/*
 * Lets the user pick a member from an icon list and binds it to the single seat selected on the
 * current scene. Confirming updates the seat's unit data, links seat and member in the member
 * manager, informs the host and makes an undo step, then closes. Importing photos leaves the
 * dialog open, so a new member can be bound right away. The icon loader serves as the list's model
 * and turns a chosen row back into a member.
 */
#include "members/CDlgLinkMember.h"

#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CAction_LinkMember.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberIconLoader.h"
#include "members/MemberGlobals.h"
#include "members/MemberIcons.h"
#include "members/MemberListModel.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

CDlgLinkMember::CDlgLinkMember(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Binding Seat Person"));
    setModal(true);
    // Closing also frees the dialog, so it has to be made with new and its pointer must not be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(560, 505);

    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnImport = new QPushButton(tr("Import"), this);
    m_pBtnClose = new QPushButton(tr("Close"), this);
    m_pBtnImport->setDefault(true);

    m_pListWidget = new QListView(this);
    MemberIcons::setUpList(m_pListWidget);
    m_pListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without a member manager the loader stays null and the view has no model. Its
    // selectionModel() is then null too, so sl_ok has to check the loader before it asks for the
    // selection.
    if (g_pMemberMgr)
        m_pIconLoader = new MemberIconLoader(g_pMemberMgr->listModel(), m_pListWidget);

    // "Import" is on the row, as in the member browser, so a photo can be
    // brought in while binding.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnImport);
    buttons->addStretch();
    buttons->addWidget(m_pBtnOk);
    buttons->addWidget(m_pBtnClose);
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->addWidget(m_pListWidget);
    m_pMainLayout->addLayout(buttons);

    connect(m_pBtnOk, &QPushButton::clicked, this, &CDlgLinkMember::sl_ok);
    connect(m_pBtnImport, &QPushButton::clicked, this, &CDlgLinkMember::sl_load);
    connect(m_pBtnClose, &QPushButton::clicked, this, &CDlgLinkMember::sl_close);
    connect(m_pListWidget, &QAbstractItemView::doubleClicked, this, &CDlgLinkMember::sl_itemDoubleClicked);
}

void CDlgLinkMember::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene || !g_pMemberMgr || !m_pIconLoader)
        return;
    const QList<QGraphicsItem*> items = scene->selectedItems();
    const QModelIndexList icons = m_pListWidget->selectionModel()->selectedIndexes();
    if (items.size() != 1 || icons.size() != 1)
        return;
    // A QGraphicsItem is no QObject, so this step needs dynamic_cast; an item of another kind ends
    // as a null seat.
    auto* item = dynamic_cast<CArrangeItem*>(items.first());
    auto* seat = (item && item->m_nType == ITEM_SEAT) ? qobject_cast<CArrangeSeat*>(item) : nullptr;
    if (!seat)
        return;
    CMember* member = m_pIconLoader->members()->memberAt(icons.first().row());
    if (!member)
        return;
    const int seatId = seat->m_nSeatId;
    if (g_pUnitDataOpt) {
        g_pUnitDataOpt->setName(seatId, member->m_strName);
        g_pUnitDataOpt->setCareer(seatId, member->m_strCareer);
        g_pUnitDataOpt->setOther(seatId, member->m_strOther);
    }
    // The seat's present member has to be read before linkMember changes the link, or the undo
    // step would lose it.
    const QMap<CMember*, int> oldLinks{{g_pMemberMgr->memberBySeat(seatId), seatId}};
    g_pMemberMgr->linkMember(seatId, member);
    const QMap<CMember*, int> newLinks{{member, seatId}};
    if (g_pHost)
        g_pHost->sendMemberInfo(seatId, member->m_strName, member->m_strCareer);
    new CAction_LinkMember(oldLinks, newLinks);
    close();
}

void CDlgLinkMember::sl_close()
{
    close();
}

void CDlgLinkMember::sl_load()
{
    if (!g_pMemberMgr)
        return;
    // The import records its own undo step, as in the member browser; the
    // icons follow the member list by themselves.
    QList<CMember*> added;
    QList<CMember*> attached;
    // The count can be nonzero with nobody added, so the list is tested by itself: last() needs a
    // non-empty list.
    if (g_pMemberMgr->importPhotos(added, &attached) == 0 || added.isEmpty() || !m_pIconLoader)
        return;
    const int row = m_pIconLoader->members()->rowOfKey(added.last()->key());
    if (row >= 0)
        m_pListWidget->scrollTo(m_pIconLoader->index(row, 0));
}

// The index can be ignored because the first click has already selected the row, and sl_ok works
// from the selection.
void CDlgLinkMember::sl_itemDoubleClicked(const QModelIndex& selItem)
{
    Q_UNUSED(selItem);
    sl_ok();
}
