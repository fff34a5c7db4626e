// The scene's add operations for the device keypads, whose classes the
// devices register with the item factory.

#include "scene/CArrangeScene.h"

#include "scene/CArrangeItem.h"
#include "scene/ItemFactory.h"

namespace {

CArrangeItem* placeNew(CArrangeScene* scene, const char* className, const QPointF& pt)
{
    CArrangeItem* item = ItemFactory::create(QLatin1String(className));
    return item ? scene->placeCentred(item, pt) : nullptr;
}

} // namespace

CArrangeItem* CArrangeScene::addKBCamera(const QPointF& pt)
{
    return placeNew(this, "CArrangeKBCamera", pt);
}

CArrangeItem* CArrangeScene::addKBProjection(const QPointF& pt)
{
    return placeNew(this, "CArrangeKBProjection", pt);
}

CArrangeItem* CArrangeScene::addKBDvd(const QPointF& pt)
{
    return placeNew(this, "CArrangeKBDvd", pt);
}
