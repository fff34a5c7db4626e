// The scene's slots behind the selection's context menus. Each runs its
// command from the scene's command table: the part of the program whose
// dialog opens or whose message is sent registers it.

#include "scene/CArrangeScene.h"

#include "scene/CArrangeItem.h"
#include "scene/SceneCommands.h"

#include <QSet>

// Keeps the order in which items were selected, which QGraphicsScene does not provide, and passes
// the menu slots on to the command table. trackSelectionOrder() brings m_selectionOrder up to date
// by difference: what is no longer selected leaves, what is new goes to the end, and the rest
// keeps its place. selectedItemsInOrder() reads that list but checks it against the actual
// selection, so a stale list can neither add nor lose an item. The slots hold no logic of their
// own; each hands this scene to SceneCommands::run() with a fixed command.
void CArrangeScene::trackSelectionOrder()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    const QSet<QGraphicsItem*> now(selected.cbegin(), selected.cend());
    // Deleted items go along with deselected ones. An item that is deselected and selected again
    // therefore moves to the end: A, B, C without A is B, C, and with A again it is B, C, A.
    m_selectionOrder.removeIf([&now](const QPointer<CArrangeItem>& item) {
        // The set holds QGraphicsItem addresses. CArrangeItem is a QObject as well, so its own
        // address may differ from that of its QGraphicsItem base, and the lookup needs the base
        // pointer.
        return !item || !now.contains(static_cast<QGraphicsItem*>(item.data()));
    });
    // Built after the removal, so it contains just the surviving items and no null pointer.
    QSet<QGraphicsItem*> tracked;
    for (const QPointer<CArrangeItem>& item : qAsConst(m_selectionOrder))
        tracked.insert(item.data());
    // Items that are new in the same call are appended in the order selectedItems() gives them.
    // Selected items that are not a CArrangeItem are not tracked; selectedItemsInOrder() adds them
    // at its end.
    for (QGraphicsItem* gi : selected) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (item && !tracked.contains(gi))
            m_selectionOrder.append(item);
    }
}

QList<QGraphicsItem*> CArrangeScene::selectedItemsInOrder() const
{
    const QList<QGraphicsItem*> selected = selectedItems();
    // Holds what has not been placed in the result yet. The first loop takes items out as it
    // places them, and the second one uses what is left.
    QSet<QGraphicsItem*> remaining(selected.cbegin(), selected.cend());
    QList<QGraphicsItem*> ordered;
    for (const QPointer<CArrangeItem>& item : m_selectionOrder) {
        QGraphicsItem* gi = item.data();
        // remove() returns true only if the item was still in the set, so this one test skips
        // deselected items and prevents duplicates. With B, A tracked and A, B, D selected, this
        // loop gives B, A and the next one adds D.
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

// The scene is passed along because the command finds its items itself; the slot neither reads the
// selection nor records an undo step.
void CArrangeScene::sl_prop_micOpen() { SceneCommands::run(ESceneCommand::OpenMic, this); }
void CArrangeScene::sl_prop_micClose() { SceneCommands::run(ESceneCommand::CloseMic, this); }
// Slot names are case sensitive, so the capital P here and in sl_Prop_setVFD() has to be matched
// by connections made by name.
void CArrangeScene::sl_Prop_sendTeaRequest() { SceneCommands::run(ESceneCommand::AnswerTea, this); }
void CArrangeScene::sl_prop_setSignIn() { SceneCommands::run(ESceneCommand::PatchSign, this); }
void CArrangeScene::sl_prop_elescreenOpen() { SceneCommands::run(ESceneCommand::PlateOn, this); }
void CArrangeScene::sl_prop_elescreenClose() { SceneCommands::run(ESceneCommand::PlateOff, this); }
void CArrangeScene::sl_prop_pos() { SceneCommands::run(ESceneCommand::Position, this); }
void CArrangeScene::sl_prop_size() { SceneCommands::run(ESceneCommand::Size, this); }
void CArrangeScene::sl_prop_border() { SceneCommands::run(ESceneCommand::Frame, this); }
void CArrangeScene::sl_prop_color() { SceneCommands::run(ESceneCommand::FillColor, this); }
void CArrangeScene::sl_prop_textfont() { SceneCommands::run(ESceneCommand::Font, this); }
void CArrangeScene::sl_prop_dynamicType() { SceneCommands::run(ESceneCommand::DynamicType, this); }
void CArrangeScene::sl_prop_column() { SceneCommands::run(ESceneCommand::Column, this); }
void CArrangeScene::sl_prop_Prjpie() { SceneCommands::run(ESceneCommand::Pie, this); }
void CArrangeScene::sl_prop_seatID() { SceneCommands::run(ESceneCommand::SeatId, this); }
void CArrangeScene::sl_prop_sortID() { SceneCommands::run(ESceneCommand::SortSeats, this); }
void CArrangeScene::sl_prop_sign() { SceneCommands::run(ESceneCommand::SignSetting, this); }
void CArrangeScene::sl_prop_vote() { SceneCommands::run(ESceneCommand::VoteSetting, this); }
void CArrangeScene::sl_prop_hostbase() { SceneCommands::run(ESceneCommand::HostSetting, this); }
void CArrangeScene::sl_prop_hostdetail() { SceneCommands::run(ESceneCommand::HostDetail, this); }
void CArrangeScene::sl_prop_hostnet() { SceneCommands::run(ESceneCommand::HostNet, this); }
void CArrangeScene::sl_prop_micMessage() { SceneCommands::run(ESceneCommand::SendMessage, this); }
void CArrangeScene::sl_prop_seatConfig() { SceneCommands::run(ESceneCommand::SeatFunction, this); }
void CArrangeScene::sl_Prop_setVFD() { SceneCommands::run(ESceneCommand::NameDisplay, this); }
void CArrangeScene::sl_prop_micDownloadData() { SceneCommands::run(ESceneCommand::DataDownload, this); }
void CArrangeScene::sl_prop_micLinkMember() { SceneCommands::run(ESceneCommand::LinkMember, this); }
void CArrangeScene::sl_prop_micLinkMembers() { SceneCommands::run(ESceneCommand::LinkMembers, this); }
void CArrangeScene::sl_prop_elescreenIP() { SceneCommands::run(ESceneCommand::PlateNetwork, this); }
void CArrangeScene::sl_prop_elescreenText() { SceneCommands::run(ESceneCommand::PlateText, this); }
void CArrangeScene::sl_prop_KBCamera() { SceneCommands::run(ESceneCommand::KeypadCamera, this); }
void CArrangeScene::sl_prop_KBDVD() { SceneCommands::run(ESceneCommand::KeypadDvd, this); }
void CArrangeScene::sl_prop_KBProjection() { SceneCommands::run(ESceneCommand::KeypadProjection, this); }
void CArrangeScene::sl_prop_buttonText() { SceneCommands::run(ESceneCommand::ButtonText, this); }
void CArrangeScene::sl_prop_buttonTextColor() { SceneCommands::run(ESceneCommand::ButtonTextColor, this); }
void CArrangeScene::sl_prop_buttonFont() { SceneCommands::run(ESceneCommand::ButtonFont, this); }
void CArrangeScene::sl_prop_buttonMacro() { SceneCommands::run(ESceneCommand::CommandMacro, this); }
void CArrangeScene::sl_prop_settext() { SceneCommands::run(ESceneCommand::SetText, this); }
void CArrangeScene::sl_prop_staticText() { SceneCommands::run(ESceneCommand::StaticText, this); }
// Unlike sl_prop_loadpix() and sl_prop_importPDF(), which do their work in the scene itself, this
// picture slot goes through the command table.
void CArrangeScene::sl_prop_buttonPhoto() { SceneCommands::run(ESceneCommand::ButtonPicture, this); }

void CArrangeScene::etextDisplaySwitch(const QString& ip, int nOn)
{
    // Any value other than 0 switches on, so 2 acts like 1. The plate is addressed by its ip
    // alone, without a scene or a selection, in contrast to sl_prop_elescreenOpen() and
    // sl_prop_elescreenClose().
    SceneCommands::switchPlateDisplay(ip, nOn != 0);
}
