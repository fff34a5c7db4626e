/*
 * Walks the member list, hands each member's seat, name and post to the host with a pause after
 * each, and ends with one notice on how it went.
 */
#include "members/CThread_SendMemberInfo.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "host/HostTypes.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/SceneNotices.h"

#include <QProgressDialog>

CThread_SendMemberInfo::CThread_SendMemberInfo(QObject* parent)
    : QThread(parent)
{
}

void CThread_SendMemberInfo::run()
{
    // Without a manager the list is empty, so nothing is sent but the notice still comes.
    const QList<CMember*> members = g_pMemberMgr ? g_pMemberMgr->m_listMembers : QList<CMember*>();
    QProgressDialog progress(tr("Set Name Display..."), tr("Stop"), 0, int(members.size()),
                             qobject_cast<QWidget*>(parent()));
    progress.setWindowModality(Qt::WindowModal);
    const bool linkUp = g_pHost && g_pHost->isLinkUp();
    int i = 0;
    int sent = 0;
    bool stopped = false;
    for (CMember* member : members) {
        if (member && g_pHost) {
            g_pHost->sendMemberInfo(member->m_nSeatId, member->m_strName, member->m_strCareer);
            // Only seats that have a unit count as sent.
            if (member->m_nSeatId >= 1 && member->m_nSeatId <= kLastUnitId)
                ++sent;
        }
        QThread::msleep(kMemberPauseMs);
        ++i;
        // For a modal dialog this also handles waiting events, which lets a click on Stop be seen
        // just below.
        progress.setValue(i);
        if (progress.wasCanceled()) {
            // Stop pressed at the last member, 5 of 5, counts as a full run.
            stopped = i < int(members.size());
            break;
        }
    }
    progress.close();
    // Members without a seat have no unit to show their name.
    if (!linkUp)
        SceneNotices::tellOperator(tr("The names were not sent: the host is not connected."));
    else if (stopped)
        SceneNotices::tellOperator(tr("Names sent to %n unit(s); stopped before the last member.", nullptr, sent));
    else
        SceneNotices::tellOperator(tr("Names sent to %n unit(s).", nullptr, sent));
}
