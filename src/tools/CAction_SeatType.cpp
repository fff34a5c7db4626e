/*
 * Sets the display mode of seats for undo and redo from maps of plain item pointers. apply() picks
 * out the seats itself and then repaints the current scene.
 */
#include "tools/CAction_SeatType.h"

#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>

CAction_SeatType::CAction_SeatType(QMap<QGraphicsItem*, int> oldModes, QMap<QGraphicsItem*, int> newModes)
    : m_oldModes(std::move(oldModes))
    , m_newModes(std::move(newModes))
{
    m_strText = QStringLiteral("Set SeatType");
    record();
}

void CAction_SeatType::redo()
{
    apply(m_newModes);
}

void CAction_SeatType::undo()
{
    apply(m_oldModes);
}

void CAction_SeatType::apply(const QMap<QGraphicsItem*, int>& modes)
{
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        auto* item = dynamic_cast<CArrangeItem*>(it.key());
        // The type tag is what permits the static_cast below; entries that are not seats are
        // passed over and keep their state.
        if (item && item->m_nType == ITEM_SEAT)
            static_cast<CArrangeSeat*>(item)->m_nDisplayMode = it.value();
    }
    // Without a current scene the modes are still written, only the repaint is left out.
    if (QGraphicsScene* scene = currentScene())
        scene->update(QRectF());
}
