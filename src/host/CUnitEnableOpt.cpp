/*
 * Holds five on/off permissions per unit id, all on at first, and moves them to and from the
 * CUnitEnableOpt table. The named setters and getters go through setFlag() and flag(), which check
 * the id but not the flag index. Only exceptions are stored, so a missing row stands for a unit
 * with everything on.
 */
#include "host/CUnitEnableOpt.h"

#include "host/HostTypes.h"
#include "scene/RowWriter.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcHost)

CUnitEnableOpt::CUnitEnableOpt(QObject* parent)
    : QObject(parent)
{
    enableAll();
}

void CUnitEnableOpt::setFlag(int id, int f, bool on)
{
    if (isUnitId(id))
        m_flags[id][f] = on;
}

bool CUnitEnableOpt::flag(int id, int f) const
{
    // An id outside the unit range reads as not permitted, unlike a real unit's default.
    return isUnitId(id) && m_flags[id][f];
}

void CUnitEnableOpt::setMicEnabled(int id, bool on) { setFlag(id, FlagMic, on); }
void CUnitEnableOpt::setSignEnabled(int id, bool on) { setFlag(id, FlagSign, on); }
void CUnitEnableOpt::setVoteEnabled(int id, bool on) { setFlag(id, FlagVote, on); }
void CUnitEnableOpt::setTeaEnabled(int id, bool on) { setFlag(id, FlagTea, on); }
void CUnitEnableOpt::setUnitEnabled(int id, bool on) { setFlag(id, FlagUnit, on); }
bool CUnitEnableOpt::isMicEnabled(int id) const { return flag(id, FlagMic); }
bool CUnitEnableOpt::isSignEnabled(int id) const { return flag(id, FlagSign); }
bool CUnitEnableOpt::isVoteEnabled(int id) const { return flag(id, FlagVote); }
bool CUnitEnableOpt::isTeaEnabled(int id) const { return flag(id, FlagTea); }
bool CUnitEnableOpt::isUnitEnabled(int id) const { return flag(id, FlagUnit); }

void CUnitEnableOpt::enableAll()
{
    for (auto& unit : m_flags)
        for (std::atomic<bool>& f : unit)
            f.store(true, std::memory_order_relaxed);
}

void CUnitEnableOpt::save(QSqlQuery* query)
{
    if (!query)
        return;
    // Only units with something switched off get a row.
    // One statement for all rows, compiled for the first.
    std::optional<RowWriter> row;
    for (int id = 0; id < 4000; ++id) {
        const std::atomic<bool>* f = m_flags[id];
        if (f[FlagMic] && f[FlagSign] && f[FlagVote] && f[FlagTea] && f[FlagUnit])
            continue;
        if (!row)
            row.emplace(query, QStringLiteral("INSERT OR REPLACE INTO CUnitEnableOpt (CUE_ID, CUE_All, CUE_Sign, "
                                              "CUE_Vote, CUE_Tea, CUE_Mic) VALUES (?, ?, ?, ?, ?, ?)"));
        *row << id << (f[FlagUnit] ? 1 : 0) << (f[FlagSign] ? 1 : 0) << (f[FlagVote] ? 1 : 0) << (f[FlagTea] ? 1 : 0)
             << (f[FlagMic] ? 1 : 0);
        if (!row->exec()) {
            // The failure is kept: the save ends here.
            qCDebug(lcHost) << "unit permissions of" << id << "not saved:" << RowWriter::failureOf(query);
            return;
        }
    }
}

// Overwrites only units that have a row; the others keep their current flags. Call enableAll()
// first if the result should match the table exactly, since a missing row means all on.
void CUnitEnableOpt::load(QSqlQuery* query)
{
    if (!query)
        return;
    if (!query->exec(QStringLiteral("SELECT CUE_ID, CUE_All, CUE_Sign, CUE_Vote,CUE_Tea, CUE_Mic FROM CUnitEnableOpt"))) {
        qCDebug(lcHost) << "unit permissions not read:" << query->lastError().text();
        return;
    }
    while (query->next()) {
        const int id = query->value(0).toInt();
        // The flags are written directly below, without setFlag(), so this check is what keeps a
        // stray id from indexing outside the array.
        if (!isUnitId(id))
            continue;
        // Column positions follow the SELECT list; a NULL converts to 0 and so reads as off.
        m_flags[id][FlagUnit] = query->value(1).toInt() != 0;
        m_flags[id][FlagSign] = query->value(2).toInt() != 0;
        m_flags[id][FlagVote] = query->value(3).toInt() != 0;
        m_flags[id][FlagTea] = query->value(4).toInt() != 0;
        m_flags[id][FlagMic] = query->value(5).toInt() != 0;
    }
}
