/*
 * Puts the wording of static text items back for undo and redo, through one apply() that takes
 * either set.
 */
#include "tools/CAction_StaticTex.h"

#include "scene/CArrangeStaticText.h"
#include "tools/ActionRefresh.h"

CAction_StaticTex::CAction_StaticTex(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Item StaticTex");
    record();
}

void CAction_StaticTex::redo()
{
    apply(m_new);
}

void CAction_StaticTex::undo()
{
    apply(m_old);
}

void CAction_StaticTex::apply(const GuardedEntries<CArrangeStaticText, QString>& values)
{
    values.forEach([](CArrangeStaticText* item, const QString& value) {
        // This is the item's text; the m_strText set in the constructor is the step's own label.
        item->m_strText = value;
        item->update(QRectF());
    });
    repaintCurrentScene();
}
