/*
 * Declares the undoable change of text items, with a full text record per item for each direction.
 */
#ifndef KEL_DEVICES_CACTION_TEXT_H
#define KEL_DEVICES_CACTION_TEXT_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include "devices/CEtextTextInfo.h"

class CArrangeText;
class QGraphicsItem;

/* Text, family, point size, bold and italic change together, so one undo brings back all five. */
class CAction_Text : public IActionBase
{
public:
    CAction_Text(const QMap<QGraphicsItem*, CEtextTextInfo>& oldValues, const QMap<QGraphicsItem*, CEtextTextInfo>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeText, CEtextTextInfo>& values);

    GuardedEntries<CArrangeText, CEtextTextInfo> m_old;
    GuardedEntries<CArrangeText, CEtextTextInfo> m_new;
};

#endif
