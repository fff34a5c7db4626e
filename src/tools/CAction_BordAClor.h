/*
 * Describes a border as one value and declares the undoable command that holds such values from
 * before and after a change.
 */
#ifndef KEL_TOOLS_CACTION_BORDACLOR_H
#define KEL_TOOLS_CACTION_BORDACLOR_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QColor>

class CArrangeShape;
class QGraphicsItem;

// The border of a shape: width, opacity (0..255), pen style and colour.
struct CBorderValue
{
    int nWidth = 0;
    int nOpacity = 255;
    int nStyle = 0;
    // A default QColor is invalid, so a real colour has to be filled in.
    QColor color;
};

class CAction_BordAClor : public IActionBase
{
public:
    CAction_BordAClor(const QMap<QGraphicsItem*, CBorderValue>& oldValues, const QMap<QGraphicsItem*, CBorderValue>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeShape, CBorderValue>& values);

    GuardedEntries<CArrangeShape, CBorderValue> m_old;
    GuardedEntries<CArrangeShape, CBorderValue> m_new;
};

#endif
