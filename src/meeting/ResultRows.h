#ifndef KEL_MEETING_RESULTROWS_H
#define KEL_MEETING_RESULTROWS_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// Row helpers shared by the sign-in and vote result tables. Table and column
// names are fixed texts of this program; every value is bound.
namespace ResultRows {

// One "INSERT OR REPLACE" row. With a counter the row takes the counter's
// value as its rowid and the counter moves on.
bool insert(QSqlQuery* query, const QString& table, const QStringList& columns, const QVariantList& values,
            qint64* rowCounter);

// The first number of a fresh sequence over the given tables: above every
// rowid they hold, so numbered rows never replace an existing one.
qint64 firstFreeRowId(QSqlQuery* query, const QStringList& tables);

// True when no rowid of the detail table is also a rowid of the result table,
// which is how rows written through one shared sequence look. Files written
// with each table numbering its own rows fail this test.
bool rowsInterleaved(QSqlQuery* query, const QString& resultTable, const QString& detailTable);

// For records that share one time text: hands the detail rows (given by rowid,
// ascending) to the records whose result rowids (ascending, all of the result
// table) precede them. Returns, per record of `groupRowIds`, the indexes of its
// rows, or an empty list when some row would belong to none of them.
QList<QList<int>> splitDetailRows(const QList<qint64>& groupRowIds, const QList<qint64>& allResultRowIds,
                                  const QList<qint64>& detailRowIds);

}

#endif
