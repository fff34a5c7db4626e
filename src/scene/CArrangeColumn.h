#ifndef KEL_SCENE_CARRANGECOLUMN_H
#define KEL_SCENE_CARRANGECOLUMN_H

#include "scene/CArrangeShape.h"
#include "scene/CColumnBarData.h"

#include <QList>
#include <QRect>

// A column chart of live figures: one bar per entry, its full height the
// count the figures are parts of. Figures are looked up only in meeting control on the result
// scene; elsewhere the chart shows the figures of its last live paint.
class CArrangeColumn : public CArrangeShape
{
public:
    CArrangeColumn();
    ~CArrangeColumn() override;

    CArrangeItem* duplicate() override;
    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isLiveItem() const override;
    void save(QSqlQuery* query) override;

    // The rectangles of the bars as they are drawn now (refreshing the
    // figures on the result scene in meeting control). A bar of no height
    // has an empty rectangle.
    QList<QRect> barRects();

    // Edited and stored with the chart; the bars are scaled by the due
    // count, not by it.
    int m_nMaxNum;
    QList<CColumnBarData> m_barList;
};

#endif
