#ifndef KEL_MEETING_CSIGNOPT_H
#define KEL_MEETING_CSIGNOPT_H

#include <QObject>

class CSignOpt : public QObject
{
    Q_OBJECT
public:
    explicit CSignOpt(QObject* parent = nullptr);

    // The custom count when the sign-in type is custom, else the number of
    // members; evaluated at each call.
    int expectedCount() const;
    // expectedCount() minus signedCount, never below 0.
    int absentCount() const;
    bool isSigned(int id) const;

    void reset();
    void beginRecord();
    void finishRecord();

    int signedCount;
    bool running;
    int runState;

public Q_SLOTS:
    void sl_addOneSign(int nID);
};

#endif
