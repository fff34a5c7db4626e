/*
 * Cuts a list of keys or records into chunks and hands them to the member store one by one. take
 * and put start their own progress run and hold the batch around it, while takeInSlices and
 * putInSlices go straight to the chunk loop inside the caller's run. All four share that loop and
 * differ in the call made for each chunk.
 */
#include "members/MemberSlices.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"

#include <algorithm>

namespace {

template <class T, class F>
void sliced(WorkProgress::Control& control, MemberStore& store, const QList<T>& items, F each)
{
    // 130 items make 3 chunks: 0 to 63, 64 to 127, and 128 to 129, where mid stops at the end of
    // the list by itself.
    control.inSlices(MemberSlices::chunksOf(int(items.size())), [&](int chunk) {
        each(store, items.mid(chunk * MemberSlices::kChunk, MemberSlices::kChunk));
    });
}

template <class T, class F>
void inChunks(const QList<T>& items, QWidget* parent, const QString& title, const QString& label, F each)
{
    // Leaves before a progress run or a batch is started when there is nothing to do or no
    // manager.
    if (!g_pMemberMgr || items.isEmpty())
        return;
    MemberStore& store = g_pMemberMgr->store();
    WorkProgress::runToEnd(parent, title, label, MemberSlices::chunksOf(int(items.size())),
                           [&](WorkProgress::Control& control) {
        // The batch must be open before the first chunk and close after the last one, or the
        // chunks would not count as one change.
        control.onWindowThread([&] { store.beginBatch(); });
        sliced(control, store, items, each);
        control.onWindowThread([&] { store.endBatch(); });
    }, int(items.size()));
}

// Gives the store's call the form that sliced expects: the store and one part.
void takePart(MemberStore& store, const QList<MemberKey>& part)
{
    store.take(part);
}

void putPart(MemberStore& store, const QList<MemberRecord>& part)
{
    store.put(part);
}

}

void MemberSlices::take(const QList<MemberKey>& keys, QWidget* parent, const QString& title)
{
    inChunks(keys, parent, title, tr("Taking the members out of the list"), takePart);
}

void MemberSlices::put(const QList<MemberRecord>& records, QWidget* parent, const QString& title)
{
    // In ascending order of place, so that each slice finds the places of
    // the slices before it taken.
    QList<MemberRecord> ordered = records;
    // Sorts a copy, so the caller's list keeps its order. Places 5, 2, 9 become 2, 5, 9, and
    // records with equal places stay in the order given.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MemberRecord& a, const MemberRecord& b) { return a.position < b.position; });
    inChunks(ordered, parent, title, tr("Bringing the members back into the list"), putPart);
}

void MemberSlices::takeInSlices(WorkProgress::Control& control, MemberStore& store, const QList<MemberKey>& keys)
{
    sliced(control, store, keys, takePart);
}

// Nothing is sorted here, unlike in put: the chunks follow the order in which the records come.
void MemberSlices::putInSlices(WorkProgress::Control& control, MemberStore& store, const QList<MemberRecord>& records,
                               bool withSeats)
{
    if (withSeats)
        sliced(control, store, records, putPart);
    else
        sliced(control, store, records, [](MemberStore& s, const QList<MemberRecord>& part) { s.put(part, false); });
}
