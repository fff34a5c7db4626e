/*
 * Connects the scene's menu commands and its seat table to the member dialogs and lists through
 * callbacks, each of which looks up the window, the lists and the selected member when it runs,
 * not at registration.
 */
#include "members/MemberCommands.h"

#include "host/CUnitDataOpt.h"
#include "host/CUnitTypeOpt.h"
#include "host/HostGlobals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberActions.h"
#include "members/MemberGlobals.h"
#include "scene/SceneCommands.h"
#include "scene/SeatMemberInfo.h"
#include "scene/WindowHooks.h"

void registerMemberCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::LinkMember, [](CArrangeScene*) { MemberActions::linkSeatMember(WindowHooks::window()); });
    setCommand(ESceneCommand::LinkMembers, [](CArrangeScene*) { MemberActions::showBindSeatPersonDialog(); });
    setCommand(ESceneCommand::Attendance, [](CArrangeScene*) { MemberActions::browseAttendance(WindowHooks::window()); });
    setCommand(ESceneCommand::NameDisplay, [](CArrangeScene*) { MemberActions::openEditVfd(WindowHooks::window()); });

    // The seat table of a project: the member bound to the seat, or else
    // the unit's own texts.
    setSeatMemberInfoSource([](int id) {
        SeatMemberInfo info;
        CMember* member = g_pMemberMgr ? g_pMemberMgr->memberBySeat(id) : nullptr;
        // A bound member decides all three texts: if its name is empty, the unit's name does not
        // step in.
        if (member) {
            info.name = member->m_strName;
            info.position = member->m_strCareer;
            info.other = member->m_strOther;
        } else if (g_pUnitDataOpt) {
            info.name = g_pUnitDataOpt->name(id);
            info.position = g_pUnitDataOpt->career(id);
            info.other = g_pUnitDataOpt->other(id);
        }
        // Only the lowest bit of the unit type is passed on, so type 6 gives 0 and type 7 gives 1;
        // without the type table it is 0.
        info.type = g_pUnitTypeOpt ? (g_pUnitTypeOpt->unitType(id) & 1) : 0;
        return info;
    });
}
