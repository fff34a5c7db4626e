#include "members/MemberActions.h"

#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CDlgEditVfd.h"
#include "members/CDlgLinkMember.h"
#include "members/CMemberMgr.h"
#include "members/CThread_SendMemberInfo.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberGlobals.h"
#include "members/PhotoFolder.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QPointer>

#include <memory>

namespace MemberActions {

namespace {
QPointer<CDlgBindSeatPerson>& keptDialog()
{
    static QPointer<CDlgBindSeatPerson> dialog;
    return dialog;
}
}

void browseAttendance(QWidget* parent)
{
    std::unique_ptr<CDlgBrowsePhoto> dialog(new CDlgBrowsePhoto(parent));
    Prompts::runDialog(dialog.get());
}

void linkSeatMember(QWidget* parent)
{
    // Deletes itself when closed.
    auto* dialog = new CDlgLinkMember(parent);
    Prompts::runDialog(dialog);
}

void openEditVfd(QWidget* parent)
{
    CDlgEditVfd dialog(parent);
    Prompts::runDialog(&dialog);
}

void sendAllMemberNames(QWidget* parent)
{
    auto* sender = new CThread_SendMemberInfo(parent);
    sender->run();
    sender->deleteLater();
}

CDlgBindSeatPerson* rebuildBindSeatPersonDialog(QWidget* mainWindow)
{
    if (keptDialog())
        keptDialog()->deleteLater();
    keptDialog() = new CDlgBindSeatPerson(mainWindow);
    return keptDialog();
}

CDlgBindSeatPerson* bindSeatPersonDialog()
{
    return keptDialog();
}

void showBindSeatPersonDialog()
{
    if (keptDialog())
        keptDialog()->show();
}

void listSeatsForBinding()
{
    if (keptDialog())
        keptDialog()->m_pTable->loadSeats();
}

void retranslate()
{
    if (keptDialog())
        keptDialog()->retranslate();
}

bool toggleMemberNames()
{
    if (!g_pMemberMgr)
        return false;
    g_pMemberMgr->m_bShowName = !g_pMemberMgr->m_bShowName;
    if (QGraphicsScene* scene = currentScene())
        scene->update(QRectF());
    return g_pMemberMgr->m_bShowName;
}

void clearMembersForPackage()
{
    if (g_pMemberMgr)
        g_pMemberMgr->clear();
    // No step can bring back what was set aside since the last save: the
    // photo folder goes back to what the saved meeting names, which the
    // package then replaces, or which is opened again when it cannot be.
    PhotoFolder::instance().recover();
}

}
