#ifndef KEL_MEETING_TALLYSTATE_H
#define KEL_MEETING_TALLYSTATE_H

#include <QVector>

// The two lists a run leaves its record in: sign-in, and vote (which holds
// the election and rating runs too).
enum class RecordKind { Sign = 0, Vote = 1 };

// A tally's figures at one moment, with the counting options then in force:
// what a run's record is filled from, at the run's stop or, after the
// program ended during a run, from the run journal. Indexed by seat id.
struct SignTallyState
{
    QVector<quint8> signedFlags = QVector<quint8>(4000, 0);
    int signedCount = 0;
    int signType = 0;
    int customNum = 0;
};

struct VoteTallyState
{
    QVector<int> seatKeys = QVector<int>(4000, 0);
    int votedCount = 0;
    int keyCounts[5] = {0, 0, 0, 0, 0};
    int voteType = 0;
    int customNum = 0;
    bool checkinFirst = false;
    // The sign-in tally's flags, for the sign-in that a vote may require.
    QVector<quint8> signedFlags = QVector<quint8>(4000, 0);
};

#endif
