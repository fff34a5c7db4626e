/*
 * Lets the user pick a keypad kind and stores it in both the keypad tool and the button that
 * opened the popup. The choice is made first, then the popup closes, and its destructor clicks the
 * owner to select the tool. The owner is a guarded pointer, so a popup that outlives its button
 * skips those steps.
 */
#include "tools/CToolBtnWndKB.h"

#include "tools/CToolBtnKB.h"
#include "tools/CToolKeyBoard.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QListView>

// The order must match the switch in sl_ClickBtn, which goes by row number.
static const CToolPopupWnd::Row kRows[] = {
    {":/images/skin/Projector.png", QT_TRANSLATE_NOOP("CToolBtnWndKB", "投影机控制工具"),
     QT_TRANSLATE_NOOP("CToolBtnWndKB", "Projector Control Tools")},
    {":/images/skin/Camera.png", QT_TRANSLATE_NOOP("CToolBtnWndKB", "摄像机控制工具"),
     QT_TRANSLATE_NOOP("CToolBtnWndKB", "Camera recorder Control Tools")},
    {":/images/skin/DVD.png", QT_TRANSLATE_NOOP("CToolBtnWndKB", "DVD控制工具"),
     QT_TRANSLATE_NOOP("CToolBtnWndKB", "DVD Control Tools")},
};

const QString CToolBtnWndKB::kBackground = QStringLiteral("border-image: url(:images/skin/popupSeatBg.png);");

CToolBtnWndKB::CToolBtnWndKB(QWidget* parent)
    : CToolPopupWnd(parent)
{
    buildList(kRows, int(std::size(kRows)), QSize(231, 61), QSize(230, 60), kListStyleB);
    connect(m_pList, &QListView::clicked, this, &CToolBtnWndKB::sl_ClickBtn);
}

CToolBtnWndKB::~CToolBtnWndKB()
{
    // click() emits pressed as well as clicked, so both of the owner's slots run.
    if (m_pOwner)
        m_pOwner->click();
}

void CToolBtnWndKB::choose(int kind, const QString& picture)
{
    if (auto* tool = qobject_cast<CToolKeyBoard*>(g_pToolMgr->getTool(TOOL_KEYBOARD)))
        tool->m_nKind = kind;
    if (m_pOwner) {
        m_pOwner->changeIcon(picture);
        // The owner's click copies m_nItemKind into the tool; without this line it would put the
        // old kind back. For the same reason close() comes last.
        m_pOwner->m_nItemKind = kind;
    }
    close();
}

void CToolBtnWndKB::sl_KBPROJECTION()
{
    choose(ITEMTOOL_KBPROJECTION, QStringLiteral(":/images/skin/Projector"));
}

void CToolBtnWndKB::sl_KBCAMERA()
{
    choose(ITEMTOOL_KBCAMERA, QStringLiteral(":/images/skin/Camera"));
}

void CToolBtnWndKB::sl_KBDVD()
{
    choose(ITEMTOOL_KBDVD, QStringLiteral(":/images/skin/DVD"));
}

void CToolBtnWndKB::sl_ClickBtn(const QModelIndex& index)
{
    // The rows don't follow the enum: row 1 is the camera, kind 18, and row 2 the DVD, kind 17, so
    // the kind can't be computed from the row.
    switch (index.row()) {
    case 0:
        sl_KBPROJECTION();
        break;
    case 1:
        sl_KBCAMERA();
        break;
    case 2:
        sl_KBDVD();
        break;
    default:
        break;
    }
}
