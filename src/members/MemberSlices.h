#ifndef KEL_MEMBERS_MEMBERSLICES_H
#define KEL_MEMBERS_MEMBERSLICES_H

#include "members/MemberStore.h"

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

    static void take(const QList<MemberKey>& keys, QWidget* parent, const QString& title);
    static void put(const QList<MemberRecord>& records, QWidget* parent, const QString& title);
};

#endif
