/*
 * Lets the user pick what the seat tool places. The kind is stored in the tool alone and the owner
 * only gets a new icon, since its click selects the tool without writing a kind. The destructor
 * sends that click.
 */
#include "tools/CToolBtnWndSeat.h"

#include "tools/CToolBtnSeat.h"
#include "tools/CToolMgr.h"
#include "tools/CToolSeat.h"
#include "tools/ToolGlobals.h"

#include <QListView>

// The order must match the switch in sl_ClickBtn: row 0 is the seat, row 1 the text.
static const CToolPopupWnd::Row kRows[] = {
    {":/images/skin/TB-SeatCell.png", QT_TRANSLATE_NOOP("CToolBtnWndSeat", "Microphone Control Tool"), nullptr},
    {":/images/skin/LED.png", QT_TRANSLATE_NOOP("CToolBtnWndSeat", "Electronical Meeting Tool"), nullptr},
};

const QString CToolBtnWndSeat::kBackground = QStringLiteral("border-image: url(:images/skin/popupSeatBg.png);");

CToolBtnWndSeat::CToolBtnWndSeat(QWidget* parent)
    : CToolPopupWnd(parent)
{
    buildList(kRows, int(std::size(kRows)), QSize(201, 41), QSize(200, 40), kListStyleA);
    connect(m_pList, &QListView::clicked, this, &CToolBtnWndSeat::sl_ClickBtn);
}

CToolBtnWndSeat::~CToolBtnWndSeat()
{
    // The click runs the owner's sl_press too, which ends a staying seat tool.
    if (m_pOwner)
        m_pOwner->click();
}

// A null owner is allowed: the tool still gets its kind and just the icon change is skipped.
static void chooseSeatKind(CToolBtnSeat* owner, int kind, const QString& picture)
{
    if (auto* tool = qobject_cast<CToolSeat*>(g_pToolMgr->getTool(TOOL_SEAT)))
        tool->m_nKind = kind;
    if (owner)
        owner->changeIcon(picture);
}

void CToolBtnWndSeat::sl_pSetBtn()
{
    chooseSeatKind(m_pOwner, SEATTOOL_SEAT, QStringLiteral(":/images/skin/TB-SeatCell"));
    // Closing comes after the kind is set, so the owner's click finds the tool ready.
    close();
}

void CToolBtnWndSeat::sl_emblem()
{
    chooseSeatKind(m_pOwner, SEATTOOL_TEXT, QStringLiteral(":/images/skin/LED"));
    close();
}

void CToolBtnWndSeat::sl_ClickBtn(const QModelIndex& index)
{
    switch (index.row()) {
    case 0:
        sl_pSetBtn();
        break;
    case 1:
        sl_emblem();
        break;
    default:
        break;
    }
}
