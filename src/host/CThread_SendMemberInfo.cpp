/*
 * Sends each member's seat id, name and career to the host, pausing between members and showing
 * progress that can be cancelled. A cancel takes effect after the current member; those already
 * sent stay sent.
 */
#include "host/CThread_SendMemberInfo.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"

#include <QProgressDialog>

CThread_SendMemberInfo::CThread_SendMemberInfo(QObject* parent)
    : QThread(parent)
{
}

void CThread_SendMemberInfo::run()
{
    const QList<CMember*> members = g_pMemberMgr ? g_pMemberMgr->m_members : QList<CMember*>();
    QProgressDialog progress(tr("Set Name Display..."), tr("Stop"), 0, int(members.size()),
                             qobject_cast<QWidget*>(parent()));
    progress.setWindowModality(Qt::WindowModal);
    int i = 0;
    for (CMember* member : members) {
        if (member && g_pHost)
            g_pHost->sendMemberInfo(member->m_nSeatId, member->m_strName, member->m_strCareer);
        QThread::msleep(kMemberPauseMs);
        // Null members count as well, so the bar reaches its maximum, which is the list size.
        ++i;
        progress.setValue(i);
        if (progress.wasCanceled())
            break;
    }
    progress.close();
}
