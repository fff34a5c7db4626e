#ifndef KEL_SCENE_SCENENOTICES_H
#define KEL_SCENE_SCENENOTICES_H

#include <QObject>

// What the scene's items and views hear from the rest of the program. The
// program forwards its reports here and the items and views listen here, so
// the scene needs nothing above it and a scene on its own hears nothing.
class SceneNotices : public QObject
{
    Q_OBJECT
public:
    static SceneNotices* instance();

Q_SIGNALS:
    // The host settings the run buttons and live texts show changed.
    void signTypeChanged();
    void signCustomNumChanged();
    void voteTypeChanged();
    void voteCustomNumChanged();

private:
    SceneNotices() = default;
};

#endif
