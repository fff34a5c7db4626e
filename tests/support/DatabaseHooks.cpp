/*
 * Swaps in a callback that CDatabaseProject runs on project connections, and puts the earlier one
 * back when the guard object ends. Neither guard calls the hook it replaced, so a nested guard
 * suspends the outer one's work for new connections. Nested guards must end in reverse order of
 * creation, or a stale hook is restored.
 */
#include "support/DatabaseHooks.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QtTest>

#include <sqlite3.h>

namespace KelTest {

QStringList StatementLog::s_statements;

PageLimit::PageLimit(int pages)
{
    previous = CDatabaseProject::setConnectionHook([pages](QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    });
}

PageLimit::~PageLimit()
{
    CDatabaseProject::setConnectionHook(previous);
}

namespace {
int noteStatement(unsigned, void*, void*, void* text)
{
    // For SQLITE_TRACE_STMT the fourth argument is the statement's text, so it can be read as a C
    // string.
    StatementLog::s_statements << QString::fromUtf8(static_cast<const char*>(text));
    return 0;
}
}

StatementLog::StatementLog()
{
    s_statements.clear();
    previous = CDatabaseProject::setConnectionHook([](QSqlDatabase& db) {
        const QVariant handle = db.driver()->handle();
        QVERIFY(handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0);
        // The variant holds the sqlite3 pointer itself, so data() is a pointer to that pointer and
        // needs one more dereference. The type name check above must come first, because this cast
        // checks nothing.
        sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.data());
        sqlite3_trace_v2(sqlite, SQLITE_TRACE_STMT, &noteStatement, nullptr);
    });
}

StatementLog::~StatementLog()
{
    CDatabaseProject::setConnectionHook(previous);
}

}
