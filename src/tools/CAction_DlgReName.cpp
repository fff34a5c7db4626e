/*
 * Switches tab texts between stored old and new names as one undoable step. redo() and undo()
 * share apply(), which refills the property panel after each name and repaints the scene once at
 * the end.
 */
#include "tools/CAction_DlgReName.h"

#include "tools/ActionRefresh.h"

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
        refreshPropertyPanel();
    });
    repaintCurrentScene();
}
