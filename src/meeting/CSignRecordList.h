#ifndef KEL_MEETING_CSIGNRECORDLIST_H
#define KEL_MEETING_CSIGNRECORDLIST_H

// The project's result records of one kind; a plain list, not a QObject.
class CSignRecordList
{
public:
    CSignRecordList() = default;
};

#endif
