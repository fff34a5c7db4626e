#ifndef KEL_SCENE_OPENFILECHOOSER_H
#define KEL_SCENE_OPENFILECHOOSER_H

#include <QString>

#include <functional>

class QWidget;

// The file chooser of every "open a file" question of the pages (pictures,
// PDF documents, background pictures). The program shows
// QFileDialog::getOpenFileName; tests install their own chooser to answer.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& dir,
                                              const QString& filter)>;

QString chooseOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

// Installs a chooser and returns the previous one; an empty chooser restores
// the file dialog.
OpenFileChooser setOpenFileChooser(OpenFileChooser chooser);

#endif
