#ifndef KEL_TOOLS_CTOOLMGR_H
#define KEL_TOOLS_CTOOLMGR_H

#include "scene/ISceneTools.h"
#include "tools/CTool.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <vector>

class CArrangeItem;

// The one tool manager: owns the sixteen tools, knows the current one and
// passes every view and item event on to it.
class CToolMgr : public QObject, public ISceneTools
{
    Q_OBJECT
public:
    explicit CToolMgr(QObject* parent = nullptr);

    void setTool(int n) override;
    CTool* getTool(int index) const;
    CTool* currentTool() const;
    int currentIndex() const override { return m_nCurIndex; }
    QMetaObject::Connection onToolChanged(QObject* receiver, std::function<void(int)> slot) override;

    void mousePressEvent(CArrangeView* view, QMouseEvent* e) override;
    void mouseMoveEvent(CArrangeView* view, QMouseEvent* e) override;
    void mouseReleaseEvent(CArrangeView* view, QMouseEvent* e) override;
    void keyPressEvent(CArrangeView* view, QKeyEvent* e) override;
    void wheelEvent(CArrangeView* view, QWheelEvent* e) override;
    void itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e) override;
    void itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e) override;
    void itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e) override;
    void itemKeyPressEvent(CArrangeItem* item, QKeyEvent* e) override;

    // Ctrl+D: copies the items of the last copy once more, one paste offset
    // further on, as one undoable step.
    void duplicateCopied() override;
    void forgetAllCopied() override { m_copiedItems.clear(); }

    void setCopiedItems(const QList<CArrangeItem*>& items);
    QList<CArrangeItem*> copiedItems() const;
    // Called before an item is freed, so Ctrl+D never reaches it.
    void forgetCopied(CArrangeItem* item);

    std::vector<CTool*> m_tools;
    int m_nCurIndex;
    // Guarded: an item may be freed by whoever owns it meanwhile.
    QList<QPointer<CArrangeItem>> m_copiedItems;
    int m_nPasteDx;
    int m_nPasteDy;

Q_SIGNALS:
    void si_setTool(int nIndex);
};

#endif
