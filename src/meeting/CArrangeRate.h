#ifndef KEL_MEETING_CARRANGERATE_H
#define KEL_MEETING_CARRANGERATE_H

#include "meeting/RunButtonItem.h"

// The button that starts and stops a rating run from a meeting page.
class CArrangeRate : public RunButtonItem
{
    Q_OBJECT
public:
    CArrangeRate();

    CArrangeItem* clone() override;
};

#endif
