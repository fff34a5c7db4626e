#ifndef KEL_HOST_HOSTDIALOGS_H
#define KEL_HOST_HOSTDIALOGS_H

#include <QString>

class QGraphicsScene;
class QWidget;

// Entry points through which menus, context menus and panel rows open the
// host dialogs.
namespace HostDialogs {

// ---- Entry points (each runs its dialog modally with the given parent) ----
void openHostSetting(QWidget* parent);
void openHostDetSetting(QWidget* parent);
void openNetSetting(QWidget* parent);
void openSendMessage(QWidget* parent);
void openSeatFunction(QWidget* parent);
// The file download for the scene's selection (the current scene when null).
void openDataDownload(QWidget* parent, QGraphicsScene* scene = nullptr);
// Shows the kept tea request list without blocking.
void showTeaList(QWidget* teaList);

// An information box with one OK button.
void showInfo(QWidget* parent, const QString& title, const QString& text);

}

#endif
