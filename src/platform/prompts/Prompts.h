#ifndef KEL_PLATFORM_PROMPTS_PROMPTS_H
#define KEL_PLATFORM_PROMPTS_PROMPTS_H

#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Every message box, file chooser and modal dialog of the program goes
// through these functions. The program shows the real box, chooser or
// dialog; a test installs a handler to see what was asked and to answer it
// without a window waiting on the event loop. Each setter returns the
// previous handler; an empty handler brings back the real one.
namespace Prompts {

// One button of a box: a standard button, or a text with its role.
struct Button {
    QString text;
    QMessageBox::ButtonRole role = QMessageBox::InvalidRole;
    QMessageBox::StandardButton standard = QMessageBox::NoButton;
};

// What a box shows. The indices name entries of buttons. A box of several
// buttons that names no default or no escape button gets its first no-role
// or reject-role button for it (withSafeAnswer): Return and Escape then
// take the answer that changes nothing, as a question whose answer cannot
// be undone must. A box that means its yes as the default names it.
struct Box {
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informativeText;
    QList<Button> buttons;
    int defaultButton = -1;
    int escapeButton = -1;
    // A box shown without waiting for the answer (see showModeless).
    bool modeless = false;
};

// Given what is asked, returns the index of the button pressed, or -1 for a
// box closed without one.
using BoxHandler = std::function<int(const Box& box)>;
BoxHandler setBoxHandler(BoxHandler handler);

// The box as it is shown: an unnamed default and escape button are its
// first no-role or reject-role button, when it has one and more than one
// button.
Box withSafeAnswer(Box box);

// Shows the box modally; the index of the button pressed, -1 when closed
// without one. A test's handler is given the box withSafeAnswer made.
int ask(const Box& box);

// The boxes of QMessageBox's static functions, with the same buttons,
// default and answer.
QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A question with a yes-role and a no-role button, in that order, the text
// shown as the box's informative text; Escape or closing the box counts as
// the no-role button, and Return takes it too unless yesIsDefault. True
// when the yes-role button was pressed.
bool askYesNo(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
              const QString& noText, bool yesIsDefault = false);

// Tells something with one accepting button.
void tell(QWidget* parent, const QString& title, const QString& text, const QString& okText);

// Shows the box without blocking and returns it; it deletes itself once
// closed. A test's handler is told what it shows; an answer with a button
// presses it at once (and null is returned), -1 leaves the box open.
QMessageBox* showModeless(const Box& box);

// ---- File choosers ----
enum class FileKind { OpenFile, OpenFiles, SaveFile, Folder };

struct FileQuestion {
    FileKind kind = FileKind::OpenFile;
    QWidget* parent = nullptr;
    QString caption;
    QString dir;
    QString filter;
    QFileDialog::Options options;
    // A save chooser adds it to a name typed without a suffix.
    QString defaultSuffix;
    // The kind of files asked for, when the chooser starts where the last
    // one of its kind was answered (see Place); dir is then that folder.
    QString place;
};

// Where a chooser starts: in the folder a chooser of the same kind was last
// answered in ("package", "layout", "workbook", "pdf", "picture", ...; kept
// between starts, see setFolderMemoryFile), the documents folder the first
// time or when that folder is gone; a save chooser proposes fileName there.
struct Place {
    QString kind;
    QString fileName;
};

// The ini file that keeps each kind's folder between starts; empty keeps
// them for this run only.
void setFolderMemoryFile(const QString& iniFile);
// The folder a chooser of the kind starts in.
QString startFolder(const QString& kind);
// The operator's documents folder (his home when there is none).
QString documentsFolder();

// Returns the chosen paths; empty for a cancelled chooser.
using FileHandler = std::function<QStringList(const FileQuestion& question)>;
FileHandler setFileHandler(FileHandler handler);

// Each returns what the operator chose; empty when cancelled.
QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                 QFileDialog::Options options = {});
QStringList openFiles(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                      QFileDialog::Options options = {});
QString saveFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                 QFileDialog::Options options = {}, const QString& defaultSuffix = {});
QString existingFolder(QWidget* parent, const QString& caption, const QString& dir,
                       QFileDialog::Options options = QFileDialog::ShowDirsOnly);
// The same, starting where the last chooser of the place's kind was answered,
// and remembering where this one is.
QString openFile(QWidget* parent, const QString& caption, const Place& place, const QString& filter,
                 QFileDialog::Options options = {});
QStringList openFiles(QWidget* parent, const QString& caption, const Place& place, const QString& filter,
                      QFileDialog::Options options = {});
QString saveFile(QWidget* parent, const QString& caption, const Place& place, const QString& filter,
                 QFileDialog::Options options = {}, const QString& defaultSuffix = {});
QString existingFolder(QWidget* parent, const QString& caption, const Place& place,
                       QFileDialog::Options options = QFileDialog::ShowDirsOnly);

// ---- Modal dialogs ----
// Gets the dialog to drive and close instead of exec(); returns its result.
using DialogRunner = std::function<int(QDialog* dialog)>;
DialogRunner setDialogRunner(DialogRunner runner);

// Runs the dialog modally (exec, or the test's runner) and returns its
// result. A null dialog counts as rejected.
int runDialog(QDialog* dialog);

}

#endif
