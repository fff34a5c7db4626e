#ifndef KEL_MEETING_CSIGNRECORDLIST_H
#define KEL_MEETING_CSIGNRECORDLIST_H

#include "meeting/ResultRecordList.h"

#include <QString>

class CSignRecord;
class QSqlQuery;

// The project's sign-in results, in the order they were created or loaded.
// The list owns its records; `current` only marks the one an open run fills.
class CSignRecordList : public ResultRecordList<CSignRecord>
{
public:
    CSignRecordList();
    ~CSignRecordList();

    void addRecord(const QString& title, const QString& time, int dueCount);
    void addName(const QString& name, bool arrived);
    void setSignedCount(int count);
    // Stops at the first row that cannot be written and returns false; the
    // query then holds that statement's error for the caller's check.
    bool saveAll(QSqlQuery* query) const;
    void loadAll(QSqlQuery* query);
};

#endif
