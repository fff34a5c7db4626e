/*
 * Writes rows straight into SQLite or through a QSqlQuery, a choice made once per RowWriter. A
 * RowStatements with a handle enters the thread's list t_open; the RowWriter constructor finds it
 * by the query's driver and takes the compiled statement for its SQL. The << operators bind by a
 * running place number, and exec() steps, resets and starts the count again. Direct failures
 * collect in RowStatements, the others in the query.
 */
#include "scene/RowWriter.h"

#include "scene/CommitGuard.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <sqlite3.h>

namespace {

// The open saves of this thread, found by the driver of a saver's query.
// A project database lives and dies on one thread, so another thread's
// queries never find its statements.
thread_local QVarLengthArray<RowStatements*, 2> t_open;

bool& throughSqlite()
{
    static bool direct = true;
    return direct;
}

// Matches on the driver, which copies of a QSqlDatabase share. With two open saves on one driver
// the one opened first is found; null sends the caller to the query.
RowStatements* statementsOf(const QSqlDriver* driver)
{
    if (!driver)
        return nullptr;
    for (RowStatements* s : t_open) {
        if (s->isActive() && s->driver() == driver)
            return s;
    }
    return nullptr;
}

} // namespace

RowStatements::RowStatements(const QSqlDatabase& db)
    : m_pDriver(db.driver())
    , m_pHandle(CommitGuard::handleOf(db))
{
    if (m_pHandle)
        t_open.append(this);
}

RowStatements::~RowStatements()
{
    release();
}

// May run twice: after an explicit call the destructor finds nothing left to free. Writers built
// earlier still hold a pointer finalised here, so they must have run their last row before. The
// recorded failure stays readable through failure().
void RowStatements::release()
{
    for (sqlite3_stmt* s : qAsConst(m_statements))
        sqlite3_finalize(s);
    m_statements.clear();
    for (int i = 0; i < t_open.size(); ++i) {
        if (t_open[i] == this) {
            t_open.remove(i);
            break;
        }
    }
    m_pHandle = nullptr;
}

// Writers with the same SQL share one pointer, so one must run its row before another begins to
// bind. A text that failed to compile is not kept, and the next writer tries it again.
sqlite3_stmt* RowStatements::statement(const QString& sql)
{
    const auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd())
        return it.value();
    sqlite3_stmt* s = nullptr;
    // As Qt's driver compiles it: from the text as UTF-16.
    if (sqlite3_prepare16_v2(m_pHandle, sql.constData(), int(sql.size() * sizeof(QChar)), &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    m_statements.insert(sql, s);
    return s;
}

// Only the first reason is kept. An empty one gets a fixed text, because an empty failure() means
// that no row failed.
void RowStatements::fail(const QString& reason)
{
    if (m_strFailure.isEmpty())
        m_strFailure = reason.isEmpty() ? QStringLiteral("the row was not written") : reason;
}

RowWriter::RowWriter(QSqlQuery* query, const QString& sql)
    : m_pQuery(query)
    , m_pStatements(throughSqlite() ? statementsOf(query->driver()) : nullptr)
    , m_pStatement(nullptr)
    , m_nNext(0)
    , m_bReady(false)
{
    if (m_pStatements) {
        m_pStatement = m_pStatements->statement(sql);
        m_bReady = m_pStatement != nullptr;
        // Read straight after the failed compile, before another call on the handle replaces the
        // message.
        if (!m_bReady)
            m_strPrepareError = QString::fromUtf8(sqlite3_errmsg(m_pStatements->m_pHandle));
        return;
    }
    // A query that holds this statement already, and ran it without an
    // error, is not compiled again.
    m_bReady = (query->lastQuery() == sql && query->lastError().type() == QSqlError::NoError) || query->prepare(sql);
}

RowWriter& RowWriter::operator<<(int value)
{
    // SQLite numbers places from 1 and m_nNext starts at 0, so it is raised first: in row << 7 <<
    // name, 7 goes to place 1 and name to place 2.
    if (!m_pStatements)
        m_pQuery->addBindValue(value);
    else if (m_pStatement)
        sqlite3_bind_int(m_pStatement, ++m_nNext, value);
    return *this;
}

RowWriter& RowWriter::operator<<(bool value)
{
    if (!m_pStatements)
        m_pQuery->addBindValue(value);
    else if (m_pStatement)
        sqlite3_bind_int(m_pStatement, ++m_nNext, value ? 1 : 0);
    return *this;
}

RowWriter& RowWriter::operator<<(uint value)
{
    // Bound as 64 bits because a uint can exceed an int: 3000000000 would turn into -1294967296.
    if (!m_pStatements)
        m_pQuery->addBindValue(value);
    else if (m_pStatement)
        sqlite3_bind_int64(m_pStatement, ++m_nNext, sqlite3_int64(value));
    return *this;
}

RowWriter& RowWriter::operator<<(qint64 value)
{
    if (!m_pStatements)
        m_pQuery->addBindValue(value);
    else if (m_pStatement)
        sqlite3_bind_int64(m_pStatement, ++m_nNext, value);
    return *this;
}

RowWriter& RowWriter::operator<<(double value)
{
    if (!m_pStatements)
        m_pQuery->addBindValue(value);
    else if (m_pStatement)
        sqlite3_bind_double(m_pStatement, ++m_nNext, value);
    return *this;
}

RowWriter& RowWriter::operator<<(const QString& value)
{
    if (!m_pStatements)
        m_pQuery->addBindValue(value);
    else if (m_pStatement)
        bindText(value);
    return *this;
}

void RowWriter::bindText(const QString& text)
{
    ++m_nNext;
    if (text.isNull()) {
        sqlite3_bind_null(m_pStatement, m_nNext);
        return;
    }
    // Bound from the copy kept until the row has run: the text given may be
    // a temporary. Its characters by length, as Qt's driver binds them (no
    // terminator is needed, so nothing is copied to add one).
    m_texts.append(text);
    // SQLITE_STATIC makes SQLite read these characters in place. Their buffer does not move when
    // m_texts grows, so the pointer holds until exec() clears the list.
    const QString& kept = m_texts.back();
    sqlite3_bind_text16(m_pStatement, m_nNext, kept.constData(), int(kept.size() * sizeof(QChar)), SQLITE_STATIC);
}

RowWriter& RowWriter::operator<<(const QVariant& value)
{
    if (!m_pStatements) {
        m_pQuery->addBindValue(value);
        return *this;
    }
    if (!m_pStatement)
        return *this;
    // Each kind of value as Qt's SQLite driver binds it.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_bind_null(m_pStatement, ++m_nNext);
        break;
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_bind_int(m_pStatement, ++m_nNext, value.toInt());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(m_pStatement, ++m_nNext, value.toDouble());
        break;
    case QMetaType::UInt:
    case QMetaType::LongLong:
        sqlite3_bind_int64(m_pStatement, ++m_nNext, value.toLongLong());
        break;
    case QMetaType::QString:
        bindText(value.toString());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (bytes.isNull()) {
            sqlite3_bind_null(m_pStatement, ++m_nNext);
            break;
        }
        // SQLite takes its own copy, since bytes is gone before the row runs.
        sqlite3_bind_blob(m_pStatement, ++m_nNext, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime when = value.toDateTime();
        if (!when.isValid())
            sqlite3_bind_null(m_pStatement, ++m_nNext);
        else
            bindText(when.toString(Qt::ISODateWithMs));
        break;
    }
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        if (!time.isValid())
            sqlite3_bind_null(m_pStatement, ++m_nNext);
        else
            bindText(time.toString(QStringLiteral("hh:mm:ss.zzz")));
        break;
    }
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            sqlite3_bind_null(m_pStatement, ++m_nNext);
        else
            bindText(value.toString());
        break;
    default:
        if (value.isNull())
            sqlite3_bind_null(m_pStatement, ++m_nNext);
        else
            bindText(value.toString());
        break;
    }
    return *this;
}

bool RowWriter::exec()
{
    if (!m_pStatements)
        return m_bReady && m_pQuery->exec();
    // The compile error is recorded only here, so a save that never tries to run the row reports
    // no failure.
    if (!m_pStatement) {
        m_pStatements->fail(m_strPrepareError);
        return false;
    }
    bool ok = false;
    // sqlite3_reset() keeps old bindings, and the texts behind them are freed after each run. With
    // 2 values for 3 places the third would still point at the previous row's text, so such a row
    // is not run.
    if (m_nNext != sqlite3_bind_parameter_count(m_pStatement)) {
        m_pStatements->fail(QStringLiteral("%1 values for %2 places: %3")
                                .arg(m_nNext)
                                .arg(sqlite3_bind_parameter_count(m_pStatement))
                                .arg(QString::fromUtf8(sqlite3_sql(m_pStatement))));
    } else {
        const int rc = sqlite3_step(m_pStatement);
        ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
        if (!ok)
            m_pStatements->fail(QString::fromUtf8(sqlite3_errmsg(m_pStatements->m_pHandle)));
    }
    // Nothing stays running between rows: a statement left running would
    // keep the transaction from committing.
    sqlite3_reset(m_pStatement);
    // Emptied after the reset, when the statement no longer reads these characters.
    m_texts.clear();
    m_nNext = 0;
    return ok;
}

QString RowWriter::failureOf(const QSqlQuery* query)
{
    // The save's record comes first and holds its first failure, even if later rows went in.
    if (const RowStatements* s = statementsOf(query->driver())) {
        if (!s->failure().isEmpty())
            return s->failure();
    }
    const QSqlError error = query->lastError();
    return error.type() == QSqlError::NoError ? QString() : error.text();
}

// The setting is shared by all threads and read in the RowWriter constructor, so writers already
// built keep their way.
bool RowWriter::setThroughSqlite(bool direct)
{
    const bool previous = throughSqlite();
    throughSqlite() = direct;
    return previous;
}
