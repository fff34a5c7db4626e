/*
 * Passes the scene's errors and information to two separately registered callbacks, or to the
 * "kel.scene" log category while the matching callback is empty. Setting a callback replaces the
 * one before it, and setting an empty one brings the logging back.
 */
#include "scene/SceneErrors.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSceneErrors, "kel.scene")

namespace {

SceneErrorReporter& currentReporter()
{
    static SceneErrorReporter reporter;
    return reporter;
}

SceneErrorReporter& currentInformationReporter()
{
    static SceneErrorReporter reporter;
    return reporter;
}

} // namespace

void setSceneErrorReporter(SceneErrorReporter reporter)
{
    currentReporter() = std::move(reporter);
}

void reportSceneError(const QString& title, const QString& text)
{
    if (currentReporter()) {
        currentReporter()(title, text);
        return;
    }
    // noquote() keeps the strings from being logged in quotation marks.
    qCWarning(lcSceneErrors).noquote() << title << ":" << text;
}

void setSceneInformationReporter(SceneErrorReporter reporter)
{
    currentInformationReporter() = std::move(reporter);
}

void reportSceneInformation(const QString& title, const QString& text)
{
    if (currentInformationReporter()) {
        currentInformationReporter()(title, text);
        return;
    }
    qCInfo(lcSceneErrors).noquote() << title << ":" << text;
}
