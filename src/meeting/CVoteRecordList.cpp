#include "meeting/CVoteRecordList.h"

#include "meeting/CVoteRecord.h"
#include "meeting/ResultRows.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

CVoteRecordList::CVoteRecordList() = default;
CVoteRecordList::~CVoteRecordList() = default;

void CVoteRecordList::addRecord(const QString& title, const QString& time, int mode, bool secret, int dueCount)
{
    current = new CVoteRecord(title, time, mode, secret, dueCount);
    records.append(current);
}

void CVoteRecordList::addName(const QString& name, int key)
{
    if (!current)
        return;
    if (QStringList* names = current->namesOfKey(key))
        names->append(name);
}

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
    return saveNumbered(query, {QStringLiteral("CVoteResult"), QStringLiteral("CVoteDetail")});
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
    QList<CVoteRecord*> loaded;
    QList<qint64> rowIds;
    QHash<QString, int> timeUses;
    while (query->next()) {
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
        ++timeUses[r->time];
    }
    records.append(loaded);

    bool anyShared = false;
    for (int uses : qAsConst(timeUses))
        anyShared = anyShared || uses > 1;
    const bool interleaved = anyShared
        && ResultRows::rowsInterleaved(query, QStringLiteral("CVoteResult"), QStringLiteral("CVoteDetail"));

    auto loadByKey = [query](CVoteRecord* r) {
        for (int key : {1, 2, 3, 4, 5, 0})
            r->loadNames(query, key);
    };

    QSet<QString> done;
    for (int i = 0; i < loaded.size(); ++i) {
        CVoteRecord* r = loaded[i];
        if (timeUses.value(r->time) < 2 || !interleaved) {
            loadByKey(r);
            continue;
        }
        if (done.contains(r->time))
            continue;
        done.insert(r->time);

        // Several records share this time text: give each the rows it wrote.
        QList<CVoteRecord*> group;
        QList<qint64> groupRowIds;
        for (int j = i; j < loaded.size(); ++j) {
            if (loaded[j]->time == r->time) {
                group.append(loaded[j]);
                groupRowIds.append(rowIds[j]);
            }
        }
        QList<qint64> detailRowIds;
        QStringList names;
        QList<int> keys;
        query->prepare(QStringLiteral(
            "SELECT rowid, CVD_VoteName, CVD_VoteKey FROM CVoteDetail WHERE CVD_Time = ? ORDER BY rowid"));
        query->addBindValue(r->time);
        if (query->exec()) {
            while (query->next()) {
                detailRowIds.append(query->value(0).toLongLong());
                names.append(query->value(1).toString());
                keys.append(query->value(2).toInt());
            }
        }
        const QList<QList<int>> parts = ResultRows::splitDetailRows(groupRowIds, rowIds, detailRowIds);
        for (int g = 0; g < group.size(); ++g) {
            if (parts.isEmpty()) {
                loadByKey(group[g]);
                continue;
            }
            for (int key : {1, 2, 3, 4, 5, 0}) {
                for (int row : parts[g]) {
                    if (keys[row] == key)
                        group[g]->namesOfKey(key)->append(names[row]);
                }
            }
        }
    }
}
