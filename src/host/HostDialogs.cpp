/*
 * Builds each host dialog with the caller's parent and hands it to Prompts::runDialog(), so
 * callers need not include the dialog classes. Nothing here keeps a pointer to a dialog
 * afterwards. The tea list differs: the caller passes in an existing widget, which is only shown.
 */
#include "host/HostDialogs.h"

#include "host/CDlgHostDataLoad.h"
#include "host/CDlgHostDetSetting.h"
#include "host/CDlgHostSetting.h"
#include "host/CDlgNetSetting.h"
#include "host/CDlgSendMsg.h"
#include "host/CDlgSetSeatFunciton.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneGlobals.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPointer>

namespace HostDialogs {

void showInfo(QWidget* parent, const QString& title, const QString& text)
{
    Prompts::tell(parent, title, text, QCoreApplication::translate("HostDialogs", "OK"));
}

void openHostSetting(QWidget* parent)
{
    Prompts::runDialog(new CDlgHostSetting(parent));
}

void openHostDetSetting(QWidget* parent)
{
    Prompts::runDialog(new CDlgHostDetSetting(parent));
}

void openNetSetting(QWidget* parent)
{
    Prompts::runDialog(new CDlgNetSetting(parent));
}

void openSendMessage(QWidget* parent)
{
    Prompts::runDialog(new CDlgSendMsg(parent));
}

void openSeatFunction(QWidget* parent)
{
    Prompts::runDialog(new CDlgSetSeatFunciton(parent));
}

void openDataDownload(QWidget* parent, QGraphicsScene* scene)
{
    // The casts give both branches of the conditional one common type, QObject*.
    Prompts::runDialog(new CDlgHostDataLoad(parent, scene ? static_cast<QObject*>(scene)
                                                 : static_cast<QObject*>(currentScene())));
}

void showTeaList(QWidget* teaList)
{
    if (!teaList)
        return;
    teaList->show();
    // show() alone does not bring an already visible list forward, so it is also raised and given
    // focus.
    teaList->raise();
    teaList->activateWindow();
}

} // namespace HostDialogs
