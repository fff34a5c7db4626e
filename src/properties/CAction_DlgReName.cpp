/*
 * Undoable rename of scene tabs. The old and the new names are held per tab bar, and redo and undo
 * run the same apply step with one set or the other.
 */
#include "properties/CAction_DlgReName.h"

#include "tools/ActionRefresh.h"

#include "properties/PropertySeams.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneHooks.h"
#include "scene/WindowHooks.h"

#include <QTabBar>

CAction_DlgReName::CAction_DlgReName(const QMap<QTabBar*, QString>& oldNames, const QMap<QTabBar*, QString>& newNames)
    : m_old(oldNames)
    , m_new(newNames)
{
    init();
}

void CAction_DlgReName::init()
{
    m_strText = QStringLiteral("Item ReName");
    record();
}

void CAction_DlgReName::redo()
{
    apply(m_new);
}

void CAction_DlgReName::undo()
{
    apply(m_old);
}

void CAction_DlgReName::apply(const GuardedEntries<QTabBar, QString>& names)
{
    names.forEach([](QTabBar* bar, const QString& name) {
        bar->setTabText(bar->currentIndex(), name);
        // The page's scene and its tree entry follow the tab, so an undone
        // rename is not saved under the new name.
        auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
        // Pages share their index with the tabs of the bar. A bar outside a QTabWidget, or a page
        // that is no CArrangeView, gets only its tab text changed.
        auto* view = tabs ? qobject_cast<CArrangeView*>(tabs->widget(bar->currentIndex())) : nullptr;
        if (view && view->arrangeScene())
            view->arrangeScene()->m_strName = name;
        if (WindowHooks::window() && tabs && tabs == SceneHooks::pages(false))
            PropertySeams::renameShownPageTreeItem(name);
    });
    // Both refreshes run once, after all names are in place.
    refreshPropertyPanel();
    repaintCurrentScene();
}
