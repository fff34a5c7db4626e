#ifndef KEL_MEETING_CARRANGEELECT_H
#define KEL_MEETING_CARRANGEELECT_H

#include "meeting/RunButtonItem.h"

// The button that starts and stops an election run from a meeting page.
class CArrangeElect : public RunButtonItem
{
    Q_OBJECT
public:
    CArrangeElect();

    CArrangeItem* clone() override;
};

#endif
