#ifndef KEL_MEETING_RUNBUTTONKIND_H
#define KEL_MEETING_RUNBUTTONKIND_H

#include "meeting/RunButtonState.h"

#include <QRectF>
#include <QString>

class CArrangeItem;
class QPainter;
class QSqlQuery;
class QStyleOptionGraphicsItem;

// What the four run buttons differ in. The buttons share no base class of
// their own; they share this description and the helpers below.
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
void paint(const RunButtonKind& kind, CArrangeItem* item, bool bPressed, QPainter* painter);
void press(const RunButtonKind& kind, CArrangeItem* item, bool& bPressed);
void release(CArrangeItem* item, bool& bPressed);
// Hands the counting options to the host and starts or stops the run.
void click(const RunButtonKind& kind, CArrangeItem* item, int nType, int nCustomNum);
void save(const RunButtonKind& kind, const CArrangeItem* item, QSqlQuery* query, int nType, int nCustomNum,
          const QString& strJumpView);
}

#endif
