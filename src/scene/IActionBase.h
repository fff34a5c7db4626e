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

    // What the step just undid (or redid), in the operator's words, for the
    // status line, read right after undo or redo ran: what came back or
    // went, with the counts as they are now. The undo text by default.
    virtual QString toldAfter(bool undone) const;

    QString m_strText;

    // Asked by the history just before it undoes (undo true) or redoes the
    // step: a step whose change is bound up with changes kept elsewhere may
    // have to wait for those. Empty lets it run; otherwise the text says
    // why not, in the operator's words, and the step stays where it is.
    virtual QString refusal(bool undo) const
    {
        (void)undo;
        return QString();
    }
    // Told by the history once the step's undo (undo true) or redo has
    // returned.
    virtual void ran(bool undo) { (void)undo; }

protected:
    // Pushes the command onto the current scene's history. With no current
    // scene nobody would ever own it, so it is freed once control returns to
    // the event loop (the constructor that called this has finished by then).
    // Returns the scene whose history took it, or null.
    CArrangeScene* record();
};

// While one exists, new commands record on the given scene's history rather
// than the current scene's: for a change made to a page that is not the one
// shown (the main seat page switched by a run).
class RecordOnScene
{
public:
    explicit RecordOnScene(CArrangeScene* scene);
    ~RecordOnScene();
    RecordOnScene(const RecordOnScene&) = delete;
    RecordOnScene& operator=(const RecordOnScene&) = delete;

    static CArrangeScene* target();

private:
    CArrangeScene* m_pPrevious;
};

#endif
