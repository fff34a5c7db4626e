#include "app/CProjectionExpandScreen.h"

#include <QGraphicsScene>

CProjectionExpandScreen::CProjectionExpandScreen(QWidget* parent)
    : QWidget(parent)
{
}

QGraphicsScene* CProjectionExpandScreen::shownScene() const
{
    return m_pScene.data();
}

void CProjectionExpandScreen::setShownScene(QGraphicsScene* scene)
{
    m_pScene = scene;
}
