#include "tools/PlacingSupport.h"

#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "tools/CTool.h"

QPointF placementPoint(CArrangeView* view, const CTool* tool)
{
    return view->mapToScene(QPoint(tool->m_nPressX, tool->m_nPressY));
}

bool itemKindAvailable(int itemToolKind)
{
    switch (itemToolKind) {
    default:
        return false;
    }
}

bool seatKindAvailable(int seatToolKind)
{
    switch (seatToolKind) {
    case SEATTOOL_SEAT:
        return true;
    default:
        return false;
    }
}

CArrangeItem* addItemOfKind(CArrangeScene* scene, int itemToolKind, const QPointF& pt)
{
    Q_UNUSED(pt);
    if (!scene)
        return nullptr;
    switch (itemToolKind) {
    default:
        return nullptr;
    }
}

CArrangeItem* addSeatOfKind(CArrangeScene* scene, int seatToolKind, const QPointF& pt)
{
    if (!scene)
        return nullptr;
    switch (seatToolKind) {
    case SEATTOOL_SEAT:
        return scene->addSeat(pt);
    default:
        return nullptr;
    }
}
