#ifndef KEL_HOST_CMICOPT_H
#define KEL_HOST_CMICOPT_H

#include "host/HostTypes.h"

#include <QList>
#include <QObject>

// Microphone state of every unit as the host reports it.
class CMicOpt : public QObject
{
    Q_OBJECT
public:
    explicit CMicOpt(QObject* parent = nullptr);

    int micState(int id) const;
    void setOpenList(const QList<int>& ids);
    void setWaitList(const QList<int>& ids);
    // Closes every microphone that an exclusive open takes the floor from.
    void closeOthers();

Q_SIGNALS:
    // A unit's microphone changed: its seat is shown anew, with or without
    // the open-microphone mark.
    void si_micChanged(int nID, EMicState nState);
    // Microphones of many units changed: the pages shown are repainted.
    void si_allMicsChanged();

public Q_SLOTS:
    void sl_addOneMic(int nID, EMicState nState);
    void sl_closeAll();

private:
    int m_states[4000];
};

#endif
