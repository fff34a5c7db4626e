/*
 * Pairs picture files with members by name, then carries the pairing out as one recorded step.
 * plan only sorts the paths into four lists and changes no member; apply takes the matched and, if
 * asked, the unmatched ones and leaves the other two lists alone. apply works in two stages: the
 * first places files in the photo folder and notes their names by index, the second reads those
 * notes and changes the members. An empty note means that the file was not placed, and its path
 * ends up in unwritten.
 */
#include "members/MemberPhotoImport.h"

#include "members/CAction_ImportMembers.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolder.h"
#include "members/MemberGlobals.h"
#include "platform/widgets/WorkProgress.h"

#include <QHash>
#include <QSet>

namespace MemberPhotoImport {

namespace {

// Normalizing first turns a full-width "Ａ" into "A", which case folding then makes "a", so both
// spellings share one key.
QString loose(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

}

QString pictureName(const QString& path)
{
    // Without a separator both searches give -1, so the cut starts at 0 and a bare file name stays
    // whole.
    const QString file = path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    const int dot = int(file.lastIndexOf(QLatin1Char('.')));
    // "pics/Ann.Lee .jpg" gives "Ann.Lee", while ".jpg" gives an empty name, which plan lists as
    // unmatched.
    return (dot < 0 ? file : file.left(dot)).trimmed();
}

// The members are indexed once under both spellings, so a picture costs at most two hash lookups
// instead of a walk through the members.
Plan plan(const QStringList& paths, const QList<CMember*>& members)
{
    QHash<QString, QList<CMember*>> exact;
    QHash<QString, QList<CMember*>> loosely;
    for (CMember* m : members) {
        const QString name = m ? m->m_strName.trimmed() : QString();
        if (name.isEmpty())
            continue;
        // Each key holds a list, so that two members of the same name are seen as ambiguous
        // instead of one hiding the other.
        exact[name].append(m);
        loosely[loose(name)].append(m);
    }
    Plan p;
    QSet<CMember*> given;
    for (const QString& path : paths) {
        const QString name = pictureName(path);
        // An exact fit settles it before the loose one is tried: with members "Ann" and "ANN",
        // "Ann.jpg" goes to the first, but "ann.jpg" fits both loosely and is ambiguous.
        QList<CMember*> fits = name.isEmpty() ? QList<CMember*>() : exact.value(name);
        if (fits.isEmpty() && !name.isEmpty())
            fits = loosely.value(loose(name));
        if (fits.isEmpty())
            p.unmatched.append(path);
        else if (fits.size() > 1)
            p.ambiguous.append(path);
        else if (given.contains(fits.first()))
            p.repeated.append(path);
        else {
            // The first picture in path order gets the member. For a single member "Ann",
            // "Ann.jpg" is matched and a later "ann.png" counts as repeated.
            given.insert(fits.first());
            p.matched.append({path, fits.first()});
        }
    }
    return p;
}

Outcome apply(const Plan& plan, bool addUnmatched, const QString& stepText, MemberPhotoCopies& copies,
              const QHash<QString, int>& copyOf, QWidget* parent, const QString& progressTitle)
{
    Outcome out;
    if (!g_pMemberMgr)
        return out;
    CAction_ImportMembers::Recorder recorder;
    MemberStore& store = g_pMemberMgr->store();
    // The reason comes from the first listed path that has a copy with an error text; a path
    // without a copy is listed but has no text to ask for.
    auto unwritten = [&out, &copies](const QString& path, int copy) {
        out.unwritten.append(path);
        if (out.writeError.isEmpty() && copy >= 0)
            out.writeError = copies.error(copy);
    };
    // The number is tested first, because -1 stands for a path without a copy and must not reach
    // state().
    auto written = [&copies](int copy) {
        return copy >= 0 && copies.state(copy) == MemberPhotoCopies::State::Written;
    };
    const int matched = int(plan.matched.size());
    // A count of zero keeps the unmatched pictures out of every loop below, so they are not
    // reported as unwritten either.
    const int unmatched = addUnmatched ? int(plan.unmatched.size()) : 0;
    // The photo files' names, once placed: a matched member's photo, and the
    // base an unmatched picture's new member is named after.
    QStringList photos;
    // Both lists get their full length beforehand, so that index i still points at the same plan
    // entry when an earlier picture fails.
    QStringList bases;
    for (int i = 0; i < matched; ++i)
        photos.append(QString());
    for (int i = 0; i < unmatched; ++i)
        bases.append(QString());
    // The photo folder's part beside the window; the members on the window's
    // thread, in slices for a hall of them.
    WorkProgress::runToEnd(parent, progressTitle, MemberPhotoCopies::namingLabel(), matched + unmatched,
                           [&](WorkProgress::Control& control) {
        bool placed = false;
        for (int i = 0; i < matched; ++i) {
            const auto& [path, member] = plan.matched.at(i);
            const int copy = copyOf.value(path, -1);
            if (written(copy)) {
                // The old photo goes aside before the new one is placed; the ticket is kept so
                // that a failed placing can bring it back.
                const PhotoFolder::Ticket previous = recorder.setPhotoAside(member);
                QString base = MemberPhotos::storedBase(path);
                if (recorder.place(copies, copy, base)) {
                    // The name is built from base as it stands after place, not from the path
                    // again.
                    photos[i] = base + QStringLiteral(".JPG");
                    recorder.notePhoto(member, photos.at(i));
                    placed = true;
                } else {
                    recorder.bringBack(previous);
                }
            }
            control.advance();
        }
        for (int i = 0; i < unmatched; ++i) {
            const QString& path = plan.unmatched.at(i);
            const int copy = copyOf.value(path, -1);
            QString base = MemberPhotos::storedBase(path);
            if (written(copy) && recorder.place(copies, copy, base)) {
                bases[i] = base;
                placed = true;
            }
            control.advance();
        }
        // The folder is synced once after all the placing, and not at all when nothing was placed.
        if (placed)
            copies.syncFolder();

        control.beginStage(MemberPhotoCopies::addingLabel(), matched + unmatched);
        // The views hear of the whole import at once.
        control.onWindowThread([&] { store.beginBatch(); });
        // One index runs over both lists: with 3 matched and 2 unmatched pictures, i = 3 is j = 0,
        // the first unmatched one.
        recorder.ownInSlices(control, matched + unmatched, [&](int i) {
            if (i < matched) {
                const auto& [path, member] = plan.matched.at(i);
                if (photos.at(i).isEmpty()) {
                    unwritten(path, copyOf.value(path, -1));
                    return;
                }
                member->m_strPhotoName = photos.at(i);
                store.touch({member});
                out.attached.append(member);
                return;
            }
            const int j = i - matched;
            const QString& path = plan.unmatched.at(j);
            if (bases.at(j).isEmpty()) {
                unwritten(path, copyOf.value(path, -1));
                return;
            }
            // New members are only gathered here, in plan order; they join the member list
            // together after the last slice.
            auto* member = new CMember;
            member->m_strName = bases.at(j);
            member->m_strPhotoName = bases.at(j) + QStringLiteral(".JPG");
            out.added.append(member);
        });
        // The order matters: the new members are appended while the batch is still open, and the
        // step is finished only after the batch has closed.
        control.onWindowThread([&] {
            if (!out.added.isEmpty())
                recorder.own([&] { g_pMemberMgr->appendMembers(out.added); });
            store.endBatch();
            recorder.finish(stepText);
        });
    }, 2 * (matched + unmatched));
    return out;
}

}
