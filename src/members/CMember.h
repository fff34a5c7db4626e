#ifndef KEL_MEMBERS_CMEMBER_H
#define KEL_MEMBERS_CMEMBER_H

#include <QObject>
#include <QString>

// The last member ID handed out; the first member gets 2.
extern int g_nMemberIdCounter;

// One person of the meeting. The member owns its photo file in the photo
// folder: destroying the member removes it, unless the member list is being
// emptied for a package that brings its own photos.
class CMember : public QObject
{
    Q_OBJECT
public:
    explicit CMember(QObject* parent = nullptr);
    ~CMember() override;

    void removePhotoFile();

    int m_nId;
    int m_nSeatId;
    QString m_strName;
    QString m_strPhotoName;
    QString m_strCareer;
    QString m_strOther;
    bool m_bKeepPhotoFile;
};

#endif
