/*
 * Each prompt looks for an installed handler first and builds the Qt dialog only when that handler
 * is empty. The handlers start out empty and live for the whole program; a setter hands back the
 * one it replaces, so a caller can put it back later.
 */
#include "app/Prompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The static is built on first use, so a setter called during another file's static initialization
// finds it ready.
QuestionAnswerer& answerer()
{
    static QuestionAnswerer handler;
    return handler;
}

OpenFileChooser& openChooser()
{
    static OpenFileChooser handler;
    return handler;
}

ModalDialogRunner& dialogRunner()
{
    static ModalDialogRunner handler;
    return handler;
}

} // namespace

bool askYesNo(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
              const QString& noText, DefaultAnswer defaultAnswer)
{
    // Only index 0 is a yes: 1 for the second button and -1 for a closed box both give false.
    if (answerer())
        return answerer()(title, text, {yesText, noText}) == 0;
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setInformativeText(text);
    QPushButton* yes = box.addButton(yesText, QMessageBox::YesRole);
    QPushButton* no = box.addButton(noText, QMessageBox::NoRole);
    box.setEscapeButton(no);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::No ? no : yes);
    box.exec();
    // With custom buttons the result of exec() is opaque, so the clicked button itself is
    // compared; Escape reports the no button here.
    return box.clickedButton() == yes;
}

void tellOperator(QWidget* parent, const QString& title, const QString& text, const QString& okText)
{
    if (answerer()) {
        answerer()(title, text, {okText});
        return;
    }
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(title);
    box.setText(text);
    box.addButton(okText, QMessageBox::AcceptRole);
    box.exec();
}

QString chooseOpenFile(const QString& caption, const QString& dir, const QString& filter)
{
    if (openChooser())
        return openChooser()(caption, dir, filter);
    return QFileDialog::getOpenFileName(nullptr, caption, dir, filter);
}

QuestionAnswerer setQuestionAnswerer(QuestionAnswerer handler)
{
    // Copied before the move below overwrites it.
    QuestionAnswerer previous = answerer();
    answerer() = std::move(handler);
    return previous;
}

OpenFileChooser setOpenFileChooser(OpenFileChooser chooser)
{
    OpenFileChooser previous = openChooser();
    openChooser() = std::move(chooser);
    return previous;
}

ModalDialogRunner setModalDialogRunner(ModalDialogRunner runner)
{
    ModalDialogRunner previous = dialogRunner();
    dialogRunner() = std::move(runner);
    return previous;
}

int runModalDialog(QDialog* dialog)
{
    // A null dialog is turned away before the runner is looked at.
    return runDialogThrough(dialogRunner(), dialog);
}
