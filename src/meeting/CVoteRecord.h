#ifndef KEL_MEETING_CVOTERECORD_H
#define KEL_MEETING_CVOTERECORD_H

#include <QString>
#include <QStringList>

class QSqlQuery;

// The result of one vote, election or rating run.
class CVoteRecord
{
public:
    // Index into voterNames of the names of those who did not vote.
    static constexpr int kNotVotedList = 5;

    CVoteRecord(const QString& strTitle, const QString& strTime, int nMode, bool bSecret, int nDueCount);

    void save(QSqlQuery* query) const;
    // False at the first row that could not be written; the query keeps
    // that statement's error.
    bool saveNumbered(QSqlQuery* query, qint64* rowCounter) const;
    // One reader per key; key 0 reads those who did not vote.
    void loadNames0(QSqlQuery* query);
    void loadNames1(QSqlQuery* query);
    void loadNames2(QSqlQuery* query);
    void loadNames3(QSqlQuery* query);
    void loadNames4(QSqlQuery* query);
    void loadNames5(QSqlQuery* query);
    void loadNames(QSqlQuery* query, int key);

    // The list that holds the names of a key 0..5, or null for another key.
    QStringList* namesOfKey(int key);
    const QStringList* namesOfKey(int key) const;
    QString keyName(int key) const;
    int keyCount(int key) const;

    QString title;
    QString time;
    int mode;
    bool secret;
    int dueCount;
    int votedCount;
    QString keyName1;
    int keyCount1;
    QString keyName2;
    int keyCount2;
    QString keyName3;
    int keyCount3;
    QString keyName4;
    int keyCount4;
    QString keyName5;
    int keyCount5;
    // Keys 1..5, then key 0 (did not vote).
    QStringList voterNames[6];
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
