/*
 * Shows six alignments as a list and runs the chosen one on the central widget. One table holds
 * both the caption and the command of each row, so the clicked row number is all that is needed to
 * find the command. The popup closes after the command.
 */
#include "tools/CToolBtnWndAligning.h"

#include "tools/CCentralWidget.h"

#include <QListView>

namespace {

struct AlignRow
{
    CToolPopupWnd::Row row;
    CToolPopupWnd::CentralCommand command;
};

// List order and table order are the same: clicking the fourth entry gives row 3, which runs
// sl_leftAlign. QT_TRANSLATE_NOOP only marks the texts for translation and leaves the literals as
// they are; its context must stay the class name.
const AlignRow kRows[] = {
    {{":/images/skin/Top_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndAligning", "垂直顶对齐"),
      QT_TRANSLATE_NOOP("CToolBtnWndAligning", "VTop Alignment")},
     &CCentralWidget::sl_topAlign},
    {{":/images/skin/CentreV_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndAligning", "垂直居中对齐"),
      QT_TRANSLATE_NOOP("CToolBtnWndAligning", "VCenter Alignment")},
     &CCentralWidget::sl_verticalCenter},
    {{":/images/skin/Bottom_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndAligning", "垂直底对齐"),
      QT_TRANSLATE_NOOP("CToolBtnWndAligning", "VBottom Alignment")},
     &CCentralWidget::sl_buttomAlign},
    {{":/images/skin/Left_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndAligning", "水平左对齐"),
      QT_TRANSLATE_NOOP("CToolBtnWndAligning", "HLeft Alignment")},
     &CCentralWidget::sl_leftAlign},
    {{":/images/skin/CentreH_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndAligning", "水平居中对齐"),
      QT_TRANSLATE_NOOP("CToolBtnWndAligning", "HCenter Alignment")},
     &CCentralWidget::sl_horizontallyCenter},
    {{":/images/skin/Right_Align.png", QT_TRANSLATE_NOOP("CToolBtnWndAligning", "水平右对齐"),
      QT_TRANSLATE_NOOP("CToolBtnWndAligning", "HRight Alignment")},
     &CCentralWidget::sl_rightAlign},
};

}

const QString CToolBtnWndAligning::kBackground = QStringLiteral("border-image: url(:images/skin/popupAlignBg.png);");

CToolBtnWndAligning::CToolBtnWndAligning(QWidget* parent)
    : CToolPopupWnd(parent)
{
    QList<QStandardItem*> items;
    for (const AlignRow& r : kRows)
        items.append(makeItem(r.row));
    buildList(items, QSize(171, 121), QSize(170, 120), kListStyleB);
    // Connected before close() because Qt calls slots in the order of connection, so the command
    // runs while the popup is still open.
    connect(m_pList, &QListView::clicked, this, &CToolBtnWndAligning::sl_ClickBtn);
    // A chosen alignment is done: the popup goes, as a menu does, and the
    // next one is a press of the button away.
    connect(m_pList, &QListView::clicked, this, &QWidget::close);
}

void CToolBtnWndAligning::sl_ClickBtn(const QModelIndex& index)
{
    const int row = index.row();
    // An invalid index has row -1 and is ignored.
    if (row >= 0 && row < int(std::size(kRows)))
        runCentralCommand(kRows[row].command);
}
