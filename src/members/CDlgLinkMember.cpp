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
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

CDlgLinkMember::CDlgLinkMember(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Binding Seat Person"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(560, 505);

    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnImport = new QPushButton(tr("Import"), this);
    m_pBtnClose = new QPushButton(tr("Close"), this);
    m_pBtnImport->setDefault(true);

    m_pListWidget = new QListWidget(this);
    MemberIcons::setUpList(m_pListWidget);
    m_pListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pIconLoader = new MemberIconLoader(m_pListWidget);
    if (g_pMemberMgr) {
        m_pListWidget->setUpdatesEnabled(false);
        for (int i = 0; i < g_pMemberMgr->m_members.size(); ++i)
            m_pListWidget->insertItem(i, MemberIcons::makeItem(g_pMemberMgr->memberAt(i), m_pIconLoader));
        m_pListWidget->setUpdatesEnabled(true);
    }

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
    connect(m_pListWidget, &QListWidget::itemDoubleClicked, this, &CDlgLinkMember::sl_itemDoubleClicked);
}

void CDlgLinkMember::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene || !g_pMemberMgr)
        return;
    const QList<QGraphicsItem*> items = scene->selectedItems();
    const QList<QListWidgetItem*> icons = m_pListWidget->selectedItems();
    if (items.size() != 1 || icons.size() != 1)
        return;
    auto* item = dynamic_cast<CArrangeItem*>(items.first());
    auto* seat = (item && item->m_nType == ITEM_SEAT) ? qobject_cast<CArrangeSeat*>(item) : nullptr;
    if (!seat)
        return;
    CMember* member = g_pMemberMgr->memberAt(m_pListWidget->row(icons.first()));
    if (!member)
        return;
    const int seatId = seat->m_nSeatId;
    if (g_pUnitDataOpt) {
        g_pUnitDataOpt->setName(seatId, member->m_strName);
        g_pUnitDataOpt->setCareer(seatId, member->m_strCareer);
        g_pUnitDataOpt->setOther(seatId, member->m_strOther);
    }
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
    // The import records its own undo step, as in the member browser.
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
    for (CMember* member : added) {
        QListWidgetItem* item = MemberIcons::makeItem(member, m_pIconLoader);
        m_pListWidget->addItem(item);
        m_pListWidget->scrollToItem(item);
    }
}

void CDlgLinkMember::sl_itemDoubleClicked(QListWidgetItem* selItem)
{
    Q_UNUSED(selItem);
    sl_ok();
}
