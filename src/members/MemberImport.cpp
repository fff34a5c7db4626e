#include "members/MemberImport.h"

#include "members/CAction_ImportMembers.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolderIndex.h"
#include "members/MemberSeating.h"

#include <QHash>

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
              const QString& defaultPicture, const QList<CArrangeView*>& pages, const QString& stepText,
              QWidget* parent, const QString& progressTitle)
{
    Outcome out;
    if (!g_pMemberMgr)
        return out;
    // What each row becomes and the picture it brings, decided first: the
    // pictures are copied beside the window before anything changes.
    enum class Kind { Skip, Update, Add };
    QList<Kind> kinds;
    QList<int> copyOfRow;
    kinds.reserve(rows.size());
    copyOfRow.reserve(rows.size());
    MemberPhotoCopies copies;
    for (int i = 0; i < rows.size(); ++i) {
        const MemberSheetImport::Row& row = rows.at(i);
        CMember* known = replace ? nullptr : listed.value(i);
        const Kind kind = known && how == Listed::Skip ? Kind::Skip
            : known && how == Listed::Update          ? Kind::Update
                                                      : Kind::Add;
        kinds.append(kind);
        copyOfRow.append(kind != Kind::Skip && row.photo != defaultPicture ? copies.add(row.photo) : -1);
    }
    if (!copies.run(parent, progressTitle)) {
        out.cancelled = true;
        return out;
    }

    CAction_ImportMembers::Recorder recorder;
    if (replace)
        recorder.takeAll();
    PhotoFolderIndex& index = recorder.photoIndex();
    auto unwritten = [&out, &copies](int copy) {
        ++out.unwritten;
        if (out.writeError.isEmpty())
            out.writeError = copies.error(copy);
    };
    QList<MemberSeating::Seating> seating;
    for (int i = 0; i < rows.size(); ++i) {
        const MemberSheetImport::Row& row = rows.at(i);
        const int copy = copyOfRow.at(i);
        switch (kinds.at(i)) {
        case Kind::Skip:
            ++out.skipped;
            break;
        case Kind::Update: {
            CMember* known = listed.value(i);
            if (!row.career.isEmpty())
                known->m_strCareer = row.career;
            if (copy >= 0) {
                if (copies.state(copy) == MemberPhotoCopies::State::Written) {
                    const QString previous = recorder.setPhotoAside(known);
                    QString base = MemberPhotos::storedBase(row.photo);
                    if (copies.place(copy, base, index)) {
                        known->m_strPhotoName = base + QStringLiteral(".JPG");
                        ++out.photosCopied;
                    } else {
                        recorder.bringBack(previous);
                        unwritten(copy);
                        ++out.photosKept;
                    }
                } else {
                    if (copies.state(copy) == MemberPhotoCopies::State::Unwritten)
                        unwritten(copy);
                    ++out.photosKept;
                }
            }
            if (row.seatId != 0)
                seating.append({known, row.seatId, false});
            ++out.updated;
            break;
        }
        case Kind::Add: {
            if (!replace && listed.value(i))
                ++out.doubled;
            auto* member = new CMember;
            member->m_strName = row.name;
            member->m_strCareer = row.career;
            member->m_nSeatId = row.seatId;
            member->m_strPhotoName = row.photo;
            // Seats, tooltips and the browser find photos by name in the
            // photo folder: the picture is copied there, as the photo import
            // does.
            if (copy >= 0) {
                QString base = MemberPhotos::storedBase(row.photo);
                if (copies.state(copy) == MemberPhotoCopies::State::Written && copies.place(copy, base, index)) {
                    member->m_strPhotoName = base + QStringLiteral(".JPG");
                    ++out.photosCopied;
                } else {
                    member->m_strPhotoName = defaultPicture;
                    if (copies.state(copy) == MemberPhotoCopies::State::Unwritten)
                        unwritten(copy);
                    else
                        ++out.pictureless;
                }
            }
            out.added.append(member);
            seating.append({member, row.seatId, true});
            break;
        }
        }
    }
    if (out.photosCopied > 0)
        copies.syncFolder();
    g_pMemberMgr->appendMembers(out.added);
    out.unplaced = MemberSeating::seatInOrder(*g_pMemberMgr, seating, MemberSeating::seatsOnPages(pages));
    MemberSeating::refreshSeats(pages);
    recorder.finish(stepText);
    return out;
}

}
