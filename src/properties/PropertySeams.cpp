#include "properties/PropertySeams.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/MemberActions.h"
#include "platform/prompts/Prompts.h"
#include "properties/CDlgColumnSetting.h"
#include "properties/CDlgInstallRect.h"
#include "properties/CDlgPieSetting.h"
#include "properties/CDlgSetText.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CDlgSeatSort.h"
#include "tools/CDlgStaticTextChange.h"

#include <QTreeWidgetItem>

namespace {

QMap<int, std::function<void()>>& openers()
{
    static QMap<int, std::function<void()>> map;
    return map;
}

PropertySeams::SeatIdDisplayRecorder& seatIdRecorder()
{
    static PropertySeams::SeatIdDisplayRecorder recorder;
    return recorder;
}

std::function<void(const QString&)>& sceneNameSetter()
{
    static std::function<void(const QString&)> setter;
    return setter;
}

int workMode()
{
    return g_pUserMgr ? g_pUserMgr->currentMode() : int(USER_PROJECT);
}

}

namespace PropertySeams {

void setSettingsOpener(int kind, std::function<void()> opener)
{
    if (opener)
        openers()[kind] = std::move(opener);
    else
        openers().remove(kind);
}

bool hasSettingsOpener(int kind)
{
    return openers().contains(kind);
}

void runSettingsAction(int kind)
{
    if (openers().contains(kind)) {
        // A copy: the opener may replace itself while it runs.
        const std::function<void()> opener = openers().value(kind);
        opener();
        return;
    }
    switch (kind) {
    case PROP_FRAME: {
        auto* dlg = new CDlgInstallRect(g_pMainWindow);
        Prompts::runDialog(dlg);
        break;
    }
    case PROP_COLUMN:
        CDlgColumnSetting::openForSelection(g_pMainWindow);
        break;
    case PROP_PIE:
        CDlgPieSetting::openForSelection(g_pMainWindow);
        break;
    case PROP_SETTEXT:
        CDlgSetText::openForSelection(g_pMainWindow);
        break;
    case 5: // plain static text
        CDlgStaticTextChange::openModal(g_pMainWindow);
        break;
    case PROP_SEATID:
        CDlgSeatSort::openModal(g_pMainWindow);
        break;
    case PROP_LINKMEMBER:
        MemberActions::linkSeatMember(g_pMainWindow);
        break;
    default:
        // Kinds whose dialogs other parts of the program bring register an
        // opener; until then their button does nothing.
        break;
    }
}

void setSeatIdDisplayStateRecorder(SeatIdDisplayRecorder recorder)
{
    seatIdRecorder() = std::move(recorder);
}

void recordSeatIdDisplayState(const QMap<CArrangeView*, bool>& oldFlags, const QMap<CArrangeView*, bool>& newFlags)
{
    if (seatIdRecorder())
        seatIdRecorder()(oldFlags, newFlags);
}

void setCurrentSceneNameSetter(std::function<void(const QString&)> setter)
{
    sceneNameSetter() = std::move(setter);
}

void setCurrentSceneName(const QString& name)
{
    if (sceneNameSetter()) {
        sceneNameSetter()(name);
        return;
    }
    if (!g_pMainWindow)
        return;
    CTaskTab* tabs = workMode() == USER_PROJECT ? g_pMainWindow->sceneTabWidget() : g_pMainWindow->meetingTabWidget();
    CArrangeView* view = tabs ? tabs->currentView() : nullptr;
    if (view && view->arrangeScene())
        view->arrangeScene()->m_strName = name;
}

void renameShownPageTreeItem(const QString& name)
{
    if (workMode() != USER_EDIT || !g_pMainWindow || !g_pMainWindow->meetingProject())
        return;
    CTaskTab* pages = g_pMainWindow->meetingTabWidget();
    CArrangeView* view = pages ? pages->currentView() : nullptr;
    if (QTreeWidgetItem* item = view ? g_pMainWindow->meetingProject()->treeItemOfView(view) : nullptr)
        item->setText(0, name);
}

}
