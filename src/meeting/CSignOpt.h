#ifndef KEL_MEETING_CSIGNOPT_H
#define KEL_MEETING_CSIGNOPT_H

#include <QObject>

class CSignOpt : public QObject
{
    Q_OBJECT
public:
    explicit CSignOpt(QObject* parent = nullptr);

    void reset();
    void beginRecord();
    void finishRecord();

    bool running;
    int runState;

public Q_SLOTS:
    void sl_addOneSign(int nID);
};

#endif
