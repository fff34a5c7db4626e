#ifndef KEL_TOOLS_CACTION_DLGRENAME_H
#define KEL_TOOLS_CACTION_DLGRENAME_H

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

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<QTabBar, QString>& names);

    GuardedEntries<QTabBar, QString> m_old;
    GuardedEntries<QTabBar, QString> m_new;
};

#endif
