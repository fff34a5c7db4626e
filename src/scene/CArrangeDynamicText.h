#ifndef KEL_SCENE_CARRANGEDYNAMICTEXT_H
#define KEL_SCENE_CARRANGEDYNAMICTEXT_H

#include "scene/CArrangeItem.h"

// Live statistic text: a label followed by one figure of the tallies.
class CArrangeDynamicText : public CArrangeItem
{
public:
    CArrangeDynamicText()
        : CArrangeItem(nullptr)
        , m_nDynamicType(0)
    {
        m_nType = ITEM_DYNAMICTEXT;
    }

    bool isLiveItem() const override { return true; }

    QString m_strText;
    int m_nDynamicType;
};

#endif
