/*
 * Routes each file question through one replaceable function, with Qt's dialog as the fallback
 * while none is installed.
 */
#include "scene/OpenFileChooser.h"

#include <QFileDialog>

static OpenFileChooser& currentChooser()
{
    static OpenFileChooser chooser;
    return chooser;
}

QString chooseOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (currentChooser())
        return currentChooser()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

OpenFileChooser setOpenFileChooser(OpenFileChooser chooser)
{
    // Copied before the overwrite, so the caller can put it back later.
    OpenFileChooser previous = currentChooser();
    currentChooser() = std::move(chooser);
    return previous;
}
