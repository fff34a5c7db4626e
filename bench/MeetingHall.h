#ifndef KEL_BENCH_MEETINGHALL_H
#define KEL_BENCH_MEETINGHALL_H

#include "app/Globals.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QString>

#include <functional>

// A full meeting hall for the project benchmarks: one main seat page of
// seats 1 .. count in rows of 80, a member on every seat with a photo file
// of its own (written ".jpg", recorded ".JPG", as the photo import leaves
// them; writePhoto makes the file), every seat's name card, every tenth
// seat's tea service off, and a sign-in and a vote result over the hall,
// all in the global stores.
inline CArrangeView* makeMeetingHall(int count, const std::function<void(const QString& path, int id)>& writePhoto)
{
    auto* view = new CArrangeView(nullptr);
    CArrangeScene* scene = view->arrangeScene();
    scene->m_strName = QStringLiteral("Hall");
    scene->m_nPageKind = 1;
    auto* signIn = new CSignRecord(QStringLiteral("Morning sign-in"), QStringLiteral("2026-12-17 08:00:00"), count);
    auto* vote = new CVoteRecord(QStringLiteral("Motion 1"), QStringLiteral("2026-12-17 09:00:00"), 0, false, count);
    for (int id = 1; id <= count; ++id) {
        auto* seat = new CArrangeSeat;
        scene->addItem(seat);
        seat->setPos(40 + ((id - 1) % 80) * 60.0, 40 + ((id - 1) / 80) * 60.0);
        scene->setSeatId(id, seat);
        writePhoto(g_strPhotoDir + QStringLiteral("%1.jpg").arg(id), id);
        auto* m = new CMember;
        m->m_nId = id;
        m->m_nSeatId = id;
        m->m_strName = QStringLiteral("Member %1").arg(id);
        m->m_strCareer = QStringLiteral("Delegate");
        m->m_strPhotoName = QStringLiteral("%1.JPG").arg(id);
        g_pMemberMgr->appendMembers({m});
        g_pUnitDataOpt->setName(id, m->m_strName);
        g_pUnitDataOpt->setCareer(id, m->m_strCareer);
        g_pUnitDataOpt->setOther(id, QStringLiteral("Row %1").arg(id / 80 + 1));
        if (id % 10 == 0)
            g_pUnitEnableOpt->setTeaEnabled(id, false);
        (id % 20 ? signIn->arrivedNames : signIn->absentNames).append(m->m_strName);
        if (QStringList* names = vote->namesOfKey(id % 20 ? 1 + id % 3 : CVoteRecord::kNotVotedList))
            names->append(m->m_strName);
    }
    signIn->signedCount = int(signIn->arrivedNames.size());
    g_pSignResults->records.append(signIn);
    g_pVoteResults->records.append(vote);
    return view;
}

#endif
