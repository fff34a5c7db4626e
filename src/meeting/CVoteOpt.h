#ifndef KEL_MEETING_CVOTEOPT_H
#define KEL_MEETING_CVOTEOPT_H

#include "host/HostTypes.h"

#include <QObject>

class CVoteOpt : public QObject
{
    Q_OBJECT
public:
    explicit CVoteOpt(QObject* parent = nullptr);

    void reset();
    void beginRecord();
    void finishRecord();

    bool running;
    int runState;

public Q_SLOTS:
    void sl_addOneVote(int nID, EVoteResultKey nKey);
};

#endif
