#ifndef KEL_MEMBERS_CMEMBERMGR_H
#define KEL_MEMBERS_CMEMBERMGR_H

#include <QList>
#include <QObject>

class CMember;

class CMemberMgr : public QObject
{
    Q_OBJECT
public:
    explicit CMemberMgr(QObject* parent = nullptr);
    ~CMemberMgr() override;

    CMember* memberBySeat(int seatId) const;
    void linkMemberById(int seatId, int memberId);

    QList<CMember*> m_members;
    CMember* m_seatMembers[4000];
    bool m_bShowName;
};

#endif
