/*
 * Holds the figures and voter names of one run and moves them to and from two database tables.
 * Saving writes one CVoteResult row with the figures, then a CVoteDetail row for each name,
 * carrying the record's time and the key. Names are read back by that same time and key, so the
 * time must not change between the two. Both directions find the list for a key through
 * namesOfKey.
 */
#include "meeting/CVoteRecord.h"

#include "meeting/ResultDigest.h"
#include "meeting/ResultRows.h"

#include <QSqlQuery>
#include <QVariant>

CVoteRecord::CVoteRecord(const QString& strTitle, const QString& strTime, int nMode, bool bSecret, int nDueCount)
    : title(strTitle)
    , time(strTime)
    , mode(nMode)
    , secret(bSecret)
    , dueCount(nDueCount)
    , votedCount(0)
    , keyName1(QLatin1String(""))
    , keyCount1(0)
    , keyName2(QLatin1String(""))
    , keyCount2(0)
    , keyName3(QLatin1String(""))
    , keyCount3(0)
    , keyName4(QLatin1String(""))
    , keyCount4(0)
    , keyName5(QLatin1String(""))
    , keyCount5(0)
{
}

// Key 0 is the lowest key but has the last list: key 1 gives index 0, key 5 gives index 4 and key
// 0 gives index 5. The pointer leads into this record and lasts no longer than it does.
QStringList* CVoteRecord::namesOfKey(int key)
{
    if (key < 0 || key > 5)
        return nullptr;
    return &voterNames[key == 0 ? kNotVotedList : key - 1];
}

const QStringList* CVoteRecord::namesOfKey(int key) const
{
    // Const is dropped only to share the mapping: the other overload changes nothing, and the
    // result is const again.
    return const_cast<CVoteRecord*>(this)->namesOfKey(key);
}

QString CVoteRecord::keyName(int key) const
{
    switch (key) {
    case 1: return keyName1;
    case 2: return keyName2;
    case 3: return keyName3;
    case 4: return keyName4;
    case 5: return keyName5;
    default: return QString();
    }
}

int CVoteRecord::keyCount(int key) const
{
    switch (key) {
    case 1: return keyCount1;
    case 2: return keyCount2;
    case 3: return keyCount3;
    case 4: return keyCount4;
    case 5: return keyCount5;
    default: return 0;
    }
}

void CVoteRecord::save(QSqlQuery* query) const
{
    saveNumbered(query, nullptr);
}

bool CVoteRecord::saveNumbered(QSqlQuery* query, qint64* rowCounter) const
{
    if (!query)
        return false;
    // Columns and values pair up by position, so a new column needs its value at the same place in
    // the second list.
    if (!ResultRows::insert(query, QStringLiteral("CVoteResult"),
                       {QStringLiteral("CVR_Time"), QStringLiteral("CVR_Title"), QStringLiteral("CVR_VoteMode"),
                        QStringLiteral("CVR_SceretVote"), QStringLiteral("CVR_AllVote"), QStringLiteral("CVR_Voted"),
                        QStringLiteral("CVR_MapKey1"), QStringLiteral("CVR_Key1"), QStringLiteral("CVR_MapKey2"),
                        QStringLiteral("CVR_Key2"), QStringLiteral("CVR_MapKey3"), QStringLiteral("CVR_Key3"),
                        QStringLiteral("CVR_MapKey4"), QStringLiteral("CVR_Key4"), QStringLiteral("CVR_MapKey5"),
                        QStringLiteral("CVR_Key5")},
                       {time, title, mode, secret ? 1 : 0, dueCount, votedCount, keyName1, keyCount1, keyName2,
                        keyCount2, keyName3, keyCount3, keyName4, keyCount4, keyName5, keyCount5},
                       rowCounter))
        return false;
    const QStringList columns = {QStringLiteral("CVD_Time"), QStringLiteral("CVD_VoteName"),
                                 QStringLiteral("CVD_VoteKey")};
    // These keys all lie in 0..5, so namesOfKey cannot give null here and the result is used
    // unchecked.
    for (int key : {1, 2, 3, 4, 5, 0}) {
        for (const QString& name : *namesOfKey(key)) {
            if (!ResultRows::insert(query, QStringLiteral("CVoteDetail"), columns, {time, name, key}, rowCounter))
                return false;
        }
    }
    return true;
}

// Appends to the list, so loading a key twice into one record doubles its names. A null query, an
// unknown key or a failed statement leaves the list as it was.
void CVoteRecord::loadNames(QSqlQuery* query, int key)
{
    QStringList* names = namesOfKey(key);
    if (!query || !names)
        return;
    query->prepare(QStringLiteral("SELECT CVD_VoteName FROM CVoteDetail WHERE CVD_Time = ? AND CVD_VoteKey = ?"));
    query->addBindValue(time);
    query->addBindValue(key);
    if (!query->exec())
        return;
    while (query->next())
        names->append(query->value(0).toString());
}

void CVoteRecord::loadNames0(QSqlQuery* query) { loadNames(query, 0); }
void CVoteRecord::loadNames1(QSqlQuery* query) { loadNames(query, 1); }
void CVoteRecord::loadNames2(QSqlQuery* query) { loadNames(query, 2); }
void CVoteRecord::loadNames3(QSqlQuery* query) { loadNames(query, 3); }
void CVoteRecord::loadNames4(QSqlQuery* query) { loadNames(query, 4); }
void CVoteRecord::loadNames5(QSqlQuery* query) { loadNames(query, 5); }

bool CVoteRecord::isInterrupted() const
{
    return interrupted || ResultDigest::hasOldInterruptedSuffix(title);
}

void CVoteRecord::seal()
{
    // A field changed after this is not covered by the digest, so the figures, names and marks
    // must be final first.
    digest = ResultDigest::digestOf(*this);
}
