#ifndef KEL_MEETING_CSIGNRECORD_H
#define KEL_MEETING_CSIGNRECORD_H

#include <QString>
#include <QStringList>

class QSqlQuery;

// The result of one sign-in run. Its start time text ties it to its detail
// rows in the project database.
class CSignRecord
{
public:
    CSignRecord(const QString& strTitle, const QString& strTime, int nDueCount);

    // Writes the result row and one detail row per name.
    void save(QSqlQuery* query) const;
    // As save; with a counter, every row gets the next number of one sequence
    // shared by the result and detail tables, so that rows of records that
    // share a time text can still be told apart when they are read back.
    // False at the first row that could not be written; the query keeps
    // that statement's error.
    bool saveNumbered(QSqlQuery* query, qint64* rowCounter) const;
    // Read the names stored under this record's time text.
    void loadArrived(QSqlQuery* query);
    void loadAbsent(QSqlQuery* query);

    QString title;
    QString time;
    int dueCount;
    int signedCount;
    QStringList arrivedNames;
    QStringList absentNames;
    // The run was cut short by the program's end: its figures are what the
    // run journal held, not a finished count.
    bool interrupted = false;
    // Figures recovered from a journal did not pass the check against the
    // run's units (a count above those due, or below zero); kept, not trusted.
    bool failedCheck = false;

    // True when the run was cut short: the mark, or a title that ends in the
    // words older versions added for it.
    bool isInterrupted() const;
    // Makes the record's digest from what it holds now; done once, when the
    // run has let go of it.
    void seal();

    // SHA-256 over the record's figures, names, title, time and marks (hex),
    // made when the record was; empty until then, and for a record read
    // from a file that kept none.
    QString digest;
    // The digest of its place in the chain of stored records of its kind:
    // over the previous record's link and this record's digest.
    QString link;
    // Read back with figures, names or a place in the chain that do not
    // match its digest: it was changed in the file after the run.
    bool changedAfterRun = false;
};

#endif
