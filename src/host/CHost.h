#ifndef KEL_HOST_CHOST_H
#define KEL_HOST_CHOST_H

#include <QObject>

// 0 not voted, 1..5 the keypad keys.
typedef int EVoteResultKey;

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

    void sendSignInStart(int nCount);
    void sendSignInStop();
    void sendVoteOptions();
    void sendVoteMode();
    void sendVoteStart();
    void sendVoteEnd();
    void sendVoteStop();

    bool m_bCheckinBeforeVote = false;
    bool m_bFirstVoteValid = false;
    bool m_bSceretVote = false;
    int m_nVoteMode = 0;
    int m_nVoteType = 0;
    int m_nVoteSum = 1;
    int m_nSignInType = 0;
    int m_nSignInSum = 1;

Q_SIGNALS:
    void si_AddOneSign(int nID);
    void si_AddOneVote(int nID, EVoteResultKey nKey);
    void si_notifyChangeSignType();
    void si_notifyChangeSignCustomNum();
    void si_notifyChangeVoteType();
    void si_notifyChangeVoteCustomNum();
};

#endif
