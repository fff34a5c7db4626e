// The scene's add operations for the device keypads.

#include "scene/CArrangeScene.h"

#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"

CArrangeKBCamera* CArrangeScene::addKBCamera(const QPointF& pt)
{
    return placeCentred(new CArrangeKBCamera, pt);
}

CArrangeKBProjection* CArrangeScene::addKBProjection(const QPointF& pt)
{
    return placeCentred(new CArrangeKBProjection, pt);
}

CArrangeKBDvd* CArrangeScene::addKBDvd(const QPointF& pt)
{
    return placeCentred(new CArrangeKBDvd, pt);
}
