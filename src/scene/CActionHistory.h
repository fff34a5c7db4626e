#ifndef KEL_SCENE_CACTIONHISTORY_H
#define KEL_SCENE_CACTIONHISTORY_H

#include <QStringList>
#include <vector>

class IActionBase;

// A scene's recent undo commands, at most kMaxActions, with the index of the
// next redo. Owns its commands.
class CActionHistory
{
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

    int index() const { return m_nIndex; }
    int count() const { return int(m_actions.size()); }
    bool canUndo() const { return m_nIndex > 0; }
    bool canRedo() const { return m_nIndex < count(); }
    const std::vector<IActionBase*>& actions() const { return m_actions; }

    int m_nIndex;
    std::vector<IActionBase*> m_actions;
};

#endif
