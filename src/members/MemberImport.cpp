#include "members/MemberImport.h"

#include "members/CAction_ImportMembers.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotos.h"
#include "members/MemberSeating.h"

#include <QHash>
#include <QImage>

namespace MemberImport {

QList<CMember*> listedMembers(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& members)
{
    QHash<QString, QList<CMember*>> byName;
    for (CMember* m : members) {
        const QString name = m ? m->m_strName.trimmed() : QString();
        if (!name.isEmpty())
            byName[name].append(m);
    }
    QList<CMember*> found;
    found.reserve(rows.size());
    for (const MemberSheetImport::Row& row : rows) {
        auto it = byName.find(row.name.trimmed());
        if (it == byName.end() || it->isEmpty()) {
            found.append(nullptr);
            continue;
        }
        found.append(it->takeFirst());
    }
    return found;
}

Outcome apply(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& listed, Listed how, bool replace,
              const QString& defaultPicture, const QList<CArrangeView*>& pages, const QString& stepText)
{
    Outcome out;
    if (!g_pMemberMgr)
        return out;
    CAction_ImportMembers::Recorder recorder;
    if (replace)
        recorder.takeAll();
    QList<MemberSeating::Seating> seating;
    // Every picture of the import is copied here, row by row.
    for (int i = 0; i < rows.size(); ++i) {
        const MemberSheetImport::Row& row = rows.at(i);
        CMember* known = replace ? nullptr : listed.value(i);
        if (known && how == Listed::Skip) {
            ++out.skipped;
            continue;
        }
        if (known && how == Listed::Update) {
            if (!row.career.isEmpty())
                known->m_strCareer = row.career;
            if (row.photo != defaultPicture) {
                QImage picture;
                QString base;
                if (MemberPhotos::loadPicture(recorder.readable(row.photo), picture)) {
                    const QString previous = recorder.setPhotoAside(known);
                    if (MemberPhotos::storePicture(picture, row.photo, &base)) {
                        known->m_strPhotoName = base + QStringLiteral(".JPG");
                    } else {
                        recorder.bringBack(previous);
                        ++out.photosKept;
                    }
                } else {
                    ++out.photosKept;
                }
            }
            if (row.seatId != 0)
                seating.append({known, row.seatId, false});
            ++out.updated;
            continue;
        }
        if (known)
            ++out.doubled;
        auto* member = new CMember;
        member->m_strName = row.name;
        member->m_strCareer = row.career;
        member->m_nSeatId = row.seatId;
        member->m_strPhotoName = row.photo;
        // Seats, tooltips and the browser find photos by name in the photo
        // folder: the picture is copied there, as the photo import does.
        if (row.photo != defaultPicture) {
            QString base;
            if (MemberPhotos::copyPicture(recorder.readable(row.photo), &base)) {
                member->m_strPhotoName = base + QStringLiteral(".JPG");
            } else {
                member->m_strPhotoName = defaultPicture;
                ++out.pictureless;
            }
        }
        out.added.append(member);
        seating.append({member, row.seatId, true});
    }
    g_pMemberMgr->appendMembers(out.added);
    out.unplaced = MemberSeating::seatInOrder(*g_pMemberMgr, seating, MemberSeating::seatsOnPages(pages));
    MemberSeating::refreshSeats(pages);
    recorder.finish(stepText);
    return out;
}

}
