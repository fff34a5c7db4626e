#ifndef KEL_SCENE_CACTIONHISTORY_H
#define KEL_SCENE_CACTIONHISTORY_H

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <vector>

class CArrangeScene;
class IActionBase;

// A scene's recent undo commands, at most kMaxActions, with the index of the
// next redo. Owns its commands.
//
// A step may take a while to undo or redo and turn the event loop meanwhile
// (a hall of members changes in slices between the window's events), so a
// host report, a timer or a dialog may try to change the history while one
// of its steps runs. Such a push, clear or take is held and done, in the
// order it came, once the step has returned; an undo or redo asked for
// meanwhile is refused. The index and the steps stay as they were until the
// running step returns.
class CActionHistory
{
    Q_DECLARE_TR_FUNCTIONS(CActionHistory)

public:
    static constexpr int kMaxActions = 20;

    CActionHistory();
    ~CActionHistory();
    CActionHistory(const CActionHistory&) = delete;
    CActionHistory& operator=(const CActionHistory&) = delete;

    void push(IActionBase* action);
    void undo();
    void redo();
    void undoTexts(QStringList& texts) const;
    void redoTexts(QStringList& texts) const;
    void clear();
    // Frees the steps without telling anyone: for a page that is going,
    // whose history nobody may read any more.
    void discard();

    int index() const { return m_nIndex; }
    int count() const { return int(m_actions.size()); }
    bool canUndo() const { return m_nIndex > 0; }
    bool canRedo() const { return m_nIndex < count(); }
    // The page as it was last saved or loaded: back at the step it was then.
    // A step dropped from the front or discarded for a new one can take that
    // state out of reach; the page then stays changed until the next save.
    bool isClean() const { return m_bCleanReachable && m_nIndex == m_nCleanIndex; }
    void setClean();
    const std::vector<IActionBase*>& actions() const { return m_actions; }

    // Takes one step out without running it and hands it to the caller;
    // null when the history does not hold it. The steps around it stay
    // where they were against the index, so the next undo and redo are
    // those they were. The page is as it was, so it stays saved where it
    // was saved; where the saved state needed the step (done after the
    // save, or undone before it), the page stays changed until the next
    // save.
    //
    // While a step of this history runs, a step pushed meanwhile (and not
    // yet in the history) is handed back at once; any other is taken out
    // and freed by the history once the running step has returned, and
    // null is returned.
    std::unique_ptr<IActionBase> take(IActionBase* action);

    // The page whose history this is: every undo and redo names it on the
    // status line with what the step did.
    void setPage(const CArrangeScene* page) { m_pPage = page; }

    // The step whose undo or redo is running now; null when none.
    const IActionBase* running() const { return m_pRunning; }
    // Pushes, clears and takes held until the running step returns.
    int heldCount() const { return int(m_held.size()); }

private:
    struct Held
    {
        enum Kind { Push, Clear, Take };
        Kind kind;
        IActionBase* action;
    };

    // Runs one step's undo (or redo), then what came meanwhile.
    void run(IActionBase* action, bool undo);
    void doHeld();
    std::unique_ptr<IActionBase> takeNow(IActionBase* action);
    // Frees steps already out of the history; a step's end may change this
    // history again (a member step takes the steps bound up with it out).
    static void freeSteps(std::vector<IActionBase*>& steps);
    void tellStep(const IActionBase* action, bool undone) const;

    // Every change is told upward, so the window can show an unsaved mark.
    static void tellChanged();

    int m_nIndex;
    std::vector<IActionBase*> m_actions;
    int m_nCleanIndex = 0;
    bool m_bCleanReachable = true;
    const CArrangeScene* m_pPage = nullptr;
    IActionBase* m_pRunning = nullptr;
    std::vector<Held> m_held;
};

#endif
