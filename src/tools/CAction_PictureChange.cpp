/*
 * Swaps the picture paths of pixmap items for undo and redo. Only the path string is stored in the
 * step, not image data.
 */
#include "tools/CAction_PictureChange.h"

#include "scene/CArrangePixmap.h"
#include "tools/ActionRefresh.h"

CAction_PictureChange::CAction_PictureChange(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Picture Change");
    record();
}

void CAction_PictureChange::redo()
{
    apply(m_new);
}

void CAction_PictureChange::undo()
{
    apply(m_old);
}

void CAction_PictureChange::apply(const GuardedEntries<CArrangePixmap, QString>& values)
{
    values.forEach([](CArrangePixmap* item, const QString& value) {
        item->m_strPicturePath = value;
        // In Qt a null rectangle marks the whole item for redrawing, which a plain member
        // assignment would not do.
        item->update(QRectF());
    });
    repaintCurrentScene();
}
