/*
 * Takes a snapshot of members, seats and photo files that a test can compare before and after an
 * action, and saves the members to project.db. saveMembers() encloses the database write between
 * notices to the photo folder, which hears of either success or failure.
 */
#include "support/MemberWork.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/PhotoFolder.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneGlobals.h"

#include <QDir>
#include <QFile>

namespace MemberTest {

// Photos appear by name only, so two works that differ just in a file's bytes print alike.
QString Work::describe() const
{
    return members.join(' ') + " | " + seats.join(' ') + " | " + QStringList(photos.keys()).join(' ');
}

Work work()
{
    Work w;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        w.members << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                         .arg(m->key())
                         .arg(m->m_nId)
                         .arg(m->m_strName, m->m_strCareer, m->m_strPhotoName, m->m_strOther)
                         .arg(m->m_nSeatId);
    // Seat 0 means no seat, so the table is read from 1. Asking the table, not m_nSeatId, shows up
    // a link that disagrees with the member's own field.
    for (int s = 1; s < CMemberMgr::kSeatTableSize; ++s)
        if (const CMember* m = g_pMemberMgr->memberBySeat(s))
            w.seats << QStringLiteral("%1=%2").arg(s).arg(m->key());
    const QStringList files =
        QDir(g_strPhotoDir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& f : files) {
        QFile file(g_strPhotoDir + f);
        // A file that cannot be opened is left out; an empty one stays, with empty bytes.
        if (file.open(QIODevice::ReadOnly))
            w.photos.insert(f, file.readAll());
    }
    return w;
}

QString databasePath()
{
    return g_strProjectDir + QStringLiteral("project.db");
}

bool saveMembers()
{
    PhotoFolder::instance().aboutToSave(databasePath());
    bool written = false;
    {
        CDatabaseProject db(databasePath());
        written = db.clearTables();
        g_pMemberMgr->saveAll(db.query());
        // commit() stands first, since && would skip it after a failed clearing.
        written = db.commit() && written;
    }
    if (written)
        PhotoFolder::instance().saved();
    else
        PhotoFolder::instance().saveFailed();
    return written;
}

}
