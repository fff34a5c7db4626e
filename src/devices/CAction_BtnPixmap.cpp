/*
 * Swaps the picture paths of picture buttons as one undoable step; both directions run through
 * apply and differ only in the map given.
 */
#include "devices/CAction_BtnPixmap.h"

#include "devices/CArrangeBtnPixmap.h"
#include "tools/ActionRefresh.h"

CAction_BtnPixmap::CAction_BtnPixmap(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Button Pixmap");
    record();
}

void CAction_BtnPixmap::redo()
{
    apply(m_new);
}

void CAction_BtnPixmap::undo()
{
    apply(m_old);
}

void CAction_BtnPixmap::apply(const GuardedEntries<CArrangeBtnPixmap, QString>& values)
{
    values.forEach([](CArrangeBtnPixmap* button, const QString& value) {
        // Only the path is stored here; the button resolves it when it is next painted.
        button->m_strPicture = value;
    });
    repaintCurrentScene();
}
