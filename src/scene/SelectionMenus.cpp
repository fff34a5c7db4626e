/*
 * Builds the context menu for a scene's selection from three static tables, one per work mode. A
 * call to runSelectionMenu goes through createSelectionMenu to selectionMenuEntries, which reads
 * the selection, gets its property mask and lets addRows turn the permitted rows into entries.
 * Each entry becomes an action connected to a slot of the scene. The finished menu goes to the
 * installed runner, or to QMenu::exec when there is none, and is deleted afterwards.
 */
#include "scene/SelectionMenus.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace {

using SceneSlot = void (CArrangeScene::*)();

// How the size of the selection affects a row whose kind the mask already permits: it can drop the
// row, swap its slot or grey it out. With ANY_SELECTION it has no effect.
enum ERowCondition {
    ANY_SELECTION,
    ONE_SELECTED,
    // "Set ID": one seat gets its own id, several are numbered.
    ONE_OR_SEVERAL,
    // "Bound Seat and Person": one seat is bound alone (only when it has an
    // id), several through the binding dialog.
    BIND_ONE_OR_SEVERAL
};

// One table line. kind indexes the property mask, so it must lie in 0..PROP_COUNT-1. context and
// text stay untranslated here, and severalSlot is read only for the two conditions that tell one
// item from several, so other rows leave it null.
struct MenuRow {
    int kind;
    const char* context;
    const char* text;
    SceneSlot slot;
    ERowCondition condition;
    SceneSlot severalSlot;
};

// QT_TRANSLATE_NOOP leaves the plain literal in the table. The translation is looked up when
// addRows builds an entry, so a menu built after a language change shows the new language.
#define ITEM_ROW(kind, text, slot) {kind, "CArrangeItem", QT_TRANSLATE_NOOP("CArrangeItem", text), slot, ANY_SELECTION, nullptr}
#define ONE_ROW(kind, text, slot) {kind, "CArrangeItem", QT_TRANSLATE_NOOP("CArrangeItem", text), slot, ONE_SELECTED, nullptr}

// Row order is menu order. "Set ID" and "Set Text" are written out in full because the macros fix
// both the CArrangeItem context and a null severalSlot: the first needs a second slot, the other
// the QObject context.
const MenuRow kLayoutRows[] = {
    ITEM_ROW(PROP_POSITION, "Set Coordinates", &CArrangeScene::sl_prop_pos),
    ITEM_ROW(PROP_SIZE, "Set Size", &CArrangeScene::sl_prop_size),
    ITEM_ROW(PROP_FILLCOLOR, "Set Color", &CArrangeScene::sl_prop_color),
    ITEM_ROW(PROP_FRAME, "Set Frame", &CArrangeScene::sl_prop_border),
    ITEM_ROW(PROP_FONT, "Set Font", &CArrangeScene::sl_prop_textfont),
    ITEM_ROW(PROP_PICTURE, "Set Picture", &CArrangeScene::sl_prop_loadpix),
    ITEM_ROW(PROP_COLUMN, "Set Parameters", &CArrangeScene::sl_prop_column),
    ITEM_ROW(PROP_PIE, "Set Parameters", &CArrangeScene::sl_prop_Prjpie),
    ITEM_ROW(PROP_HOSTNET, "Set Host Network", &CArrangeScene::sl_prop_hostnet),
    ITEM_ROW(PROP_BUTTONTEXT, "Set Button Text", &CArrangeScene::sl_prop_buttonText),
    ITEM_ROW(PROP_BUTTONFONT, "Set Button Font", &CArrangeScene::sl_prop_buttonFont),
    ITEM_ROW(PROP_BUTTONPICTURE, "Set Button Picture", &CArrangeScene::sl_prop_buttonPhoto),
    ITEM_ROW(PROP_CMDLIST, "Set Command List", &CArrangeScene::sl_prop_buttonMacro),
    ITEM_ROW(PROP_KBPROJECTION, "Set Buttons", &CArrangeScene::sl_prop_KBProjection),
    ITEM_ROW(PROP_KBDVD, "Set Buttons", &CArrangeScene::sl_prop_KBDVD),
    ITEM_ROW(PROP_KBCAMERA, "Set Buttons", &CArrangeScene::sl_prop_KBCamera),
    ITEM_ROW(PROP_ETEXTON, "Open Device", &CArrangeScene::sl_prop_elescreenOpen),
    ITEM_ROW(PROP_ETEXTOFF, "Close Device", &CArrangeScene::sl_prop_elescreenClose),
    ONE_ROW(PROP_ETEXTIP, "Set Network", &CArrangeScene::sl_prop_elescreenIP),
    ONE_ROW(PROP_ETEXT, "Set Parameters", &CArrangeScene::sl_prop_elescreenText),
    {PROP_SEATID, "CArrangeItem", QT_TRANSLATE_NOOP("CArrangeItem", "Set ID"), &CArrangeScene::sl_prop_seatID,
     ONE_OR_SEVERAL, &CArrangeScene::sl_prop_sortID},
    {PROP_SETTEXT, "QObject", QT_TRANSLATE_NOOP("QObject", "Set Text"), &CArrangeScene::sl_prop_staticText,
     ANY_SELECTION, nullptr},
};

// A kind may carry another text or slot here than in the layout table, so a change to one table
// does not reach the other: PROP_SETTEXT runs sl_prop_settext here but sl_prop_staticText there.
const MenuRow kEditRows[] = {
    ITEM_ROW(PROP_POSITION, "Set Coordinates", &CArrangeScene::sl_prop_pos),
    ITEM_ROW(PROP_SIZE, "Set Size", &CArrangeScene::sl_prop_size),
    ITEM_ROW(PROP_FILLCOLOR, "Set Color", &CArrangeScene::sl_prop_color),
    ITEM_ROW(PROP_FRAME, "Set Frame", &CArrangeScene::sl_prop_border),
    ITEM_ROW(PROP_FONT, "Set Font", &CArrangeScene::sl_prop_textfont),
    ITEM_ROW(PROP_PICTURE, "Set Picture", &CArrangeScene::sl_prop_loadpix),
    ITEM_ROW(PROP_COLUMN, "Set Parameters", &CArrangeScene::sl_prop_column),
    ITEM_ROW(PROP_PIE, "Set Parameters", &CArrangeScene::sl_prop_Prjpie),
    ITEM_ROW(PROP_SIGNSETTING, "Set Parameters", &CArrangeScene::sl_prop_sign),
    ITEM_ROW(PROP_VOTESETTING, "Set Parameters", &CArrangeScene::sl_prop_vote),
    ITEM_ROW(PROP_DYNAMICTYPE, "Set Dynamic Text", &CArrangeScene::sl_prop_dynamicType),
    ITEM_ROW(PROP_HOSTSETTING, "General Settings", &CArrangeScene::sl_prop_hostbase),
    ITEM_ROW(PROP_HOSTADVANCED, "Advanced Settings", &CArrangeScene::sl_prop_hostdetail),
    ITEM_ROW(PROP_HOSTNET, "Host Network", &CArrangeScene::sl_prop_hostnet),
    ITEM_ROW(PROP_BUTTONTEXT, "Set Button Text", &CArrangeScene::sl_prop_buttonText),
    ITEM_ROW(PROP_BUTTONTEXTCOLOR, "Set Button Text Color", &CArrangeScene::sl_prop_buttonTextColor),
    ITEM_ROW(PROP_BUTTONFONT, "Set Button Font", &CArrangeScene::sl_prop_buttonFont),
    ITEM_ROW(PROP_BUTTONPICTURE, "Set Button Picture", &CArrangeScene::sl_prop_buttonPhoto),
    ITEM_ROW(PROP_CMDLIST, "Set Commond List", &CArrangeScene::sl_prop_buttonMacro),
    ITEM_ROW(PROP_KBPROJECTION, "Set Buttons", &CArrangeScene::sl_prop_KBProjection),
    ITEM_ROW(PROP_KBDVD, "Set Buttons", &CArrangeScene::sl_prop_KBDVD),
    ITEM_ROW(PROP_KBCAMERA, "Set Buttons", &CArrangeScene::sl_prop_KBCamera),
    ITEM_ROW(PROP_ETEXTON, "Open Device", &CArrangeScene::sl_prop_elescreenOpen),
    ITEM_ROW(PROP_ETEXTOFF, "Close Device", &CArrangeScene::sl_prop_elescreenClose),
    ONE_ROW(PROP_ETEXTIP, "Set Network", &CArrangeScene::sl_prop_elescreenIP),
    ONE_ROW(PROP_ETEXT, "Set Parameters", &CArrangeScene::sl_prop_elescreenText),
    ITEM_ROW(PROP_SEATPARAM, "Set Parameters", &CArrangeScene::sl_prop_seatConfig),
    ITEM_ROW(PROP_NAMEDISPLAY, "Edit Name Display", &CArrangeScene::sl_Prop_setVFD),
    ITEM_ROW(PROP_ANSWERTEA, "Answer Tea Service", &CArrangeScene::sl_Prop_sendTeaRequest),
    {PROP_LINKMEMBER, "CArrangeItem", QT_TRANSLATE_NOOP("CArrangeItem", "Bound Seat and Person"),
     &CArrangeScene::sl_prop_micLinkMember, BIND_ONE_OR_SEVERAL, &CArrangeScene::sl_prop_micLinkMembers},
    ITEM_ROW(PROP_SEAT_TO_MIC, "Switch to Discussion", &CArrangeScene::sl_displaySeatMic),
    ITEM_ROW(PROP_SEAT_TO_SIGN, "Switch to Sign-in", &CArrangeScene::sl_displaySeatSign),
    ITEM_ROW(PROP_SEAT_TO_VOTE, "Switch to Voting", &CArrangeScene::sl_displaySeatVote),
    ITEM_ROW(PROP_SEAT_TO_TEA, "Switch to Tea Service", &CArrangeScene::sl_displaySeatTea),
    ITEM_ROW(PROP_DOWNLOAD, "Download Touch Panel", &CArrangeScene::sl_prop_micDownloadData),
    ITEM_ROW(PROP_PDF, "Set PDF", &CArrangeScene::sl_prop_importPDF),
    {PROP_SETTEXT, "QObject", QT_TRANSLATE_NOOP("QObject", "Set Text"), &CArrangeScene::sl_prop_settext,
     ANY_SELECTION, nullptr},
};

// These rows all use ANY_SELECTION, so the mask alone decides what is offered and no entry is
// greyed out.
const MenuRow kControlRows[] = {
    ITEM_ROW(PROP_HOSTSETTING, "Basic Settings", &CArrangeScene::sl_prop_hostbase),
    ITEM_ROW(PROP_ETEXTON, "Open Meeting", &CArrangeScene::sl_prop_elescreenOpen),
    ITEM_ROW(PROP_ETEXTOFF, "Close Meeting", &CArrangeScene::sl_prop_elescreenClose),
    ITEM_ROW(PROP_SENDMSG, "Send Short Message", &CArrangeScene::sl_prop_micMessage),
    ITEM_ROW(PROP_OPENMIC, "Open Microphone", &CArrangeScene::sl_prop_micOpen),
    ITEM_ROW(PROP_CLOSEMIC, "Close Microphone", &CArrangeScene::sl_prop_micClose),
    ITEM_ROW(PROP_PATCHSIGN, "Patch Sign-in", &CArrangeScene::sl_prop_setSignIn),
    ITEM_ROW(PROP_NAMEDISPLAY, "Edit Name Display", &CArrangeScene::sl_Prop_setVFD),
    ITEM_ROW(PROP_ANSWERTEA, "Answer Tea Service", &CArrangeScene::sl_Prop_sendTeaRequest),
    ITEM_ROW(PROP_SEATPARAM, "Set Parameters", &CArrangeScene::sl_prop_seatConfig),
};

#undef ITEM_ROW
#undef ONE_ROW

// Appends the permitted rows in table order. N is deduced from the array, so a table can grow
// without a count to maintain. The selection must not be empty, as anything other than exactly one
// item is treated as several.
template <std::size_t N>
void addRows(QList<SelectionMenuEntry>& entries, const MenuRow (&rows)[N], const bool mask[PROP_COUNT],
             const QList<QGraphicsItem*>& selected)
{
    const bool one = selected.size() == 1;
    for (const MenuRow& row : rows) {
        if (!mask[row.kind])
            continue;
        if (row.condition == ONE_SELECTED && !one)
            continue;
        // With three seats selected, "Set ID" leaves here with sl_prop_sortID in place of
        // sl_prop_seatID.
        SceneSlot slot = row.slot;
        bool enabled = true;
        if ((row.condition == ONE_OR_SEVERAL || row.condition == BIND_ONE_OR_SEVERAL) && !one)
            slot = row.severalSlot;
        // A single seat with id 0 still shows the row, but greyed out, and so does an item that is
        // no CArrangeSeat. With several items the row stays enabled whatever their ids are.
        if (row.condition == BIND_ONE_OR_SEVERAL && one) {
            auto* seat = dynamic_cast<CArrangeSeat*>(selected.first());
            enabled = seat && seat->m_nSeatId != 0;
        }
        entries.append({QCoreApplication::translate(row.context, row.text), enabled, slot});
    }
}

} // namespace

QList<SelectionMenuEntry> selectionMenuEntries(CArrangeScene* scene, ESelectionMenu which)
{
    QList<SelectionMenuEntry> entries;
    if (!scene)
        return entries;
    // Taken once, so that the mask and the choice between one and several rest on the same items.
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.isEmpty())
        return entries;
    // Not initialised here: addRows relies on combinedPropertyMask having filled the entry of each
    // kind in the tables.
    bool mask[PROP_COUNT];
    CArrangeView::combinedPropertyMask(selected, mask);
    switch (which) {
    case SELECTION_MENU_LAYOUT:
        addRows(entries, kLayoutRows, mask, selected);
        break;
    case SELECTION_MENU_EDIT:
        addRows(entries, kEditRows, mask, selected);
        break;
    case SELECTION_MENU_CONTROL:
        addRows(entries, kControlRows, mask, selected);
        break;
    }
    return entries;
}

QMenu* createSelectionMenu(CArrangeScene* scene, ESelectionMenu which)
{
    // Tested here as well because an empty entry list cannot tell "nothing selected", which
    // returns null, from "nothing permitted", which returns a menu without actions.
    if (!scene || scene->selectedItems().isEmpty())
        return nullptr;
    auto* menu = new QMenu(nullptr);
    for (const SelectionMenuEntry& entry : selectionMenuEntries(scene, which)) {
        QAction* action = menu->addAction(entry.text);
        action->setEnabled(entry.enabled);
        // With the scene as receiver, Qt drops the connection if the scene is destroyed first. The
        // slots take no arguments, so the checked flag of triggered is discarded.
        QObject::connect(action, &QAction::triggered, scene, entry.slot);
    }
    return menu;
}

// A function-local static is built on first use, so a runner can be installed even during static
// initialisation.
static SelectionMenuRunner& currentRunner()
{
    static SelectionMenuRunner runner;
    return runner;
}

// The old runner is copied out before it is overwritten, so a caller can install its own for a
// while and then pass the returned one back, even if that is empty.
SelectionMenuRunner setSelectionMenuRunner(SelectionMenuRunner runner)
{
    SelectionMenuRunner previous = currentRunner();
    currentRunner() = std::move(runner);
    return previous;
}

// The menu lives only for this call. A runner must therefore finish with it before returning, and
// must neither keep the pointer nor delete the menu.
void runSelectionMenu(CArrangeScene* scene, ESelectionMenu which)
{
    QMenu* menu = createSelectionMenu(scene, which);
    if (!menu)
        return;
    // A selection that allows nothing of this mode gets no empty menu.
    if (!menu->actions().isEmpty()) {
        if (currentRunner())
            currentRunner()(menu);
        else
            menu->exec(QCursor::pos());
    }
    // Also reached when the menu had no actions and was not shown. The actions belong to the menu
    // and go with it.
    delete menu;
}
