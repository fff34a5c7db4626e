#ifndef KEL_HOST_HOSTDIALOGS_H
#define KEL_HOST_HOSTDIALOGS_H

#include <QString>

#include <functional>

class QDialog;
class QGraphicsScene;
class QWidget;

// Entry points through which menus, context menus and panel rows open the
// host dialogs, and the seams through which tests answer what would
// otherwise wait for the operator.
namespace HostDialogs {

// ---- Entry points (each runs its dialog modally with the given parent) ----
void openHostSetting(QWidget* parent);
void openHostDetSetting(QWidget* parent);
void openNetSetting(QWidget* parent);
void openSendMessage(QWidget* parent);
void openSeatFunction(QWidget* parent);
// The file download for the scene's selection (the current scene when null).
void openDataDownload(QWidget* parent, QGraphicsScene* scene = nullptr);
void openEditVfd(QWidget* parent);
// Sends every member's name plate, with a progress dialog that can stop it.
void sendAllMemberNames(QWidget* parent);
// Shows the kept tea request list without blocking.
void showTeaList(QWidget* teaList);

// ---- Seams ----
// An information box with one OK button. The default shows a modal box.
using InfoBox = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
void setInfoBox(InfoBox box);
void showInfo(QWidget* parent, const QString& title, const QString& text);

// The file chooser of the download. The default opens the file dialog.
using FileChooser = std::function<QString(const QString& title, const QString& folder, const QString& filter)>;
void setFileChooser(FileChooser chooser);
QString chooseFile(const QString& title, const QString& folder, const QString& filter);

// Runs a dialog modally. The default calls exec().
using DialogRunner = std::function<void(QDialog* dialog)>;
void setDialogRunner(DialogRunner runner);
void runDialog(QDialog* dialog);

}

#endif
