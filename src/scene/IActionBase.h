#ifndef KEL_SCENE_IACTIONBASE_H
#define KEL_SCENE_IACTIONBASE_H

#include <QString>

class CArrangeScene;

// One undoable change. A command is built after its change was made, holds
// the before and after values, and records itself on the current scene's
// history, which owns it from then on.
class IActionBase
{
public:
    IActionBase() = default;
    IActionBase(const IActionBase&) = delete;
    IActionBase& operator=(const IActionBase&) = delete;

    virtual void redo() = 0;
    virtual void undo() = 0;
    virtual ~IActionBase() = default;

    QString m_strText;

protected:
    // Pushes the command onto the current scene's history. With no current
    // scene nobody would ever own it, so it is freed once control returns to
    // the event loop (the constructor that called this has finished by then).
    // Returns the scene whose history took it, or null.
    CArrangeScene* record();
};

#endif
