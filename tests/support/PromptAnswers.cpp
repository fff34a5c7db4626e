/*
 * Installs handlers in Prompts so that boxes, file choosers and dialogs are answered without a
 * user. answerPromptsByDefault() covers all three kinds; answerBoxes() and answerFiles() then
 * replace one of them, handing the question to the test's function as plain strings.
 */
#include "PromptAnswers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <QPushButton>
#include <QMessageBox>

namespace KelTest {

void answerPromptsByDefault()
{
    Prompts::setBoxHandler([](const Prompts::Box&) { return 1; });
    cancelFileChoosers();
    // 0 is QDialog::Rejected, the result of a dismissed dialog.
    Prompts::setDialogRunner([](QDialog*) { return 0; });
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist, so it is checked on disk too.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void cancelFileChoosers()
{
    Prompts::setFolderMemoryFile(QString());
    Prompts::setFileHandler([](const Prompts::FileQuestion&) { return QStringList(); });
}

QStringList buttonTexts(const Prompts::Box& box)
{
    QStringList texts;
    // This box is never shown; it only lends each standard button the text Qt gives it.
    QMessageBox standard;
    for (const Prompts::Button& button : box.buttons) {
        if (button.standard == QMessageBox::NoButton)
            texts << button.text;
        else
            texts << standard.addButton(button.standard)->text();
    }
    return texts;
}

QString boxText(const Prompts::Box& box)
{
    return box.text.isEmpty() ? box.informativeText : box.text;
}

Prompts::BoxHandler answerBoxes(BoxAnswer answer)
{
    // An empty function is passed on as an empty handler, since calling it from the wrapper would
    // throw std::bad_function_call.
    if (!answer)
        return Prompts::setBoxHandler({});
    return Prompts::setBoxHandler([answer](const Prompts::Box& box) {
        return answer(box.title, boxText(box), buttonTexts(box));
    });
}

Prompts::FileHandler answerFiles(FileAnswer choose)
{
    if (!choose)
        return Prompts::setFileHandler({});
    return Prompts::setFileHandler([choose](const Prompts::FileQuestion& question) {
        const QString chosen = choose(question.caption, question.dir, question.filter);
        // An empty path becomes an empty list, the same answer that cancelFileChoosers() gives.
        return chosen.isEmpty() ? QStringList() : QStringList{chosen};
    });
}

}
