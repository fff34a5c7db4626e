/*
 * Keeps scene views as tabs and finds them by position or by scene. The tabs themselves are the
 * only list of pages, so lookups walk them in order and a closed page drops out of scenes() and
 * indexOfScene() at once.
 */
#include "scene/CTaskTab.h"

#include "scene/CArrangeScene.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CArrangeView.h"
#include "scene/DisplayText.h"
#include "scene/SceneCommands.h"
#include "scene/SceneGlobals.h"

CTaskTab::CTaskTab(QWidget* parent)
    : QTabWidget(parent)
{
    m_pTabBar = new CArrangeTabBar(this);
    // QTabWidget requires its tab bar to be replaced before the first tab is added.
    setTabBar(m_pTabBar);
    setElideMode(Qt::ElideRight);
    setDocumentMode(true);
    connect(this, &QTabWidget::tabCloseRequested, this, &CTaskTab::slotTabRemoved);
}

CArrangeView* CTaskTab::currentView() const
{
    // Null when there are no tabs or the page is not a CArrangeView.
    return qobject_cast<CArrangeView*>(currentWidget());
}

CArrangeView* CTaskTab::viewAt(int index) const
{
    return qobject_cast<CArrangeView*>(widget(index));
}

CArrangeView* CTaskTab::addScene(const QString& name)
{
    auto* view = new CArrangeView(nullptr);
    addTab(view, displayText(name));
    // The scene keeps the name as given; only the tab caption goes through displayText.
    view->m_pScene->m_strName = name;
    return view;
}

QList<CArrangeScene*> CTaskTab::scenes() const
{
    QList<CArrangeScene*> list;
    for (int i = 0; i < count(); ++i) {
        CArrangeView* view = viewAt(i);
        if (view && view->arrangeScene())
            list.append(view->arrangeScene());
    }
    return list;
}

int CTaskTab::indexOfScene(const CArrangeScene* scene) const
{
    for (int i = 0; i < count(); ++i) {
        // A null scene matches nothing and gives -1.
        CArrangeView* view = viewAt(i);
        if (view && scene && view->arrangeScene() == scene)
            return i;
    }
    return -1;
}

void CTaskTab::slotTabRemoved(int nIndex)
{
    // The view stays: the meeting project still lists the page and the tree
    // opens it again.
    removeTab(nIndex);
}

void CTaskTab::sl_addMemberDlg()
{
    SceneCommands::run(ESceneCommand::Attendance, nullptr);
}
