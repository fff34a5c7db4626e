#ifndef KEL_SCENE_SCENEUNDOSTEPS_H
#define KEL_SCENE_SCENEUNDOSTEPS_H

#include <QBrush>
#include <QMap>
#include <QString>

#include <functional>

class CArrangeView;
class QGraphicsItem;

// The undo steps of edits the scene makes itself. The undo commands belong
// to the tools, which register how each is recorded; the edit is already
// made when a step is recorded, and without a recorder it stands alone.
namespace SceneUndoSteps {

template <class Key, class Value>
using Recorder = std::function<void(const QMap<Key, Value>& before, const QMap<Key, Value>& after)>;

// Deleted items, each with the seat id it had (0 for other items).
void setDeletionRecorder(std::function<void(const QMap<QGraphicsItem*, int>&)> recorder);
void recordDeletion(const QMap<QGraphicsItem*, int>& items);

// The seats' display modes.
void setSeatDisplayRecorder(Recorder<QGraphicsItem*, int> recorder);
void recordSeatDisplay(const QMap<QGraphicsItem*, int>& before, const QMap<QGraphicsItem*, int>& after);

// The picture paths of picture items.
void setPictureRecorder(Recorder<QGraphicsItem*, QString> recorder);
void recordPictures(const QMap<QGraphicsItem*, QString>& before, const QMap<QGraphicsItem*, QString>& after);

// A page's background colour and background picture.
void setBackgroundBrushRecorder(Recorder<CArrangeView*, QBrush> recorder);
void recordBackgroundBrush(const QMap<CArrangeView*, QBrush>& before, const QMap<CArrangeView*, QBrush>& after);
void setBackgroundPictureRecorder(Recorder<CArrangeView*, QString> recorder);
void recordBackgroundPicture(const QMap<CArrangeView*, QString>& before, const QMap<CArrangeView*, QString>& after);

}

#endif
