#ifndef KEL_TOOLS_PLACINGSUPPORT_H
#define KEL_TOOLS_PLACINGSUPPORT_H

#include <QPointF>

class CArrangeItem;
class CArrangeScene;
class CArrangeView;
class CTool;

// The scene point under the tool's last press in the view.
QPointF placementPoint(CArrangeView* view, const CTool* tool);

// Whether this program can make items of that kind at all.
bool itemKindAvailable(int itemToolKind);
bool seatKindAvailable(int seatToolKind);

// Creates one item of an EItemToolKind or ESeatToolKind through the scene's
// add operations, centred on the point; null for a kind that has none.
CArrangeItem* addItemOfKind(CArrangeScene* scene, int itemToolKind, const QPointF& pt);
CArrangeItem* addSeatOfKind(CArrangeScene* scene, int seatToolKind, const QPointF& pt);

#endif
