#ifndef KEL_SCENE_SCENEERRORS_H
#define KEL_SCENE_SCENEERRORS_H

#include <QString>

#include <functional>

// Failures of the scene's own work the operator must hear about (a project
// file that cannot be read or saved, a picture that cannot be copied). The
// program hands them to its error report; without a reporter they are
// only logged.
using SceneErrorReporter = std::function<void(const QString& title, const QString& text)>;

void setSceneErrorReporter(SceneErrorReporter reporter);
void reportSceneError(const QString& title, const QString& text);

// News the operator should read that is no failure (results recovered after
// the program's end): the program shows it as information; without a
// reporter it is only logged.
void setSceneInformationReporter(SceneErrorReporter reporter);
void reportSceneInformation(const QString& title, const QString& text);

#endif
