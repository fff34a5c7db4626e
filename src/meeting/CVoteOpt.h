#ifndef KEL_MEETING_CVOTEOPT_H
#define KEL_MEETING_CVOTEOPT_H

#include "host/HostTypes.h"

#include <QObject>

class CVoteOpt : public QObject
{
    Q_OBJECT
public:
    explicit CVoteOpt(QObject* parent = nullptr);

    // By the vote type: 0 the number of members, 1 the signed-in count,
    // otherwise the custom count; evaluated at each call.
    int expectedCount() const;
    // expectedCount() minus votedCount, never below 0.
    int notVotedCount() const;
    int voteKey(int id) const;

    void reset();
    void beginRecord();
    void finishRecord();

    bool running;
    int votedCount;
    int keyCounts[5];
    int runState;

public Q_SLOTS:
    void sl_addOneVote(int nID, EVoteResultKey nKey);
};

#endif
