#include "host/HostDialogs.h"

#include "app/Globals.h"
#include "app/Prompts.h"
#include "host/CDlgEditVfd.h"
#include "host/CDlgHostDataLoad.h"
#include "host/CDlgHostDetSetting.h"
#include "host/CDlgHostSetting.h"
#include "host/CDlgNetSetting.h"
#include "host/CDlgSendMsg.h"
#include "host/CDlgSetSeatFunciton.h"
#include "host/CThread_SendMemberInfo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsScene>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace HostDialogs {

namespace {
InfoBox& infoBox()
{
    static InfoBox box;
    return box;
}
FileChooser& fileChooser()
{
    static FileChooser chooser;
    return chooser;
}
DialogRunner& dialogRunner()
{
    static DialogRunner runner;
    return runner;
}
} // namespace

void setInfoBox(InfoBox box)
{
    infoBox() = std::move(box);
}

void showInfo(QWidget* parent, const QString& title, const QString& text)
{
    if (infoBox()) {
        infoBox()(parent, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("HostDialogs", "OK"), QMessageBox::AcceptRole);
    box.exec();
}

void setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

QString chooseFile(const QString& title, const QString& folder, const QString& filter)
{
    if (fileChooser())
        return fileChooser()(title, folder, filter);
    return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
}

void setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

void runDialog(QDialog* dialog)
{
    runDialogThrough(dialogRunner(), dialog);
}

void openHostSetting(QWidget* parent)
{
    runDialog(new CDlgHostSetting(parent));
}

void openHostDetSetting(QWidget* parent)
{
    runDialog(new CDlgHostDetSetting(parent));
}

void openNetSetting(QWidget* parent)
{
    runDialog(new CDlgNetSetting(parent));
}

void openSendMessage(QWidget* parent)
{
    runDialog(new CDlgSendMsg(parent));
}

void openSeatFunction(QWidget* parent)
{
    runDialog(new CDlgSetSeatFunciton(parent));
}

void openDataDownload(QWidget* parent, QGraphicsScene* scene)
{
    runDialog(new CDlgHostDataLoad(parent, scene ? static_cast<QObject*>(scene)
                                                 : static_cast<QObject*>(currentScene())));
}

void openEditVfd(QWidget* parent)
{
    CDlgEditVfd dialog(parent);
    runDialog(&dialog);
}

void sendAllMemberNames(QWidget* parent)
{
    auto* sender = new CThread_SendMemberInfo(parent);
    sender->run();
    sender->deleteLater();
}

void showTeaList(QWidget* teaList)
{
    if (!teaList)
        return;
    teaList->show();
    teaList->raise();
    teaList->activateWindow();
}

} // namespace HostDialogs
