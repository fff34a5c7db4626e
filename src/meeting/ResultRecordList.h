#ifndef KEL_MEETING_RESULTRECORDLIST_H
#define KEL_MEETING_RESULTRECORDLIST_H

#include "meeting/ResultRows.h"

#include <QList>
#include <QString>
#include <QStringList>

class QSqlQuery;

// What the sign-in and the vote result lists share: they own their records,
// in the order they were created or loaded, and `current` only marks the one
// an open run fills. The record type must be complete where the members are
// used (the lists' own source files).
template <class Record>
class ResultRecordList
{
public:
    ResultRecordList() = default;
    ~ResultRecordList()
    {
        // Deleting through an incomplete type runs no destructor, and
        // qDeleteAll inside a system header hides the compiler's warning.
        static_assert(sizeof(Record) > 0, "the record type must be complete where the list is destroyed");
        qDeleteAll(records);
    }
    ResultRecordList(const ResultRecordList&) = delete;
    ResultRecordList& operator=(const ResultRecordList&) = delete;

    void clearCurrent() { current = nullptr; }

    Record* findRecord(const QString& time) const { return findRecord(time, 0); }

    // The n-th record (from 0) with the time text: two runs started within
    // one second share a time text, and a list naming each by its text must
    // still reach the second one.
    Record* findRecord(const QString& time, int ordinal) const
    {
        if (ordinal < 0)
            return nullptr;
        for (Record* r : records) {
            if (r->time == time && ordinal-- == 0)
                return r;
        }
        return nullptr;
    }

    // True when the first record with the time text is the open run's.
    bool isOpenRecord(const QString& time) const { return isOpenRecord(time, 0); }
    bool isOpenRecord(const QString& time, int ordinal) const
    {
        Record* r = findRecord(time, ordinal);
        return r && r == current;
    }

    // Removes the first record with the time text. The record of a run that
    // is still open is kept (its stop would otherwise be lost): false then,
    // and false when nothing matches.
    bool removeRecord(const QString& time) { return removeRecord(time, 0); }
    bool removeRecord(const QString& time, int ordinal)
    {
        Record* r = findRecord(time, ordinal);
        if (!r || r == current)
            return false;
        records.removeOne(r);
        delete r;
        return true;
    }

    void clear()
    {
        static_assert(sizeof(Record) > 0, "the record type must be complete where the list is cleared");
        qDeleteAll(records);
        records.clear();
        current = nullptr;
    }

    const QList<Record*>& allRecords() const { return records; }

    QList<Record*> records;
    Record* current = nullptr;

protected:
    // Writes every record with rowids from one sequence over the result and
    // detail tables. Stops at the first row that cannot be written and
    // returns false; the query then holds that statement's error.
    bool saveNumbered(QSqlQuery* query, const QStringList& tables) const
    {
        if (!query)
            return false;
        qint64 rowId = ResultRows::firstFreeRowId(query, tables);
        for (const Record* r : records) {
            if (!r->saveNumbered(query, &rowId))
                return false;
        }
        return true;
    }
};

#endif
