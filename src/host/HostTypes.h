#ifndef KEL_HOST_HOSTTYPES_H
#define KEL_HOST_HOSTTYPES_H

// Argument types of the host report signals. Their values are what the host
// puts on the wire, so they must never change.

typedef unsigned char U_CHAR;

enum EMicState {
    MIC_OPEN = 0,
    MIC_CLOSED = 1,
    MIC_WAITING = 2,
    MIC_HALT = 3,          // drawn like closed
    MIC_OPEN_EXCLUSIVE = 11 // open this unit and close the others
};

enum ETeaRequestMode {
    TEA_NONE = 0,      // no request, or the request was answered
    TEA_REQUESTED = 1,
    TEA_WITHDRAWN = 2
};

// 0 not voted, 1..5 the keypad keys.
typedef int EVoteResultKey;

// Unit ids that name a single delegate unit; 4000 addresses all units in the
// commands that accept it.
constexpr int kFirstUnitId = 1;
constexpr int kLastUnitId = 3999;
constexpr int kAllUnits = 4000;

inline bool isUnitId(int id)
{
    return id >= kFirstUnitId && id <= kLastUnitId;
}

#endif
