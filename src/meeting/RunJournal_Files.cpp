/*
 * Handles journal files at rest: reads one back into JournalContents, moves one aside under a new
 * name, or deletes it. All functions work from a path and touch none of the journal's members, and
 * read() opens a database connection of its own. Reading goes through file checks, an integrity
 * check, the table list, the project's entries, the runs and their seats, then drops repeated
 * runs. Trouble on the way is collected in the result, and whatever was still readable is returned
 * with it. SQLite's companion files are treated as part of the journal, so both removing and
 * moving take them along.
 */
#include "meeting/RunJournal.h"

#include "meeting/RunJournalSql.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

using namespace RunJournalSql;

namespace {
// What SQLite keeps beside a database: its write-ahead log and the log's
// index, or a rollback journal (of a journal written before the log).
const char* const kBeside[] = {"-wal", "-shm", "-journal"};

// Two rows that hold the same run: everything but their row number alike.
bool sameRun(const JournalRun& a, const JournalRun& b)
{
    // A field added to JournalRun has to be compared here too; otherwise two runs that differ only
    // in it count as copies and read() drops the second.
    if (a.kind != b.kind || a.time != b.time || a.title != b.title || a.mode != b.mode || a.secret != b.secret
        || a.dueCount != b.dueCount || a.stopped != b.stopped || a.seatsRead != b.seatsRead
        || a.strayValues != b.strayValues)
        return false;
    for (int i = 0; i < 5; ++i) {
        if (a.captions[i] != b.captions[i] || a.captionSet[i] != b.captionSet[i])
            return false;
    }
    const SignTallyState& s = a.sign;
    const SignTallyState& t = b.sign;
    if (s.signedFlags != t.signedFlags || s.signedCount != t.signedCount || s.signType != t.signType
        || s.customNum != t.customNum)
        return false;
    const VoteTallyState& v = a.vote;
    const VoteTallyState& w = b.vote;
    if (v.seatKeys != w.seatKeys || v.votedCount != w.votedCount || v.voteType != w.voteType
        || v.customNum != w.customNum || v.checkinFirst != w.checkinFirst || v.signedFlags != w.signedFlags)
        return false;
    return std::equal(v.keyCounts, v.keyCounts + 5, w.keyCounts);
}
}

// Files that are not there are passed over, since no result of a removal is looked at.
void RunJournal::removeFile(const QString& file)
{
    QFile::remove(file);
    for (const char* suffix : kBeside)
        QFile::remove(file + QLatin1String(suffix));
}

// Tries a rename first, then copy and delete, and carries the companion files over only once the
// journal itself has moved. An empty return means the journal file is still in its old place.
QString RunJournal::moveAside(const QString& file, const QString& why, QString* error)
{
    // Only a file is a journal; whatever else has taken its place is left.
    if (!QFileInfo(file).isFile()) {
        if (error)
            *error = tr("%1 is not a file").arg(QDir::toNativeSeparators(file));
        return QString();
    }
    // The file name is appended to this path without a separator, so asideFolder() has to return
    // it with a trailing slash.
    const QString folder = asideFolder();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString base = folder + QFileInfo(file).fileName() + QLatin1Char('-') + why + QLatin1Char('-') + stamp;
    // The stamp is only exact to the second, so two moves within one second want the same name;
    // the second gets "-2" appended, the next "-3". The link is tested separately because exists()
    // follows links and says no for one whose target is gone.
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    QFile source(file);
    bool moved = source.rename(target);
    if (!moved && QFile::copy(file, target))
        moved = QFile::remove(file);
    if (!moved) {
        // The text comes from the rename attempt; the static copy and remove calls leave no reason
        // behind.
        if (error)
            *error = source.errorString();
        return QString();
    }
    // What SQLite keeps beside the file belongs to it: the log holds
    // writes not yet copied into it, a rollback journal undoes one cut off.
    for (const char* suffix : kBeside) {
        // SQLite finds these files by the database's name plus the suffix, so they must take the
        // new name of the journal exactly. An original is deleted only after its copy succeeded.
        const QString from = file + QLatin1String(suffix);
        const QString to = target + QLatin1String(suffix);
        if (QFileInfo::exists(from) && !QFile::rename(from, to) && QFile::copy(from, to))
            QFile::remove(from);
    }
    return target;
}

QList<JournalRun> RunJournal::readRuns(const QString& file)
{
    // The damage and unread notes are dropped here; a caller that must tell "no runs" from "not
    // readable" needs read().
    return read(file).runs;
}

JournalContents RunJournal::read(const QString& file)
{
    // Two fields gather trouble: damage keeps the first reason found, while unread grows by one
    // entry for each part lost. Later steps therefore test damage for being empty before they set
    // it.
    JournalContents contents;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return contents;
    contents.exists = true;
    if (!info.isFile()) {
        contents.damage = tr("it is not a file");
        contents.unread << tr("every run it may hold");
        return contents;
    }
    // The journal writes its tables when it makes the file: an empty one
    // was cut off, by a damage or by the program's end in that very moment.
    if (info.size() == 0 && !QFileInfo::exists(file + QStringLiteral("-wal"))
        && !QFileInfo::exists(file + QStringLiteral("-journal"))) {
        // An empty file with a log or rollback journal beside it does not end here, because its
        // content may still be in there and SQLite brings it back on opening.
        contents.damage = tr("the file is empty");
        contents.unread << tr("every run it may hold");
        return contents;
    }
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(file);
    // Read and write: what the program's end left in SQLite's log is taken
    // in (or a write cut off half-way undone) first, as any open does.
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so the message is read from
        // it first and it is closed afterwards. Without the create flag, a file that has vanished
        // meanwhile is not made anew.
        contents.damage = errorOf(db);
        contents.unread << tr("every run it may hold");
        sqlite3_close_v2(db);
        return contents;
    }
    // Waits up to two seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db, 2000);
    // The message is the connection's latest error, so this has to be called before another
    // statement runs on it.
    auto failed = [&](const QString& what) {
        if (contents.damage.isEmpty())
            contents.damage = errorOf(db);
        contents.unread << what;
    };
    // Every page is read once, so a cut or scribbled file is found here and
    // not taken for a journal that holds less.
    {
        // A sound database answers with the single row "ok"; other rows each describe a problem. A
        // statement that could not be prepared gives SQLITE_ERROR from step() and so counts as
        // damage as well.
        Statement check(db, "PRAGMA quick_check");
        QStringList damage;
        int rc;
        while ((rc = check.step()) == SQLITE_ROW) {
            const QString line = check.text(0);
            if (line != QLatin1String("ok"))
                damage << line;
        }
        if (rc != SQLITE_DONE)
            damage << errorOf(db);
        // Only the first three problems are quoted. Reading goes on regardless, so that runs on
        // undamaged pages are still recovered.
        if (!damage.isEmpty())
            contents.damage = tr("the file is damaged: %1").arg(damage.mid(0, 3).join(QLatin1String("; ")));
    }
    bool hasJournal = false, hasRuns = false, hasSeats = false;
    {
        Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        int rc;
        while ((rc = tables.step()) == SQLITE_ROW) {
            const QString table = tables.text(0);
            hasJournal = hasJournal || table == QLatin1String("Journal");
            hasRuns = hasRuns || table == QLatin1String("Runs");
            hasSeats = hasSeats || table == QLatin1String("Seats");
        }
        if (rc != SQLITE_DONE) {
            failed(tr("every run it may hold"));
            // The statement above is still alive here. sqlite3_close_v2 allows that and puts off
            // the real close until the statement is finalised.
            sqlite3_close_v2(db);
            return contents;
        }
    }
    if (!hasRuns) {
        if (contents.damage.isEmpty())
            contents.damage = tr("it has no table of runs");
        contents.unread << tr("every run it may hold");
        sqlite3_close_v2(db);
        return contents;
    }
    // The presence of this table decides which of the two layouts is read from here on: seats as
    // blobs in the run's row, or seats in a table of their own.
    contents.namesNoProject = !hasJournal;
    if (hasJournal) {
        Statement q(db, "SELECT Key, Value FROM Journal");
        bool named = false;
        int rc;
        while ((rc = q.step()) == SQLITE_ROW) {
            const QString key = q.text(0);
            if (key == QLatin1String("Project")) {
                contents.projectId = q.text(1);
                named = true;
            } else if (key == QLatin1String("ProjectStored")) {
                // Anything but "0", and a missing entry too, leaves the id counted as stored.
                contents.projectIdStored = q.text(1) != QLatin1String("0");
            } else if (key == QLatin1String("Instance")) {
                contents.instance = q.text(1);
            }
        }
        if (rc != SQLITE_DONE || !named)
            failed(tr("the meeting project it belongs to"));
    }
    // Both queries must give the same 25 columns in the same order, as the loop below reads them
    // by number; the older layout fills 22 and 23 with NULL.
    const char* const runsSql = hasJournal
        ? "SELECT Kind, Time, Title, Mode, Secret, Due, Stopped, CountType, CustomNum, CheckinFirst, Counted, Key1, "
          "Key2, Key3, Key4, Key5, Caption1, Caption2, Caption3, Caption4, Caption5, CaptionSet, Seats, SignFlags, "
          "rowid FROM Runs ORDER BY Id"
        // Written before journals named their project: the seats are rows of
        // their own.
        : "SELECT Kind, Time, Title, Mode, Secret, Due, Stopped, CountType, CustomNum, CheckinFirst, Counted, Key1, "
          "Key2, Key3, Key4, Key5, Caption1, Caption2, Caption3, Caption4, Caption5, CaptionSet, NULL, NULL, rowid "
          "FROM Runs ORDER BY Kind";
    int unknownKinds = 0;
    {
        Statement q(db, runsSql);
        int rc;
        while ((rc = q.step()) == SQLITE_ROW) {
            JournalRun run;
            const qint64 kind = q.integer(0);
            if (kind != 0 && kind != 1) {
                // Nothing of it can be read as a run; the file goes aside
                // with it, so it is not lost either.
                ++unknownKinds;
                continue;
            }
            int& stray = run.strayValues;
            run.kind = kind == 0 ? RecordKind::Sign : RecordKind::Vote;
            run.rowId = q.integer(24);
            run.time = q.text(1);
            run.title = q.text(2);
            // A number outside the int range is cut to the nearest limit and counted: 3000000000
            // becomes 2147483647 and adds one to strayValues.
            run.mode = clampedInt(q.integer(3), &stray);
            run.secret = q.integer(4) != 0;
            run.dueCount = clampedInt(q.integer(5), &stray);
            run.stopped = q.integer(6) != 0;
            // Sign-ins and votes share these columns, so both states are filled whatever the kind
            // is.
            run.sign.signType = run.vote.voteType = clampedInt(q.integer(7), &stray);
            run.sign.customNum = run.vote.customNum = clampedInt(q.integer(8), &stray);
            run.vote.checkinFirst = q.integer(9) != 0;
            run.sign.signedCount = run.vote.votedCount = clampedInt(q.integer(10), &stray);
            for (int i = 0; i < 5; ++i)
                run.vote.keyCounts[i] = clampedInt(q.integer(11 + i), &stray);
            // One bit per caption, lowest first: the value 5 (binary 101) marks Caption1 and
            // Caption3 as set.
            const qint64 captionSet = q.integer(21);
            for (int i = 0; i < 5; ++i) {
                run.captions[i] = q.text(16 + i);
                run.captionSet[i] = (captionSet & (1 << i)) != 0;
            }
            if (hasJournal) {
                const QByteArray seats = q.blob(22);
                const QByteArray signFlags = q.blob(23);
                const bool isSign = run.kind == RecordKind::Sign;
                // A byte's position is its seat id, so a blob of another length, or a NULL one, is
                // not used at all. The run is kept with its figures and only its seats are marked
                // unread.
                if (seats.size() != kSeats || (!isSign && signFlags.size() != kSeats)) {
                    run.seatsRead = false;
                } else {
                    // The states are written by index and not resized here, so a fresh JournalRun
                    // must already have room for all 4000 ids.
                    for (int id = 1; id < kSeats; ++id) {
                        const int value = quint8(seats[id]);
                        // In a sign-in the Seats byte is the flag itself; in a vote it is the key,
                        // and the flag comes from SignFlags. A vote's seat with key byte 9 and
                        // flag byte 7 adds two to strayValues: its flag becomes 1 and its key
                        // keeps the initial value.
                        const int flag = isSign ? value : quint8(signFlags[id]);
                        if (flag > 1)
                            ++stray;
                        run.sign.signedFlags[id] = run.vote.signedFlags[id] = flag ? 1 : 0;
                        if (!isSign) {
                            if (value > 5)
                                ++stray;
                            else
                                run.vote.seatKeys[id] = value;
                        }
                    }
                    // Id 0 is no seat, so anything stored there is counted as stray, once per run.
                    if (quint8(seats[0]) != 0 || (!isSign && quint8(signFlags[0]) != 0))
                        ++stray;
                }
            }
            contents.runs.append(run);
        }
        if (rc != SQLITE_DONE)
            failed(contents.runs.isEmpty() ? tr("every run it may hold")
                                            : tr("any run after the %n run(s) it could read", nullptr,
                                                 int(contents.runs.size())));
    }
    if (!hasJournal && !contents.runs.isEmpty()) {
        bool read = hasSeats;
        if (hasSeats) {
            Statement q(db, "SELECT Kind, Seat, Value FROM Seats");
            int rc;
            while ((rc = q.step()) == SQLITE_ROW) {
                const qint64 kind = q.integer(0);
                const qint64 seat = q.integer(1);
                const qint64 value = q.integer(2);
                // This also keeps the index within the states' 4000 entries.
                if (seat < 1 || seat >= kSeats)
                    continue;
                // A seat row names a kind but no run, so it goes into each run read: kind 0 sets
                // the signed flag, kind 1 the pressed key. That way a vote also gets the sign-in
                // flags.
                for (JournalRun& run : contents.runs) {
                    if (kind == 0) {
                        run.sign.signedFlags[seat] = run.vote.signedFlags[seat] = value ? 1 : 0;
                    } else if (kind == 1 && value >= 1 && value <= 5) {
                        run.vote.seatKeys[seat] = int(value);
                    }
                }
            }
            read = rc == SQLITE_DONE;
        }
        // After a read cut short some seats are already filled in, so seatsRead has to be checked
        // before the states are used.
        if (!read) {
            for (JournalRun& run : contents.runs)
                run.seatsRead = false;
            if (contents.damage.isEmpty())
                contents.damage = hasSeats ? errorOf(db) : tr("it has no table of seats");
        }
    }
    if (unknownKinds > 0) {
        contents.unread << tr("%n row(s) of a kind the program does not know", nullptr, unknownKinds);
        if (contents.damage.isEmpty())
            contents.damage = tr("it holds %n row(s) of a kind the program does not know", nullptr, unknownKinds);
    }
    // The journal writes one row a run. A second row that is the same run
    // again (a copy of the file's rows, a row written twice) would give the
    // run a second record: only the first is taken, and the file goes aside
    // with both. Two runs started within one second share a time but not
    // what they received.
    {
        // The first of equal rows stays, with its rowId, and the order is kept. A run found three
        // times puts its time into the message once.
        QList<JournalRun> once;
        QStringList copied;
        for (const JournalRun& run : qAsConst(contents.runs)) {
            const bool again = std::any_of(once.cbegin(), once.cend(), [&run](const JournalRun& o) {
                return sameRun(o, run);
            });
            if (!again)
                once.append(run);
            else if (!copied.contains(run.time))
                copied.append(run.time);
        }
        if (!copied.isEmpty()) {
            contents.runs = once;
            if (contents.damage.isEmpty())
                contents.damage = tr("it holds the run started at %1 more than once; it was taken once")
                                      .arg(copied.join(QLatin1String(", ")));
        }
    }
    // Runs after the copies are dropped, so a repeated run with unreadable seats is reported once.
    for (const JournalRun& run : contents.runs) {
        if (!run.seatsRead) {
            contents.unread << (run.kind == RecordKind::Sign
                                    ? tr("the seats of the sign-in started at %1, so its names").arg(run.time)
                                    : tr("the seats of the vote started at %1, so its names").arg(run.time));
            if (contents.damage.isEmpty())
                contents.damage = tr("the seats of a run cannot be read");
        }
    }
    // Rows of an unknown kind have set damage above, so a file holding nothing but those does not
    // pass as empty.
    if (contents.runs.isEmpty() && contents.damage.isEmpty())
        contents.holdsNothing = true;
    // When this is the last connection, SQLite normally copies its log into the file and deletes
    // it, so reading can change what lies on the disk.
    sqlite3_close_v2(db);
    return contents;
}
