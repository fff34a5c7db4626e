/*
 * Default entering and leaving of a mode, driven by its id alone.
 */
#include "app/CUser.h"

#include "app/Globals.h"
#include "app/MainWindow.h"

#include <QGraphicsScene>

CUser::CUser(int modeId, QObject* parent)
    : QObject(parent)
    , m_nModeId(modeId)
{
}

void CUser::activate()
{
    if (g_pMainWindow)
        g_pMainWindow->enterMode(m_nModeId);
    // An empty rectangle repaints the whole scene.
    if (QGraphicsScene* scene = currentScene())
        scene->update(QRectF());
}

void CUser::deactivate()
{
}
