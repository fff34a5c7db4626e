/*
 * Edits the background and the seat-number display of one page at a time, and handles clicks on
 * the tabs. Each method ending in Of stores the page in m_pTargetView and then runs the matching
 * slot, which reads it back from there, so a slot started directly acts on the page set last.
 * Colours pass through setBrush and pictures through the view's path; both hand the old and new
 * values to the undo recorder.
 */
#include "scene/CArrangeTabBar.h"

#include "platform/prompts/Prompts.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/SceneUndoSteps.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

CArrangeTabBar::CArrangeTabBar(QWidget* parent)
    : QTabBar(parent)
{
    // The signal's tab index is dropped; sl_changeName hands on only the bar.
    connect(this, &QTabBar::tabBarDoubleClicked, this, &CArrangeTabBar::sl_changeName);
}

void CArrangeTabBar::changeBGColorOf(CArrangeView* view)
{
    m_pTargetView = view;
    sl_changeBGColor();
}

void CArrangeTabBar::deleteColorOf(CArrangeView* view)
{
    m_pTargetView = view;
    sl_deleteColor();
}

void CArrangeTabBar::changeBGPicOf(CArrangeView* view)
{
    m_pTargetView = view;
    sl_changeBGPic();
}

void CArrangeTabBar::deletePicOf(CArrangeView* view)
{
    m_pTargetView = view;
    sl_deletePic();
}

void CArrangeTabBar::displaySeatIDOf(CArrangeView* view)
{
    m_pTargetView = view;
    sl_pdisplaySeatID();
}

void CArrangeTabBar::setCurrentSceneName(const QString& name)
{
    // The work mode decides which set of tabs is meant: pages(true) in USER_PROJECT, pages(false)
    // in every other mode.
    const bool layout = currentWorkMode() == USER_PROJECT;
    CTaskTab* tabs = SceneHooks::pages(layout);
    CArrangeView* view = tabs ? tabs->currentView() : nullptr;
    if (view && view->arrangeScene())
        view->arrangeScene()->m_strName = name;
}

QMenu* CArrangeTabBar::createContextMenu()
{
    CTaskTab* pages = SceneHooks::pages(false);
    if (!pages || pages->arrangeTabBar() != this)
        return nullptr;
    if (currentWorkMode() != USER_EDIT)
        return nullptr;
    // As a child of the bar the menu would otherwise live as long as the bar does, so whoever
    // asked for it deletes it after use, as contextMenuEvent does.
    auto* menu = new QMenu(this);
    QAction* import = menu->addAction(tr("Import Scene"));
    connect(import, &QAction::triggered, this, &CArrangeTabBar::sl_loadView);
    return menu;
}

void CArrangeTabBar::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    if (!menu) {
        QTabBar::contextMenuEvent(event);
        return;
    }
    menu->exec(event->globalPos());
    delete menu;
}

void CArrangeTabBar::sl_changeName()
{
    SceneHooks::renameTab(this);
}

void CArrangeTabBar::sl_loadView()
{
    SceneHooks::importScene();
}

void CArrangeTabBar::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first because it may make the pressed tab current, and the comparison
    // below needs the index after that. A press beside the tabs gives -1 from tabAt and leaves the
    // panel alone.
    QTabBar::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (tabAt(event->position().toPoint()) != currentIndex())
        return;
    if (CArrangeView* view = currentView())
        view->updatePropertyPanel();
}

// Shows the dialog and returns at once; the colour is set later by sl_setColor, when the dialog is
// accepted. Until then the page is remembered only in m_pTargetView.
void CArrangeTabBar::sl_changeBGColor()
{
    if (!m_pTargetView || !m_pTargetView->scene())
        return;
    auto* dialog = new QColorDialog(nullptr);
    m_pColorDialog = dialog;
    // The deletion on close is deferred to the event loop, so sl_setColor can still read the
    // chosen colour while accepted is being delivered.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A page's background may be see-through; the alpha is kept.
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    dialog->setCurrentColor(m_pTargetView->scene()->backgroundBrush().color());
    dialog->setModal(true);
    dialog->show();
    connect(dialog, &QColorDialog::accepted, this, &CArrangeTabBar::sl_setColor);
}

void CArrangeTabBar::sl_setColor()
{
    if (!m_pColorDialog)
        return;
    const QColor chosen = m_pColorDialog->currentColor();
    setBrush(QColor(chosen.red(), chosen.green(), chosen.blue(), chosen.alpha()));
}

void CArrangeTabBar::sl_deleteColor()
{
    // The colour is replaced by opaque white rather than by an empty brush, and the step can be
    // undone like any other colour change.
    setBrush(QColor(255, 255, 255, 255));
}

// Sets the target page's background and records the change. If the page was deleted while its
// dialog was open, the guarded pointer is null and nothing is changed or recorded.
void CArrangeTabBar::setBrush(const QColor& colour)
{
    CArrangeView* view = m_pTargetView;
    QGraphicsScene* scene = view ? view->scene() : nullptr;
    if (!scene)
        return;
    QMap<CArrangeView*, QBrush> oldBrush;
    QMap<CArrangeView*, QBrush> newBrush;
    // The old brush must be read before the new one is set, or undo would have nothing to go back
    // to.
    oldBrush.insert(view, scene->backgroundBrush());
    scene->setBackgroundBrush(QBrush(colour, Qt::SolidPattern));
    newBrush.insert(view, scene->backgroundBrush());
    SceneUndoSteps::recordBackgroundBrush(oldBrush, newBrush);
}

void CArrangeTabBar::sl_changeBGPic()
{
    CArrangeView* view = m_pTargetView;
    if (!view)
        return;
    const QString file = Prompts::openFile(this, tr("Open Config"), QString(), tr("Config Files (*.*)"));
    // The dialog may have outlived the page.
    if (!m_pTargetView)
        return;
    QMap<CArrangeView*, QString> oldPath;
    QMap<CArrangeView*, QString> newPath;
    oldPath.insert(view, view->m_strBackgroundPicture);
    if (!file.isEmpty()) {
        view->m_strBackgroundPicture = file;
        newPath.insert(view, file);
        // The path is a plain member that drawBackground reads while painting, so setting it
        // repaints nothing by itself.
        view->viewport()->update();
    }
    SceneUndoSteps::recordBackgroundPicture(oldPath, newPath);
}

void CArrangeTabBar::sl_deletePic()
{
    CArrangeView* view = m_pTargetView;
    if (!view)
        return;
    QMap<CArrangeView*, QString> oldPath;
    QMap<CArrangeView*, QString> newPath;
    oldPath.insert(view, view->m_strBackgroundPicture);
    // With an empty path drawBackground stops after the base class has painted, so the background
    // colour shows again.
    view->m_strBackgroundPicture.clear();
    newPath.insert(view, QString());
    view->viewport()->update();
    SceneUndoSteps::recordBackgroundPicture(oldPath, newPath);
}

// Flips the flag of the target page, so a second call restores it. Unlike the background edits it
// records no undo step.
void CArrangeTabBar::sl_pdisplaySeatID()
{
    if (!m_pTargetView)
        return;
    m_pTargetView->m_bShowSeatId = !m_pTargetView->m_bShowSeatId;
    CTaskTab* pages = SceneHooks::pages(false);
    CArrangeView* shown = pages ? pages->currentView() : nullptr;
    // A null rectangle stands for the whole scene.
    if (shown && shown->scene())
        shown->scene()->update(QRectF());
}
