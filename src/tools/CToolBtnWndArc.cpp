/*
 * Offers sixteen arcs as a list and sends the chosen one to the central widget as a signal. Each
 * table row carries its caption together with the axis, side and angle, and the click handler
 * turns the row number into one of two signals. The constructor connects both signals to the
 * central widget, so the popup itself never touches the items.
 */
#include "tools/CToolBtnWndArc.h"

#include "tools/CCentralWidget.h"

#include <QListView>

namespace {

// The angles are worked with pi cut to seven places, as the arc commands
// have always received them.
constexpr double kPi = 3.1415926;

// One list entry and the arc it asks for. The axis picks the signal; side and angle become its
// arguments.
struct ArcRow
{
    CToolPopupWnd::Row row;
    bool horizontal; // si_setArcH, else si_setArcV
    // True for the top and left arcs, false for the bottom and right ones.
    bool side;
    // In radians, while the captions speak of degrees: 135 degrees is 3 * kPi / 4, about 2.356.
    double angle;
};

// The row number in the list is the index here, so reordering the table reorders the popup and
// nothing else needs changing. The groups of four run top (0 to 3), left (4 to 7), right (8 to 11)
// and bottom (12 to 15), each from 45 to 180 degrees.
const ArcRow kRows[] = {
    {{":/images/skin/Top1_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "上弧度45度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Top Radian 45'")},
     true, true, kPi / 4},
    {{":/images/skin/Top2_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "上弧度90度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Top Radian 90'")},
     true, true, kPi / 2},
    {{":/images/skin/Top3_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "上弧度135度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Top Radian 135'")},
     true, true, 3 * kPi / 4},
    {{":/images/skin/Top4_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "上弧度180度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Top Radian 180'")},
     true, true, kPi},
    {{":/images/skin/Left1_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "左弧度45度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Left Radian 45'")},
     false, true, kPi / 4},
    {{":/images/skin/Left2_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "左弧度90度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Left Radian 90'")},
     false, true, kPi / 2},
    {{":/images/skin/Left3_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "左弧度135度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Left Radian 135'")},
     false, true, 3 * kPi / 4},
    {{":/images/skin/Left4_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "左弧度180度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Left Radian 180'")},
     false, true, kPi},
    {{":/images/skin/Right1_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "右弧度45度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Right Radian 45'")},
     false, false, kPi / 4},
    {{":/images/skin/Right2_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "右弧度90度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Right Radian 90'")},
     false, false, kPi / 2},
    {{":/images/skin/Right3_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "右弧度135度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Right Radian 135'")},
     false, false, 3 * kPi / 4},
    {{":/images/skin/Right4_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "右弧度180度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Right Radian 180'")},
     false, false, kPi},
    {{":/images/skin/Bottom1_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "下弧度45度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Bottom Radian 45'")},
     true, false, kPi / 4},
    {{":/images/skin/Bottom2_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "下弧度90度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Bottom Radian 90'")},
     true, false, kPi / 2},
    {{":/images/skin/Bottom3_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "下弧度135度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Bottom Radian 135'")},
     true, false, 3 * kPi / 4},
    {{":/images/skin/Bottom4_Arc.png", QT_TRANSLATE_NOOP("CToolBtnWndArc", "下弧度180度"),
      QT_TRANSLATE_NOOP("CToolBtnWndArc", "Bottom Radian 180'")},
     true, false, kPi},
};

}

// Built during static initialization, so no static object in another source file should read it at
// start-up.
const QString CToolBtnWndArc::kBackground = QStringLiteral("border-image: url(:images/skin/popupArcBg.png);");

CToolBtnWndArc::CToolBtnWndArc(QWidget* parent)
    : CToolPopupWnd(parent)
{
    // With no central widget the list is still built, but the signals have no receiver from here
    // and a click changes nothing.
    if (CCentralWidget* central = centralWidget()) {
        connect(this, &CToolBtnWndArc::si_setArcH, central, &CCentralWidget::sl_hRadian);
        connect(this, &CToolBtnWndArc::si_setArcV, central, &CCentralWidget::sl_vRadian);
    }
    QList<QStandardItem*> items;
    for (const ArcRow& r : kRows)
        items.append(makeItem(r.row));
    buildList(items, QSize(171, 306), QSize(170, 305), kListStyleB);
    connect(m_pList, &QListView::clicked, this, &CToolBtnWndArc::sl_ClickBtn);
}

void CToolBtnWndArc::sl_ClickBtn(const QModelIndex& index)
{
    const int row = index.row();
    // Rejects the -1 of an invalid index before it can be used on the table.
    if (row < 0 || row >= int(std::size(kRows)))
        return;
    const ArcRow& r = kRows[row];
    // Row 6, the 135 degree left arc, is not horizontal and has side true, so it emits
    // si_setArcV(true, 2.356).
    if (r.horizontal)
        Q_EMIT si_setArcH(r.side, r.angle);
    else
        Q_EMIT si_setArcV(r.side, r.angle);
}
