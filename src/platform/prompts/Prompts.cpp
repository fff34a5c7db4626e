/*
 * Turns questions to the user into message boxes, file choosers and modal dialogs, or hands them
 * to an installed handler whose return value becomes the answer. Box answers travel as indices
 * into the box's button list, so the order of that list matters from its building to the reading
 * of the answer. File choosers share one path that always yields a list; given a Place, they also
 * read a folder memory before opening and write it after an answer. Handlers and folder memory are
 * function-local statics shared by the whole program, so setFolderMemoryFile has to run before the
 * first chooser that should start in a folder kept earlier.
 */
#include "platform/prompts/Prompts.h"

#include "platform/files/IniFile.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace Prompts {

namespace {

// Built on the first call and returned by reference, so that setBoxHandler can exchange it in
// place. An empty std::function tests false, which is how the callers know to show the real box.
BoxHandler& boxHandler()
{
    static BoxHandler handler;
    return handler;
}

FileHandler& fileHandler()
{
    static FileHandler handler;
    return handler;
}

DialogRunner& dialogRunner()
{
    static DialogRunner runner;
    return runner;
}

// The role QMessageBox gives each standard button, so that a test's handler
// sees which button a static box makes its default.
QMessageBox::ButtonRole standardRole(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
    case QMessageBox::Save:
    case QMessageBox::SaveAll:
    case QMessageBox::Open:
    case QMessageBox::Retry:
    case QMessageBox::Ignore:
        return QMessageBox::AcceptRole;
    // Reject roles matter beyond the display: withSafeAnswer picks the first button with this role
    // or NoRole as the answer for Return and Escape.
    case QMessageBox::Cancel:
    case QMessageBox::Close:
    case QMessageBox::Abort:
        return QMessageBox::RejectRole;
    case QMessageBox::Discard:
        return QMessageBox::DestructiveRole;
    case QMessageBox::Help:
        return QMessageBox::HelpRole;
    case QMessageBox::Apply:
        return QMessageBox::ApplyRole;
    case QMessageBox::Yes:
    case QMessageBox::YesToAll:
        return QMessageBox::YesRole;
    case QMessageBox::No:
    case QMessageBox::NoToAll:
        return QMessageBox::NoRole;
    case QMessageBox::Reset:
    case QMessageBox::RestoreDefaults:
        return QMessageBox::ResetRole;
    // InvalidRole matches neither the accept test in staticBox nor the no and reject test in
    // withSafeAnswer, so such a button is not picked by its role.
    default:
        return QMessageBox::InvalidRole;
    }
}

// The box a static function shows, described for a test's handler: the
// buttons in QMessageBox's order, the default the one asked for or else the
// first accepting one.
Box staticBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    Box box;
    box.parent = parent;
    box.icon = icon;
    box.title = title;
    box.text = text;
    // Each standard button is one bit, so the buttons are listed by bit value, not as the caller
    // wrote them. Save|Discard|Cancel gives 0 Save, 1 Cancel, 2 Discard, and a handler that
    // answers 1 therefore means Cancel.
    for (uint mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        const auto standard = static_cast<QMessageBox::StandardButton>(uint(buttons) & mask);
        if (standard == QMessageBox::NoButton)
            continue;
        const QMessageBox::ButtonRole role = standardRole(standard);
        // The size is read before the append below, so it is the index this button is about to
        // get. For Ok|Cancel with Cancel as default, Ok becomes entry 0 and Cancel matches at size
        // 1. Yes|No with no default asked for leaves -1, because YesRole is not AcceptRole.
        if (box.defaultButton < 0
            && ((defaultButton == QMessageBox::NoButton && role == QMessageBox::AcceptRole)
                || standard == defaultButton))
            box.defaultButton = int(box.buttons.size());
        box.buttons.append({QString(), role, standard});
    }
    return box;
}

QMessageBox::StandardButton staticAnswer(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    // The handler gets the box straight from staticBox, not through withSafeAnswer, so
    // escapeButton is -1 here and defaultButton may be.
    if (boxHandler()) {
        const Box box = staticBox(parent, icon, title, text, buttons, defaultButton);
        const int answer = boxHandler()(box);
        // Covers -1 for a box closed without a button as well as an index past the end, neither of
        // which may reach at().
        if (answer < 0 || answer >= box.buttons.size())
            return QMessageBox::NoButton;
        return box.buttons.at(answer).standard;
    }
    switch (icon) {
    case QMessageBox::Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case QMessageBox::Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    default:
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    }
}

// Builds the real box; added holds its buttons in the order of box.buttons.
QMessageBox* buildBox(const Box& box, QList<QAbstractButton*>& added)
{
    // Created without standard buttons so that the ones added below line up with box.buttons. The
    // caller takes over the box: ask deletes it, showModeless lets it delete itself on closing.
    auto* message = new QMessageBox(box.icon, box.title, box.text, QMessageBox::NoButton, box.parent);
    if (!box.informativeText.isEmpty())
        message->setInformativeText(box.informativeText);
    for (const Button& button : box.buttons) {
        // A set standard button wins: Qt then supplies its text and role, and those in the Button
        // are ignored.
        if (button.standard != QMessageBox::NoButton)
            added.append(message->addButton(button.standard));
        else
            added.append(message->addButton(button.text, button.role));
    }
    // An index outside the list is skipped, leaving the choice to QMessageBox. The cast is needed
    // because setDefaultButton takes a QPushButton, while setEscapeButton accepts the abstract
    // type.
    if (box.defaultButton >= 0 && box.defaultButton < added.size())
        message->setDefaultButton(qobject_cast<QPushButton*>(added.at(box.defaultButton)));
    if (box.escapeButton >= 0 && box.escapeButton < added.size())
        message->setEscapeButton(added.at(box.escapeButton));
    return message;
}

// Returns a list for every kind, so that choosers for one path and for several share the code that
// remembers folders. An empty list means cancelled.
QStringList chooseFiles(const FileQuestion& question)
{
    if (fileHandler())
        return fileHandler()(question);
    QString one;
    switch (question.kind) {
    case FileKind::OpenFiles:
        return QFileDialog::getOpenFileNames(question.parent, question.caption, question.dir, question.filter,
                                             nullptr, question.options);
    case FileKind::OpenFile:
        one = QFileDialog::getOpenFileName(question.parent, question.caption, question.dir, question.filter,
                                           nullptr, question.options);
        break;
    case FileKind::Folder:
        one = QFileDialog::getExistingDirectory(question.parent, question.caption, question.dir, question.options);
        break;
    case FileKind::SaveFile:
        if (question.defaultSuffix.isEmpty()) {
            one = QFileDialog::getSaveFileName(question.parent, question.caption, question.dir, question.filter,
                                               nullptr, question.options);
            break;
        }
        // The static chooser does not add a default suffix to a typed name.
        QFileDialog dialog(question.parent, question.caption, question.dir, question.filter);
        // setOptions replaces the whole set, so it is called only when the caller asked for
        // something; otherwise the dialog keeps its own defaults.
        if (question.options)
            dialog.setOptions(question.options);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, which a save chooser needs.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(question.defaultSuffix);
        if (dialog.exec() == QDialog::Accepted)
            return dialog.selectedFiles().mid(0, 1);
        return {};
    }
    // The static choosers report a cancel as an empty string. Wrapped in a list it would look like
    // an answer, and chooseAndRemember would record a folder for it.
    if (one.isEmpty())
        return {};
    return {one};
}

// Two layers: startFolder looks in folders first and reads the file only for a kind not yet
// answered in this run.
struct FolderMemory {
    QString file;
    QHash<QString, QString> folders; // kind -> folder, this run's answers
};

FolderMemory& folderMemory()
{
    static FolderMemory memory;
    return memory;
}

// Reading and writing both build the key here, so they cannot drift apart. The kind "pdf" gives
// "folders/pdf", which QSettings takes as the key pdf in the section folders.
QString folderKey(const QString& kind)
{
    return QStringLiteral("folders/") + kind;
}

void rememberFolder(const QString& kind, const QString& folder)
{
    FolderMemory& memory = folderMemory();
    memory.folders.insert(kind, folder);
    // Not kept for the next start when the file cannot be written; this run
    // still starts there.
    if (!memory.file.isEmpty())
        IniFile::write(memory.file, {{folderKey(kind), folder}});
}

// The place's folder, with the proposed name when there is one.
FileQuestion placed(FileQuestion question, const Place& place)
{
    // A non-empty place is what later makes chooseAndRemember record the answer.
    question.place = place.kind;
    const QString folder = startFolder(place.kind);
    // Only the last part of the proposed name is used, since QDir::filePath returns an absolute
    // name unchanged and would bypass the folder. With the folder /home/docs, the name
    // /tmp/plan.pdf becomes /home/docs/plan.pdf.
    question.dir = place.fileName.isEmpty() ? folder : QDir(folder).filePath(QFileInfo(place.fileName).fileName());
    return question;
}

QStringList chooseAndRemember(const FileQuestion& question)
{
    const QStringList chosen = chooseFiles(question);
    // Choosers opened with a plain directory have no place and leave the memory alone, and so does
    // a cancelled one.
    if (!question.place.isEmpty() && !chosen.isEmpty()) {
        const QFileInfo answer(chosen.constFirst());
        // A chosen folder is remembered itself, a chosen file by the folder it lies in: /a/b/c.pdf
        // records /a/b, and the folder /a/b also records /a/b, not /a. When several files were
        // chosen, the first one decides.
        rememberFolder(question.place,
                       question.kind == FileKind::Folder ? answer.absoluteFilePath() : answer.absolutePath());
    }
    return chosen;
}

QString chooseOne(const FileQuestion& question)
{
    const QStringList chosen = chooseAndRemember(question);
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

} // namespace

BoxHandler setBoxHandler(BoxHandler handler)
{
    return std::exchange(boxHandler(), std::move(handler));
}

Box withSafeAnswer(Box box)
{
    // A single button leaves nothing to choose between, and a box that names both indices has
    // already decided.
    if (box.buttons.size() < 2 || (box.defaultButton >= 0 && box.escapeButton >= 0))
        return box;
    int safe = -1;
    // The loop condition stops at the first match. For Save, Discard, Cancel the roles are accept,
    // destructive and reject, so safe becomes 2.
    for (int i = 0; i < box.buttons.size() && safe < 0; ++i) {
        const Button& button = box.buttons.at(i);
        // A Button that names a standard button may leave its role at InvalidRole, so the role is
        // worked out from the standard button instead.
        const QMessageBox::ButtonRole role =
            button.standard != QMessageBox::NoButton ? standardRole(button.standard) : button.role;
        if (role == QMessageBox::NoRole || role == QMessageBox::RejectRole)
            safe = i;
    }
    if (safe < 0)
        return box;
    // Each index is filled in separately, so a named one survives: a yes and no box with default 0
    // and no escape button keeps 0 and gets escape 1.
    if (box.defaultButton < 0)
        box.defaultButton = safe;
    if (box.escapeButton < 0)
        box.escapeButton = safe;
    return box;
}

int ask(const Box& asked)
{
    const Box box = withSafeAnswer(asked);
    if (boxHandler())
        return boxHandler()(box);
    QList<QAbstractButton*> added;
    QMessageBox* message = buildBox(box, added);
    message->exec();
    // Must be read before the delete, as clickedButton belongs to the box. With no button clicked
    // it is null, which is not in the list, so indexOf gives -1.
    const int answer = int(added.indexOf(message->clickedButton()));
    delete message;
    return answer;
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
              const QString& noText, bool yesIsDefault)
{
    Box box;
    box.parent = parent;
    box.title = title;
    box.informativeText = text;
    // The order is fixed: the default and escape indices below and the comparison with 0 at the
    // end all count on yes being 0 and no being 1.
    box.buttons = {{yesText, QMessageBox::YesRole}, {noText, QMessageBox::NoRole}};
    box.defaultButton = yesIsDefault ? 0 : 1;
    box.escapeButton = 1;
    // Comparing with 0 makes -1, a box closed without a button, count as no.
    return ask(box) == 0;
}

void tell(QWidget* parent, const QString& title, const QString& text, const QString& okText)
{
    Box box;
    box.parent = parent;
    box.icon = QMessageBox::Information;
    box.title = title;
    box.text = text;
    box.buttons = {{okText, QMessageBox::AcceptRole}};
    // The answer is dropped, since pressing the button and closing the box mean the same here.
    ask(box);
}

// This function and the two after it differ only in the icon, by which staticAnswer picks the
// QMessageBox function to call.
QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return staticAnswer(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return staticAnswer(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return staticAnswer(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox* showModeless(const Box& shown)
{
    const Box box = withSafeAnswer(shown);
    QList<QAbstractButton*> added;
    QMessageBox* message = buildBox(box, added);
    // The box frees itself on closing, so callers must not delete it after that or use the
    // returned pointer once it is closed.
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setModal(false);
    message->show();
    // Unlike in ask, the real box is built and shown even when a handler is installed, so that its
    // answer can press a real button.
    if (boxHandler()) {
        Box asked = box;
        asked.modeless = true;
        const int answer = boxHandler()(asked);
        if (answer >= 0 && answer < added.size()) {
            // The click closes the box, which then deletes itself, so null is returned instead of
            // a pointer that is about to dangle.
            added.at(answer)->click();
            return nullptr;
        }
    }
    return message;
}

FileHandler setFileHandler(FileHandler handler)
{
    return std::exchange(fileHandler(), std::move(handler));
}

void setFolderMemoryFile(const QString& iniFile)
{
    // Replaces both members, so the folders answered so far in this run are dropped along with the
    // old file name.
    folderMemory() = FolderMemory{iniFile, {}};
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents location that does not exist on disk, hence the check for a real
    // directory.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString startFolder(const QString& kind)
{
    const FolderMemory& memory = folderMemory();
    QString folder = memory.folders.value(kind);
    if (folder.isEmpty() && !memory.file.isEmpty())
        folder = QSettings(memory.file, QSettings::IniFormat).value(folderKey(kind)).toString();
    // A folder removed or unmounted since (a USB stick) is not offered.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return documentsFolder();
    return folder;
}

QString openFile(QWidget* parent, const QString& caption, const Place& place, const QString& filter,
                 QFileDialog::Options options)
{
    // The values follow the field order of FileQuestion, so reordering its fields would break
    // these calls. The empty string after the caption is dir, which placed fills in.
    return chooseOne(placed({FileKind::OpenFile, parent, caption, QString(), filter, options, QString()}, place));
}

QStringList openFiles(QWidget* parent, const QString& caption, const Place& place, const QString& filter,
                      QFileDialog::Options options)
{
    return chooseAndRemember(
        placed({FileKind::OpenFiles, parent, caption, QString(), filter, options, QString()}, place));
}

QString saveFile(QWidget* parent, const QString& caption, const Place& place, const QString& filter,
                 QFileDialog::Options options, const QString& defaultSuffix)
{
    return chooseOne(placed({FileKind::SaveFile, parent, caption, QString(), filter, options, defaultSuffix}, place));
}

QString existingFolder(QWidget* parent, const QString& caption, const Place& place, QFileDialog::Options options)
{
    return chooseOne(placed({FileKind::Folder, parent, caption, QString(), QString(), options, QString()}, place));
}

QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                 QFileDialog::Options options)
{
    // place is left out and stays empty, so this chooser starts in dir and its answer is not
    // remembered.
    return chooseOne({FileKind::OpenFile, parent, caption, dir, filter, options, QString()});
}

QStringList openFiles(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                      QFileDialog::Options options)
{
    // Without a place there is nothing to remember, so this goes straight to chooseFiles.
    return chooseFiles({FileKind::OpenFiles, parent, caption, dir, filter, options, QString()});
}

QString saveFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                 QFileDialog::Options options, const QString& defaultSuffix)
{
    return chooseOne({FileKind::SaveFile, parent, caption, dir, filter, options, defaultSuffix});
}

QString existingFolder(QWidget* parent, const QString& caption, const QString& dir, QFileDialog::Options options)
{
    return chooseOne({FileKind::Folder, parent, caption, dir, QString(), options, QString()});
}

DialogRunner setDialogRunner(DialogRunner runner)
{
    return std::exchange(dialogRunner(), std::move(runner));
}

int runDialog(QDialog* dialog)
{
    // Tested before the runner is consulted, so a runner is not called with null. The dialog is
    // not deleted here on any path; it stays the caller's.
    if (!dialog)
        return QDialog::Rejected;
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog->exec();
}

}
