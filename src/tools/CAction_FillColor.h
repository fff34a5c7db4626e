/*
 * Describes an undoable fill change, with colour and opacity travelling together as one value per
 * item. The step keeps the values from before and after the edit, so it can run either way without
 * consulting the other set.
 */
#ifndef KEL_TOOLS_CACTION_FILLCOLOR_H
#define KEL_TOOLS_CACTION_FILLCOLOR_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QColor>

class CArrangeColor;
class QGraphicsItem;

// Fill opacity (0..255, what the colour dialog's "Transparency" shows) and
// fill colour of a coloured item.
struct CFillColorValue
{
    int nOpacity = 255;
    // Default-constructed, this is an invalid QColor, although the opacity beside it already
    // defaults to fully opaque.
    QColor color;
};

class CAction_FillColor : public IActionBase
{
public:
    CAction_FillColor(const QMap<QGraphicsItem*, CFillColorValue>& oldValues, const QMap<QGraphicsItem*, CFillColorValue>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeColor, CFillColorValue>& values);

    GuardedEntries<CArrangeColor, CFillColorValue> m_old;
    GuardedEntries<CArrangeColor, CFillColorValue> m_new;
};

#endif
