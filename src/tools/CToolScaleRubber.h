#ifndef KEL_TOOLS_CTOOLSCALERUBBER_H
#define KEL_TOOLS_CTOOLSCALERUBBER_H

#include "tools/CTool.h"

#include "tools/CArrangeScaleRubber.h"

#include <QPointer>

class QSize;

// Zooms the view to a dragged band ("Screen Enlarge").
class CToolScaleRubber : public CTool
{
    Q_OBJECT
public:
    explicit CToolScaleRubber(QObject* parent = nullptr);
    ~CToolScaleRubber() override;

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
    void mouseMoveEvent(CArrangeView* view, QMouseEvent* event) override;
    void mouseReleaseEvent(CArrangeView* view, QMouseEvent* event) override;

    // The zoom value that makes a band of |dx| x |dy| scene units fill a view
    // of the given pixel size; -1 when the band is smaller than 10 units in
    // either direction or the view has no area.
    static int zoomForBand(const QSize& viewSize, double dx, double dy);

    // Guarded: the page holding the band may be closed during a drag.
    QPointer<CArrangeScaleRubber> m_pBand;

private:
    void dropBand();
};

#endif
