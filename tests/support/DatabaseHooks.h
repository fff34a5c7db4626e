#ifndef KEL_TESTS_DATABASEHOOKS_H
#define KEL_TESTS_DATABASEHOOKS_H

#include "scene/CDatabaseProject.h"

#include <QStringList>

namespace KelTest {

// Limits every project database opened while it lives to the given number
// of pages (PRAGMA max_page_count): SQLite then raises SQLITE_FULL where a
// full disk would, rolling back the statement or the whole transaction as
// it does then.
struct PageLimit {
    explicit PageLimit(int pages);
    ~PageLimit();
    PageLimit(const PageLimit&) = delete;
    PageLimit& operator=(const PageLimit&) = delete;
    CDatabaseProject::ConnectionHook previous;
};

// Records every statement SQLite starts on the project databases opened
// while it lives, as SQLite itself sees them (comments of triggers
// included, as "-- ..." lines).
struct StatementLog {
    StatementLog();
    ~StatementLog();
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;
    static QStringList s_statements;
    CDatabaseProject::ConnectionHook previous;
};

}

#endif
