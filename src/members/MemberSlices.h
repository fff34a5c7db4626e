#ifndef KEL_MEMBERS_MEMBERSLICES_H
#define KEL_MEMBERS_MEMBERSLICES_H

#include "members/MemberStore.h"
#include "platform/widgets/WorkProgress.h"

#include <QCoreApplication>
#include <QList>

class QWidget;

// Members taken out of the list or brought back, a hall of them at a time:
// in slices between the window's events under a progress dialog without
// Cancel, so the window keeps answering; the views hear of it as one batch.
// A few are done at once, without a dialog.
class MemberSlices
{
    Q_DECLARE_TR_FUNCTIONS(MemberSlices)

public:
    // Members put back or taken out in one call of a slice.
    static constexpr int kChunk = 64;

    static int chunksOf(int count) { return (count + kChunk - 1) / kChunk; }

    static void take(const QList<MemberKey>& keys, QWidget* parent, const QString& title);
    static void put(const QList<MemberRecord>& records, QWidget* parent, const QString& title);

    // The same inside a run already under way, one slice a chunk; the
    // caller holds the store's batch. Records go in ascending order of place.
    static void takeInSlices(WorkProgress::Control& control, MemberStore& store, const QList<MemberKey>& keys);
    // Without seats, as MemberStore::put without them.
    static void putInSlices(WorkProgress::Control& control, MemberStore& store, const QList<MemberRecord>& records,
                            bool withSeats = true);
};

#endif
