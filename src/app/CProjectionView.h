#ifndef KEL_APP_CPROJECTIONVIEW_H
#define KEL_APP_CPROJECTIONVIEW_H

#include <QGraphicsView>

// The audience's read-only view of a page on the second screen: a frameless
// window over the very scene the operator works on. Nothing typed, clicked or
// scrolled on it reaches the scene, and the run buttons (sign-in, vote,
// election, rating) are painted over with the scene background so the
// audience never sees the operator's controls.
class CProjectionView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CProjectionView(QWidget* parent = nullptr);

    // A uniform scale of 2^((m_nZoom - 150) / 50), replacing the transform.
    void applyZoom();
    // Result and statistics pages: the operator's zoom when it is above 150
    // (else 150), centred on the middle of the extent of the page's items.
    void fitScene();

    // Zoom value; 150 is scale 1.
    int m_nZoom;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

#endif
