/*
 * Holds three name-card texts per unit id and moves them to and from the CUnitDataOpt table.
 * Setters ignore ids outside the unit range and getters return an empty string for them. Saving
 * and loading both work on a query the caller supplies, and neither opens a transaction or reports
 * failure to the caller beyond a debug message.
 */
#include "host/CUnitDataOpt.h"

#include "host/HostTypes.h"
#include "scene/RowWriter.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcHost)

CUnitDataOpt::CUnitDataOpt(QObject* parent)
    : QObject(parent)
{
}

void CUnitDataOpt::setName(int id, const QString& text)
{
    if (isUnitId(id))
        m_names[id] = text;
}

void CUnitDataOpt::setCareer(int id, const QString& text)
{
    if (isUnitId(id))
        m_careers[id] = text;
}

void CUnitDataOpt::setOther(int id, const QString& text)
{
    if (isUnitId(id))
        m_others[id] = text;
}

QString CUnitDataOpt::name(int id) const { return isUnitId(id) ? m_names[id] : QString(); }
QString CUnitDataOpt::career(int id) const { return isUnitId(id) ? m_careers[id] : QString(); }
QString CUnitDataOpt::other(int id) const { return isUnitId(id) ? m_others[id] : QString(); }

void CUnitDataOpt::clear()
{
    for (int id = 0; id < 4000; ++id) {
        m_names[id].clear();
        m_careers[id].clear();
        m_others[id].clear();
    }
}

// Writes one row per unit that has at least one text and deletes nothing. When every text is
// empty, no statement is prepared and the query stays untouched.
void CUnitDataOpt::save(QSqlQuery* query)
{
    if (!query)
        return;
    // One statement for all rows, compiled for the first.
    std::optional<RowWriter> row;
    for (int id = 0; id < 4000; ++id) {
        if (m_names[id].isEmpty() && m_careers[id].isEmpty() && m_others[id].isEmpty())
            continue;
        if (!row)
            row.emplace(query, QStringLiteral("INSERT OR REPLACE INTO CUnitDataOpt (CUD_ID, CUD_Name, CUD_Career, "
                                              "CUD_Other) VALUES (?, ?, ?, ?)"));
        // An empty text is stored as '' rather than NULL.
        *row << id << (m_names[id].isNull() ? QStringLiteral("") : m_names[id])
             << (m_careers[id].isNull() ? QStringLiteral("") : m_careers[id])
             << (m_others[id].isNull() ? QStringLiteral("") : m_others[id]);
        if (!row->exec()) {
            // The failure is kept: the save ends here.
            qCDebug(lcHost) << "name card of" << id << "not saved:" << RowWriter::failureOf(query);
            return;
        }
    }
}

// Merges the table into memory: units without a row keep their present texts, so call clear()
// first when only the stored cards should remain. Rows with an id outside the unit range are
// dropped by the setters.
void CUnitDataOpt::load(QSqlQuery* query)
{
    if (!query)
        return;
    if (!query->exec(QStringLiteral("SELECT CUD_ID, CUD_Name, CUD_Career, CUD_Other FROM CUnitDataOpt"))) {
        qCDebug(lcHost) << "name cards not read:" << query->lastError().text();
        return;
    }
    while (query->next()) {
        const int id = query->value(0).toInt();
        setName(id, query->value(1).toString());
        setCareer(id, query->value(2).toString());
        setOther(id, query->value(3).toString());
    }
}
