#ifndef KEL_TOOLS_CCENTRALWIDGET_H
#define KEL_TOOLS_CCENTRALWIDGET_H

#include "tools/CAction_Zoom.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QWidget>

class CTaskTab;
class CArrangeView;
class CArrangeScene;
class QGraphicsItem;
class QGraphicsView;

// The main window's central widget: the scene-layout tabs and the meeting
// page tabs (one of them visible at a time, by work mode), the choice of the
// current view for the whole program, and the layout commands of the
// editing tool bars.
class CCentralWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCentralWidget(QWidget* parent = nullptr);

    CArrangeView* currentView() const;
    CTaskTab* currentTabWidget() const;
    QList<CArrangeScene*> allScenes() const;
    void closeSceneTab();
    void closeMeetingTabs();

public Q_SLOTS:
    void sl_Zooming();
    void sl_EqualWidth();
    void sl_Restore();
    void sl_EqualHeight();
    void sl_PercentZoom(int percent);
    void sl_clickToolPrint();
    void sl_clickToolVote();

    // Alignment, spacing and arc commands of the layout popups; each records
    // one "Move Item" step (CCentralWidget_Layout.cpp).
    void sl_leftAlign();
    void sl_rightAlign();
    void sl_verticalCenter();
    void sl_topAlign();
    void sl_buttomAlign();
    void sl_horizontallyCenter();
    void sl_VEqual();
    void sl_HEqual();
    void sl_HSpacingIncreases();
    void sl_VSpacingIncreases();
    void sl_VSpacingReduce();
    void sl_HSpacingReduce();
    void sl_HRemoveSpacing();
    void sl_VRemoveSpacing();
    void sl_hRadian(bool bUp, double nArc);
    void sl_vRadian(bool bUp, double nArc);

public:
    CTaskTab* m_pSceneTab;
    CTaskTab* m_pMeetingTab;
    QMap<QGraphicsItem*, QPointF> m_oldPos;
    QMap<QGraphicsItem*, QPointF> m_newPos;
    QMap<QGraphicsView*, CZoomState> m_oldZoom;
    QMap<QGraphicsView*, CZoomState> m_newZoom;
    QPointF m_lastCenter;

private:
    enum FitKind { FitAll, FitWidth, FitHeight };
    void fit(FitKind kind);
    // Shows the current scene's drawing centred at exactly that scale.
    void zoomCentred(double scale);
};

#endif
