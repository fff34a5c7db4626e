/*
 * Gives each tool a fixed index, counted from 0 without gaps, so TOOL_COUNT is one past the last
 * index and equals the number of tools.
 */
#ifndef KEL_SCENE_TOOLINDEX_H
#define KEL_SCENE_TOOLINDEX_H

// Positions of the tools in the manager's list.
enum EToolIndex {
    TOOL_SELECT = 0,
    TOOL_HAND = 1,
    TOOL_SEAT = 2,
    TOOL_BACKGROUND = 3,
    TOOL_ELECTSCREEN = 4,
    TOOL_CONSELECT = 5,
    TOOL_EDITSELECT = 6,
    TOOL_SIGN = 7,
    TOOL_VOTE = 8,
    TOOL_BTNHOST = 9,
    TOOL_SCALERUBBER = 10,
    TOOL_CUSOR = 11,
    TOOL_KEYBOARD = 12,
    TOOL_CUSTOMIZEBTN = 13,
    TOOL_ELECT = 14,
    TOOL_RATE = 15,
    TOOL_COUNT = 16
};

#endif
