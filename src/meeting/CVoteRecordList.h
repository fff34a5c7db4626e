#ifndef KEL_MEETING_CVOTERECORDLIST_H
#define KEL_MEETING_CVOTERECORDLIST_H

// The project's result records of one kind; a plain list, not a QObject.
class CVoteRecordList
{
public:
    CVoteRecordList() = default;
};

#endif
