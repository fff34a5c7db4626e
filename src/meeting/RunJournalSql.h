#ifndef KEL_MEETING_RUNJOURNALSQL_H
#define KEL_MEETING_RUNJOURNALSQL_H

// The journal's own access to its SQLite file, shared by the journal's
// writing (RunJournal.cpp) and its reading and setting aside
// (RunJournal_Files.cpp). Not for use outside the journal.

#include "meeting/TallyState.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <sqlite3.h>

#include <climits>

namespace RunJournalSql {

constexpr int kSeats = 4000;
constexpr int kVersion = 2;
// A write that failed is tried again this often.
constexpr int kRetryMs = 1000;

inline int index(RecordKind kind)
{
    return kind == RecordKind::Sign ? 0 : 1;
}

inline QString errorOf(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// One prepared statement, finalised when it goes.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    bool prepared() const { return m_stmt != nullptr; }
    Statement& operator=(const Statement&) = delete;

    void bind(int i, qint64 value) { sqlite3_bind_int64(m_stmt, i, value); }
    void bind(int i, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bindBlob(int i, const QByteArray& bytes)
    {
        sqlite3_bind_blob(m_stmt, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    // SQLITE_ROW, SQLITE_DONE or the error.
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    bool run() { return step() == SQLITE_DONE; }
    // Ready to run again with new values.
    void reset()
    {
        if (!m_stmt)
            return;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    QString text(int column) const
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, column)) : QString();
    }
    // Null for a column that holds no value.
    QByteArray blob(int column) const
    {
        if (sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
            return QByteArray();
        const void* p = sqlite3_column_blob(m_stmt, column);
        const int n = sqlite3_column_bytes(m_stmt, column);
        return QByteArray(static_cast<const char*>(p), n);
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

inline bool exec(sqlite3* db, const char* sql, QString* error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = message ? QString::fromUtf8(message) : errorOf(db);
    sqlite3_free(message);
    return false;
}

inline qint64 pragmaValue(sqlite3* db, const char* sql)
{
    Statement q(db, sql);
    return q.step() == SQLITE_ROW ? q.integer(0) : -1;
}

// Ends a transaction that failed part-way, if SQLite has not done so itself.
inline void rollback(sqlite3* db)
{
    if (!sqlite3_get_autocommit(db))
        exec(db, "ROLLBACK", nullptr);
}
inline QByteArray seatBytes(const QVector<quint8>& flags)
{
    QByteArray bytes(kSeats, '\0');
    for (int id = 0; id < kSeats && id < flags.size(); ++id)
        bytes[id] = char(flags[id]);
    return bytes;
}

inline QByteArray keyBytes(const QVector<int>& keys)
{
    QByteArray bytes(kSeats, '\0');
    for (int id = 0; id < kSeats && id < keys.size(); ++id)
        bytes[id] = char(qBound(0, keys[id], 255));
    return bytes;
}

inline int clampedInt(qint64 value, int* stray)
{
    if (value < INT_MIN || value > INT_MAX) {
        ++*stray;
        return value < 0 ? INT_MIN : INT_MAX;
    }
    return int(value);
}

}

#endif
