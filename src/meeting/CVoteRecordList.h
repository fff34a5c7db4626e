#ifndef KEL_MEETING_CVOTERECORDLIST_H
#define KEL_MEETING_CVOTERECORDLIST_H

#include "meeting/ResultRecordList.h"

#include <QString>

class CVoteRecord;
class QSqlQuery;

// The project's vote, election and rating results, in the order they were
// created or loaded. The list owns its records.
class CVoteRecordList : public ResultRecordList<CVoteRecord>
{
public:
    CVoteRecordList();
    ~CVoteRecordList();

    void addRecord(const QString& title, const QString& time, int mode, bool secret, int dueCount);
    void addName(const QString& name, int key);
    void setVotedCount(int count);
    void setKeyCount1(int count);
    void setKeyCount2(int count);
    void setKeyCount3(int count);
    void setKeyCount4(int count);
    void setKeyCount5(int count);
    void setKeyName1(const QString& caption);
    void setKeyName2(const QString& caption);
    void setKeyName3(const QString& caption);
    void setKeyName4(const QString& caption);
    void setKeyName5(const QString& caption);
    // Key 1..5; other keys do nothing.
    void setKeyCount(int key, int count);
    void setKeyName(int key, const QString& caption);
    // Stops at the first row that cannot be written and returns false; the
    // query then holds that statement's error for the caller's check.
    bool saveAll(QSqlQuery* query) const;
    void loadAll(QSqlQuery* query);
};

#endif
