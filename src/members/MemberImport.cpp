/*
 * Turns worksheet rows into members of the list held by g_pMemberMgr, as one undo step. The
 * pairing from listedMembers goes by row index into heldSeats and apply. apply first decides what
 * each row becomes and copies the pictures, which the operator can still cancel; after that it
 * names the photos, updates or makes the members, seats them and repaints the seats. One recorder
 * follows those changes, and the store's batch stays open until the end.
 */
#include "members/MemberImport.h"

#include "members/CAction_ImportMembers.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolder.h"
#include "members/MemberSeating.h"
#include "platform/widgets/WorkProgress.h"

#include <QHash>

namespace MemberImport {

// Builds a queue of members per trimmed name and lets each row take the first one left. The result
// has one entry per row, nulls included, so callers look it up by row index.
QList<CMember*> listedMembers(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& members)
{
    QHash<QString, QList<CMember*>> byName;
    for (CMember* m : members) {
        // Null members and blank names are left out, so a row without a name finds no queue and
        // gets null.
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
        // Taking the member out keeps it from being paired twice: with two listed members called
        // Ann, three Ann rows give the first, the second and null. The emptied queue stays in the
        // hash, hence the isEmpty test above.
        found.append(it->takeFirst());
    }
    return found;
}

QSet<int> heldSeats(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& listed, Listed how,
                    bool replace)
{
    QSet<int> held;
    if (replace || !g_pMemberMgr)
        return held;
    const MemberStore& store = g_pMemberMgr->store();
    for (int i = 0; i < rows.size(); ++i) {
        const int seatId = rows.at(i).seatId;
        const CMember* holder = store.bySeat(seatId);
        if (!holder)
            continue;
        // value gives null past the end of listed, so such a row counts as naming nobody listed.
        const CMember* known = listed.value(i);
        if (known && how == Listed::Skip)
            continue;
        // If Ann holds seat 12, an Update row for Ann with seat 12 takes nothing from anyone, but
        // a row for Bob with seat 12 puts 12 in the set. Under AddAnyway even Ann's own row does,
        // since it makes a second Ann.
        if (known && how == Listed::Update && known == holder)
            continue;
        held.insert(seatId);
    }
    return held;
}

Outcome apply(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& listed, Listed how, bool replace,
              const QString& defaultPicture, const QList<CArrangeView*>& pages, const QString& stepText,
              QWidget* parent, const QString& progressTitle, bool keepHeld)
{
    Outcome out;
    if (!g_pMemberMgr)
        return out;
    // Read before anything changes: the seats the members of the list hold.
    const QSet<int> held = keepHeld ? heldSeats(rows, listed, how, replace) : QSet<int>();
    // What each row becomes and the picture it brings, decided first: the
    // pictures are copied beside the window before anything changes.
    enum class Kind { Skip, Update, Add };
    QList<Kind> kinds;
    // Copy numbers run apart from row numbers: with three rows whose middle one is skipped, this
    // holds 0, -1, 1. -1 means there is no picture to copy.
    QList<int> copyOfRow;
    kinds.reserve(rows.size());
    copyOfRow.reserve(rows.size());
    MemberPhotoCopies copies;
    for (int i = 0; i < rows.size(); ++i) {
        const MemberSheetImport::Row& row = rows.at(i);
        // With replace each row is taken as naming nobody, so all of them become Add.
        CMember* known = replace ? nullptr : listed.value(i);
        const Kind kind = known && how == Listed::Skip ? Kind::Skip
            : known && how == Listed::Update          ? Kind::Update
                                                      : Kind::Add;
        kinds.append(kind);
        copyOfRow.append(kind != Kind::Skip && row.photo != defaultPicture ? copies.add(row.photo) : -1);
    }
    // False means cancelled and nothing else. Pictures that failed still let the import go on;
    // their state is looked at row by row below.
    if (!copies.run(parent, progressTitle)) {
        out.cancelled = true;
        return out;
    }

    CAction_ImportMembers::Recorder recorder;
    MemberStore& store = g_pMemberMgr->store();
    // Counts each failure but keeps the reason of the first one only.
    auto unwritten = [&out, &copies](int copy) {
        ++out.unwritten;
        if (out.writeError.isEmpty())
            out.writeError = copies.error(copy);
    };
    // What became of each row's picture: the name its photo file was given,
    // or none.
    QStringList photos;
    for (int i = 0; i < rows.size(); ++i)
        photos.append(QString());
    QList<MemberSeating::Seating> seating;
    const QSet<int> onPages = MemberSeating::seatsOnPages(pages);
    const QList<CArrangeSeat*> shown = MemberSeating::seatItems(pages);
    // The total given to the dialog is two passes over the rows and one over the seat items: 200
    // rows and 500 seats make 900 steps.
    const int count = int(rows.size());
    // The photo folder's part beside the window; the members and the seats
    // on the window's thread, in slices for a hall of them.
    WorkProgress::runToEnd(parent, progressTitle, MemberPhotoCopies::namingLabel(), count,
                           [&](WorkProgress::Control& control) {
        // The views hear of the whole import at once.
        control.onWindowThread([&] { store.beginBatch(); });
        // Must come before the first copy is placed and the first member appended, so that what is
        // taken is the old list and not the new one.
        if (replace) {
            recorder.takeAllPhotos();
            control.onWindowThread([&] { recorder.takeAll(); });
        }
        bool placed = false;
        for (int i = 0; i < count; ++i) {
            const int copy = copyOfRow.at(i);
            if (copy >= 0 && copies.state(copy) == MemberPhotoCopies::State::Written) {
                QString base = MemberPhotos::storedBase(rows.at(i).photo);
                if (kinds.at(i) == Kind::Update) {
                    const CMember* known = listed.value(i);
                    // The old photo is set aside before the new copy is placed. If placing fails
                    // it is brought back, because the member then goes on using its old photo
                    // name.
                    const PhotoFolder::Ticket previous = recorder.setPhotoAside(known);
                    // place may change base, for instance from "ann" to "ann(2)", so the photo
                    // name is put together only after it returns. On failure it marks the copy
                    // Unwritten, which the next stage counts.
                    if (recorder.place(copies, copy, base)) {
                        photos[i] = base + QStringLiteral(".JPG");
                        // The recorder learns the new name here; the member itself gets it in the
                        // next stage, on the window's thread.
                        recorder.notePhoto(known, photos.at(i));
                        placed = true;
                    } else {
                        recorder.bringBack(previous);
                    }
                } else if (kinds.at(i) == Kind::Add && recorder.place(copies, copy, base)) {
                    photos[i] = base + QStringLiteral(".JPG");
                    placed = true;
                }
            }
            control.advance();
        }
        if (placed)
            copies.syncFolder();

        control.beginStage(MemberPhotoCopies::addingLabel(), count);
        recorder.ownInSlices(control, count, [&](int i) {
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
                    // An empty name covers a copy that could not be read, written or placed. Each
                    // adds to photosKept, and those Unwritten add to unwritten as well.
                    if (!photos.at(i).isEmpty()) {
                        known->m_strPhotoName = photos.at(i);
                        ++out.photosCopied;
                    } else {
                        if (copies.state(copy) == MemberPhotoCopies::State::Unwritten)
                            unwritten(copy);
                        ++out.photosKept;
                    }
                }
                if (row.seatId != 0 && held.contains(row.seatId))
                    ++out.keptHeld;
                else if (row.seatId != 0)
                    seating.append({known, row.seatId, false});
                // The fields above were set directly on the member, so the store has to be told
                // that it changed.
                store.touch({known});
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
                // This name stays only when copy is -1, and for an Add row that means row.photo
                // already is the default picture.
                member->m_strPhotoName = row.photo;
                // Seats, tooltips and the browser find photos by name in the
                // photo folder: the picture is copied there, as the photo
                // import does.
                if (copy >= 0) {
                    if (!photos.at(i).isEmpty()) {
                        member->m_strPhotoName = photos.at(i);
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
                if (held.contains(row.seatId)) {
                    // Its seat stays with the member who holds it; a seat
                    // number kept would take it at the next load.
                    member->m_nSeatId = 0;
                    ++out.keptHeld;
                } else {
                    // The last field is true for a new member and false for a listed one.
                    seating.append({member, row.seatId, true});
                }
                break;
            }
            }
        });
        // The new members join the manager in one call before the seating, which works on that
        // manager.
        control.onWindowThread([&] { recorder.own([&] { g_pMemberMgr->appendMembers(out.added); }); });
        // Requests go in one at a time in row order, updated and new members mixed, and the
        // returned counts add up to unplaced.
        recorder.ownInSlices(control, int(seating.size()), [&](int i) {
            out.unplaced += MemberSeating::seatInOrder(*g_pMemberMgr, {seating.at(i)}, onPages);
        });
        control.beginStage(MemberPhotoCopies::seatingLabel(), int(shown.size()));
        control.inSlices(int(shown.size()), [&](int i) { MemberSeating::refreshSeat(shown.at(i)); });
        // Closes the batch opened at the start of the work, then finishes the undo step once the
        // seats have been refreshed.
        control.onWindowThread([&] {
            store.endBatch();
            recorder.finish(stepText);
        });
    }, 2 * count + int(shown.size()));
    return out;
}

}
