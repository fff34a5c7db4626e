#ifndef KEL_SCENE_CARRANGEPRJPIE_H
#define KEL_SCENE_CARRANGEPRJPIE_H

#include "scene/CArrangeShape.h"
#include "scene/CPieSliceData.h"

#include <QList>

// A pie chart of live figures: one slice per entry, sized by its share of
// the count it is a part of, over a neutral disc. Figures are looked up only in meeting control on the result
// scene; elsewhere the pie shows the shares of its last live paint.
class CArrangePrjPie : public CArrangeShape
{
public:
    CArrangePrjPie();
    ~CArrangePrjPie() override;

    CArrangeItem* duplicate() override;
    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isLiveItem() const override;
    void save(QSqlQuery* query) override;

    // Start and span of each slice in sixteenths of a degree as drawn now
    // (refreshing the figures on the result scene in meeting control); a
    // slice of figure 0 has span 0 and is not drawn.
    struct SliceAngles {
        int start;
        int span;
    };
    QList<SliceAngles> sliceAngles();

    QList<CPieSliceData> m_sliceList;
};

#endif
