#ifndef KEL_APP_CPROJECTIONEXPANDSCREEN_H
#define KEL_APP_CPROJECTIONEXPANDSCREEN_H

#include <QObject>
#include <QPointer>

class CProjectionView;
class QGraphicsScene;
class QTransform;

// Puts the mirror of a page on the computer's second screen. The mirror view
// exists only when the program started with two screens or more; it is made
// once, hidden until a page is shown on it, and never deleted.
class CProjectionExpandScreen : public QObject
{
    Q_OBJECT
public:
    explicit CProjectionExpandScreen(QObject* parent = nullptr);
    ~CProjectionExpandScreen() override;

    // Frameless, over the whole second screen, hidden; nothing with one screen.
    void createOnSecondScreen();
    // Shows the scene on the mirror and remembers it; nothing without a mirror.
    void showScene(QGraphicsScene* scene);
    // Takes the operator's transform; main seat and blank pages take the
    // operator's centre too, the others are fitted to their items.
    void setViewMatrix(const QTransform& matrix);
    void hide();
    void close();

    // The mirror view, or null when there is no second screen.
    CProjectionView* view() const;
    // The scene shown last, or null; a deleted scene is let go of.
    QGraphicsScene* shownScene() const;
    // Remembers a scene without showing it (the repaints after host events
    // reach it as they reach a mirrored scene).
    void setShownScene(QGraphicsScene* scene);

private:
    QPointer<CProjectionView> m_pView;
    QPointer<QGraphicsScene> m_pScene;
};

#endif
