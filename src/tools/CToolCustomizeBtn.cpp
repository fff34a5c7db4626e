#include "tools/CToolCustomizeBtn.h"

#include "scene/CArrangeItem.h"
#include "scene/CArrangeView.h"
#include "tools/CAction_AddItem.h"
#include "tools/PlacingSupport.h"

#include <QMouseEvent>

CToolCustomizeBtn::CToolCustomizeBtn(QObject* parent)
    : CTool(parent)
    , m_nKind(ITEMTOOL_PIXMAP)
{
}

static bool accepts(int kind)
{
    return (kind >= ITEMTOOL_RECT && kind <= ITEMTOOL_DYNAMICTEXT) || (kind >= ITEMTOOL_PDF && kind <= ITEMTOOL_BTNELLIPSE);
}

void CToolCustomizeBtn::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
    if (!scene)
        return;
    const bool accepted = accepts(m_nKind);
    if (accepted && !itemKindAvailable(m_nKind))
        return;
    QList<CArrangeItem*> added;
    if (accepted) {
        if (CArrangeItem* item = addItemOfKind(scene, m_nKind, placementPoint(view, this)))
            added.append(item);
    }
    new CAction_AddItem(added);
    backToSelectTool(event);
}
