#include "tools/CKindPlacingTool.h"

#include "scene/CArrangeItem.h"
#include "scene/CArrangeView.h"
#include "tools/CAction_AddItem.h"
#include "tools/PlacingSupport.h"

#include <QMouseEvent>

CKindPlacingTool::CKindPlacingTool(QObject* parent, int initialKind)
    : CTool(parent)
    , m_nKind(initialKind)
{
}

void CKindPlacingTool::placeItemOfKind(CArrangeView* view, QMouseEvent* event, bool accepted)
{
    CTool::mousePressEvent(view, event);
    CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
    if (!scene)
        return;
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
