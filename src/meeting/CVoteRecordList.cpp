/*
 * Builds up vote results during a run and stores or reloads the whole set. addRecord makes a new
 * record the current one, and the name, count and caption setters then work on that record alone,
 * doing nothing while there is none. Saving writes the record rows first and the digests after
 * them. Loading goes the same way: figures, then names, then digests, each step relying on the one
 * before.
 */
#include "meeting/CVoteRecordList.h"

#include "meeting/CVoteRecord.h"
#include "meeting/ResultDigest.h"
#include "meeting/ResultRows.h"

#include <QSqlQuery>
#include <QVariant>

// Both are defined here, where CVoteRecord is a complete type; the header only forward-declares
// it.
CVoteRecordList::CVoteRecordList() = default;
CVoteRecordList::~CVoteRecordList() = default;

// The list and current point to the same object, so what the setters change later shows in the
// list at once. An earlier record stays in the list but can no longer be reached by the setters.
void CVoteRecordList::addRecord(const QString& title, const QString& time, int mode, bool secret, int dueCount)
{
    current = new CVoteRecord(title, time, mode, secret, dueCount);
    records.append(current);
}

void CVoteRecordList::addName(const QString& name, int key)
{
    if (!current)
        return;
    // A key outside 0..5 has no list, and its name is dropped without a report. Key 0 files the
    // name under those who did not vote.
    if (QStringList* names = current->namesOfKey(key))
        names->append(name);
}

// The count is stored as given; it is not worked out from the key counts or the names, so the
// caller must keep them in step.
void CVoteRecordList::setVotedCount(int count)
{
    if (current)
        current->votedCount = count;
}

void CVoteRecordList::setKeyCount(int key, int count)
{
    if (!current)
        return;
    switch (key) {
    case 1: current->keyCount1 = count; break;
    case 2: current->keyCount2 = count; break;
    case 3: current->keyCount3 = count; break;
    case 4: current->keyCount4 = count; break;
    case 5: current->keyCount5 = count; break;
    default: break;
    }
}

void CVoteRecordList::setKeyName(int key, const QString& caption)
{
    if (!current)
        return;
    switch (key) {
    case 1: current->keyName1 = caption; break;
    case 2: current->keyName2 = caption; break;
    case 3: current->keyName3 = caption; break;
    case 4: current->keyName4 = caption; break;
    case 5: current->keyName5 = caption; break;
    default: break;
    }
}

void CVoteRecordList::setKeyCount1(int count) { setKeyCount(1, count); }
void CVoteRecordList::setKeyCount2(int count) { setKeyCount(2, count); }
void CVoteRecordList::setKeyCount3(int count) { setKeyCount(3, count); }
void CVoteRecordList::setKeyCount4(int count) { setKeyCount(4, count); }
void CVoteRecordList::setKeyCount5(int count) { setKeyCount(5, count); }
void CVoteRecordList::setKeyName1(const QString& caption) { setKeyName(1, caption); }
void CVoteRecordList::setKeyName2(const QString& caption) { setKeyName(2, caption); }
void CVoteRecordList::setKeyName3(const QString& caption) { setKeyName(3, caption); }
void CVoteRecordList::setKeyName4(const QString& caption) { setKeyName(4, caption); }
void CVoteRecordList::setKeyName5(const QString& caption) { setKeyName(5, caption); }

bool CVoteRecordList::saveAll(QSqlQuery* query) const
{
    // The && keeps the order: digests are written only once the rows have been saved, and a
    // failure in either part makes the result false.
    return saveNumbered(query, {QStringLiteral("CVoteResult"), QStringLiteral("CVoteDetail")})
        && ResultDigest::saveAll(query, records);
}

void CVoteRecordList::loadAll(QSqlQuery* query)
{
    if (!query)
        return;
    if (!query->exec(QStringLiteral(
            "SELECT rowid, CVR_Time, CVR_Title, CVR_VoteMode, CVR_SceretVote, CVR_AllVote, CVR_Voted, "
            "CVR_MapKey1, CVR_Key1, CVR_MapKey2, CVR_Key2, CVR_MapKey3, CVR_Key3, CVR_MapKey4, CVR_Key4, "
            "CVR_MapKey5, CVR_Key5 FROM CVoteResult")))
        return;
    // The records of this read are kept apart from those already in the list, so that names are
    // not appended to older records a second time. Entry i of rowIds belongs to entry i of loaded.
    QList<CVoteRecord*> loaded;
    QList<qint64> rowIds;
    while (query->next()) {
        // The constructor takes the title before the time, while the SELECT gives the time first,
        // hence value 2 before value 1. Value 0 is the rowid.
        auto* r = new CVoteRecord(query->value(2).toString(), query->value(1).toString(), query->value(3).toInt(),
                                  query->value(4).toInt() != 0, query->value(5).toInt());
        r->votedCount = query->value(6).toInt();
        r->keyName1 = query->value(7).toString();
        r->keyCount1 = query->value(8).toInt();
        r->keyName2 = query->value(9).toString();
        r->keyCount2 = query->value(10).toInt();
        r->keyName3 = query->value(11).toString();
        r->keyCount3 = query->value(12).toInt();
        r->keyName4 = query->value(13).toString();
        r->keyCount4 = query->value(14).toInt();
        r->keyName5 = query->value(15).toString();
        r->keyCount5 = query->value(16).toInt();
        loaded.append(r);
        rowIds.append(query->value(0).toLongLong());
    }
    // From here the list holds the records; loaded still points to the same objects, so the names
    // and digests added below reach them too. The rows have all been read by now, which leaves the
    // query free for reuse.
    records.append(loaded);

    // Keys 1 to 5, then those who did not vote (key 0).
    const DetailRows rows{QStringLiteral("CVoteResult"), QStringLiteral("CVoteDetail"),
                          QStringLiteral("SELECT rowid, CVD_VoteName, CVD_VoteKey FROM CVoteDetail "
                                         "WHERE CVD_Time = ? ORDER BY rowid"),
                          {1, 2, 3, 4, 5, 0}};
    // The first callback reads a record's names with one statement per key, six in all. The second
    // gives the list for a single row's key, or null when the stored key is outside 0..5.
    loadDetailNames(
        query, loaded, rowIds, rows,
        [query, &rows](CVoteRecord* r) {
            for (int key : rows.values)
                r->loadNames(query, key);
        },
        [](CVoteRecord* r, int key) { return r->namesOfKey(key); });
    // Last: a record's digest covers its names.
    ResultDigest::loadAll(query, loaded);
}
