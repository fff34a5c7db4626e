#ifndef KEL_MEETING_CSIGNRECORDLIST_H
#define KEL_MEETING_CSIGNRECORDLIST_H

#include <QList>
#include <QString>

class CSignRecord;
class QSqlQuery;

// The project's sign-in results, in the order they were created or loaded.
// The list owns its records; `current` only marks the one an open run fills.
class CSignRecordList
{
public:
    CSignRecordList() = default;
    ~CSignRecordList();
    CSignRecordList(const CSignRecordList&) = delete;
    CSignRecordList& operator=(const CSignRecordList&) = delete;

    void addRecord(const QString& title, const QString& time, int dueCount);
    void addName(const QString& name, bool arrived);
    void setSignedCount(int count);
    void clearCurrent();
    CSignRecord* findRecord(const QString& time) const;
    // Removes the first record with the time text. The record of a run that is
    // still open is kept (its stop would otherwise be lost): false then, and
    // false when nothing matches.
    bool removeRecord(const QString& time);
    // True when the first record with the time text is the open run's.
    bool isOpenRecord(const QString& time) const;
    void clear();
    // Stops at the first row that cannot be written and returns false; the
    // query then holds that statement's error for the caller's check.
    bool saveAll(QSqlQuery* query) const;
    void loadAll(QSqlQuery* query);

    const QList<CSignRecord*>& allRecords() const { return records; }

    QList<CSignRecord*> records;
    CSignRecord* current = nullptr;
};

#endif
