/*
 * Restores the wording and look of text items as one undoable step, with redo and undo sharing
 * apply.
 */
#include "devices/CAction_Text.h"

#include "scene/CArrangeText.h"
#include "tools/ActionRefresh.h"

CAction_Text::CAction_Text(const QMap<QGraphicsItem*, CEtextTextInfo>& oldValues, const QMap<QGraphicsItem*, CEtextTextInfo>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Item Text");
    record();
}

void CAction_Text::redo()
{
    apply(m_new);
}

void CAction_Text::undo()
{
    apply(m_old);
}

void CAction_Text::apply(const GuardedEntries<CArrangeText, CEtextTextInfo>& values)
{
    values.forEach([](CArrangeText* item, const CEtextTextInfo& value) {
        // The fields are copied one by one, so a field added to CEtextTextInfo takes part in undo
        // only once it is copied here too.
        item->m_strText = value.m_strText;
        item->m_bBold = value.m_bBold;
        item->m_strFamily = value.m_strFamily;
        item->m_bItalic = value.m_bItalic;
        item->m_nPointSize = value.m_nPointSize;
        item->update(QRectF());
    });
    repaintCurrentScene();
}
