#ifndef KEL_TOOLS_CACTION_DELETEPIXMAP_H
#define KEL_TOOLS_CACTION_DELETEPIXMAP_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QString>

class CArrangeView;

// The background picture of a view (an empty path shows none). The picture
// file itself is never touched.
class CAction_DeletePixMap : public IActionBase
{
public:
    CAction_DeletePixMap(const QMap<CArrangeView*, QString>& oldPaths, const QMap<CArrangeView*, QString>& newPaths);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeView, QString>& paths);

    GuardedEntries<CArrangeView, QString> m_old;
    GuardedEntries<CArrangeView, QString> m_new;
};

#endif
