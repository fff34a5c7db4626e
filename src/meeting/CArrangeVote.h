#ifndef KEL_MEETING_CARRANGEVOTE_H
#define KEL_MEETING_CARRANGEVOTE_H

#include "meeting/RunButtonItem.h"

// The button that starts and stops a vote run from a meeting page.
class CArrangeVote : public RunButtonItem
{
    Q_OBJECT
public:
    CArrangeVote();

    CArrangeItem* clone() override;
};

#endif
