#ifndef KEL_SCENE_CARRANGEVIEW_H
#define KEL_SCENE_CARRANGEVIEW_H

#include <QGraphicsView>

class CArrangeScene;

// Escape presses in all views; the parity picks the next tool.
extern int g_nEscapeCount;

// A tab page: the view that creates and owns one scene.
class CArrangeView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CArrangeView(QWidget* parent = nullptr);
    ~CArrangeView() override;

    CArrangeScene* arrangeScene() const { return m_pScene; }

    // Scale 1 is zoom 150; each 50 doubles or halves the scale.
    static double zoomToScale(int zoom);
    void applyZoom();
    void zoomIn(int step);
    void zoomOut(int step);
    void updatePropertyPanel();

public Q_SLOTS:
    void sl_ToolChange(int nIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public:

    CArrangeScene* m_pScene;
    int m_nZoom;
    QString m_strBackgroundPicture;
    bool m_bShowSeatId;
};

#endif
