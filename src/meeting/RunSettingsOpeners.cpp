/*
 * Registers two callbacks for the sign-in and vote settings properties; each reads g_pMainWindow
 * when it is called, not when it is registered.
 */
#include "meeting/RunSettingsOpeners.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CDlgSignSetting.h"
#include "meeting/CDlgVoteSetting.h"
#include "properties/PropertySeams.h"
#include "scene/ArrangeTypes.h"

void registerRunSettingsOpeners()
{
    PropertySeams::setSettingsOpener(PROP_SIGNSETTING, [] { CDlgSignSetting::openModal(g_pMainWindow); });
    PropertySeams::setSettingsOpener(PROP_VOTESETTING, [] { CDlgVoteSetting::openModal(g_pMainWindow); });
}
