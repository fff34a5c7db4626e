#ifndef KEL_MEETING_RESULTRECORDLIST_H
#define KEL_MEETING_RESULTRECORDLIST_H

#include "meeting/ResultRows.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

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

    // The run lets go of its record: what it holds now is its result, and
    // its digest is made from that, once.
    void clearCurrent()
    {
        if (current)
            current->seal();
        current = nullptr;
    }

    // The open run's record goes, unsealed: the run left nothing that may
    // be kept as its result.
    void discardCurrent()
    {
        if (!current)
            return;
        records.removeOne(current);
        delete current;
        current = nullptr;
    }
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

    // Where a record's names are stored: the result and detail tables, and
    // the statement that reads rowid, name and value of the detail rows of
    // one time text, in rowid order. `values` are the detail values in the
    // order a record reads its names back.
    struct DetailRows
    {
        QString resultTable;
        QString detailTable;
        QString rowsOfTime;
        QList<int> values;
    };

    // Reads the names of freshly loaded records (in result-row order, with
    // their result rowids). A record reads its names by its time text with
    // loadOwn(record), unless records share that text and the rows were
    // written through one numbering: then each record takes the detail rows
    // that follow its own result row, namesOf(record, value) being its list
    // of names for a detail value.
    template <class LoadOwn, class NamesOf>
    static void loadDetailNames(QSqlQuery* query, const QList<Record*>& loaded, const QList<qint64>& rowIds,
                                const DetailRows& rows, LoadOwn loadOwn, NamesOf namesOf)
    {
        QHash<QString, int> timeUses;
        for (const Record* r : loaded)
            ++timeUses[r->time];
        bool anyShared = false;
        for (int uses : qAsConst(timeUses))
            anyShared = anyShared || uses > 1;
        const bool interleaved = anyShared
            && ResultRows::rowsInterleaved(query, rows.resultTable, rows.detailTable);

        QSet<QString> done;
        for (int i = 0; i < loaded.size(); ++i) {
            Record* r = loaded[i];
            if (timeUses.value(r->time) < 2 || !interleaved) {
                loadOwn(r);
                continue;
            }
            if (done.contains(r->time))
                continue;
            done.insert(r->time);

            // Several records share this time text: give each the rows it wrote.
            QList<Record*> group;
            QList<qint64> groupRowIds;
            for (int j = i; j < loaded.size(); ++j) {
                if (loaded[j]->time == r->time) {
                    group.append(loaded[j]);
                    groupRowIds.append(rowIds[j]);
                }
            }
            QList<qint64> detailRowIds;
            QStringList names;
            QList<int> values;
            query->prepare(rows.rowsOfTime);
            query->addBindValue(r->time);
            if (query->exec()) {
                while (query->next()) {
                    detailRowIds.append(query->value(0).toLongLong());
                    names.append(query->value(1).toString());
                    values.append(query->value(2).toInt());
                }
            }
            const QList<QList<int>> parts = ResultRows::splitDetailRows(groupRowIds, rowIds, detailRowIds);
            for (int g = 0; g < group.size(); ++g) {
                if (parts.isEmpty()) {
                    loadOwn(group[g]);
                    continue;
                }
                for (int value : rows.values) {
                    for (int row : parts[g]) {
                        if (values[row] == value)
                            namesOf(group[g], value)->append(names[row]);
                    }
                }
            }
        }
    }
};

#endif
