#ifndef KEL_MEMBERS_MEMBERPROMPTS_H
#define KEL_MEMBERS_MEMBERPROMPTS_H

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// The message boxes, file choosers and nested modal dialogs of the member
// dialogs go through these seams, so tests can answer them without a window
// waiting on the event loop. Each setter returns the previous handler; an
// empty handler brings back the real box or chooser.
namespace MemberPrompts {

enum class Icon { Information, Warning };

using MessageHandler = std::function<void(Icon icon, const QString& title, const QString& text)>;
MessageHandler setMessageHandler(MessageHandler handler);
// A box with a single "OK" button.
void message(QWidget* parent, Icon icon, const QString& title, const QString& text);

using FilesChooser = std::function<QStringList(const QString& caption, const QString& dir, const QString& filter)>;
FilesChooser setOpenFilesChooser(FilesChooser chooser);
QStringList openFiles(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

using FileChooser = std::function<QString(const QString& caption, const QString& dir, const QString& filter)>;
FileChooser setOpenFileChooser(FileChooser chooser);
QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

// Runs a modal dialog (exec); tests get the dialog to drive and answer.
using DialogRunner = std::function<int(QDialog* dialog)>;
DialogRunner setDialogRunner(DialogRunner runner);
int runDialog(QDialog* dialog);

}

#endif
