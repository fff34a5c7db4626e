#ifndef KEL_SCENE_CARRANGETABBAR_H
#define KEL_SCENE_CARRANGETABBAR_H

#include <QPointer>
#include <QTabBar>

class CArrangeView;
class QColorDialog;
class QMenu;

// The tab bar of the page tabs. It carries the page-level edits that the
// project tree and the property panel start for one page (the target view):
// background colour and picture, each recorded as one undo step, and the
// seat-number display.
class CArrangeTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit CArrangeTabBar(QWidget* parent = nullptr);

    // Each sets the target view and runs the slot of the same edit.
    void changeBGColorOf(CArrangeView* view);
    void deleteColorOf(CArrangeView* view);
    void changeBGPicOf(CArrangeView* view);
    void deletePicOf(CArrangeView* view);
    void displaySeatIDOf(CArrangeView* view);

    // Names the current page of the current work mode's tabs; the tab text
    // stays as it is.
    void setCurrentSceneName(const QString& name);

    // The right-click menu of the tab bar: "Import Scene" on the meeting
    // pages in meeting edit; null where nothing is offered. The caller owns it.
    QMenu* createContextMenu();

public Q_SLOTS:
    void sl_changeBGColor();
    void sl_setColor();
    void sl_deleteColor();
    void sl_changeBGPic();
    void sl_deletePic();
    void sl_pdisplaySeatID();
    // Renames the current tab and its scene.
    void sl_changeName();
    // Replaces the current scene's content by a copy of another scene.
    void sl_loadView();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

public:
    // Guarded: the dialog deletes itself when it closes, and a page may be
    // deleted while its colour dialog is still open.
    QPointer<QColorDialog> m_pColorDialog;
    QPointer<CArrangeView> m_pTargetView;

private:
    void setBrush(const QColor& colour);
};

#endif
