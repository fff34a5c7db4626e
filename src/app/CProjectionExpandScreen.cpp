/*
 * Drives one borderless mirror window on the screen at index 1: createOnSecondScreen() makes it,
 * showScene() hands it a scene and setViewMatrix() then places the view on that scene. The calls
 * that act on the view test it first, so they do nothing until it exists. View and scene are held
 * by QPointer and read as null once destroyed.
 */
#include "app/CProjectionExpandScreen.h"

#include "app/CProjectionView.h"
#include "app/Globals.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QTransform>

CProjectionExpandScreen::CProjectionExpandScreen(QObject* parent)
    : QObject(parent)
{
}

CProjectionExpandScreen::~CProjectionExpandScreen() = default;

void CProjectionExpandScreen::createOnSecondScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return;
    const QRect geometry = screens.at(1)->geometry();
    if (!m_pView)
        m_pView = new CProjectionView(nullptr);
    m_pView->setGeometry(geometry);
    m_pView->setWindowFlags(Qt::FramelessWindowHint);
}

void CProjectionExpandScreen::showScene(QGraphicsScene* scene)
{
    if (!m_pView)
        return;
    m_pView->setScene(scene);
    m_pView->setVisible(true);
    m_pScene = scene;
}

void CProjectionExpandScreen::setViewMatrix(const QTransform& matrix)
{
    if (!m_pView)
        return;
    m_pView->setTransform(matrix, false);
    // A missing scene or one of another type counts as PAGE_NONE and goes to fitScene().
    auto* page = qobject_cast<CArrangeScene*>(m_pView->scene());
    const int kind = page ? page->m_nPageKind : PAGE_NONE;
    if (kind == PAGE_MAIN || kind == PAGE_BLANK) {
        if (CArrangeView* operatorView = currentView()) {
            const QPoint middle(int(operatorView->width() * 0.5), int(operatorView->height() * 0.5));
            m_pView->centerOn(operatorView->mapToScene(middle));
        }
    } else {
        // fitScene() sets its own scale through applyZoom(), so on a page with items the matrix
        // set above is replaced.
        m_pView->fitScene();
    }
}

void CProjectionExpandScreen::hide()
{
    if (m_pView)
        m_pView->setVisible(false);
}

void CProjectionExpandScreen::close()
{
    if (m_pView)
        m_pView->close();
}

CProjectionView* CProjectionExpandScreen::view() const
{
    return m_pView.data();
}

QGraphicsScene* CProjectionExpandScreen::shownScene() const
{
    return m_pScene.data();
}

void CProjectionExpandScreen::setShownScene(QGraphicsScene* scene)
{
    m_pScene = scene;
}
