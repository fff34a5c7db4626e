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
    std::unique_ptr<IActionBase> take(IActionBase* action);

    // The page whose history this is: every undo and redo names it on the
    // status line with what the step did.
    void setPage(const CArrangeScene* page) { m_pPage = page; }

private:
    void tellStep(const IActionBase* action, bool undone) const;

    // Every change is told upward, so the window can show an unsaved mark.
    static void tellChanged();

    int m_nIndex;
    std::vector<IActionBase*> m_actions;
    int m_nCleanIndex = 0;
    bool m_bCleanReachable = true;
    const CArrangeScene* m_pPage = nullptr;
};

#endif
