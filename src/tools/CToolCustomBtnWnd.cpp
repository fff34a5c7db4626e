/*
 * Builds a popup list of drawable items and turns a click on a row into the kind that the placing
 * tool will use. The constructor makes all the items, and the work mode decides which of them are
 * listed, in which order, and which click slot is connected. A click then runs from row to Item
 * index to the slot in kItems to choose(), which stores the kind and closes the popup. Closing
 * deletes the popup, and its destructor clicks the owner button, so the kind must be stored before
 * close().
 */
#include "tools/CToolCustomBtnWnd.h"

#include "scene/ArrangeTypes.h"
#include "scene/SceneGlobals.h"
#include "tools/CToolBtnCustomBtn.h"
#include "tools/CToolCustomizeBtn.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QListView>
#include <QStandardItem>

namespace {

// Ties a list row to the slot run when it is picked. QT_TRANSLATE_NOOP only marks the row's texts;
// makeItem() translates them later, and the third string, when present, replaces the second as the
// text shown.
struct CustomItem
{
    CToolPopupWnd::Row row;
    void (CToolCustomBtnWnd::*slot)();
};

// In the order of CToolCustomBtnWnd::Item.
const CustomItem kItems[] = {
    {{":/images/skin/TP_Circle.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "圆形图案工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Circle Tool")},
     &CToolCustomBtnWnd::sl_Ellilse},
    {{":/images/skin/TP_Rectangle.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "矩形图案工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Rectangle Tool")},
     &CToolCustomBtnWnd::sl_Rect},
    {{":/images/skin/TP_Column.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "柱状图案工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Column Graph Tool")},
     &CToolCustomBtnWnd::sl_Column},
    {{":/images/skin/TP_Pie.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "饼型图案工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Pie Graph Tool")},
     &CToolCustomBtnWnd::sl_PriPie},
    {{":/images/skin/TP_Image.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "静态图片工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Static Picture Tool")},
     &CToolCustomBtnWnd::sl_Pixmap},
    {{":/images/skin/TP_StaticText.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "静态文本工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Static Text Tool")},
     &CToolCustomBtnWnd::sl_StaticText},
    {{":/images/skin/TP_DynamicText.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "动态文本工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Dynamic Text Tool")},
     &CToolCustomBtnWnd::sl_DynamicText},
    {{":/images/skin/TP_PDF.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "PDF方案工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "PDF Tool")},
     &CToolCustomBtnWnd::sl_PDF},
    {{":/images/skin/TB_CircleBtn.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "圆形按钮工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Round Button Tool")},
     &CToolCustomBtnWnd::sl_BtnEllilse},
    {{":/images/skin/TB_RectangleBtn.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "矩形按钮工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Rectangle Button Tool")},
     &CToolCustomBtnWnd::sl_BtnRect},
    {{":/images/skin/TB_ImageBtn.png", QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "图片按钮工具"),
      QT_TRANSLATE_NOOP("CToolCustomBtnWnd", "Picture Button Tool")},
     &CToolCustomBtnWnd::sl_BtnPixmap},
};
// Catches a missing or extra entry but not two swapped ones, which would run the wrong slot for a
// row.
static_assert(std::size(kItems) == CToolCustomBtnWnd::ItemCount);

using Item = CToolCustomBtnWnd::Item;

// Scene layout has no live figures and no PDF pages to show.
const int kSceneLayoutRows[] = {Item::ItemCircle,        Item::ItemRectangle,       Item::ItemPicture,
                                Item::ItemStaticText,    Item::ItemRoundButton,     Item::ItemRectangleButton,
                                Item::ItemPictureButton};
// The order on screen differs from the enum, so a row number is no Item value: row 3 here is
// ItemPdf, which is 7.
const int kMeetingEditRows[] = {Item::ItemCircle,          Item::ItemRectangle,     Item::ItemPicture,
                                Item::ItemPdf,             Item::ItemStaticText,    Item::ItemDynamicText,
                                Item::ItemPie,             Item::ItemColumn,        Item::ItemRoundButton,
                                Item::ItemRectangleButton, Item::ItemPictureButton};

// Returns -1 for a row outside the table, which includes the row of an invalid model index;
// chooseItem() ignores that value.
template <size_t N>
int itemOfRow(const int (&rows)[N], int row)
{
    return row >= 0 && row < int(N) ? rows[row] : -1;
}

}

const QString CToolCustomBtnWnd::kBackground = QStringLiteral("border-image: url(:images/skin/SpacingBg.png);");

CToolCustomBtnWnd::CToolCustomBtnWnd(QWidget* parent)
    : CToolPopupWnd(parent)
{
    // makeItem() takes its translation context from metaObject(), which already names this class
    // in the constructor body and so matches the context in kItems.
    for (int i = 0; i < ItemCount; ++i)
        m_items[size_t(i)] = makeItem(kItems[i].row);

    QList<QStandardItem*> shown;
    switch (currentWorkMode()) {
    case USER_PROJECT:
        for (int item : kSceneLayoutRows)
            shown.append(m_items[size_t(item)]);
        // The model takes over the listed items here. The sizes are minimums, since buildList()
        // widens or heightens both for larger rows. The slot connected next must read the same
        // table as the loop above.
        buildList(shown, QSize(171, 136), QSize(170, 135), kListStyleB);
        connect(m_pList, &QListView::clicked, this, &CToolCustomBtnWnd::sl_ClickProjectBtn);
        break;
    case USER_EDIT:
        for (int item : kMeetingEditRows)
            shown.append(m_items[size_t(item)]);
        buildList(shown, QSize(191, 221), QSize(190, 220), kListStyleB);
        connect(m_pList, &QListView::clicked, this, &CToolCustomBtnWnd::sl_ClickEditBtn);
        break;
    default:
        // Meeting control offers no custom items: the popup stays empty.
        break;
    }
}

// The model is a child of the popup and still exists here, so model() tells listed items from the
// rest. Scene layout leaves four to delete, meeting edit none, and a mode without a list all
// eleven.
CToolCustomBtnWnd::~CToolCustomBtnWnd()
{
    // Items that no list took are still ours.
    for (QStandardItem* item : m_items)
        if (!item->model())
            delete item;
    // The guarded pointer is null if the button went first. The click also follows a popup
    // dismissed without a choice, and then the earlier kind stays in force.
    if (m_pOwner)
        m_pOwner->click();
}

// Records the kind in the tool that places it and in the button that opened the popup. The picture
// name lacks the .png that the row icons carry.
void CToolCustomBtnWnd::choose(int kind, const QString& picture)
{
    if (auto* tool = qobject_cast<CToolCustomizeBtn*>(g_pToolMgr->getTool(TOOL_CUSTOMIZEBTN)))
        tool->m_nKind = kind;
    if (m_pOwner) {
        m_pOwner->changeIcon(picture);
        m_pOwner->m_nItemKind = kind;
    }
    // WA_DeleteOnClose defers the deletion to the event loop, so the slot that called this can
    // still return normally.
    close();
}

// An index out of range leaves the popup open, because only choose() closes it.
void CToolCustomBtnWnd::chooseItem(int item)
{
    if (item >= 0 && item < ItemCount)
        (this->*kItems[item].slot)();
}

// The slots pair a tool kind with the button's picture. Item values and ITEMTOOL_ kinds are
// separate numberings, so neither may stand in for the other.
void CToolCustomBtnWnd::sl_Ellilse() { choose(ITEMTOOL_ELLIPSE, QStringLiteral(":/images/skin/TP_Circle")); }
void CToolCustomBtnWnd::sl_Rect() { choose(ITEMTOOL_RECT, QStringLiteral(":/images/skin/TP_Rectangle")); }
void CToolCustomBtnWnd::sl_Column() { choose(ITEMTOOL_COLUMN, QStringLiteral(":/images/skin/TP_Column")); }
void CToolCustomBtnWnd::sl_PriPie() { choose(ITEMTOOL_PIE, QStringLiteral(":/images/skin/TP_Pie")); }
void CToolCustomBtnWnd::sl_Pixmap() { choose(ITEMTOOL_PIXMAP, QStringLiteral(":/images/skin/TP_Image")); }
void CToolCustomBtnWnd::sl_StaticText()
{
    choose(ITEMTOOL_STATICTEXT, QStringLiteral(":/images/skin/TP_StaticText"));
}
void CToolCustomBtnWnd::sl_DynamicText()
{
    choose(ITEMTOOL_DYNAMICTEXT, QStringLiteral(":/images/skin/TP_DynamicText"));
}
void CToolCustomBtnWnd::sl_PDF() { choose(ITEMTOOL_PDF, QStringLiteral(":/images/skin/TP_PDF")); }
void CToolCustomBtnWnd::sl_BtnEllilse() { choose(ITEMTOOL_BTNELLIPSE, QStringLiteral(":/images/skin/TB_CircleBtn")); }
void CToolCustomBtnWnd::sl_BtnRect() { choose(ITEMTOOL_BTNRECT, QStringLiteral(":/images/skin/TB_RectangleBtn")); }
void CToolCustomBtnWnd::sl_BtnPixmap() { choose(ITEMTOOL_BTNPIXMAP, QStringLiteral(":/images/skin/TB_ImageBtn")); }

// Row 4 gives ItemRoundButton, which is 8, and so runs sl_BtnEllilse().
void CToolCustomBtnWnd::sl_ClickProjectBtn(const QModelIndex& index)
{
    chooseItem(itemOfRow(kSceneLayoutRows, index.row()));
}

// Row 7 gives ItemColumn, which is 2, and so runs sl_Column().
void CToolCustomBtnWnd::sl_ClickEditBtn(const QModelIndex& index)
{
    chooseItem(itemOfRow(kMeetingEditRows, index.row()));
}
