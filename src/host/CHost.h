#ifndef KEL_HOST_CHOST_H
#define KEL_HOST_CHOST_H

#include <QObject>

// The conference host link. The link itself is built by the host subsystem;
// this holds what the rest of the program reads of it.
class CHost : public QObject
{
    Q_OBJECT
public:
    explicit CHost(QObject* parent = nullptr);

    void loadSettings();
    void saveSettings();
    void connectHost();

    // Counting options of sign-in and voting (kept with the host settings).
    int m_nVoteType;
    int m_nVoteSum;
    int m_nSignInType;
    int m_nSignInSum;
    bool m_bSceretVote = false;
    int m_nVoteMode = 0;

Q_SIGNALS:
    void si_notifyChangeSignType();
    void si_notifyChangeSignCustomNum();
    void si_notifyChangeVoteType();
    void si_notifyChangeVoteCustomNum();
};

#endif
