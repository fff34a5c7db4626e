/*
 * Shows error boxes and file choosers, or hands the request to a replacement function when one is
 * installed. Each kind of prompt has its own static slot, which its setter swaps and its prompt
 * function tests on every call. The parent widget is not passed to a replacement, and the
 * replacement's answer is returned unchanged.
 */
#include "members/SpreadsheetPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace SpreadsheetPrompts {

namespace {
CriticalHandler& criticalHandler()
{
    // Being local to the function, the slot is built on first use, so a setter may run before this
    // file's other statics are ready.
    static CriticalHandler h;
    return h;
}
SaveChooser& saveChooser()
{
    static SaveChooser c;
    return c;
}
OpenChooser& openChooser()
{
    static OpenChooser c;
    return c;
}
FolderChooser& folderChooser()
{
    static FolderChooser c;
    return c;
}
}

CriticalHandler setCriticalHandler(CriticalHandler handler)
{
    // The caller can keep the returned handler and set it again afterwards, which lets
    // replacements nest.
    return std::exchange(criticalHandler(), std::move(handler));
}

void critical(QWidget* parent, const QString& title, const QString& text)
{
    if (criticalHandler()) {
        criticalHandler()(title, text);
        return;
    }
    QMessageBox::critical(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

SaveChooser setSaveChooser(SaveChooser chooser)
{
    return std::exchange(saveChooser(), std::move(chooser));
}

QString saveFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                 const QString& defaultSuffix)
{
    if (saveChooser())
        return saveChooser()(caption, dir, filter, defaultSuffix);
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // With the suffix "xlsx", a typed "members" comes back as "members.xlsx", while "members.xls"
    // keeps its own ending.
    dialog.setDefaultSuffix(defaultSuffix);
    // Cancelling gives an empty string, which callers must take as "no file chosen".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

OpenChooser setOpenChooser(OpenChooser chooser)
{
    return std::exchange(openChooser(), std::move(chooser));
}

QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (openChooser())
        return openChooser()(caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, QFileDialog::ReadOnly);
}

FolderChooser setFolderChooser(FolderChooser chooser)
{
    return std::exchange(folderChooser(), std::move(chooser));
}

QString folder(QWidget* parent, const QString& caption, const QString& dir)
{
    if (folderChooser())
        return folderChooser()(caption, dir);
    // Passing options replaces Qt's default of ShowDirsOnly, so it is named again beside ReadOnly.
    // Cancelling gives an empty string here too.
    return QFileDialog::getExistingDirectory(parent, caption, dir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

}
