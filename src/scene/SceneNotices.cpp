#include "scene/SceneNotices.h"

SceneNotices* SceneNotices::instance()
{
    // Kept to the end: items and views of the last pages may still be
    // disconnected from it while the program closes.
    static SceneNotices* notices = new SceneNotices;
    return notices;
}

void SceneNotices::tellOperator(const QString& text)
{
    Q_EMIT instance()->operatorNotice(text);
}

void SceneNotices::tellNotWritten(const QString& text)
{
    Q_EMIT instance()->failureNotice(text.simplified());
}
