/*
 * Declares an undoable change of background brushes, keyed by view. The brushes before and after
 * are both kept, so either direction works without reading what the scenes hold now.
 */
#ifndef KEL_TOOLS_CACTION_BACKGROUDCOLOR_H
#define KEL_TOOLS_CACTION_BACKGROUDCOLOR_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QBrush>
#include <QMap>

class CArrangeView;

// The background brush of a view's scene.
class CAction_BackgroudColor : public IActionBase
{
public:
    CAction_BackgroudColor(const QMap<CArrangeView*, QBrush>& oldBrushes, const QMap<CArrangeView*, QBrush>& newBrushes);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeView, QBrush>& brushes);

    GuardedEntries<CArrangeView, QBrush> m_old;
    GuardedEntries<CArrangeView, QBrush> m_new;
};

#endif
