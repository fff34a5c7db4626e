/*
 * Turns a press into a placed item and an undo command through two function pointers from the
 * derived tool, one testing the kind and one adding the item.
 */
#include "tools/CKindPlacingTool.h"

#include "scene/CArrangeItem.h"
#include "scene/CArrangeView.h"
#include "tools/CAction_AddItem.h"
#include "tools/PlacingSupport.h"

#include <QMouseEvent>

CKindPlacingTool::CKindPlacingTool(QObject* parent, int initialKind, KindAvailable available, AddOfKind add)
    : CTool(parent)
    , m_nKind(initialKind)
    , m_available(available)
    , m_add(add)
{
}

void CKindPlacingTool::placeItemOfKind(CArrangeView* view, QMouseEvent* event, bool accepted)
{
    CTool::mousePressEvent(view, event);
    CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
    if (!scene)
        return;
    // An accepted kind that is not available ends here: no undo step, and no return to the
    // selection tool.
    if (accepted && !m_available(m_nKind))
        return;
    QList<CArrangeItem*> added;
    if (accepted) {
        if (CArrangeItem* item = m_add(scene, m_nKind, placementPoint(view, this)))
            added.append(item);
    }
    // The list is also empty when m_add returned null.
    new CAction_AddItem(added);
    backToSelectTool(event);
}
