/*
 * Shows eight spacing commands as a list and runs the chosen one on the central widget. Caption
 * and command share a table row, so the clicked row number leads straight to the command. Nothing
 * here closes the popup after a click, which lets the user repeat a step such as widening a gap.
 */
#include "tools/CToolBtnWndSpacing.h"

#include "tools/CCentralWidget.h"

#include <QListView>

namespace {

struct SpacingRow
{
    CToolPopupWnd::Row row;
    // Run through runCentralCommand, so a new entry needs just a table row and a matching slot,
    // with no new case in the click handler.
    CToolPopupWnd::CentralCommand command;
};

// The first three entries and the seventh act vertically, the others horizontally. The clicked row
// is the index: row 2 runs sl_VEqual and row 6 sl_VRemoveSpacing.
const SpacingRow kRows[] = {
    {{":/images/skin/AddV_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "垂直间距增加"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "VSpacing Increase")},
     &CCentralWidget::sl_VSpacingIncreases},
    {{":/images/skin/LessV_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "垂直间距减少"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "VSpacing Decrease")},
     &CCentralWidget::sl_VSpacingReduce},
    {{":/images/skin/EqualV_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "垂直间距相等"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "VSpacing Equal")},
     &CCentralWidget::sl_VEqual},
    {{":/images/skin/AddH_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "水平间距增加"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "HSpacing Increase")},
     &CCentralWidget::sl_HSpacingIncreases},
    {{":/images/skin/LessH_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "水平间距减少"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "HSpacing Decrease")},
     &CCentralWidget::sl_HSpacingReduce},
    {{":/images/skin/EqualH_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "水平间距相等"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "HSpacing Equal")},
     &CCentralWidget::sl_HEqual},
    {{":/images/skin/SpacingV_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "垂直分布间距"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "VSpacing Alignment")},
     &CCentralWidget::sl_VRemoveSpacing},
    {{":/images/skin/SpacingH_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "水平分布间距"),
      QT_TRANSLATE_NOOP("CToolBtnWndSpacing", "HSpacing Alignment")},
     &CCentralWidget::sl_HRemoveSpacing},
};

}

const QString CToolBtnWndSpacing::kBackground = QStringLiteral("border-image: url(:images/skin/SpacingBg.png);");

CToolBtnWndSpacing::CToolBtnWndSpacing(QWidget* parent)
    : CToolPopupWnd(parent)
{
    QList<QStandardItem*> items;
    // Items are added in table order, which keeps list rows and table indexes equal.
    for (const SpacingRow& r : kRows)
        items.append(makeItem(r.row));
    buildList(items, QSize(171, 161), QSize(170, 160), kListStyleB);
    connect(m_pList, &QListView::clicked, this, &CToolBtnWndSpacing::sl_ClickBtn);
}

void CToolBtnWndSpacing::sl_ClickBtn(const QModelIndex& index)
{
    const int row = index.row();
    // The upper bound follows the table's size, so it holds when entries are added; an invalid
    // index gives -1 and is ignored.
    if (row >= 0 && row < int(std::size(kRows)))
        runCentralCommand(kRows[row].command);
}
