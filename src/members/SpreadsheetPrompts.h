#ifndef KEL_MEMBERS_SPREADSHEETPROMPTS_H
#define KEL_MEMBERS_SPREADSHEETPROMPTS_H

#include <QString>

#include <functional>

class QWidget;

// The error boxes and file choosers of the workbook import and export go
// through these seams, so tests answer them without a window waiting on the
// event loop. Each setter returns the previous handler; an empty handler
// brings back the real box or chooser.
namespace SpreadsheetPrompts {

using CriticalHandler = std::function<void(const QString& title, const QString& text)>;
CriticalHandler setCriticalHandler(CriticalHandler handler);
// A critical box with a single "OK" button.
void critical(QWidget* parent, const QString& title, const QString& text);

// A save chooser that adds the default suffix when the operator types a
// name without one (the static chooser does not).
using SaveChooser = std::function<QString(const QString& caption, const QString& dir, const QString& filter,
                                          const QString& defaultSuffix)>;
SaveChooser setSaveChooser(SaveChooser chooser);
QString saveFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                 const QString& defaultSuffix);

// An existing file to read, chosen read-only.
using OpenChooser = std::function<QString(const QString& caption, const QString& dir, const QString& filter)>;
OpenChooser setOpenChooser(OpenChooser chooser);
QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

using FolderChooser = std::function<QString(const QString& caption, const QString& dir)>;
FolderChooser setFolderChooser(FolderChooser chooser);
QString folder(QWidget* parent, const QString& caption, const QString& dir);

}

#endif
