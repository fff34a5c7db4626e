/*
 * Each prompt first looks into its own slot for an installed handler and calls that; with an empty
 * slot it opens the Qt box or chooser. The slots last as long as the program, so a handler stays
 * in force for all callers until a setter replaces it.
 */
#include "members/MemberPrompts.h"

#include "app/Prompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace MemberPrompts {

namespace {
// Returned by reference, so that the setter and the prompt share one object. As a local static it
// is built on first use, whatever the order in which other static objects start.
MessageHandler& messageHandler()
{
    static MessageHandler h;
    return h;
}
FilesChooser& filesChooser()
{
    static FilesChooser c;
    return c;
}
FileChooser& fileChooser()
{
    static FileChooser c;
    return c;
}
DialogRunner& dialogRunner()
{
    static DialogRunner r;
    return r;
}
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    // The old handler is moved out to the caller, who can pass it back later to restore it.
    return std::exchange(messageHandler(), std::move(handler));
}

void message(QWidget* parent, Icon icon, const QString& title, const QString& text)
{
    if (messageHandler()) {
        messageHandler()(icon, title, text);
        return;
    }
    if (icon == Icon::Warning)
        QMessageBox::warning(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
    else
        QMessageBox::information(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

FilesChooser setOpenFilesChooser(FilesChooser chooser)
{
    return std::exchange(filesChooser(), std::move(chooser));
}

QStringList openFiles(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // The handler's answer is returned as it is, without the parent being passed on. From the Qt
    // chooser an empty list means that the user cancelled.
    if (filesChooser())
        return filesChooser()(caption, dir, filter);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

FileChooser setOpenFileChooser(FileChooser chooser)
{
    return std::exchange(fileChooser(), std::move(chooser));
}

QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // As with openFiles, a cancelled Qt chooser shows as an empty string.
    if (fileChooser())
        return fileChooser()(caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

DialogRunner setDialogRunner(DialogRunner runner)
{
    return std::exchange(dialogRunner(), std::move(runner));
}

int runDialog(QDialog* dialog)
{
    // The runner is passed on even when it is empty; there is no test for that here, unlike in the
    // other prompts.
    return runDialogThrough(dialogRunner(), dialog);
}

}
