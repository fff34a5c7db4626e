#ifndef KEL_MEETING_RUNBUTTONKIND_H
#define KEL_MEETING_RUNBUTTONKIND_H

#include "meeting/RunButtonState.h"

#include <QRectF>
#include <QString>

class QPainter;

// What the four run buttons differ in; RunButtonItem does the rest.
struct RunButtonKind
{
    int itemType;             // item type code
    RunButtonState::Kind run; // the tally the button drives
    int voteKind;             // 1 vote, 2 election, 3 rating; 0 for sign-in
    const char* startPicture;
    const char* startPictureEn;
    const char* grayPicture;
    const char* grayPictureEn;
    const char* stopPicture;
    const char* stopPictureEn;
    const char* memberMessage;  // shown when a vote-kind run has no members; null for sign-in
    bool storesCheckinFirst;    // counting type 1 also requires sign-in before voting
    const char* saveError;
    const char* noSceneMessage;

    static const RunButtonKind& sign();
    static const RunButtonKind& vote();
    static const RunButtonKind& elect();
    static const RunButtonKind& rate();
};

namespace RunButton {

// Size of the kind's start picture (every button picture is 100 x 35).
QSizeF naturalSize(const RunButtonKind& kind);
// The picture the button shows now: start, gray or stop, by the run state.
QString currentPicture(const RunButtonKind& kind, int nItemId);
// Draws the picture the button shows now into the rectangle.
void paintPicture(const RunButtonKind& kind, int nItemId, QPainter* painter, const QRectF& rect);
// True while a run of the other tally is on: the button is grayed and
// ignores clicks.
bool otherRunRunning(const RunButtonKind& kind);
}

#endif
