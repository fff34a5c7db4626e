#ifndef KEL_SCENE_CARRANGEVIEW_H
#define KEL_SCENE_CARRANGEVIEW_H

#include <QGraphicsView>

class CArrangeScene;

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
    void applyZoomAndCenter();
    void updatePropertyPanel();

    CArrangeScene* m_pScene;
    int m_nZoom;
    QPointF m_centerPoint;
    QString m_strBackgroundPicture;
    bool m_bShowSeatId;
};

#endif
