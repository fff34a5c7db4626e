// Saving and loading a full meeting project: one page with 3999 seats, 3999
// members, the unit settings of every seat (permissions and name cards) and
// a sign-in and a vote result over the whole hall, all written inside the one
// transaction of the project database. As at start-up, the scene layout's
// page of the same 3999 seats is shown meanwhile.
//
// Each is measured against a baseline on the same file. Save: the sqlite3
// C API writing the very rows the project wrote, into the same tables, with
// one statement per table prepared once. Load: the sqlite3 C API running the
// very SELECT statements the project's load runs (recorded from its own
// connection, with their bound values), in one transaction, stepping every
// row and taking every column as its type, texts in place as sqlite3 holds
// them. Project and baseline take turns in one process; the medians give
// the ratios.

#include "support/KelTestSupport.h"
#include "support/ViewDriver.h"

#include "MeetingHall.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

static constexpr int kSeats = 3999;
static constexpr int kRounds = 7;

namespace {

// One stored value, as sqlite3 hands it out.
struct Cell {
    int type = SQLITE_NULL;
    sqlite3_int64 i = 0;
    double d = 0;
    std::string bytes;
};

struct Table {
    std::string name;
    std::string create;
    int columns = 0;
    std::vector<std::vector<Cell>> rows;
};

bool ok(int rc, sqlite3* db, const char* what)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
    return false;
}

// Every table of the file the project wrote, with its rows.
std::vector<Table> readBack(const QString& path)
{
    std::vector<Table> tables;
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW) {
        Table t;
        t.name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        t.create = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        tables.push_back(t);
    }
    sqlite3_finalize(list);
    for (Table& t : tables) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + t.name + "\"").c_str(), -1, &s, nullptr);
        t.columns = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<Cell> row(size_t(t.columns));
            for (int c = 0; c < t.columns; ++c) {
                Cell& cell = row[size_t(c)];
                cell.type = sqlite3_column_type(s, c);
                if (cell.type == SQLITE_INTEGER)
                    cell.i = sqlite3_column_int64(s, c);
                else if (cell.type == SQLITE_FLOAT)
                    cell.d = sqlite3_column_double(s, c);
                else if (cell.type != SQLITE_NULL)
                    cell.bytes.assign(static_cast<const char*>(sqlite3_column_blob(s, c)),
                                      size_t(sqlite3_column_bytes(s, c)));
            }
            t.rows.push_back(std::move(row));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return tables;
}

size_t rowCount(const std::vector<Table>& tables)
{
    size_t n = 0;
    for (const Table& t : tables)
        n += t.rows.size();
    return n;
}

// The same rows into the same tables: open, one transaction, empty every
// table, one prepared INSERT per table, commit.
double baselineSave(const QString& path, const std::vector<Table>& tables)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    bool good = ok(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
    good = good && ok(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    for (const Table& table : tables) {
        const std::string create = "CREATE TABLE IF NOT EXISTS" + table.create.substr(std::string("CREATE TABLE").size());
        good = good && ok(sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), db, "create");
        good = good && ok(sqlite3_exec(db, ("DELETE FROM \"" + table.name + "\"").c_str(), nullptr, nullptr, nullptr), db, "delete");
    }
    for (const Table& table : tables) {
        if (table.rows.empty())
            continue;
        std::string sql = "INSERT INTO \"" + table.name + "\" VALUES (";
        for (int c = 0; c < table.columns; ++c)
            sql += c ? ", ?" : "?";
        sql += ")";
        sqlite3_stmt* s = nullptr;
        good = good && ok(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), db, "prepare");
        for (const std::vector<Cell>& row : table.rows) {
            for (int c = 0; c < table.columns; ++c) {
                const Cell& cell = row[size_t(c)];
                switch (cell.type) {
                case SQLITE_INTEGER: sqlite3_bind_int64(s, c + 1, cell.i); break;
                case SQLITE_FLOAT: sqlite3_bind_double(s, c + 1, cell.d); break;
                case SQLITE_TEXT: sqlite3_bind_text(s, c + 1, cell.bytes.data(), int(cell.bytes.size()), SQLITE_STATIC); break;
                case SQLITE_BLOB: sqlite3_bind_blob(s, c + 1, cell.bytes.data(), int(cell.bytes.size()), SQLITE_STATIC); break;
                default: sqlite3_bind_null(s, c + 1); break;
                }
            }
            good = good && ok(sqlite3_step(s), db, "insert");
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
    }
    good = good && ok(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
    if (!good)
        std::exit(1);
    return t.nsecsElapsed() / 1e6;
}

// The statements a load runs, recorded from the project's own connection as
// sqlite3 runs them, with their bound values written in.
struct RecordedReads {
    std::vector<std::string> selects;
    int others = 0; // statements that read nothing back (schema, transaction)
};

int recordStatement(unsigned type, void* context, void* statement, void*)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    auto* reads = static_cast<RecordedReads*>(context);
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    char* sql = sqlite3_expanded_sql(stmt);
    if (!sql)
        return 0;
    if (sqlite3_stmt_readonly(stmt) && sqlite3_column_count(stmt) > 0)
        reads->selects.emplace_back(sql);
    else
        ++reads->others;
    sqlite3_free(sql);
    return 0;
}

sqlite3* connectionOf(const CDatabaseProject&)
{
    const QVariant handle = QSqlDatabase::database(QString::fromLatin1(CDatabaseProject::kConnectionName), false)
                                .driver()
                                ->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The recorded statements run again: every row stepped, every column taken
// out as its type.
double baselineLoad(const QString& path, const RecordedReads& reads, size_t& seen)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    seen = 0;
    for (const std::string& sql : reads.selects) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            continue;
        const int columns = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER: seen += size_t(sqlite3_column_int64(s, c) & 1); break;
                case SQLITE_FLOAT: seen += sqlite3_column_double(s, c) > 0; break;
                case SQLITE_NULL: break;
                case SQLITE_TEXT: {
                    const unsigned char* text = sqlite3_column_text(s, c);
                    seen += size_t(sqlite3_column_bytes(s, c)) + (text ? *text & 1 : 0);
                    break;
                }
                default:
                    seen += size_t(sqlite3_column_bytes(s, c)) + (sqlite3_column_blob(s, c) ? 1 : 0);
                }
            }
            ++seen;
        }
        sqlite3_finalize(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return t.nsecsElapsed() / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The program loads a meeting while the scene layout's hall is shown:
    // binding each loaded member repaints its seat there and rebuilds the
    // seat's tooltip with the member's photo.
    KelTest::EditingWindow window(dir);
    CArrangeScene* shown = window.scene();
    for (int id = 1; id <= kSeats; ++id) {
        CArrangeSeat* seat = shown->addSeat(QPointF((id % 80) * 55.0, (id / 80) * 55.0));
        shown->setSeatId(id, seat);
    }
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    const QString basePath = dir.filePath(QStringLiteral("baseline.db"));

    CMem_OneProject project;
    project.m_pageList.append(makeMeetingHall(kSeats, [](const QString& path, int) {
        QFile photo(path);
        if (photo.open(QIODevice::WriteOnly))
            photo.write("\xff\xd8\xff\xd9", 4);
    }));
    CSignRecord* signIn = g_pSignResults->records.constLast();
    CVoteRecord* vote = g_pVoteResults->records.constLast();

    // One save first: its file gives the rows the baseline writes.
    {
        CDatabaseProject db(path);
        project.saveTo(db);
        if (!db.commit()) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
    }
    const std::vector<Table> tables = readBack(path);
    size_t nonEmpty = 0;
    for (const Table& t : tables)
        nonEmpty += t.rows.empty() ? 0 : 1;
    QFile::remove(basePath);
    baselineSave(basePath, tables);

    // One traced load: the statements the baseline runs.
    RecordedReads reads;
    {
        g_pMemberMgr->clear();
        g_pSignResults->records.clear();
        g_pVoteResults->records.clear();
        CMem_OneProject loaded;
        {
            CDatabaseProject db(path);
            sqlite3* handle = connectionOf(db);
            if (!handle) {
                std::fprintf(stderr, "the project's connection is no sqlite3 handle\n");
                return 1;
            }
            sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, recordStatement, &reads);
            loaded.loadFrom(db);
            sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        }
        qDeleteAll(loaded.m_pageList);
        qDeleteAll(g_pSignResults->records);
        qDeleteAll(g_pVoteResults->records);
        g_pSignResults->records = {signIn};
        g_pVoteResults->records = {vote};
    }
    size_t rowsRead = 0;
    baselineLoad(path, reads, rowsRead);

    QList<double> saves, loads, baseSaves, baseLoads;
    size_t baseSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        {
            CDatabaseProject db(path);
            project.saveTo(db);
            if (!db.commit()) {
                std::fprintf(stderr, "save failed\n");
                return 1;
            }
        }
        saves.append(t.nsecsElapsed() / 1e6);
        baseSaves.append(baselineSave(basePath, tables));

        g_pMemberMgr->clear();
        // The load adds the stored results to the lists; the bench's own
        // records step aside meanwhile and come back for the next save.
        g_pSignResults->records.clear();
        g_pVoteResults->records.clear();
        CMem_OneProject loaded;
        t.restart();
        {
            CDatabaseProject db(path);
            loaded.loadFrom(db);
        }
        loads.append(t.nsecsElapsed() / 1e6);
        baseLoads.append(baselineLoad(path, reads, baseSeen));
        const int seats = int(loaded.m_pageList.value(0)->arrangeScene()->items().size());
        if (seats != kSeats || g_pMemberMgr->m_listMembers.size() != kSeats) {
            std::fprintf(stderr, "load gave %d seats, %d members\n", seats, int(g_pMemberMgr->m_listMembers.size()));
            return 1;
        }
        if (g_pSignResults->records.size() != 1 || g_pVoteResults->records.size() != 1) {
            std::fprintf(stderr, "load gave %d sign-in and %d vote results\n", int(g_pSignResults->records.size()),
                         int(g_pVoteResults->records.size()));
            return 1;
        }
        qDeleteAll(loaded.m_pageList);
        qDeleteAll(g_pSignResults->records);
        qDeleteAll(g_pVoteResults->records);
        g_pSignResults->records = {signIn};
        g_pVoteResults->records = {vote};
    }
    const std::vector<Table> again = readBack(path);
    std::printf("project: 1 page, %d seats, %d members, unit settings, 1 sign-in and 1 vote result; "
                "file %lld bytes, %zu rows in %zu tables (%zu rows after the last round)\n",
                kSeats, kSeats, QFileInfo(path).size(), rowCount(tables), nonEmpty, rowCount(again));
    std::printf("save, one transaction:        median %6.1f ms (best %.1f) over %d rounds\n", median(saves),
                *std::min_element(saves.begin(), saves.end()), kRounds);
    std::printf("  baseline, sqlite3 C API:    median %6.1f ms (best %.1f), same tables and rows, one statement "
                "per table prepared once\n",
                median(baseSaves), *std::min_element(baseSaves.begin(), baseSaves.end()));
    std::printf("  ratio %.2f (aim 2, at most 2.5)\n", median(saves) / median(baseSaves));
    std::printf("load:                         median %6.1f ms (best %.1f) over %d rounds\n", median(loads),
                *std::min_element(loads.begin(), loads.end()), kRounds);
    std::printf("  baseline, sqlite3 C API:    median %6.1f ms (best %.1f), the load's %zu SELECT statements run "
                "again on the same file, every column of every row taken out\n",
                median(baseLoads), *std::min_element(baseLoads.begin(), baseLoads.end()), reads.selects.size());
    std::printf("  ratio %.2f (goal <= 5, aim 3); the load ran %d further statements that read nothing back\n",
                median(loads) / median(baseLoads), reads.others);
    return 0;
}
