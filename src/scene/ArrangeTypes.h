/*
 * Gives number codes to item types, seat display modes, property kinds, work modes and page kinds.
 * The enums are unscoped, so a value turns into an int by itself, while an int needs a cast to
 * come back. Every value is written out, so adding a name in the middle leaves the others as they
 * were.
 */
#ifndef KEL_SCENE_ARRANGETYPES_H
#define KEL_SCENE_ARRANGETYPES_H

// Type codes shared by every subsystem; the values are stored in project
// databases and must never change.

enum EArrangeItemType {
    ITEM_PLAIN = 0,
    ITEM_SEAT = 1,
    ITEM_SHAPE = 2,
    ITEM_COLOR = 3,
    ITEM_FONT = 4,
    ITEM_DESIGNBUTTON = 5,
    ITEM_SIGN = 6,
    ITEM_VOTE = 7,
    ITEM_DYNAMICTEXT = 8,
    ITEM_PIE = 9,
    ITEM_COLUMN = 10,
    ITEM_ELECT = 11,
    ITEM_RATE = 12,
    ITEM_PDF = 13
};

// Starts at 1, so a zero matches none of these modes.
enum ESeatDisplayMode {
    SEAT_DISPLAY_MIC = 1,
    SEAT_DISPLAY_TEA = 2,
    SEAT_DISPLAY_SIGN = 3,
    SEAT_DISPLAY_VOTE = 4
};

// The numbers have gaps (5, 11, 33, 34, 45 and 47), so a loop over the range meets values without
// a name.
enum EPropertyKind {
    PROP_SIZE = 0,
    PROP_FILLCOLOR = 1,
    PROP_FONT = 2,
    PROP_FRAME = 3,
    PROP_POSITION = 4,
    PROP_SEATID = 6,
    PROP_COLUMN = 7,
    PROP_PIE = 8,
    PROP_ETEXT = 9,
    PROP_SENDMSG = 10,
    PROP_SIGNSETTING = 12,
    PROP_VOTESETTING = 13,
    PROP_OPENMIC = 14,
    PROP_CLOSEMIC = 15,
    PROP_DYNAMICTYPE = 16,
    PROP_PICTURE = 17,
    PROP_HOSTNET = 18,
    PROP_HOSTSETTING = 19,
    PROP_HOSTADVANCED = 20,
    PROP_LINKMEMBER = 21,
    PROP_KBPROJECTION = 22,
    PROP_KBDVD = 23,
    PROP_KBCAMERA = 24,
    PROP_BUTTONTEXT = 25,
    PROP_BUTTONFONT = 26,
    PROP_ETEXTON = 27,
    PROP_ETEXTOFF = 28,
    PROP_ETEXTIP = 29,
    PROP_CMDLIST = 30,
    PROP_SEATPARAM = 31,
    PROP_BUTTONPICTURE = 32,
    PROP_DOWNLOAD = 35,
    PROP_BUTTONTEXTCOLOR = 36,
    PROP_PATCHSIGN = 37,
    PROP_NAMEDISPLAY = 38,
    PROP_ANSWERTEA = 39,
    PROP_PDF = 40,
    PROP_SEAT_TO_MIC = 41,
    PROP_SEAT_TO_SIGN = 42,
    PROP_SEAT_TO_VOTE = 43,
    PROP_SEAT_TO_TEA = 44,
    PROP_SETTEXT = 46,
    // One past the highest index, 47, and not the number of names; it is the size of the mask that
    // showItems() takes.
    PROP_COUNT = 48
};

// Statistic kinds 0..19 shown by dynamic texts and charts.
enum EDynamicType {
    DYNAMIC_TYPE_COUNT = 20
};

enum UserMode {
    USER_CONSUMER = 0, // meeting control
    USER_PROJECT = 1,  // scene layout
    USER_EDIT = 2      // meeting edit
};

enum PageKind {
    PAGE_NONE = 0,
    PAGE_MAIN = 1,
    PAGE_BLANK = 2,
    PAGE_SIGN = 3,
    PAGE_VOTE = 4,
    PAGE_ELECT = 5,
    PAGE_RATE = 6,
    PAGE_VOTESTAT = 7
};

#endif
