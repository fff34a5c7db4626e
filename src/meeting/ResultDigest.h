#ifndef KEL_MEETING_RESULTDIGEST_H
#define KEL_MEETING_RESULTDIGEST_H

#include <QList>
#include <QString>
#include <QStringList>

class CSignRecord;
class CVoteRecord;
class QSqlQuery;

// What shows that a stored result was changed after its run.
//
// Every record carries a digest (SHA-256) over all it shows - title, time,
// figures, key names, the names in every list and its marks - made once:
// when its run lets go of it, or, for a record recovered from the run
// journal or read from a file that kept none, when it is first stored.
// Each stored record also carries a link: a digest over the link of the
// record stored before it (of the same kind) and its own digest, so a
// record taken out of the file or put in shows at the record after it.
// Sign-in and vote records form two chains, one per result table, in the
// order of that table's rows, which is the order the lists keep.
//
// Digests, links and the marks of a record (cut short, failed its check)
// are kept in a table of their own, "CResultDigest": one row per record,
// tied to its result row by the time text and its place among the rows
// that share that text. The result tables keep exactly their columns, so
// files read as before by anything that reads them.
//
// Loading checks each record against its digest and its link and marks
// those that do not match; nothing is refused. A save keeps a marked
// record's digest and link as they were read, so no save clears the mark,
// and links every other record anew after the one before it, so deleting a
// record in the program marks none of the others. Records without a digest
// (a file from before digests) load unmarked while none of their kind has
// one, and get their digests when the project is next saved or the first
// run is stored into it; once one has a digest, a record without one is
// marked wherever it stands, before the first sealed record as after the
// last.
//
// None of this is a signature: whoever runs the program can make records
// and save them with fresh digests. It shows changes made to the file by
// other means.
namespace ResultDigest {

QString digestOf(const CSignRecord& record);
QString digestOf(const CVoteRecord& record);
// The link of a record of the kind (0 sign-in, 1 vote) after the one whose
// link is given (empty for the first).
QString linkOf(int kind, const QString& previousLink, const QString& digest);
// The part of a digest that dialogs, reports and exports show.
QString shortForm(const QString& digest);
// A title ending in the words older versions appended to the record of an
// interrupted run, in either language.
bool hasOldInterruptedSuffix(const QString& title);

// The full save: after the records' rows were written in list order, their
// digest rows. Records without a digest (not marked) get one now.
bool saveAll(QSqlQuery* query, const QList<CSignRecord*>& records);
bool saveAll(QSqlQuery* query, const QList<CVoteRecord*>& records);
// After the rows of one time text were replaced by the records in memory
// that carry it (appended after every other row): their digest rows, and
// the chain linked anew over the file's rows. A link that did not match
// before stays as it was.
bool storeTime(QSqlQuery* query, const QList<CSignRecord*>& records, const QString& time);
bool storeTime(QSqlQuery* query, const QList<CVoteRecord*>& records, const QString& time);
// Reads digests, links and marks of records just loaded (in row order,
// names included) and marks those that do not match.
void loadAll(QSqlQuery* query, const QList<CSignRecord*>& loaded);
void loadAll(QSqlQuery* query, const QList<CVoteRecord*>& loaded);

// In the operator's words. The short words name the marks in a list entry;
// the lines say what each means, for a dialog's header, the printed report
// and the export; digestLine names the record's digest (empty for none).
QString markWords(bool interrupted, bool failedCheck, bool changedAfterRun);
QStringList markLines(bool interrupted, bool failedCheck, bool changedAfterRun);
QString digestLine(const QString& digest);

template <class Record>
QString markWordsOf(const Record& r)
{
    return markWords(r.isInterrupted(), r.failedCheck, r.changedAfterRun);
}

template <class Record>
QStringList markLinesOf(const Record& r)
{
    return markLines(r.isInterrupted(), r.failedCheck, r.changedAfterRun);
}

}

#endif
