#ifndef KEL_TOOLS_TOOLHOLDDELAY_H
#define KEL_TOOLS_TOOLHOLDDELAY_H

// How long a tool-bar button must be held down before its popup of choices
// opens; the buttons that open a popup on a held press share it.
namespace ToolHoldDelay {

constexpr int kHoldMs = 300;
// The delay in use: kHoldMs unless a test shortened it.
int holdMs();
void setHoldMs(int ms);

}

#endif
