#include "members/MemberPhotoImport.h"

#include "members/CAction_ImportMembers.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolderIndex.h"
#include "members/MemberGlobals.h"

#include <QHash>
#include <QSet>

namespace MemberPhotoImport {

namespace {

QString loose(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

}

QString pictureName(const QString& path)
{
    const QString file = path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    const int dot = int(file.lastIndexOf(QLatin1Char('.')));
    return (dot < 0 ? file : file.left(dot)).trimmed();
}

Plan plan(const QStringList& paths, const QList<CMember*>& members)
{
    QHash<QString, QList<CMember*>> exact;
    QHash<QString, QList<CMember*>> loosely;
    for (CMember* m : members) {
        const QString name = m ? m->m_strName.trimmed() : QString();
        if (name.isEmpty())
            continue;
        exact[name].append(m);
        loosely[loose(name)].append(m);
    }
    Plan p;
    QSet<CMember*> given;
    for (const QString& path : paths) {
        const QString name = pictureName(path);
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
            given.insert(fits.first());
            p.matched.append({path, fits.first()});
        }
    }
    return p;
}

Outcome apply(const Plan& plan, bool addUnmatched, const QString& stepText, MemberPhotoCopies& copies,
              const QHash<QString, int>& copyOf)
{
    Outcome out;
    if (!g_pMemberMgr)
        return out;
    CAction_ImportMembers::Recorder recorder;
    PhotoFolderIndex& index = recorder.photoIndex();
    auto unwritten = [&out, &copies](const QString& path, int copy) {
        out.unwritten.append(path);
        if (out.writeError.isEmpty() && copy >= 0)
            out.writeError = copies.error(copy);
    };
    for (const auto& [path, member] : plan.matched) {
        const int copy = copyOf.value(path, -1);
        if (copy < 0 || copies.state(copy) != MemberPhotoCopies::State::Written) {
            unwritten(path, copy);
            continue;
        }
        const QString previous = recorder.setPhotoAside(member);
        QString base = MemberPhotos::storedBase(path);
        if (!copies.place(copy, base, index)) {
            recorder.bringBack(previous);
            unwritten(path, copy);
            continue;
        }
        member->m_strPhotoName = base + QStringLiteral(".JPG");
        out.attached.append(member);
    }
    if (addUnmatched) {
        for (const QString& path : plan.unmatched) {
            const int copy = copyOf.value(path, -1);
            QString base = MemberPhotos::storedBase(path);
            if (copy < 0 || copies.state(copy) != MemberPhotoCopies::State::Written
                || !copies.place(copy, base, index)) {
                unwritten(path, copy);
                continue;
            }
            auto* member = new CMember;
            member->m_strName = base;
            member->m_strPhotoName = base + QStringLiteral(".JPG");
            out.added.append(member);
        }
        if (!out.added.isEmpty())
            g_pMemberMgr->appendMembers(out.added);
    }
    if (!out.attached.isEmpty() || !out.added.isEmpty())
        copies.syncFolder();
    recorder.finish(stepText);
    return out;
}

}
