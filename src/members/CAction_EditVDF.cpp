/*
 * Swaps seat texts between two snapshots, one from before the edit and one from after. Undo and
 * redo share one routine that writes a whole snapshot into the unit data and then repaints. The
 * maps hold plain seat pointers, so the seat items must outlive the step.
 */
#include "members/CAction_EditVDF.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "scene/CArrangeSeat.h"
#include "tools/ActionRefresh.h"

CAction_EditVDF::CAction_EditVDF(const QMap<CArrangeSeat*, CMemberInfo>& oldInfo,
                                 const QMap<CArrangeSeat*, CMemberInfo>& newInfo)
    : m_oldInfo(oldInfo)
    , m_newInfo(newInfo)
{
    m_strText = QStringLiteral("Change Seat MemberInfo");
    record();
}

void CAction_EditVDF::redo()
{
    apply(m_newInfo);
}

void CAction_EditVDF::undo()
{
    apply(m_oldInfo);
}

void CAction_EditVDF::apply(const QMap<CArrangeSeat*, CMemberInfo>& info)
{
    for (auto it = info.cbegin(); it != info.cend(); ++it) {
        // A null seat, or missing unit data, skips the entry.
        if (!it.key() || !g_pUnitDataOpt)
            continue;
        // Read from the item at each undo or redo, not stored with the step.
        const int seatId = it.key()->m_nSeatId;
        g_pUnitDataOpt->setName(seatId, it.value().m_strName);
        g_pUnitDataOpt->setCareer(seatId, it.value().m_strPosition);
        g_pUnitDataOpt->setOther(seatId, it.value().m_strSeatInfo);
    }
    repaintCurrentScene();
}

QString CAction_EditVDF::toldAfter(bool undone) const
{
    const int n = int((undone ? m_oldInfo : m_newInfo).size());
    return tr("name-card texts of %n seat(s) without a member", nullptr, n) + QStringLiteral(", ")
        + (undone ? tr("as before the edit") : tr("as edited"));
}
