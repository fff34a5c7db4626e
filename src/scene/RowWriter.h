#ifndef KEL_SCENE_ROWWRITER_H
#define KEL_SCENE_ROWWRITER_H

#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>

class QSqlDatabase;
class QSqlDriver;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

// The statements of one save, each compiled once and kept until the save
// ends. A project database makes one for its connection while it is open;
// the rows its savers write go straight to SQLite through it. Qt's SQL
// layer spent more on the bookkeeping of every bound value (kept by name
// and by place, copied into a list at each run) than SQLite spent storing
// the row.
class RowStatements
{
public:
    // Nothing is kept for a connection without an SQLite handle: its rows go
    // through the query as before.
    explicit RowStatements(const QSqlDatabase& db);
    ~RowStatements();
    RowStatements(const RowStatements&) = delete;
    RowStatements& operator=(const RowStatements&) = delete;

    bool isActive() const { return m_pHandle != nullptr; }
    const QSqlDriver* driver() const { return m_pDriver; }
    // The first row that could not be written, as SQLite told it; empty
    // while every row went in.
    QString failure() const { return m_strFailure; }

    // Finalises every statement; called before the connection commits or
    // closes. Rows written after it go through the query.
    void release();

private:
    friend class RowWriter;

    sqlite3_stmt* statement(const QString& sql);
    void fail(const QString& reason);

    const QSqlDriver* m_pDriver;
    sqlite3* m_pHandle;
    QHash<QString, sqlite3_stmt*> m_statements;
    QString m_strFailure;
};

// One row into a table, its values bound by place in the statement's order:
//
//     RowWriter row(query, sql);
//     row << id << x << name;
//     row.exec();
//
// On a connection whose project database keeps its statements the row goes
// straight to SQLite, with the statement compiled the first time the save
// writes it; a value goes in as Qt's SQLite driver puts it (a null text as
// NULL, an int as an integer, an unsigned or a 64-bit number as a 64-bit
// integer, a double as a real, text as text). Elsewhere the row goes
// through the query, compiled again only when the query last held another
// statement or failed, and any failure stays on the query.
class RowWriter
{
public:
    RowWriter(QSqlQuery* query, const QString& sql);
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // False when the statement could not be compiled (a column the file
    // lacks, say); running it then fails and says why.
    bool isReady() const { return m_bReady; }

    RowWriter& operator<<(int value);
    RowWriter& operator<<(bool value);
    RowWriter& operator<<(uint value);
    RowWriter& operator<<(qint64 value);
    RowWriter& operator<<(double value);
    RowWriter& operator<<(const QString& value);
    RowWriter& operator<<(const QVariant& value);
    // Any other type would be converted on a guess: none is written.
    template <class T>
    RowWriter& operator<<(const T&) = delete;

    // Runs the statement with the values given since the last run; false
    // when it failed. The first failure of a save is kept for its caller.
    bool exec();

    // The failure of the last row written through this query's connection
    // in the running save, or the query's own last error; empty when none.
    static QString failureOf(const QSqlQuery* query);

    // Tests write a save through the query, as Qt alone would, to compare
    // the files. Returns the previous setting.
    static bool setThroughSqlite(bool direct);

private:
    void bindText(const QString& text);

    QSqlQuery* m_pQuery;
    RowStatements* m_pStatements;
    sqlite3_stmt* m_pStatement;
    // The texts bound, kept alive until the row has been run.
    QVarLengthArray<QString, 8> m_texts;
    int m_nNext;
    bool m_bReady;
    QString m_strPrepareError;
};

#endif
