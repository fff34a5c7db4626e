#include "members/MemberSlices.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "platform/widgets/WorkProgress.h"

#include <algorithm>

namespace {

int chunksOf(int count)
{
    return (count + MemberSlices::kChunk - 1) / MemberSlices::kChunk;
}

template <class T, class F>
void inChunks(const QList<T>& items, QWidget* parent, const QString& title, const QString& label, F each)
{
    if (!g_pMemberMgr || items.isEmpty())
        return;
    MemberStore& store = g_pMemberMgr->store();
    const int chunks = chunksOf(int(items.size()));
    WorkProgress::runToEnd(parent, title, label, chunks, [&](WorkProgress::Control& control) {
        control.onWindowThread([&] { store.beginBatch(); });
        control.inSlices(chunks, [&](int chunk) {
            each(store, items.mid(chunk * MemberSlices::kChunk, MemberSlices::kChunk));
        });
        control.onWindowThread([&] { store.endBatch(); });
    }, int(items.size()));
}

}

void MemberSlices::take(const QList<MemberKey>& keys, QWidget* parent, const QString& title)
{
    inChunks(keys, parent, title, tr("Taking the members out of the list"),
             [](MemberStore& store, const QList<MemberKey>& part) { store.take(part); });
}

void MemberSlices::put(const QList<MemberRecord>& records, QWidget* parent, const QString& title)
{
    // In ascending order of place, so that each slice finds the places of
    // the slices before it taken.
    QList<MemberRecord> ordered = records;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MemberRecord& a, const MemberRecord& b) { return a.position < b.position; });
    inChunks(ordered, parent, title, tr("Bringing the members back into the list"),
             [](MemberStore& store, const QList<MemberRecord>& part) { store.put(part); });
}
