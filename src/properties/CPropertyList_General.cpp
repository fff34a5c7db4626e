/*
 * Shows the properties of a scene or of its selected items as rows and turns edits of those rows
 * into item changes with undo records. The constructor makes every row once; after that, rows are
 * just added to and removed from the browser. showScene, showItem and showItems pick the rows by
 * work mode and property mask, and fill them with notification off so that showing a value is not
 * taken for an edit. An operator's edit goes through si_ItemChanged to the current view.
 * applyItemChanges and applySceneChange recognise the row by its pointer in m_rows and write its
 * value.
 */
#include "properties/CPropertyList_General.h"

#include "devices/CAction_BtnFont.h"
#include "devices/CAction_BtnTextColor.h"
#include "devices/CAction_DlgText.h"
#include "devices/CArrangeDesignButton.h"
#include "platform/propertybrowser/QtEditorFactories.h"
#include "platform/propertybrowser/QtProperty.h"
#include "platform/propertybrowser/QtPropertyManagers.h"
#include "platform/propertybrowser/QtSettingsEditFactory.h"
#include "platform/propertybrowser/QtSettingsEditWidget.h"
#include "properties/CAction_DlgReName.h"
#include "properties/ItemDialogSupport.h"
#include "properties/PropertySeams.h"
#include "scene/ArrangeTypes.h"
#include "scene/CAction_Move.h"
#include "scene/CArrangeColor.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CFindData.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/WindowHooks.h"
#include "tools/CAction_BackgroudColor.h"
#include "tools/CAction_DynamicText.h"
#include "tools/CAction_FillColor.h"
#include "tools/CAction_SetSeatByID.h"
#include "tools/SeatIdGuard.h"
#include "tools/CAction_Size.h"

#include <QTabBar>

namespace {

// Points to the first panel made and is cleared when that panel is destroyed, so instance() can
// return null.
CPropertyList_General* s_pInstance = nullptr;

// The settings rows in creation order with their kinds; the factories are
// made in the same order.
const CPropertyList_General::Row kSettingsRows[] = {
    CPropertyList_General::RowBorder, CPropertyList_General::RowColumnSettings, CPropertyList_General::RowPieSettings,
    CPropertyList_General::RowPicture, CPropertyList_General::RowStaticText, CPropertyList_General::RowSetText,
    CPropertyList_General::RowCommandList, CPropertyList_General::RowPhoto, CPropertyList_General::RowMeetingIp,
    CPropertyList_General::RowLedText, CPropertyList_General::RowKeyboardDvd, CPropertyList_General::RowKeyboardCamera,
    CPropertyList_General::RowKeyboardProjection, CPropertyList_General::RowArrangeId, CPropertyList_General::RowMember,
    CPropertyList_General::RowDownload, CPropertyList_General::RowLimit, CPropertyList_General::RowMemberInfo,
    CPropertyList_General::RowScenePicture, CPropertyList_General::RowVoteSettings, CPropertyList_General::RowSignSettings};
// Entry i belongs to kSettingsRows[i], so both lists must grow together, along with the two loops
// that count to 21. Apart from the 64 of the scene picture row, each number is also the property
// mask entry that shows the row.
const int kSettingsKinds[] = {3, 7, 8, 17, 5, 46, 30, 32, 29, 9, 23, 24, 22, 6, 21, 35, 31, 38, 64, 13, 12};

// Divides the rows in two: removeItemRows hides those for which this is false. removeSceneRows
// names the same four rows by hand, so a new scene row has to be added in both places.
bool isSceneRow(CPropertyList_General::Row r)
{
    return r == CPropertyList_General::RowTitle || r == CPropertyList_General::RowSceneFillColor
           || r == CPropertyList_General::RowScenePicture || r == CPropertyList_General::RowDisplayId;
}

// A negative mode counts as USER_PROJECT, so the callers always have a mode to compare with.
int workMode()
{
    const int mode = currentWorkMode();
    return mode < 0 ? int(USER_PROJECT) : mode;
}

// Returns null without a main window or in a mode other than these two, so callers must check the
// result before using it.
CTaskTab* tabsOfMode(int mode)
{
    if (!WindowHooks::window())
        return nullptr;
    if (mode == USER_PROJECT)
        return SceneHooks::pages(true);
    if (mode == USER_EDIT)
        return SceneHooks::pages(false);
    return nullptr;
}

// While it lives, changes of the row reach no item: the panel is only
// showing what the items hold.
class QuietRow
{
public:
    explicit QuietRow(QtProperty* row)
        : m_pRow(row)
    {
        m_pRow->setNotifyEnabled(false);
    }
    // Switches notification on whatever it was before. Two of these nested on one row would
    // therefore end the quiet at the inner one; retranslate saves the flags itself for that
    // reason.
    ~QuietRow() { m_pRow->setNotifyEnabled(true); }
    QuietRow(const QuietRow&) = delete;
    QuietRow& operator=(const QuietRow&) = delete;

private:
    QtProperty* m_pRow;
};

// Serves any manager that has setValue(row, value). The guard lives until the function returns, so
// it covers the signals sent during the call.
template <class Manager, class Value>
void fillQuietly(Manager* manager, QtProperty* row, const Value& value)
{
    const QuietRow quiet(row);
    manager->setValue(row, value);
}

// Cuts fractions off: a rectangle of 100.6 x 50.2 gives 100 x 50. The size records of
// applyItemChanges use it for both the old and the new side.
QSize boundingSize(const QGraphicsItem* item)
{
    const QRectF r = item->boundingRect();
    return QSize(int(r.width()), int(r.height()));
}

}

CPropertyList_General::CPropertyList_General(QWidget* parent)
    : QtTreePropertyBrowser(parent)
{
    // The main window's panel is the first; a panel made later (a test's)
    // does not take its place.
    if (!s_pInstance)
        s_pInstance = this;
    // Managers and factories belong to the dock; a panel without one owns
    // them itself.
    QObject* owner = parent ? static_cast<QObject*>(parent) : this;
    m_pIntManager = new QtIntPropertyManager(owner);
    m_pEnumManager = new QtEnumPropertyManager(owner);
    m_pColorManager = new QtColorPropertyManager(owner);
    m_pFontManager = new QtFontPropertyManager(owner);
    m_pStringManager = new QtStringPropertyManager(owner);
    // Each settings row needs a manager of its own, because the browser ties an editor factory to
    // a manager and every settings row has its own kind of factory.
    for (int i = 0; i < 21; ++i)
        m_settingsManagers.append(new QtSettingsPropertyManager(owner));

    // The manager of each value row; the settings rows, in order, take one
    // settings manager each.
    auto valueManagerOf = [this](Row r) -> QtAbstractPropertyManager* {
        switch (r) {
        case RowTitle:
        case RowButtonText:
            return m_pStringManager;
        case RowLeft:
        case RowTop:
        case RowWidth:
        case RowHeight:
        case RowId:
            return m_pIntManager;
        case RowDynamicType:
        case RowDisplayId:
            return m_pEnumManager;
        case RowFillColor:
        case RowTextColor:
        case RowSceneFillColor:
            return m_pColorManager;
        case RowButtonFont:
            return m_pFontManager;
        default:
            return nullptr;
        }
    };
    int settings = 0;
    for (int r = 0; r < RowCount; ++r) {
        QtAbstractPropertyManager* manager = valueManagerOf(Row(r));
        // A row without a case above takes the next settings manager. There are 21 of them, so a
        // new value row must get a case or it would use up one and run past the end of the list.
        if (!manager)
            manager = m_settingsManagers.at(settings++);
        m_rows[r] = manager->addProperty(rowText(Row(r)));
    }
    // A placeholder, so the row has a name to show until setDynamicTypeNames puts in the real
    // list.
    m_pEnumManager->setEnumNames(m_rows[RowDynamicType], QStringList{tr("temp")});

    auto* spinBox = new QtSpinBoxFactory(owner);
    auto* enumFactory = new QtEnumEditorFactory(owner);
    auto* colorFactory = new QtColorEditorFactory(owner);
    auto* fontFactory = new QtFontEditorFactory(owner);
    auto* lineEdit = new QtLineEditFactory(owner);
    QList<QtSettingsEditFactory*> settingsFactories;
    for (int kind : kSettingsKinds)
        settingsFactories.append(new QtSettingsEditFactory(kind, owner));

    setFactoryForManager(m_pIntManager, spinBox);
    setFactoryForManager(m_pEnumManager, enumFactory);
    setFactoryForManager(m_pColorManager, colorFactory);
    setFactoryForManager(m_pFontManager, fontFactory);
    setFactoryForManager(m_pStringManager, lineEdit);
    for (int i = 0; i < 21; ++i) {
        // The manager is found through the row and not by index, so the order in which rows took
        // their managers above does not matter. The cast holds because the rows listed in
        // kSettingsRows have no case in valueManagerOf.
        auto* manager = static_cast<QtSettingsPropertyManager*>(m_rows[kSettingsRows[i]]->propertyManager());
        setFactoryForManager(manager, static_cast<QtAbstractEditorFactory<QtSettingsPropertyManager>*>(settingsFactories.at(i)));
    }

    // Limits are set per row, since one integer manager serves all five: the ID limit of 3999 does
    // not touch Left or Top. Width and Height get a lower bound alone.
    m_pIntManager->setRange(m_rows[RowLeft], 0, 5000);
    m_pIntManager->setRange(m_rows[RowTop], 0, 5000);
    m_pIntManager->setMinimum(m_rows[RowWidth], 0);
    m_pIntManager->setMinimum(m_rows[RowHeight], 0);
    m_pIntManager->setRange(m_rows[RowId], 0, 3999);

    // The handler is set on the class and not on one widget, so it is shared by the settings
    // editors of every panel.
    QtSettingsEditWidget::setActionHandler(&PropertySeams::runSettingsAction);

    // Every page view hears the edits; only the one shown acts on them.
    connect(this, &QtTreePropertyBrowser::si_ItemChanged, this, [](QtBrowserItem* item) {
        if (CArrangeView* view = currentView())
            view->sl_ArrangeChanged(item);
    });
}

CPropertyList_General::~CPropertyList_General()
{
    // A later panel leaves the pointer alone when it goes, so the first one stays reachable.
    if (s_pInstance == this)
        s_pInstance = nullptr;
    // The rows go with their managers; hide them first so the browser holds
    // no item of a freed row.
    for (QtProperty* p : m_rows)
        removeProperty(p);
}

CPropertyList_General* CPropertyList_General::instance()
{
    return s_pInstance;
}

// Several rows share a label: four are "Settings" and three are "Keyboard". Rows must therefore be
// told apart by enum value or pointer, not by name. The text is translated at each call, which
// lets retranslate ask for it again.
QString CPropertyList_General::rowText(Row r)
{
    switch (r) {
    case RowTitle: return tr("Conference title");
    case RowLeft: return tr("Left");
    case RowTop: return tr("Top");
    case RowWidth: return tr("Width");
    case RowHeight: return tr("Height");
    case RowId: return tr("ID");
    case RowDynamicType: return tr("DynamicType");
    case RowFillColor: return tr("FillColor");
    case RowTextColor: return tr("TextColor");
    case RowSceneFillColor: return tr("Scene FillColor");
    case RowButtonFont: return tr("Button Font");
    case RowButtonText: return tr("Button Text");
    case RowBorder: return tr("Border And Color");
    case RowColumnSettings: return tr("Settings");
    case RowPieSettings: return tr("Settings");
    case RowPicture: return tr("Picture");
    case RowStaticText: return tr("Static Text");
    case RowSetText: return tr("Set Text");
    case RowCommandList: return tr("Command List");
    case RowPhoto: return tr("Photo");
    case RowMeetingIp: return tr("Meeting IP");
    case RowLedText: return tr("LED Text");
    case RowKeyboardDvd: return tr("Keyboard");
    case RowKeyboardCamera: return tr("Keyboard");
    case RowKeyboardProjection: return tr("Keyboard");
    case RowArrangeId: return tr("Arrange ID");
    case RowMember: return tr("Member");
    case RowDownload: return tr("Download To Panel");
    case RowLimit: return tr("Limit");
    case RowMemberInfo: return tr("Member Information");
    case RowScenePicture: return tr("Scene Picture");
    case RowDisplayId: return tr("Display ID");
    case RowVoteSettings: return tr("Settings");
    case RowSignSettings: return tr("Settings");
    case RowCount: break;
    }
    return QString();
}

// Lists the rows in the order the browser shows them, not in enum order, by matching each
// top-level item's property with m_rows.
QList<CPropertyList_General::Row> CPropertyList_General::shownRows() const
{
    QList<Row> out;
    for (QtBrowserItem* item : topLevelItems()) {
        for (int r = 0; r < RowCount; ++r) {
            if (m_rows[r] == item->property())
                out.append(Row(r));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Filling

void CPropertyList_General::show(Row r)
{
    addProperty(m_rows[r]);
}

void CPropertyList_General::hide(Row r)
{
    removeProperty(m_rows[r]);
}

// Returns the condition, so that a caller can show a row and decide whether to fill it in a single
// test.
bool CPropertyList_General::showIf(Row r, bool on)
{
    if (on)
        show(r);
    else
        hide(r);
    return on;
}

// Both calls must run: joining them with && would skip the second row when the first is being
// hidden, and leave it on screen.
bool CPropertyList_General::showPair(Row first, Row second, bool on)
{
    showIf(first, on);
    return showIf(second, on);
}

// Like the fill methods below it, this changes what the row displays and leaves the items alone,
// because notification is off during the call.
void CPropertyList_General::fillInt(Row r, int value)
{
    fillQuietly(m_pIntManager, m_rows[r], value);
}

void CPropertyList_General::fillEnum(Row r, int index)
{
    fillQuietly(m_pEnumManager, m_rows[r], index);
}

void CPropertyList_General::fillColor(Row r, const QColor& color)
{
    fillQuietly(m_pColorManager, m_rows[r], color);
}

void CPropertyList_General::fillString(Row r, const QString& text)
{
    fillQuietly(m_pStringManager, m_rows[r], text);
}

void CPropertyList_General::fillFont(Row r, const QFont& font)
{
    fillQuietly(m_pFontManager, m_rows[r], font);
}

void CPropertyList_General::fillSettingsText(Row r, const QString& text)
{
    // A row that is not a settings row has another manager, so the cast gives null and the call
    // does nothing.
    auto* manager = qobject_cast<QtSettingsPropertyManager*>(m_rows[r]->propertyManager());
    if (!manager)
        return;
    const QuietRow quiet(m_rows[r]);
    manager->setText(m_rows[r], text);
}

void CPropertyList_General::removeSceneRows()
{
    hide(RowTitle);
    hide(RowSceneFillColor);
    hide(RowScenePicture);
    hide(RowDisplayId);
}

// Hides every row that isSceneRow rejects, so a newly added item row is covered without a change
// here.
void CPropertyList_General::removeItemRows()
{
    for (int r = 0; r < RowCount; ++r) {
        if (!isSceneRow(Row(r)))
            hide(Row(r));
    }
}

// Replaces the item rows with those of the scene. The title row needs one of the two known modes;
// fill colour, picture and ID display appear in USER_EDIT alone.
void CPropertyList_General::showScene()
{
    removeItemRows();
    const int mode = workMode();
    if (showIf(RowTitle, mode == USER_PROJECT || mode == USER_EDIT)) {
        CTaskTab* tabs = tabsOfMode(mode);
        // Without a tab widget or a current tab the title is blank, so that the name shown before
        // does not linger.
        fillString(RowTitle, tabs && tabs->currentIndex() >= 0 ? tabs->tabText(tabs->currentIndex()) : QString());
    }
    if (mode == USER_EDIT) {
        show(RowSceneFillColor);
        if (QGraphicsScene* scene = currentScene())
            fillColor(RowSceneFillColor, scene->backgroundBrush().color());
        show(RowScenePicture);
        show(RowDisplayId);
        QtProperty* display = m_rows[RowDisplayId];
        const QuietRow quiet(display);
        // The names go in before the value because the value is an index into them: 0 is "yes" and
        // 1 is "no". applySceneChange relies on the same order.
        m_pEnumManager->setEnumNames(display, QStringList{tr("yes"), tr("no")});
        CTaskTab* pages = SceneHooks::pages(false);
        CArrangeView* view = pages ? pages->currentView() : nullptr;
        // m_bShowSeatId true gives index 0. Without a view the row says "no".
        m_pEnumManager->setValue(display, view && view->m_bShowSeatId ? 0 : 1);
    } else {
        hide(RowSceneFillColor);
        hide(RowScenePicture);
        hide(RowDisplayId);
    }
}

// Covers rows that depend on the mask alone, for one item and for several. The numbers are mask
// entries and match those in kSettingsKinds. Rows that also depend on the work mode are left to
// the callers.
void CPropertyList_General::setSettingsRows(const bool* mask)
{
    showIf(RowBorder, mask[3]);
    showIf(RowColumnSettings, mask[7]);
    showIf(RowPieSettings, mask[8]);
    showIf(RowPicture, mask[17]);
    showIf(RowPhoto, mask[32]);
    showIf(RowStaticText, mask[5]);
    showIf(RowSetText, mask[46]);
    showIf(RowCommandList, mask[30]);
    showIf(RowMeetingIp, mask[29]);
    showIf(RowLedText, mask[9]);
    showIf(RowKeyboardDvd, mask[23]);
    showIf(RowKeyboardCamera, mask[24]);
    showIf(RowKeyboardProjection, mask[22]);
}

// Shows one item with its own values. The mask says which properties the item has, and the work
// mode then narrows some of them.
void CPropertyList_General::showItem(CArrangeItem* item)
{
    removeSceneRows();
    // With no item the scene rows are already gone, but the item rows stay as they were.
    if (!item)
        return;
    const bool* mask = item->propertyMask();
    const int mode = workMode();

    if (showPair(RowLeft, RowTop, mask[4])) {
        fillInt(RowLeft, int(item->pos().x()));
        fillInt(RowTop, int(item->pos().y()));
    }
    if (showPair(RowWidth, RowHeight, mask[0])) {
        fillInt(RowWidth, int(item->width()));
        fillInt(RowHeight, int(item->height()));
    }
    auto* seat = dynamic_cast<CArrangeSeat*>(item);
    // The ID row needs both USER_PROJECT and mask entry 6. An item that has the entry but is no
    // CArrangeSeat shows 0.
    if (showIf(RowId, mode == USER_PROJECT && mask[6]))
        fillInt(RowId, seat ? seat->m_nSeatId : 0);
    if (showIf(RowDynamicType, mask[16])) {
        // The list of names has to be in place before the row gets an index into it.
        setDynamicTypeNames(item);
        if (auto* dyn = dynamic_cast<CArrangeDynamicText*>(item))
            fillEnum(RowDynamicType, dyn->m_nDynamicType);
    }
    auto* colored = dynamic_cast<CArrangeColor*>(item);
    // showIf stands left of && so that it runs in every case. With the order turned round, an item
    // that fails the cast would leave the row as the previous item had it. The three button rows
    // below follow the same pattern.
    if (showIf(RowFillColor, mask[1]) && colored)
        fillColor(RowFillColor, colored->m_fillColor);
    auto* button = dynamic_cast<CArrangeDesignButton*>(item);
    if (showIf(RowTextColor, mask[36]) && button)
        fillColor(RowTextColor, button->m_textColor);
    if (showIf(RowButtonText, mask[25]) && button)
        fillString(RowButtonText, button->m_strText);
    if (showIf(RowButtonFont, mask[26]) && button)
        fillFont(RowButtonFont, button->m_font);
    setSettingsRows(mask);
    // The name plate's address, as its network dialog set it.
    auto* plate = dynamic_cast<CArrangeText*>(item);
    // Filled even when the row is hidden: an item that is no plate clears the address left by an
    // earlier one.
    fillSettingsText(RowMeetingIp, mask[29] && plate ? plate->m_strIP : QString());
    // Mask entry 6 has two rows: one item shows its ID, and several items get Arrange ID in
    // showItems instead.
    hide(RowArrangeId);
    const bool edit = mode == USER_EDIT;
    showIf(RowMember, edit && mask[21]);
    showIf(RowMemberInfo, edit && mask[38]);
    showIf(RowDownload, edit && mask[35]);
    showIf(RowLimit, edit && mask[31]);
    showIf(RowVoteSettings, mask[13]);
    showIf(RowSignSettings, mask[12]);
}

// Shows the rows for several items from a mask the caller supplies. The 48 in the parameter is not
// checked by the language, and entries up to 46 are read, so the caller must pass a full array.
void CPropertyList_General::showItems(const bool mask[48])
{
    removeSceneRows();
    const int mode = workMode();
    if (showPair(RowLeft, RowTop, mask[4])) {
        // Items may differ in position and size, so these rows start at 0 instead of showing the
        // value of one of them. The fill is quiet and moves nothing.
        fillInt(RowLeft, 0);
        fillInt(RowTop, 0);
    }
    if (showPair(RowWidth, RowHeight, mask[0])) {
        fillInt(RowWidth, 0);
        fillInt(RowHeight, 0);
    }
    hide(RowId);
    // These rows are shown without being filled, so they display the value they last held. An edit
    // of one goes to every item in the list that has the property.
    const std::pair<Row, int> kept[] = {{RowDynamicType, 16}, {RowFillColor, 1}, {RowTextColor, 36}, {RowButtonText, 25}, {RowButtonFont, 26}};
    for (const auto& k : kept) {
        showIf(k.first, mask[k.second]);
        // Makes sure that an edit of a shown row is reported, whatever state its flag was left in.
        if (mask[k.second])
            m_rows[k.first]->setNotifyEnabled(true);
    }
    setSettingsRows(mask);
    // Several plates have no one address.
    fillSettingsText(RowMeetingIp, QString());
    // Takes the place of the ID row under the same condition that showItem uses for it.
    showIf(RowArrangeId, mode == USER_PROJECT && mask[6]);
    // Shown for a single item alone, by showItem.
    hide(RowMember);
    const bool edit = mode == USER_EDIT;
    showIf(RowMemberInfo, edit && mask[38]);
    showIf(RowDownload, edit && mask[35]);
    showIf(RowLimit, edit && mask[31]);
    showIf(RowVoteSettings, mask[13]);
    showIf(RowSignSettings, mask[12]);
}

// Puts the real type names into the row and selects the item's type. Anything but an
// ITEM_DYNAMICTEXT item leaves the names as they are.
void CPropertyList_General::setDynamicTypeNames(CArrangeItem* item)
{
    if (!item || item->m_nType != ITEM_DYNAMICTEXT)
        return;
    auto* dyn = dynamic_cast<CArrangeDynamicText*>(item);
    const QStringList names = g_dynamicTypeNames;
    QtProperty* row = m_rows[RowDynamicType];
    const QuietRow quiet(row);
    m_pEnumManager->setEnumNames(row, names);
    // Setting new names resets the row's selection, so the item's type is selected again while the
    // row is still quiet.
    if (dyn)
        m_pEnumManager->setValue(row, dyn->m_nDynamicType);
}

void CPropertyList_General::retranslate()
{
    // A rename is a change of the row's data; with the flags off it reaches
    // no item and records no step.
    bool flags[RowCount];
    for (int r = 0; r < RowCount; ++r) {
        // Each flag is saved and put back as it was. QuietRow would not do here, since it leaves
        // every row switched on.
        flags[r] = m_rows[r]->notifyEnabled();
        m_rows[r]->setNotifyEnabled(false);
    }
    for (int r = 0; r < RowCount; ++r)
        m_rows[r]->setPropertyName(rowText(Row(r)));
    // The colour rows have child rows with names of their own, which the loop over m_rows does not
    // reach. This too must happen before the flags are restored.
    m_pColorManager->retranslateSubProperties();
    retranslateHeader();
    for (int r = 0; r < RowCount; ++r)
        m_rows[r]->setNotifyEnabled(flags[r]);
}

// ---------------------------------------------------------------------------
// Edits

void CPropertyList_General::colorFromText(const QString& text, QColor& result)
{
    QString s = text;
    // Drops the closing parenthesis, so that what follows the opening one is the bare alpha
    // number, here "200".
    s.chop(1);
    const QString alpha = s.mid(s.indexOf(QLatin1Char('(')) + 1);
    s = s.mid(1);
    int comma = s.indexOf(QLatin1Char(','));
    const QString red = s.left(comma);
    // Skips the comma and the blank after it: "255, 128, 0] (200" becomes "128, 0] (200".
    s = s.mid(comma + 2);
    comma = s.indexOf(QLatin1Char(','));
    const QString green = s.left(comma);
    s = s.mid(comma + 2);
    const QString blue = s.left(s.indexOf(QLatin1Char(']')));
    result = QColor(red.toInt(), green.toInt(), blue.toInt(), alpha.toInt());
}

void CPropertyList_General::applyItemChange(QtBrowserItem* pItem, QGraphicsItem* item)
{
    applyItemChanges(pItem, QList<QGraphicsItem*>{item});
}

// Finds the edited row by pointer and writes its value to the items that have the property. The
// old value is stored before the change and the new one after it, and a single undo action takes
// both maps for all the items. Items that a branch skips appear in neither map, and with empty
// maps no action is made. Rows without a branch here fall through and change nothing.
void CPropertyList_General::applyItemChanges(QtBrowserItem* pItem, const QList<QGraphicsItem*>& items)
{
    if (!pItem)
        return;
    QtProperty* p = pItem->property();
    // Returns the item when its mask has the entry and null otherwise, so a mixed selection
    // changes just where the property exists.
    auto has = [](QGraphicsItem* gi, int entry) -> CArrangeItem* {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        return item && item->propertyMask()[entry] ? item : nullptr;
    };

    if (p == m_rows[RowLeft] || p == m_rows[RowTop]) {
        const bool left = p == m_rows[RowLeft];
        const double v = p->valueText().toDouble();
        QMap<QGraphicsItem*, QPointF> oldPos, newPos;
        for (QGraphicsItem* gi : items) {
            // Items already at the value are left out. Setting Left to 50 with items at x 50 and x
            // 80 moves and records the second alone, and its y stays as it was.
            if (!has(gi, 4) || (left ? gi->x() : gi->y()) == v)
                continue;
            oldPos[gi] = gi->pos();
            if (left)
                gi->setX(v);
            else
                gi->setY(v);
            newPos[gi] = gi->pos();
        }
        if (!newPos.isEmpty())
            new CAction_Move(oldPos, newPos);
        return;
    }
    if (p == m_rows[RowWidth] || p == m_rows[RowHeight]) {
        const bool width = p == m_rows[RowWidth];
        const double v = p->valueText().toDouble();
        QMap<QGraphicsItem*, QSize> oldSize, newSize;
        for (QGraphicsItem* gi : items) {
            CArrangeItem* item = has(gi, 0);
            if (!item)
                continue;
            // The height is recorded even when it is already that value.
            if (width && item->width() == v)
                continue;
            // Measured before setWidth or setHeight runs. Both sides of the record come from the
            // bounding rectangle, so they can be compared with each other.
            oldSize[gi] = boundingSize(gi);
            if (width)
                item->setWidth(v);
            else
                item->setHeight(v);
            newSize[gi] = boundingSize(gi);
        }
        if (!newSize.isEmpty())
            new CAction_Size(oldSize, newSize);
        return;
    }
    if (p == m_rows[RowId]) {
        auto* scene = qobject_cast<CArrangeScene*>(currentScene());
        // The ID is edited for one seat at a time, since giving one number to several seats would
        // make it ambiguous.
        if (!scene || scene->selectedItems().size() > 1 || items.size() != 1)
            return;
        auto* seat = dynamic_cast<CArrangeSeat*>(items.first());
        if (!seat || seat->m_nType != ITEM_SEAT || !seat->propertyMask()[6])
            return;
        const int newId = int(p->valueText().toDouble());
        // An unchanged number ends here, before the operator could be asked about it.
        if (newId == seat->m_nSeatId)
            return;
        // As "Set ID" does: the number of another seat is taken only when
        // the operator says so, since that seat is left without one.
        if (!SeatIdGuard::mayTake(this, QCoreApplication::translate("CDlgSetSeatId", "Edit Seat ID"),
                                  SeatIdGuard::heldByOthers(scene, {seat}, newId, 1))) {
            // When the operator refuses, the row goes back to the number the seat still has. The
            // fill is quiet, so putting it back does not start another edit.
            fillInt(RowId, seat->m_nSeatId);
            return;
        }
        giveSeatId(scene, seat, newId);
        return;
    }
    if (p == m_rows[RowDynamicType]) {
        const int type = p->enumIndex();
        QMap<QGraphicsItem*, int> oldTypes, newTypes;
        for (QGraphicsItem* gi : items) {
            // dynamic_cast passes a null from has() through, so one test covers a missing mask
            // entry and a wrong type.
            auto* dyn = dynamic_cast<CArrangeDynamicText*>(has(gi, 16));
            if (!dyn || dyn->m_nDynamicType == type)
                continue;
            oldTypes[gi] = dyn->m_nDynamicType;
            newTypes[gi] = type;
            dyn->m_nDynamicType = type;
        }
        if (!newTypes.isEmpty())
            new CAction_DynamicText(oldTypes, newTypes);
        return;
    }
    if (p == m_rows[RowFillColor]) {
        QColor color;
        colorFromText(p->valueText(), color);
        QMap<QGraphicsItem*, CFillColorValue> oldValues, newValues;
        for (QGraphicsItem* gi : items) {
            auto* item = dynamic_cast<CArrangeColor*>(has(gi, 1));
            if (!item)
                continue;
            // Colour and opacity are stored apart, so they are joined before the comparison. A red
            // item with opacity 100 then differs from an edited red with alpha 200, and the change
            // is not missed.
            QColor current = item->m_fillColor;
            current.setAlpha(item->m_nFillOpacity);
            if (current == color)
                continue;
            // The record holds opacity and colour together, because one edit of this row can
            // change both.
            oldValues[gi] = CFillColorValue{item->m_nFillOpacity, item->m_fillColor};
            item->m_fillColor = color;
            item->m_nFillOpacity = color.alpha();
            newValues[gi] = CFillColorValue{item->m_nFillOpacity, item->m_fillColor};
        }
        if (!newValues.isEmpty())
            new CAction_FillColor(oldValues, newValues);
        return;
    }
    // Works as the fill colour does, on the text colour and text opacity of design buttons.
    if (p == m_rows[RowTextColor]) {
        QColor color;
        colorFromText(p->valueText(), color);
        QMap<QGraphicsItem*, QPair<int, QColor>> oldValues, newValues;
        for (QGraphicsItem* gi : items) {
            auto* button = dynamic_cast<CArrangeDesignButton*>(has(gi, 36));
            if (!button)
                continue;
            QColor current = button->m_textColor;
            current.setAlpha(button->m_nTextOpacity);
            if (current == color)
                continue;
            oldValues[gi] = qMakePair(button->m_nTextOpacity, button->m_textColor);
            button->m_textColor = color;
            button->m_nTextOpacity = color.alpha();
            newValues[gi] = qMakePair(button->m_nTextOpacity, button->m_textColor);
        }
        if (!newValues.isEmpty())
            new CAction_BtnTextColor(oldValues, newValues);
        return;
    }
    if (p == m_rows[RowButtonFont]) {
        // The font is taken from the manager as a QFont, since the row's display text is not meant
        // to be turned back into one. There is no comparison here: every button with the property
        // is recorded, even when its font stays the same.
        const QFont font = m_pFontManager->value(p);
        QMap<QGraphicsItem*, QFont> oldFonts, newFonts;
        for (QGraphicsItem* gi : items) {
            auto* button = dynamic_cast<CArrangeDesignButton*>(has(gi, 26));
            if (!button)
                continue;
            oldFonts[gi] = button->m_font;
            button->m_font = font;
            newFonts[gi] = button->m_font;
        }
        if (!newFonts.isEmpty())
            new CAction_BtnFont(oldFonts, newFonts);
        return;
    }
    if (p == m_rows[RowButtonText]) {
        const QString text = p->valueText();
        QMap<QGraphicsItem*, QString> oldTexts, newTexts;
        for (QGraphicsItem* gi : items) {
            auto* button = dynamic_cast<CArrangeDesignButton*>(has(gi, 25));
            // Buttons that already carry the text are skipped, so entering the same text again
            // records nothing.
            if (!button || button->m_strText == text)
                continue;
            oldTexts[gi] = button->m_strText;
            button->m_strText = text;
            newTexts[gi] = text;
        }
        if (!newTexts.isEmpty())
            new CAction_DlgText(oldTexts, newTexts);
        return;
    }
}

// The counterpart of applyItemChanges for the title, the background colour and the ID display. The
// scene picture row has no branch here.
void CPropertyList_General::applySceneChange(QtBrowserItem* pItem)
{
    if (!pItem)
        return;
    QtProperty* p = pItem->property();
    if (p == m_rows[RowTitle]) {
        // The work mode picks the same tab widget that showScene read the title from, so the edit
        // goes to the page whose name was shown.
        CTaskTab* tabs = tabsOfMode(workMode());
        if (!tabs || tabs->currentIndex() < 0)
            return;
        QTabBar* bar = tabs->tabBar();
        const int index = bar->currentIndex();
        const QString oldTitle = bar->tabText(index);
        const QString newTitle = p->valueText();
        if (newTitle == oldTitle)
            return;
        // An empty title is refused, and the row quietly gets the old one back.
        if (newTitle.isEmpty()) {
            fillString(RowTitle, oldTitle);
            return;
        }
        QMap<QTabBar*, QString> oldNames{{bar, oldTitle}};
        // The tab is renamed first, and the scene name and the page tree entry follow with the
        // same title. The old name was saved above, before it was overwritten.
        bar->setTabText(index, newTitle);
        PropertySeams::setCurrentSceneName(newTitle);
        QMap<QTabBar*, QString> newNames{{bar, bar->tabText(index)}};
        PropertySeams::renameShownPageTreeItem(newTitle);
        new CAction_DlgReName(oldNames, newNames);
        return;
    }
    if (p == m_rows[RowSceneFillColor]) {
        QColor color;
        colorFromText(p->valueText(), color);
        CArrangeView* view = currentView();
        QGraphicsScene* scene = view ? view->scene() : nullptr;
        // No view, no scene or an unchanged colour ends here, so no undo step is recorded.
        if (!scene || scene->backgroundBrush().color() == color)
            return;
        // The whole brush is kept, not just its colour, because the new brush replaces it
        // entirely.
        QMap<CArrangeView*, QBrush> oldBrushes{{view, scene->backgroundBrush()}};
        scene->setBackgroundBrush(QBrush(color));
        QMap<CArrangeView*, QBrush> newBrushes{{view, scene->backgroundBrush()}};
        new CAction_BackgroudColor(oldBrushes, newBrushes);
        return;
    }
    if (p == m_rows[RowDisplayId]) {
        CTaskTab* pages = SceneHooks::pages(false);
        CArrangeView* view = pages ? pages->currentView() : nullptr;
        if (!view)
            return;
        const int index = p->enumIndex();
        // Index 0 is "yes", as showScene lists it. Each branch also asks for the opposite present
        // state, so choosing the value already in force records nothing.
        if (index != 0 && view->m_bShowSeatId) {
            view->m_bShowSeatId = false;
            PropertySeams::recordSeatIdDisplayState({{view, true}}, {{view, false}});
        } else if (index == 0 && !view->m_bShowSeatId) {
            view->m_bShowSeatId = true;
            PropertySeams::recordSeatIdDisplayState({{view, false}}, {{view, true}});
        }
        // An empty rectangle repaints the whole scene, which is needed because the switch affects
        // every seat shown.
        if (view->scene())
            view->scene()->update(QRectF());
        return;
    }
}
