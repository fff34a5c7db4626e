#ifndef KEL_MEMBERS_CMEMBERMGR_H
#define KEL_MEMBERS_CMEMBERMGR_H

#include <QList>
#include <QObject>

class CMember;
class QSqlQuery;

class CMemberMgr : public QObject
{
    Q_OBJECT
public:
    explicit CMemberMgr(QObject* parent = nullptr);
    ~CMemberMgr() override;

    CMember* memberBySeat(int seatId) const;
    void linkMemberById(int seatId, int memberId);

    // One "CMember" row per member; loading appends and binds to the seats.
    void saveAll(QSqlQuery* query);
    void loadAll(QSqlQuery* query);
    // Deletes every member and unbinds every seat.
    void clear();

    QList<CMember*> m_members;
    CMember* m_seatMembers[4000];
    bool m_bShowName;
};

#endif
