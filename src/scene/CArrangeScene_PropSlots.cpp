// The scene's slots behind the selection's context menus: the settings
// dialogs of the other subsystems and the commands sent for the selected
// seats and name plates.

#include "scene/CArrangeScene.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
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
    for (CArrangeText* plate : selectedNamePlates(this))
        etextDisplaySwitch(plate->m_strIP, 1);
}

void CArrangeScene::sl_prop_elescreenClose()
{
    for (CArrangeText* plate : selectedNamePlates(this))
        etextDisplaySwitch(plate->m_strIP, 0);
}

// The name-plate link (CEtextHost::sendDisplaySwitch) is built with the
// name plates; until then the plates are not switched.
void CArrangeScene::etextDisplaySwitch(const QString&, int)
{
}

// The dialogs below belong to the subsystems named at each; the issue that
// builds a dialog fills its slot. Until then the menu entry opens nothing.

// CPosDialog (this scene), modal.
void CArrangeScene::sl_prop_pos() {}
// CArrangeResizeDilog (this scene), modal.
void CArrangeScene::sl_prop_size() {}
// CDlgInstallRect, modal.
void CArrangeScene::sl_prop_border() {}
// CColorDialog without parent, loadFromSelection, modal.
void CArrangeScene::sl_prop_color() {}
// CFontDialog without parent, loadFromSelection, modal.
void CArrangeScene::sl_prop_textfont() {}
// CDlgDynamicText, modal.
void CArrangeScene::sl_prop_dynamicType() {}
// CDlgColumnSetting, loadFromSelection, modal.
void CArrangeScene::sl_prop_column() {}
// CDlgPieSetting, loadFromSelection, modal.
void CArrangeScene::sl_prop_Prjpie() {}
// CDlgSetSeatId, loadFromSelection, modal (one seat selected).
void CArrangeScene::sl_prop_seatID() {}
// CDlgSeatSort, modal (several seats selected).
void CArrangeScene::sl_prop_sortID() {}
void CArrangeScene::sl_prop_sign()
{
    CDlgSignSetting::openModal(g_pMainWindow);
}

void CArrangeScene::sl_prop_vote()
{
    CDlgVoteSetting::openModal(g_pMainWindow);
}
// CDlgHostSetting, modal.
void CArrangeScene::sl_prop_hostbase() {}
// CDlgHostDetSetting, modal.
void CArrangeScene::sl_prop_hostdetail() {}
// CDlgNetSetting, modal.
void CArrangeScene::sl_prop_hostnet() {}
// CDlgSendMsg, modal.
void CArrangeScene::sl_prop_micMessage() {}
// CDlgSetSeatFunciton, modal.
void CArrangeScene::sl_prop_seatConfig() {}
// CDlgEditVfd, a local object, modal.
void CArrangeScene::sl_Prop_setVFD() {}
// CDlgHostDataLoad in its file-download form (this scene), modal.
void CArrangeScene::sl_prop_micDownloadData() {}
// CDlgLinkMember, modal (one seat selected).
void CArrangeScene::sl_prop_micLinkMember() {}
// Shows the main window's one CDlgBindSeatPerson (several seats selected).
void CArrangeScene::sl_prop_micLinkMembers() {}
// CDlgEtextIP, loadFromSelection, modal.
void CArrangeScene::sl_prop_elescreenIP() {}
// CArrangeEtextDialog, loadFromSelection, shown.
void CArrangeScene::sl_prop_elescreenText() {}
// CDlgKBCamera, shown.
void CArrangeScene::sl_prop_KBCamera() {}
// CDlgKBDvd, shown.
void CArrangeScene::sl_prop_KBDVD() {}
// CDlgKBProjection, shown.
void CArrangeScene::sl_prop_KBProjection() {}
// CDlgButtonText, shown.
void CArrangeScene::sl_prop_buttonText() {}
// CDlgButtonTextColor, loadFromSelection, shown.
void CArrangeScene::sl_prop_buttonTextColor() {}
// CDlgButtonFont, loadFromSelection, shown.
void CArrangeScene::sl_prop_buttonFont() {}
// CDlgCommandMacro, loadFromSelection, shown.
void CArrangeScene::sl_prop_buttonMacro() {}
// CDlgSetText, shown (meeting edit).
void CArrangeScene::sl_prop_settext() {}
// The static text dialog of scene layout (CDlgStaticTextChange).
void CArrangeScene::sl_prop_staticText() {}
