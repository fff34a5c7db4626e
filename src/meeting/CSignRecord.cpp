/*
 * Stores one sign-in result as a row in CSignResult plus a row per name in CSignDetail, and reads
 * the names back. The time text is the key between the two tables, with state 1 for arrived and 0
 * for absent. seal() and isInterrupted() rely on ResultDigest for the digest and for titles that
 * carry the interrupted mark themselves.
 */
#include "meeting/CSignRecord.h"

#include "meeting/ResultDigest.h"
#include "meeting/ResultRows.h"

#include <QSqlQuery>
#include <QVariant>

CSignRecord::CSignRecord(const QString& strTitle, const QString& strTime, int nDueCount)
    : title(strTitle)
    , time(strTime)
    , dueCount(nDueCount)
    , signedCount(0)
{
}

void CSignRecord::save(QSqlQuery* query) const
{
    // The outcome is dropped here; a caller that must know of a failed row uses saveNumbered().
    saveNumbered(query, nullptr);
}

bool CSignRecord::saveNumbered(QSqlQuery* query, qint64* rowCounter) const
{
    if (!query)
        return false;
    // The result row goes first and the first failure ends the save. Rows written before it are
    // not taken back here.
    if (!ResultRows::insert(query, QStringLiteral("CSignResult"),
                       {QStringLiteral("CSR_Time"), QStringLiteral("CSR_Title"), QStringLiteral("CSR_AllSign"),
                        QStringLiteral("CSR_Signed")},
                       {time, title, dueCount, signedCount}, rowCounter))
        return false;
    const QStringList columns = {QStringLiteral("CSD_Time"), QStringLiteral("CSD_Name"),
                                 QStringLiteral("CSD_SignState")};
    for (const QString& name : arrivedNames) {
        if (!ResultRows::insert(query, QStringLiteral("CSignDetail"), columns, {time, name, 1}, rowCounter))
            return false;
    }
    for (const QString& name : absentNames) {
        if (!ResultRows::insert(query, QStringLiteral("CSignDetail"), columns, {time, name, 0}, rowCounter))
            return false;
    }
    return true;
}

static void loadNamesOfState(QSqlQuery* query, const QString& time, int state, QStringList& into)
{
    if (!query)
        return;
    query->prepare(QStringLiteral(
        "SELECT CSD_Name FROM CSignDetail WHERE CSD_Time = ? AND CSD_SignState = ?"));
    query->addBindValue(time);
    query->addBindValue(state);
    if (!query->exec())
        return;
    // Appends to the list, so loading twice would double the names. A failed statement leaves the
    // list as it was.
    while (query->next())
        into.append(query->value(0).toString());
}

void CSignRecord::loadArrived(QSqlQuery* query)
{
    loadNamesOfState(query, time, 1, arrivedNames);
}

void CSignRecord::loadAbsent(QSqlQuery* query)
{
    loadNamesOfState(query, time, 0, absentNames);
}

bool CSignRecord::isInterrupted() const
{
    return interrupted || ResultDigest::hasOldInterruptedSuffix(title);
}

void CSignRecord::seal()
{
    // The digest covers the names and figures, so it must be made after they are filled in.
    digest = ResultDigest::digestOf(*this);
}
