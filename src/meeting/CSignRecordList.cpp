/*
 * Holds the sign-in records of a project, fills the one marked as current, and saves and loads
 * them all. Loading goes in three steps on one query: the result rows, then the names of the
 * records, then the digests.
 */
#include "meeting/CSignRecordList.h"

#include "meeting/CSignRecord.h"
#include "meeting/ResultDigest.h"
#include "meeting/ResultRows.h"

#include <QSqlQuery>
#include <QVariant>

// Defined here, where CSignRecord is complete: the header just declares the class, and deleting
// owned records needs the full type.
CSignRecordList::CSignRecordList() = default;
CSignRecordList::~CSignRecordList() = default;

void CSignRecordList::addRecord(const QString& title, const QString& time, int dueCount)
{
    // A record that was current before stays in the list and merely loses the mark.
    current = new CSignRecord(title, time, dueCount);
    records.append(current);
}

void CSignRecordList::addName(const QString& name, bool arrived)
{
    if (!current)
        return;
    (arrived ? current->arrivedNames : current->absentNames).append(name);
}

void CSignRecordList::setSignedCount(int count)
{
    if (current)
        current->signedCount = count;
}

bool CSignRecordList::saveAll(QSqlQuery* query) const
{
    // The digests are written only after all rows were saved.
    return saveNumbered(query, {QStringLiteral("CSignResult"), QStringLiteral("CSignDetail")})
        && ResultDigest::saveAll(query, records);
}

void CSignRecordList::loadAll(QSqlQuery* query)
{
    if (!query)
        return;
    if (!query->exec(QStringLiteral("SELECT rowid, CSR_Time, CSR_Title, CSR_AllSign, CSR_Signed FROM CSignResult")))
        return;
    QList<CSignRecord*> loaded;
    QList<qint64> rowIds;
    // All result rows are read before any names, because the same query runs the detail statements
    // and would lose its remaining rows.
    while (query->next()) {
        auto* r = new CSignRecord(query->value(2).toString(), query->value(1).toString(), query->value(3).toInt());
        r->signedCount = query->value(4).toInt();
        loaded.append(r);
        rowIds.append(query->value(0).toLongLong());
    }
    // Appended behind the records already held; from here on the list owns them.
    records.append(loaded);

    // Those who arrived (state 1), then those absent (state 0).
    const DetailRows rows{QStringLiteral("CSignResult"), QStringLiteral("CSignDetail"),
                          QStringLiteral("SELECT rowid, CSD_Name, CSD_SignState FROM CSignDetail "
                                         "WHERE CSD_Time = ? ORDER BY rowid"),
                          {1, 0}};
    // The first function fills a record by its time text alone; the second picks the name list
    // that belongs to a detail row's state.
    loadDetailNames(
        query, loaded, rowIds, rows,
        [query](CSignRecord* r) {
            r->loadArrived(query);
            r->loadAbsent(query);
        },
        [](CSignRecord* r, int state) { return state == 1 ? &r->arrivedNames : &r->absentNames; });
    // Last: a record's digest covers its names.
    ResultDigest::loadAll(query, loaded);
}
