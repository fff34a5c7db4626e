/*
 * Puts text colour and text opacity on design buttons together, from the new pairs on redo and the
 * old pairs on undo.
 */
#include "devices/CAction_BtnTextColor.h"

#include "devices/CArrangeDesignButton.h"
#include "tools/ActionRefresh.h"

CAction_BtnTextColor::CAction_BtnTextColor(const QMap<QGraphicsItem*, QPair<int, QColor>>& oldValues, const QMap<QGraphicsItem*, QPair<int, QColor>>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Button TextColor");
    record();
}

void CAction_BtnTextColor::redo()
{
    apply(m_new);
}

void CAction_BtnTextColor::undo()
{
    apply(m_old);
}

void CAction_BtnTextColor::apply(const GuardedEntries<CArrangeDesignButton, QPair<int, QColor>>& values)
{
    values.forEach([](CArrangeDesignButton* button, const QPair<int, QColor>& value) {
        // The pair holds opacity first and colour second: (50, red) gives m_nTextOpacity 50 and
        // m_textColor red.
        button->m_textColor = value.second;
        button->m_nTextOpacity = value.first;
        refreshPropertyPanel();
    });
    repaintCurrentScene();
}
