#ifndef KEL_SCENE_CARRANGEITEM_H
#define KEL_SCENE_CARRANGEITEM_H

#include "scene/ArrangeTypes.h"

#include <QGraphicsItem>
#include <QObject>
#include <QRect>

class QSqlQuery;
class RowWriter;

// Base of every object placed on a scene. Items move only through the editing
// tools (which record each move), so Qt's own drag handling never runs.
class CArrangeItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit CArrangeItem(QObject* parent = nullptr);
    ~CArrangeItem() override;

    QRectF boundingRect() const override;
    virtual void setWidth(double w);
    virtual double width() const;
    virtual void setHeight(double h);
    virtual double height() const;
    virtual CArrangeItem* duplicate();
    virtual void copyTo(CArrangeItem* target);
    virtual CArrangeItem* clone();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    virtual bool isLiveItem() const;
    virtual bool isResizable() const;
    virtual void pressAt(const QPointF& pos);
    virtual void releaseAt(const QPointF& pos);
    virtual void clickAt(const QPointF& pos);
    virtual void save(QSqlQuery* query);

    bool* propertyMask() { return m_propertyMask; }
    const bool* propertyMask() const { return m_propertyMask; }
    QRect resizeHandleRect() const;
    bool isOnResizeHandle(const QPointF& pos) const;

    void showLayoutMenu();
    void showEditMenu();
    void showControlMenu();

public Q_SLOTS:
    virtual void sl_Prop_Redo();
    virtual void sl_NotifyChangeSignType();
    virtual void sl_NotifyChangeSignCustomNum();
    virtual void sl_NotifyChangeVoteType();
    virtual void sl_NotifyChangeVoteCustomNum();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Draws the selection marks; subclasses call this last in their paint.
    void paintSelection(QPainter* painter, const QStyleOptionGraphicsItem* option);

    // Row helpers of the item savers: every item row carries the item's
    // position and size in this order, and the id of its scene.
    void bindGeometry(RowWriter& row) const;
    int sceneIdForRow() const;

    // duplicate() for the live statistic items: the copy is also registered
    // with its scene for the live repaints.
    CArrangeItem* duplicateLive();

public:
    double m_dWidth;
    double m_dHeight;
    bool m_propertyMask[PROP_COUNT];
    int m_nType;
    int m_nItemId;
};

#endif
