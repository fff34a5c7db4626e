#ifndef KEL_TESTS_PROMPTANSWERS_H
#define KEL_TESTS_PROMPTANSWERS_H

#include "platform/prompts/Prompts.h"

#include <QString>
#include <QStringList>

#include <functional>

// Small helpers for tests answering the program's prompts through the one
// family of handlers.
namespace KelTest {

// What a test gets unless it answers itself, so that no test hangs on a
// question nobody answers: boxes get their second button (the no-role
// answer of a question), file choosers are cancelled and modal dialogs
// close at once with nothing clicked.
void answerPromptsByDefault();
// The file choosers' part of it alone.
void cancelFileChoosers();

// Where a chooser starts the first time: the documents folder, the home
// folder where there is none. cancelFileChoosers() (and so
// answerPromptsByDefault()) forgets the folders earlier choosers were
// answered in, so a test starts there.
QString documentsFolder();

// The texts of a box's buttons in order, a standard button by the text its
// box shows.
QStringList buttonTexts(const Prompts::Box& box);

// What a box says: its text, or its informative text when it has no text.
QString boxText(const Prompts::Box& box);

// Answers every box from what it shows (title, text as boxText, button
// texts): answer returns the index of the button pressed. Returns the
// previous handler.
using BoxAnswer = std::function<int(const QString& title, const QString& text, const QStringList& buttons)>;
Prompts::BoxHandler answerBoxes(BoxAnswer answer);

// Answers every file chooser with the one path choose returns (empty for a
// cancelled chooser). Returns the previous handler.
using FileAnswer = std::function<QString(const QString& caption, const QString& dir, const QString& filter)>;
Prompts::FileHandler answerFiles(FileAnswer choose);

}

#endif
