/*
 * Makes items and seats from a kind number at a scene point. A tool's press goes through
 * placementPoint to become a scene point, and addItemOfKind or addSeatOfKind then picks the scene
 * operation for the kind. The two availability checks repeat the kinds of those switches without
 * touching a scene, so a kind added to one switch has to be added to its partner too.
 */
#include "tools/PlacingSupport.h"

#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/ItemFactory.h"
#include "tools/CTool.h"

namespace {

// The design buttons are the devices' classes: made through the item
// factory they register with.
CArrangeItem* placeRegistered(CArrangeScene* scene, const char* className, const QPointF& pt)
{
    CArrangeItem* item = ItemFactory::create(QLatin1String(className));
    // A null from the factory means nothing is placed, and the caller gets the same null as for an
    // unknown kind.
    return item ? scene->placeCentred(item, pt) : nullptr;
}

} // namespace

QPointF placementPoint(CArrangeView* view, const CTool* tool)
{
    // The press is kept in view pixels; mapToScene takes the view's scroll and zoom into account.
    // Both pointers must be non-null.
    return view->mapToScene(QPoint(tool->m_nPressX, tool->m_nPressY));
}

bool itemKindAvailable(int itemToolKind)
{
    switch (itemToolKind) {
    case ITEMTOOL_RECT:
    case ITEMTOOL_PIXMAP:
    case ITEMTOOL_PDF:
    case ITEMTOOL_ELLIPSE:
    case ITEMTOOL_PIE:
    case ITEMTOOL_COLUMN:
    case ITEMTOOL_STATICTEXT:
    case ITEMTOOL_DYNAMICTEXT:
    case ITEMTOOL_KBPROJECTION:
    case ITEMTOOL_KBDVD:
    case ITEMTOOL_KBCAMERA:
    case ITEMTOOL_BTNRECT:
    case ITEMTOOL_BTNPIXMAP:
    case ITEMTOOL_BTNELLIPSE:
        return true;
    default:
        return false;
    }
}

bool seatKindAvailable(int seatToolKind)
{
    switch (seatToolKind) {
    case SEATTOOL_SEAT:
    case SEATTOOL_TEXT:
    case SEATTOOL_HOST:
        return true;
    default:
        return false;
    }
}

CArrangeItem* addItemOfKind(CArrangeScene* scene, int itemToolKind, const QPointF& pt)
{
    // Null stands for a missing scene as well as for a kind without an add operation, so callers
    // have to check the result.
    if (!scene)
        return nullptr;
    switch (itemToolKind) {
    case ITEMTOOL_RECT:
        return scene->addRect(pt);
    case ITEMTOOL_PIXMAP:
        return scene->addPixmap(pt);
    case ITEMTOOL_ELLIPSE:
        return scene->addEllipse(pt);
    case ITEMTOOL_PIE:
        return scene->addPrjPie(pt);
    case ITEMTOOL_COLUMN:
        return scene->addColumn(pt);
    case ITEMTOOL_STATICTEXT:
        return scene->addStaticText(pt);
    case ITEMTOOL_DYNAMICTEXT:
        return scene->addDynamicText(pt);
    case ITEMTOOL_PDF:
        return scene->addPDF(pt);
    case ITEMTOOL_KBPROJECTION:
        return scene->addKBProjection(pt);
    case ITEMTOOL_KBDVD:
        return scene->addKBDvd(pt);
    case ITEMTOOL_KBCAMERA:
        return scene->addKBCamera(pt);
    case ITEMTOOL_BTNRECT:
        // The name is looked up as text at run time, so a renamed class still compiles here but is
        // no longer found by the factory.
        return placeRegistered(scene, "CArrangeBtnRect", pt);
    case ITEMTOOL_BTNPIXMAP:
        return placeRegistered(scene, "CArrangeBtnPixmap", pt);
    case ITEMTOOL_BTNELLIPSE:
        return placeRegistered(scene, "CArrangeBtnEllipse", pt);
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
    case SEATTOOL_TEXT:
        return scene->addText(pt);
    case SEATTOOL_HOST:
        return scene->addHostItem(pt);
    default:
        return nullptr;
    }
}
