#ifndef KEL_SCENE_PREPAREDONCE_H
#define KEL_SCENE_PREPAREDONCE_H

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// A project save hands all items of one class the same query, so thousands
// of seats share one compiled INSERT: the statement is compiled again only
// when the query last held another one or failed.
inline bool prepareOnce(QSqlQuery* query, const QString& sql)
{
    if (query->lastQuery() == sql && query->lastError().type() == QSqlError::NoError)
        return true;
    return query->prepare(sql);
}

#endif
