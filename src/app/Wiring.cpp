#include "app/Wiring.h"

#include "app/MainWindow.h"

namespace {

// Each subsystem's commands, registered from its own folder.
void registerCommands()
{
}

// What a seat and the live items show, read from the subsystems that keep it.
void connectFeeds()
{
}

// The subsystems' reactions to each other's changes.
void connectReactions()
{
}

} // namespace

void wireSubsystems()
{
    registerCommands();
    connectFeeds();
    connectReactions();
}

void wireMainWindow(MainWindow* window)
{
    Q_UNUSED(window);
}
