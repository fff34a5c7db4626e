#include "tools/CAction_SetSeatByID.h"

#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "tools/ActionRefresh.h"

namespace {

// Only seats of the scene whose table is changed are entered into it.
bool inScene(const CArrangeSeat* seat, const CArrangeScene* scene)
{
    return seat && seat->scene() == scene;
}

}

CAction_SetSeatByID::CAction_SetSeatByID(const QList<Entry>& entries)
{
    m_entries.reserve(entries.size());
    for (const Entry& e : entries)
        m_entries.append(Held{e.holder, e.seat, e.oldId, e.newId});
    m_strText = QStringLiteral("Change Seat ID");
    record();
}

void CAction_SetSeatByID::redo()
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return;
    for (const Held& e : m_entries) {
        if (inScene(e.seat, scene))
            scene->setSeatId(e.newId, e.seat);
    }
    refreshPropertyPanel();
    for (const Held& e : m_entries) {
        if (e.seat)
            e.seat->update(QRectF());
    }
}

void CAction_SetSeatByID::undo()
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return;
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it) {
        if (!inScene(it->seat, scene))
            continue;
        scene->setSeatId(it->oldId, it->seat);
        // Without a holder this empties the new id's entry, which takes the
        // id from the seat still holding it (an old id of 0 was ignored).
        scene->setSeatId(it->newId, it->holder.data());
    }
    refreshPropertyPanel();
    for (const Held& e : m_entries) {
        if (e.seat)
            e.seat->update(QRectF());
        if (e.holder)
            e.holder->update(QRectF());
    }
}

void giveSeatId(CArrangeScene* scene, CArrangeSeat* seat, int newId)
{
    CAction_SetSeatByID::Entry entry;
    entry.holder = scene->seatById(newId);
    entry.seat = seat;
    entry.oldId = seat->m_nSeatId;
    entry.newId = newId;
    scene->setSeatId(newId, seat);
    raiseMaxSeatId(newId);
    new CAction_SetSeatByID(QList<CAction_SetSeatByID::Entry>{entry});
}
