#ifndef KEL_APP_PROMPTS_H
#define KEL_APP_PROMPTS_H

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

class QWidget;

// The main window's questions and file choosers go through these two
// functions. The program shows the real dialogs; a test installs its own
// answerer and chooser to see what was asked and to answer it.

// Which button Return presses.
enum class DefaultAnswer { Yes, No };

// Asks with two buttons, the yes-role button first and the no-role button
// second; Escape or closing the box counts as the no-role button. True when
// the yes-role button was clicked.
bool askYesNo(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
              const QString& noText, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);

// Tells the operator something, with one button; the question answerer of a
// test receives it as a question with that one button.
void tellOperator(QWidget* parent, const QString& title, const QString& text, const QString& okText);

// Asks for an existing file to open; empty when cancelled.
QString chooseOpenFile(const QString& caption, const QString& dir, const QString& filter);

// Given the title, the text and the button texts (yes role first), returns
// the index of the button clicked, or -1 for a box closed without a button.
using QuestionAnswerer = std::function<int(const QString& title, const QString& text, const QStringList& buttons)>;
using OpenFileChooser = std::function<QString(const QString& caption, const QString& dir, const QString& filter)>;

// Each installs a handler and returns the previous one; an empty handler
// restores the real dialog.
QuestionAnswerer setQuestionAnswerer(QuestionAnswerer answerer);
OpenFileChooser setOpenFileChooser(OpenFileChooser chooser);

// Runs a modal dialog of the main window (exec) and returns its result. A test
// installs a runner that gets the dialog to drive and close instead.
using ModalDialogRunner = std::function<int(QDialog* dialog)>;
ModalDialogRunner setModalDialogRunner(ModalDialogRunner runner);
int runModalDialog(QDialog* dialog);

// What every modal-dialog seam does: runs the dialog through the runner a
// test installed, or exec() when none is. A null dialog counts as rejected,
// and so does a dialog run by a runner that returns nothing.
template <class Runner>
int runDialogThrough(const Runner& runner, QDialog* dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (!runner)
        return dialog->exec();
    if constexpr (std::is_void_v<decltype(runner(dialog))>) {
        runner(dialog);
        return QDialog::Rejected;
    } else {
        return runner(dialog);
    }
}

#endif
