/*
 * Keeps one program-wide source function that later calls replace; a lookup forwards to it, or
 * returns a default-constructed SeatMemberInfo.
 */
#include "scene/SeatMemberInfo.h"

namespace {

SeatMemberInfoSource& currentSource()
{
    static SeatMemberInfoSource source;
    return source;
}

} // namespace

void setSeatMemberInfoSource(SeatMemberInfoSource source)
{
    currentSource() = std::move(source);
}

SeatMemberInfo seatMemberInfo(int seatId)
{
    return currentSource() ? currentSource()(seatId) : SeatMemberInfo();
}
