#ifndef KEL_MEETING_CARRANGESIGN_H
#define KEL_MEETING_CARRANGESIGN_H

#include "meeting/RunButtonItem.h"

// The button that starts and stops a sign-in run from a meeting page.
class CArrangeSign : public RunButtonItem
{
    Q_OBJECT
public:
    CArrangeSign();

    CArrangeItem* clone() override;
};

#endif
