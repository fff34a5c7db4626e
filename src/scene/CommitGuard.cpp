/*
 * Puts a commit hook on the connection's raw SQLite handle and answers it from one flag, which is
 * up only while commitNow() runs. The hook gets this object's address, so the destructor must
 * clear it while the connection is still open.
 */
#include "scene/CommitGuard.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

CommitGuard::CommitGuard(const QSqlDatabase& db)
    : m_pHandle(handleOf(db))
    , m_bCommitting(false)
    , m_nRefused(0)
{
    // SQLite keeps one commit hook per connection: a second guard on the same one would displace
    // this.
    if (m_pHandle)
        sqlite3_commit_hook(m_pHandle, &CommitGuard::onCommit, this);
}

CommitGuard::~CommitGuard()
{
    if (m_pHandle)
        sqlite3_commit_hook(m_pHandle, nullptr, nullptr);
}

sqlite3* CommitGuard::handleOf(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    // Drivers wrap different pointer types here, so the type name is compared before the cast.
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool CommitGuard::inTransaction(const QSqlDatabase& db)
{
    sqlite3* handle = handleOf(db);
    return handle && sqlite3_get_autocommit(handle) == 0;
}

bool CommitGuard::inTransaction() const
{
    return m_pHandle && sqlite3_get_autocommit(m_pHandle) == 0;
}

bool CommitGuard::commitNow(QSqlDatabase& db)
{
    m_bCommitting = true;
    const bool ok = db.commit();
    m_bCommitting = false;
    return ok;
}

int CommitGuard::onCommit(void* self)
{
    auto* guard = static_cast<CommitGuard*>(self);
    if (guard->m_bCommitting)
        return 0;
    ++guard->m_nRefused;
    return 1; // SQLite rolls back instead
}
