#ifndef KEL_MEMBERS_CTHREAD_SENDMEMBERINFO_H
#define KEL_MEMBERS_CTHREAD_SENDMEMBERINFO_H

#include <QThread>

// Sends the name plate of every member to its unit, in member list order,
// with a progress dialog whose "Stop" ends the run after the current
// member. Its run is called directly on the GUI thread; it is never
// started as a thread.
class CThread_SendMemberInfo : public QThread
{
    Q_OBJECT
public:
    static constexpr int kMemberPauseMs = 15;

    explicit CThread_SendMemberInfo(QObject* parent = nullptr);

public Q_SLOTS:
    void run() override;
};

#endif
