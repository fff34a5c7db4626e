/*
 * Checks whether a project database can be opened and used, and moves one that cannot into a side
 * folder with a fresh database in its place. setAside() asks problem(), which takes the answer of
 * a check started earlier by checkAhead() or runs check() on the calling thread. The list of
 * started checks is guarded by one mutex, and an answer from it counts only while the file's stamp
 * is unchanged. finishChecksAhead() waits for whatever is left in that list.
 */
#include "scene/UnreadableDatabase.h"

#include "scene/CDatabaseProject.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <future>
#include <mutex>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {

const char* const kCheckConnection = "KelDatabaseCheck";

// Returns an empty string when the open database is usable, otherwise the reason. A query that
// fails is itself a reason, which is how a file that is not SQLite shows up.
QString checkOpenDatabase(QSqlDatabase& db)
{
    QSqlQuery q(db);
    // A quick check reads every page, so a cut or scribbled file is found
    // here rather than half-way through loading.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return q.lastError().text();
    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // three are quoted.
    QStringList damage;
    while (q.next()) {
        const QString line = q.value(0).toString();
        if (line != QLatin1String("ok"))
            damage.append(line);
    }
    if (!damage.isEmpty())
        return UnreadableDatabase::tr("the file is damaged: %1").arg(damage.mid(0, 3).join(QLatin1String("; ")));
    if (!q.exec(QStringLiteral("SELECT name, type FROM sqlite_master")))
        return q.lastError().text();
    // Names are lowercased on both sides because SQLite compares them without regard to case.
    QHash<QString, QString> objects;
    while (q.next())
        objects.insert(q.value(0).toString().toLower(), q.value(1).toString());
    // A missing table is made when the file is opened; only one whose name
    // is taken by another kind of object can never be.
    const QStringList tables = CDatabaseProject::tableNames();
    for (const QString& table : tables) {
        // A name not in the hash gives an empty type, so a missing table passes.
        const QString type = objects.value(table.toLower());
        if (!type.isEmpty() && type != QLatin1String("table"))
            return UnreadableDatabase::tr("the table %1 is missing and cannot be made (a %2 has its name)")
                .arg(table, type);
    }
    return QString();
}

} // namespace

// The result ends in a slash, and setAside() appends the file name directly.
QString UnreadableDatabase::folder()
{
    return g_strAppDir + QStringLiteral("unreadable/");
}

namespace {

// What a check found depends on the file as it was: a check's answer holds
// while the file, and a journal beside it, are unchanged.
struct FileStamp
{
    // Stays -1 for a missing file, which keeps it apart from an empty one with size 0.
    qint64 size = -1;
    QDateTime modified;
    bool journal = false;

    static FileStamp of(const QString& path)
    {
        FileStamp stamp;
        const QFileInfo info(path);
        if (info.exists()) {
            stamp.size = info.size();
            stamp.modified = info.lastModified();
        }
        stamp.journal = QFileInfo::exists(path + QStringLiteral("-journal"));
        return stamp;
    }
    bool operator==(const FileStamp& other) const
    {
        return size == other.size && modified == other.modified && journal == other.journal;
    }
};

struct AheadCheck
{
    QString path;
    FileStamp stamp;
    std::shared_future<QString> answer;
};

std::mutex& aheadMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Checks started and not yet asked for.
std::vector<AheadCheck>& aheadChecks()
{
    static std::vector<AheadCheck> checks;
    return checks;
}

} // namespace

void UnreadableDatabase::checkAhead(const QStringList& paths)
{
    // Read and raised only under the lock. The number gives each check a connection name of its
    // own, since Qt replaces a connection when its name is added again.
    static int started = 0;
    std::lock_guard<std::mutex> lock(aheadMutex());
    for (const QString& path : paths) {
        const QString connection = QStringLiteral("KelDatabaseCheckAhead%1").arg(++started);
        // The stamp is taken before the thread starts, so a change made during the check makes the
        // stamps differ and the answer is dropped.
        AheadCheck ahead{path, FileStamp::of(path), {}};
        ahead.answer = std::async(std::launch::async, [path, connection] { return check(path, connection); }).share();
        aheadChecks().push_back(std::move(ahead));
    }
}

void UnreadableDatabase::finishChecksAhead()
{
    std::vector<AheadCheck> left;
    {
        std::lock_guard<std::mutex> lock(aheadMutex());
        // The list is emptied under the lock but waited for outside it, so a slow check does not
        // block other callers.
        left.swap(aheadChecks());
    }
    for (const AheadCheck& ahead : left)
        ahead.answer.wait();
}

// An answer serves once: its entry is removed here, and a later call for the same path needs a new
// check.
QString UnreadableDatabase::problem(const QString& path)
{
    std::shared_future<QString> answer;
    FileStamp stamp;
    {
        std::lock_guard<std::mutex> lock(aheadMutex());
        std::vector<AheadCheck>& checks = aheadChecks();
        for (auto it = checks.begin(); it != checks.end(); ++it) {
            if (it->path == path) {
                answer = it->answer;
                stamp = it->stamp;
                // The copy in answer keeps the shared state alive, so erasing the entry does not
                // wait for the check while the mutex is held.
                checks.erase(it);
                break;
            }
        }
    }
    if (answer.valid()) {
        const QString reason = answer.get();
        // Compared after the wait, so changes made while the check ran are noticed too.
        if (FileStamp::of(path) == stamp)
            return reason;
    }
    return check(path, QLatin1String(kCheckConnection));
}

// Runs on the calling thread or on one from checkAhead(), so the connection name must not be in
// use by another check at the time.
QString UnreadableDatabase::check(const QString& path, const QString& connection)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    if (!info.isFile())
        return tr("it is not a file");
    if (info.size() == 0)
        return QString(); // an empty file becomes a new database
    QString reason;
    {
        // The inner block destroys db before removeDatabase() below, because Qt wants no object
        // left that uses a connection being removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // Read-only, so a check changes nothing; but a journal left by a save
        // that was cut off must be rolled back first, as any open would.
        if (!QFileInfo::exists(path + QStringLiteral("-journal")))
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (!db.open())
            reason = db.lastError().text();
        else
            reason = checkOpenDatabase(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return reason;
}

QString UnreadableDatabase::setAside(const QString& path)
{
    const QString reason = problem(path);
    if (reason.isEmpty())
        return QString();
    qCWarning(lcDatabase).noquote() << path << "cannot be read:" << reason;

    const QString name = QFileInfo(path).fileName();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = folder() + name + QLatin1Char('-') + stamp;
    // A second file of the same name in the same second gets "-2", a third "-3". The link test
    // catches a dangling link, for which exists() is false.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = folder() + name + QLatin1Char('-') + stamp + QLatin1Char('-') + QString::number(n);

    QDir().mkpath(folder());
    bool moved = QFile::rename(path, target);
    // When renaming fails, copying is tried, and the move counts only once the original is gone,
    // as the fresh database needs its path.
    if (!moved && QFile::copy(path, target))
        moved = QFile::remove(path);
    if (!moved) {
        reportSceneError(tr("Unreadable project file"),
                         tr("The file %1 cannot be read as a project database (%2), and it could not be moved to %3. "
                            "Close the program and move it away by hand before saving, or it will be replaced.")
                             .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(target)));
        return QString();
    }
    // A journal left beside the file belongs to it.
    const QString journal = path + QStringLiteral("-journal");
    // SQLite finds a journal by the database's name, so it is renamed to match. This comes before
    // the fresh database is made, or the old journal could be applied to the new file.
    if (QFileInfo::exists(journal))
        QFile::rename(journal, target + QStringLiteral("-journal"));

    {
        CDatabaseProject fresh(path);
        fresh.commit();
    }
    reportSceneError(tr("Unreadable project file"),
                     tr("The file %1 cannot be read as a project database (%2).\n\nIt was moved to %3 and a new, empty "
                        "database was made in its place; nothing was deleted.")
                         .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(target)));
    return target;
}

void UnreadableDatabase::setAsideInFolder(const QString& folder)
{
    QString root = folder;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    setAside(root + QStringLiteral("project.db"));
    setAside(root + QStringLiteral("Install.db"));
}
