#ifndef KEL_MEMBERS_CMEMBER_H
#define KEL_MEMBERS_CMEMBER_H

#include <QObject>
#include <QString>

// The last member ID handed out; the first member gets 2.
extern int g_nMemberIdCounter;

// What the member store knows a member by: handed out once in a run and
// never to another member, also when an undo brings the member back.
using MemberKey = quint64;

// One person of the meeting. The member store owns every member: only it
// ends one (a member made outside it is handed over with appendMembers).
// A member's end touches no file; its photo file is the photo folder's.
class CMember : public QObject
{
    Q_OBJECT
public:
    explicit CMember(QObject* parent = nullptr);

    MemberKey key() const { return m_nKey; }

    int m_nId;
    int m_nSeatId;
    QString m_strName;
    QString m_strPhotoName;
    QString m_strCareer;
    QString m_strOther;

private:
    friend class MemberStore;
    // A member brought back by an undo: its own key and ID, the counter
    // untouched.
    CMember(MemberKey key, int id);
    ~CMember() override;

    MemberKey m_nKey;
};

#endif
