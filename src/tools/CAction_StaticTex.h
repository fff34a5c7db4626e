/*
 * Declares the undo step for static text. Every entry carries the full string, so an edit of
 * several items with different texts is undone to each one's own.
 */
#ifndef KEL_TOOLS_CACTION_STATICTEX_H
#define KEL_TOOLS_CACTION_STATICTEX_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QString>

class CArrangeStaticText;
class QGraphicsItem;

class CAction_StaticTex : public IActionBase
{
public:
    CAction_StaticTex(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeStaticText, QString>& values);

    GuardedEntries<CArrangeStaticText, QString> m_old;
    GuardedEntries<CArrangeStaticText, QString> m_new;
};

#endif
