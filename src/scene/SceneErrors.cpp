#include "scene/SceneErrors.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSceneErrors, "kel.scene")

namespace {

SceneErrorReporter& currentReporter()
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
    qCWarning(lcSceneErrors).noquote() << title << ":" << text;
}
