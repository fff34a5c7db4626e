#ifndef KEL_SCENE_CARRANGEVIEW_H
#define KEL_SCENE_CARRANGEVIEW_H

#include <QGraphicsView>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class CArrangeScene;
class QGraphicsItem;
class QtBrowserItem;
class SeatLabelsAhead;

// Escape presses in all views; its parity picks the next Escape's tool.
extern int g_nEscapeCount;

// A tab page: the view that creates and owns one scene. Mouse, key and wheel
// events go to the current editing tool before the view handles them.
class CArrangeView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int kMinWheelZoom = 100;
    static constexpr int kMaxWheelZoom = 300;
    static constexpr int kWheelStep = 6;

    explicit CArrangeView(QWidget* parent = nullptr);
    ~CArrangeView() override;

    CArrangeScene* arrangeScene() const { return m_pScene; }

    // Scale 1 is zoom 150; each 50 doubles or halves the scale.
    static double zoomToScale(int zoom);
    double scaleFactor() const;
    void applyZoom();
    // Draws the page at exactly this scale (a percentage the operator asked
    // for). Its zoom becomes the level at or below it, which the wheel steps
    // from and the page keeps; while the zoom stays at that level the page
    // keeps the exact scale.
    void applyScale(double scale);
    void applyZoomAndCenter();
    void zoomOut(int step);
    void zoomIn(int step);
    void updatePropertyPanel();

    // Starts the id labels of the page's seats on worker threads, made for
    // the zoom the page will be shown at (applyZoomAndCenter), so that its
    // first paint finds them ready. For a page just loaded, before it is shown.
    void prepareSeatLabelsAhead();

    // Entry i is true when entry i of every item's property mask is true.
    static void combinedPropertyMask(const QList<QGraphicsItem*>& items, bool mask[48]);

    // Takes the selection off the scene as one undoable deletion.
    void deleteSelection();

    // How a view of a page paints the region it is about to repaint: a large
    // part goes through the scene's drawItems, which puts unchanged seats
    // down as their pictures; a small one (a seat a report changed) is
    // painted item by item, sparing the search over every item of the page
    // that Qt makes before it hands items to the scene.
    static void choosePainting(QGraphicsView* view, const QRegion& exposed);

    CArrangeScene* m_pScene;
    int m_nZoom;
    // The scale applyScale asked for, and the zoom level it belongs to.
    double m_dExactScale = 0;
    int m_nExactZoom = 0;
    QString m_strBackgroundPicture;
    bool m_bShowSeatId;
    QPointF m_centerPoint;

public Q_SLOTS:
    void sl_ToolChange(int nIndex);
    // An edit of the property panel; only the view shown acts on it.
    void sl_ArrangeChanged(QtBrowserItem* pItem);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Stopped when the view goes; its seats no longer want them. The owed
    // ones are the pictures of labels its paints drew straight onto the page.
    std::weak_ptr<SeatLabelsAhead> m_labelsAhead;
    std::vector<std::weak_ptr<SeatLabelsAhead>> m_owedLabels;
};

#endif
