#ifndef KEL_SCENE_SEATMEMBERINFO_H
#define KEL_SCENE_SEATMEMBERINFO_H

#include <QString>

#include <functional>

// What the seat table of a project holds for a seat id: the member bound to
// the seat, or else the unit's own texts, and the unit's type bit. The
// members and the host keep these; they register the source.
struct SeatMemberInfo
{
    QString name;
    QString position;
    QString other;
    int type = 0;
};

using SeatMemberInfoSource = std::function<SeatMemberInfo(int seatId)>;
void setSeatMemberInfoSource(SeatMemberInfoSource source);
// Empty texts without a source.
SeatMemberInfo seatMemberInfo(int seatId);

#endif
