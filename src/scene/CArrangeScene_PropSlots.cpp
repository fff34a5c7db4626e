// The scene's slots behind the selection's context menus: the settings
// dialogs of the other subsystems and the commands sent for the selected
// seats and name plates.

#include "scene/CArrangeScene.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/CArrangeEtextDialog.h"
#include "devices/CDlgEtextIP.h"
#include "devices/CEtextHost.h"
#include "devices/DeviceActions.h"
#include "host/HostDialogs.h"
#include "members/MemberActions.h"
#include "properties/CArrangeResizeDilog.h"
#include "properties/CColorDialog.h"
#include "properties/CDlgColumnSetting.h"
#include "properties/CDlgDynamicText.h"
#include "properties/CDlgInstallRect.h"
#include "properties/CDlgPieSetting.h"
#include "properties/CDlgSetSeatId.h"
#include "properties/CDlgSetText.h"
#include "properties/CFontDialog.h"
#include "properties/CPosDialog.h"
#include "tools/CDlgSeatSort.h"
#include "tools/CDlgStaticTextChange.h"
#include "host/CHost.h"
#include "host/CTeaOpt.h"
#include "meeting/CDlgSignSetting.h"
#include "meeting/CDlgVoteSetting.h"
#include "meeting/CSignOpt.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeText.h"

#include <QSet>

void CArrangeScene::trackSelectionOrder()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    const QSet<QGraphicsItem*> now(selected.cbegin(), selected.cend());
    m_selectionOrder.removeIf([&now](const QPointer<CArrangeItem>& item) {
        return !item || !now.contains(static_cast<QGraphicsItem*>(item.data()));
    });
    QSet<QGraphicsItem*> tracked;
    for (const QPointer<CArrangeItem>& item : qAsConst(m_selectionOrder))
        tracked.insert(item.data());
    for (QGraphicsItem* gi : selected) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (item && !tracked.contains(gi))
            m_selectionOrder.append(item);
    }
}

QList<QGraphicsItem*> CArrangeScene::selectedItemsInOrder() const
{
    const QList<QGraphicsItem*> selected = selectedItems();
    QSet<QGraphicsItem*> remaining(selected.cbegin(), selected.cend());
    QList<QGraphicsItem*> ordered;
    for (const QPointer<CArrangeItem>& item : m_selectionOrder) {
        QGraphicsItem* gi = item.data();
        if (gi && remaining.remove(gi))
            ordered.append(gi);
    }
    // Items selected while the signal was blocked are not tracked.
    for (QGraphicsItem* gi : selected) {
        if (remaining.contains(gi))
            ordered.append(gi);
    }
    return ordered;
}

namespace {

// The seats among the current scene's selected items, in selection order.
QList<CArrangeSeat*> selectedSeatsOfCurrentScene()
{
    QList<CArrangeSeat*> seats;
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return seats;
    const QList<QGraphicsItem*> items = scene->selectedItemsInOrder();
    for (QGraphicsItem* gi : items) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (item && item->m_nType == ITEM_SEAT)
            seats.append(static_cast<CArrangeSeat*>(item));
    }
    return seats;
}

QList<CArrangeText*> selectedNamePlates(const CArrangeScene* scene)
{
    QList<CArrangeText*> plates;
    const QList<QGraphicsItem*> items = scene->selectedItemsInOrder();
    for (QGraphicsItem* gi : items) {
        if (auto* plate = dynamic_cast<CArrangeText*>(gi))
            plates.append(plate);
    }
    return plates;
}

} // namespace

void CArrangeScene::sl_prop_micOpen()
{
    for (CArrangeSeat* seat : selectedSeatsOfCurrentScene()) {
        if (g_pHost)
            g_pHost->sendMicSwitch(seat->m_nSeatId, 0);
    }
}

void CArrangeScene::sl_prop_micClose()
{
    for (CArrangeSeat* seat : selectedSeatsOfCurrentScene()) {
        if (g_pHost)
            g_pHost->sendMicSwitch(seat->m_nSeatId, 1);
    }
}

void CArrangeScene::sl_Prop_sendTeaRequest()
{
    for (CArrangeSeat* seat : selectedSeatsOfCurrentScene()) {
        if (g_pHost)
            g_pHost->sendTeaReply(seat->m_nSeatId, TEA_NONE);
        if (g_pTeaOpt)
            g_pTeaOpt->sl_addOneTea(seat->m_nSeatId, TEA_NONE);
    }
}

void CArrangeScene::sl_prop_setSignIn()
{
    for (CArrangeSeat* seat : selectedSeatsOfCurrentScene()) {
        if (g_pHost)
            g_pHost->sendSignInUnit(seat->m_nSeatId);
        // While a run is in progress the host reports the seat itself.
        if (g_pSignOpt && !g_pSignOpt->running)
            g_pSignOpt->sl_addOneSign(seat->m_nSeatId);
    }
}

void CArrangeScene::sl_prop_elescreenOpen()
{
    if (g_pEtextHost)
        g_pEtextHost->sendDisplaySwitch(selectedItems(), true);
}

void CArrangeScene::sl_prop_elescreenClose()
{
    if (g_pEtextHost)
        g_pEtextHost->sendDisplaySwitch(selectedItems(), false);
}

void CArrangeScene::etextDisplaySwitch(const QString& ip, int nOn)
{
    if (g_pEtextHost)
        g_pEtextHost->sendDisplaySwitch(ip, nOn != 0);
}

void CArrangeScene::sl_prop_pos() { CPosDialog::openForScene(this); }
void CArrangeScene::sl_prop_size() { CArrangeResizeDilog::openForScene(this); }
void CArrangeScene::sl_prop_border() { CDlgInstallRect::openForSelection(); }
void CArrangeScene::sl_prop_color() { CColorDialog::openForSelection(); }
void CArrangeScene::sl_prop_textfont() { CFontDialog::openForSelection(); }
void CArrangeScene::sl_prop_dynamicType() { CDlgDynamicText::openForSelection(); }
void CArrangeScene::sl_prop_column() { CDlgColumnSetting::openForSelection(g_pMainWindow); }
void CArrangeScene::sl_prop_Prjpie() { CDlgPieSetting::openForSelection(g_pMainWindow); }
void CArrangeScene::sl_prop_seatID() { CDlgSetSeatId::openForSelection(); }
void CArrangeScene::sl_prop_sortID() { CDlgSeatSort::openModal(g_pMainWindow); }
void CArrangeScene::sl_prop_sign() { CDlgSignSetting::openModal(g_pMainWindow); }
void CArrangeScene::sl_prop_vote() { CDlgVoteSetting::openModal(g_pMainWindow); }
void CArrangeScene::sl_prop_hostbase() { HostDialogs::openHostSetting(g_pMainWindow); }
void CArrangeScene::sl_prop_hostdetail() { HostDialogs::openHostDetSetting(g_pMainWindow); }
void CArrangeScene::sl_prop_hostnet() { HostDialogs::openNetSetting(g_pMainWindow); }
void CArrangeScene::sl_prop_micMessage() { HostDialogs::openSendMessage(g_pMainWindow); }
void CArrangeScene::sl_prop_seatConfig() { HostDialogs::openSeatFunction(g_pMainWindow); }
void CArrangeScene::sl_Prop_setVFD() { HostDialogs::openEditVfd(g_pMainWindow); }
void CArrangeScene::sl_prop_micDownloadData() { HostDialogs::openDataDownload(g_pMainWindow, this); }
void CArrangeScene::sl_prop_micLinkMember() { MemberActions::linkSeatMember(g_pMainWindow); }
void CArrangeScene::sl_prop_micLinkMembers() { MemberActions::showBindSeatPersonDialog(); }
void CArrangeScene::sl_prop_elescreenIP() { CDlgEtextIP::runFromSelection(g_pMainWindow); }
void CArrangeScene::sl_prop_elescreenText() { CArrangeEtextDialog::openFromSelection(g_pMainWindow); }
void CArrangeScene::sl_prop_KBCamera() { DeviceActions::openKBCameraSettings(); }
void CArrangeScene::sl_prop_KBDVD() { DeviceActions::openKBDvdSettings(); }
void CArrangeScene::sl_prop_KBProjection() { DeviceActions::openKBProjectionSettings(); }
void CArrangeScene::sl_prop_buttonText() { DeviceActions::openButtonText(); }
void CArrangeScene::sl_prop_buttonTextColor() { DeviceActions::openButtonTextColor(); }
void CArrangeScene::sl_prop_buttonFont() { DeviceActions::openButtonFont(); }
void CArrangeScene::sl_prop_buttonMacro() { DeviceActions::openCommandMacro(); }
void CArrangeScene::sl_prop_settext() { CDlgSetText::openForSelection(g_pMainWindow); }
void CArrangeScene::sl_prop_staticText() { CDlgStaticTextChange::openModal(g_pMainWindow); }
