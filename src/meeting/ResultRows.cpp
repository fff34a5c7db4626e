/*
 * Numbers result and detail rows from one shared rowid sequence when they are written, and uses
 * that numbering on reading to tell which detail rows belong to which result row. A numbered save
 * takes its start from firstFreeRowId and passes the counter through each insert. On load,
 * rowsInterleaved tells whether the rowids can be relied on, and only then does splitDetailRows
 * divide the rows of records that share a time text.
 */
#include "meeting/ResultRows.h"

#include "scene/RowWriter.h"

#include <QSqlQuery>

#include <algorithm>

namespace ResultRows {

bool insert(QSqlQuery* query, const QString& table, const QStringList& columns, const QVariantList& values,
            qint64* rowCounter)
{
    // A record's detail rows come one after the other into the same table:
    // the statement is built and compiled for the first of them only.
    static QString lastTable;
    static QStringList lastColumns;
    static bool lastNumbered = false;
    static QString lastSql;
    if (table != lastTable || columns != lastColumns || lastNumbered != (rowCounter != nullptr)) {
        QStringList cols = columns;
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        // The extra mark goes last though rowid is the first column: the marks are alike and only
        // their number matters, as long as the rowid is bound first.
        if (rowCounter) {
            cols.prepend(QStringLiteral("rowid"));
            marks.append(QStringLiteral("?"));
        }
        lastSql = QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                      .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        lastTable = table;
        lastColumns = columns;
        lastNumbered = rowCounter != nullptr;
    }
    RowWriter row(query, lastSql);
    // The counter moves on even if the insert then fails.
    if (rowCounter)
        row << (*rowCounter)++;
    for (const QVariant& v : values)
        row << v;
    return row.exec();
}

qint64 firstFreeRowId(QSqlQuery* query, const QStringList& tables)
{
    qint64 highest = 0;
    for (const QString& table : tables) {
        // An empty table gives a NULL maximum, read as 0; with maxima 12 and 40 the result is 41.
        if (query->exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(table)) && query->next())
            highest = std::max(highest, query->value(0).toLongLong());
    }
    return highest + 1;
}

bool rowsInterleaved(QSqlQuery* query, const QString& resultTable, const QString& detailTable)
{
    if (!query->exec(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid IN (SELECT rowid FROM %2)")
                         .arg(detailTable, resultTable))
        || !query->next())
        return false;
    // One rowid found in both tables is enough to rule out a common numbering; an empty detail
    // table passes.
    return query->value(0).toLongLong() == 0;
}

QList<QList<int>> splitDetailRows(const QList<qint64>& groupRowIds, const QList<qint64>& allResultRowIds,
                                  const QList<qint64>& detailRowIds)
{
    QList<QList<int>> parts;
    int assigned = 0;
    for (qint64 own : groupRowIds) {
        // The record's rows lie between its own result row and the next
        // result row of any time text.
        qint64 next = -1;
        for (qint64 r : allResultRowIds) {
            if (r > own && (next < 0 || r < next))
                next = r;
        }
        // Holds indexes into detailRowIds, not rowids: with result rows 1, 5, 9, group 1, 9 and
        // details 2, 3, 10, the parts are {0, 1} and {2}.
        QList<int> mine;
        for (int i = 0; i < detailRowIds.size(); ++i) {
            const qint64 d = detailRowIds[i];
            if (d > own && (next < 0 || d < next))
                mine.append(i);
        }
        assigned += mine.size();
        parts.append(mine);
    }
    // A detail row outside every range of the group, such as 6 in that example, voids the whole
    // split, and the caller falls back to loading by time text.
    if (assigned != detailRowIds.size())
        return {};
    return parts;
}

}
