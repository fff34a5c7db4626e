/*
 * Hands finished edits to registered recorders, one for each kind of undo step. A setter fills the
 * slot of its recorder type, and the matching record function passes its maps on to that slot, or
 * drops the step when the slot is empty.
 */
#include "scene/SceneUndoSteps.h"

namespace SceneUndoSteps {

namespace {

// The type alone picks the slot, so two recorders of the same type would overwrite each other.
// SeatDisplay and Pictures stay apart only because one maps to int and the other to QString.
template <class R>
R& slot()
{
    static R recorder;
    return recorder;
}

using Deletion = std::function<void(const QMap<QGraphicsItem*, int>&)>;
using SeatDisplay = Recorder<QGraphicsItem*, int>;
using Pictures = Recorder<QGraphicsItem*, QString>;
using Brushes = Recorder<CArrangeView*, QBrush>;
using BackgroundPictures = Recorder<CArrangeView*, QString>;

// R cannot be deduced from the arguments, so callers name it; Args follows from the maps passed.
template <class R, class... Args>
void record(const Args&... args)
{
    if (slot<R>())
        slot<R>()(args...);
}

} // namespace

void setDeletionRecorder(Deletion recorder) { slot<Deletion>() = std::move(recorder); }
void recordDeletion(const QMap<QGraphicsItem*, int>& items) { record<Deletion>(items); }

void setSeatDisplayRecorder(SeatDisplay recorder) { slot<SeatDisplay>() = std::move(recorder); }
void recordSeatDisplay(const QMap<QGraphicsItem*, int>& before, const QMap<QGraphicsItem*, int>& after)
{
    record<SeatDisplay>(before, after);
}

void setPictureRecorder(Pictures recorder) { slot<Pictures>() = std::move(recorder); }
void recordPictures(const QMap<QGraphicsItem*, QString>& before, const QMap<QGraphicsItem*, QString>& after)
{
    record<Pictures>(before, after);
}

void setBackgroundBrushRecorder(Brushes recorder) { slot<Brushes>() = std::move(recorder); }
void recordBackgroundBrush(const QMap<CArrangeView*, QBrush>& before, const QMap<CArrangeView*, QBrush>& after)
{
    record<Brushes>(before, after);
}

void setBackgroundPictureRecorder(BackgroundPictures recorder) { slot<BackgroundPictures>() = std::move(recorder); }
void recordBackgroundPicture(const QMap<CArrangeView*, QString>& before, const QMap<CArrangeView*, QString>& after)
{
    record<BackgroundPictures>(before, after);
}

}
