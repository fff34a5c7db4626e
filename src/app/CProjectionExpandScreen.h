#ifndef KEL_APP_CPROJECTIONEXPANDSCREEN_H
#define KEL_APP_CPROJECTIONEXPANDSCREEN_H

#include <QPointer>
#include <QWidget>

class QGraphicsScene;

// The second-screen mirror of the page being shown.
class CProjectionExpandScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CProjectionExpandScreen(QWidget* parent = nullptr);

    // The scene the mirror showed last, or null.
    QGraphicsScene* shownScene() const;
    void setShownScene(QGraphicsScene* scene);

private:
    QPointer<QGraphicsScene> m_pScene;
};

#endif
