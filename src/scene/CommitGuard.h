#ifndef KEL_SCENE_COMMITGUARD_H
#define KEL_SCENE_COMMITGUARD_H

#include <QSqlDatabase>

struct sqlite3;

// Keeps a write that failed part-way from reaching the file.
//
// On a full disk, an I/O error or a lack of memory SQLite may roll the whole
// transaction back by itself; the connection is then back in autocommit mode
// and every later statement of a saver that carries on would be committed on
// its own. While a guard lives, SQLite lets a transaction commit only inside
// commitNow(); any other commit, such as the implicit one of a statement run
// in autocommit mode, is turned into a rollback.
class CommitGuard
{
public:
    // Installs the guard on the open connection; without an SQLite handle
    // (another driver, a closed connection) it guards nothing.
    explicit CommitGuard(const QSqlDatabase& db);
    ~CommitGuard();
    CommitGuard(const CommitGuard&) = delete;
    CommitGuard& operator=(const CommitGuard&) = delete;

    bool isActive() const { return m_pHandle != nullptr; }

    // True while the connection holds an open transaction. False also when
    // SQLite has ended it by itself after an error.
    bool inTransaction() const;

    // Commits the open transaction; the only commit the guard lets through.
    bool commitNow(QSqlDatabase& db);

    // Commits that something other than commitNow() tried and that were
    // turned into rollbacks.
    int refusedCommits() const { return m_nRefused; }

    static sqlite3* handleOf(const QSqlDatabase& db);
    // True while the connection holds an open transaction (false without a handle).
    static bool inTransaction(const QSqlDatabase& db);

private:
    static int onCommit(void* self);

    sqlite3* m_pHandle;
    bool m_bCommitting;
    int m_nRefused;
};

#endif
