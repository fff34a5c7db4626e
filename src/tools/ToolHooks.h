#ifndef KEL_TOOLS_TOOLHOOKS_H
#define KEL_TOOLS_TOOLHOOKS_H

#include <functional>

class CCentralWidget;

// What the tools need of the main window, which is made after them: the
// wiring points these at it. Without a window they answer null.
namespace ToolHooks {

// The window's central area: the layout pop-ups run its commands, and an
// item deleted for good is looked for on all of its pages.
void setCentralAreaSource(std::function<CCentralWidget*()> source);
CCentralWidget* centralArea();

}

#endif
