#ifndef KEL_PROPERTIES_CACTION_DLGRENAME_H
#define KEL_PROPERTIES_CACTION_DLGRENAME_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QString>

class QTabBar;

// The name of a scene, as shown on the current tab of a scene tab bar.
class CAction_DlgReName : public IActionBase
{
public:
    CAction_DlgReName(const QMap<QTabBar*, QString>& oldNames, const QMap<QTabBar*, QString>& newNames);
    // Keyed by the scene tab bar; any tab bar class is taken.
    template <class TabBar>
    CAction_DlgReName(const QMap<TabBar*, QString>& oldNames, const QMap<TabBar*, QString>& newNames)
        : m_old(oldNames)
        , m_new(newNames)
    {
        init();
    }

    void redo() override;
    void undo() override;

private:
    void init();
    static void apply(const GuardedEntries<QTabBar, QString>& names);

    GuardedEntries<QTabBar, QString> m_old;
    GuardedEntries<QTabBar, QString> m_new;
};

#endif
