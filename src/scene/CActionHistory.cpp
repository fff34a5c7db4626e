/*
 * Keeps a page's undo and redo steps in one list, where the steps below m_nIndex are done and the
 * rest can be redone. A command enters through record(), which picks the page and hands ownership
 * to its history. Undo and redo go through run(), and pushes, clears and takes that arrive while a
 * step runs wait in m_held until it has finished. A clean index marks the saved state, and a
 * separate flag tells whether undo and redo can still reach it.
 */
#include "scene/CActionHistory.h"

#include "scene/CArrangeScene.h"
#include "scene/IActionBase.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QTimer>

#include <algorithm>

#include <memory>
#include <vector>

namespace {
CArrangeScene* s_recordTarget = nullptr;
}

RecordOnScene::RecordOnScene(CArrangeScene* scene)
    : m_pPrevious(s_recordTarget)
{
    s_recordTarget = scene;
}

RecordOnScene::~RecordOnScene()
{
    // Scopes nest: the inner one gives the outer target back, so they must end in reverse order of
    // creation.
    s_recordTarget = m_pPrevious;
}

CArrangeScene* RecordOnScene::target()
{
    return s_recordTarget;
}

// The command must come from new, because ownership leaves the caller here. An explicit target
// wins over the current scene. A null result means that no history holds the command.
CArrangeScene* IActionBase::record()
{
    CArrangeScene* scene = s_recordTarget ? s_recordTarget : qobject_cast<CArrangeScene*>(currentScene());
    if (scene) {
        scene->m_history.push(this);
        return scene;
    }
    // No page took the command: it is freed once control returns to the
    // event loop, or at exit when none follows.
    static std::vector<std::unique_ptr<IActionBase>> orphans;
    orphans.emplace_back(this);
    QTimer::singleShot(0, [] { orphans.clear(); });
    return nullptr;
}

CActionHistory::CActionHistory()
    : m_nIndex(0)
{
}

CActionHistory::~CActionHistory()
{
    discard();
}

void CActionHistory::freeSteps(std::vector<IActionBase*>& steps)
{
    for (IActionBase* a : steps)
        delete a;
    steps.clear();
}

void CActionHistory::discard()
{
    std::vector<IActionBase*> going;
    going.swap(m_actions);
    m_nIndex = 0;
    // Only a held Push owns its command. A held Take names a step that is already in going, and
    // adding it again would delete it twice.
    for (const Held& h : m_held)
        if (h.kind == Held::Push)
            going.push_back(h.action);
    m_held.clear();
    freeSteps(going);
}

void CActionHistory::push(IActionBase* action)
{
    if (!action)
        return;
    // The running step sits in m_actions, and changing the list now could delete it in the middle
    // of its own undo() or redo().
    if (m_pRunning) {
        m_held.push_back({Held::Push, action});
        return;
    }
    std::vector<IActionBase*> dropped;
    // Undone commands can no longer be redone once something new happens.
    if (m_nCleanIndex > m_nIndex)
        m_bCleanReachable = false;
    while (int(m_actions.size()) > m_nIndex) {
        dropped.push_back(m_actions.back());
        m_actions.pop_back();
    }
    // The redo steps are gone by now, so m_nIndex equals the list size and a full list gives up
    // its oldest step.
    if (m_nIndex >= kMaxActions) {
        dropped.push_back(m_actions.front());
        m_actions.erase(m_actions.begin());
        // The clean index shifts with the list: 5 becomes 4, but 0 becomes -1, since the saved
        // state lay before the step just dropped.
        if (--m_nCleanIndex < 0)
            m_bCleanReachable = false;
    }
    m_actions.push_back(action);
    m_nIndex = int(m_actions.size());
    tellChanged();
    // Deleted last, when the list and both indexes agree again.
    freeSteps(dropped);
}

QString IActionBase::toldAfter(bool) const
{
    return m_strText;
}

void CActionHistory::tellStep(const IActionBase* action, bool undone) const
{
    // The operator sees what a key press or a click of Undo did, and on
    // which page: the page shown may not be the one whose step ran.
    const QString page = m_pPage ? m_pPage->m_strName : QString();
    const QString what = action->toldAfter(undone);
    // The two-argument arg() fills both places in one pass, so a "%2" inside a page name stays as
    // text.
    SceneNotices::tellOperator((undone ? tr("Undone on page \"%1\": %2") : tr("Redone on page \"%1\": %2"))
                                   .arg(page, what));
}

void CActionHistory::setClean()
{
    m_nCleanIndex = m_nIndex;
    m_bCleanReachable = true;
    tellChanged();
}

void CActionHistory::tellChanged()
{
    Q_EMIT SceneNotices::instance()->pageHistoryChanged();
}

void CActionHistory::undo()
{
    if (m_pRunning || m_nIndex <= 0)
        return;
    run(m_actions[size_t(m_nIndex - 1)], true);
}

void CActionHistory::redo()
{
    if (m_pRunning || m_nIndex >= int(m_actions.size()))
        return;
    run(m_actions[size_t(m_nIndex)], false);
}

void CActionHistory::run(IActionBase* action, bool undo)
{
    // A refused step leaves m_nIndex alone, so the same step is next in line again.
    const QString why = action->refusal(undo);
    if (!why.isEmpty()) {
        SceneNotices::tellOperator(why);
        return;
    }
    m_pRunning = action;
    if (undo)
        action->undo();
    else
        action->redo();
    m_pRunning = nullptr;
    m_nIndex += undo ? -1 : 1;
    action->ran(undo);
    tellStep(action, undo);
    tellChanged();
    // Held work comes after the last use of action here, because a held Clear or Push may delete
    // it.
    doHeld();
}

void CActionHistory::doHeld()
{
    // One at a time from the front: what one of them does may come back
    // here, and is then done at once.
    while (!m_held.empty() && !m_pRunning) {
        // Copied and removed before it is done, since the work may change m_held and a reference
        // into it would dangle.
        const Held h = m_held.front();
        m_held.erase(m_held.begin());
        if (h.kind == Held::Push)
            push(h.action);
        else if (h.kind == Held::Clear)
            clear();
        else
            takeNow(h.action);
    }
}

std::unique_ptr<IActionBase> CActionHistory::take(IActionBase* action)
{
    if (!m_pRunning)
        return takeNow(action);
    // A push still waiting is not in the list yet, so it can be cancelled and handed back at once.
    for (auto it = m_held.begin(); it != m_held.end(); ++it) {
        if (it->kind == Held::Push && it->action == action) {
            m_held.erase(it);
            return std::unique_ptr<IActionBase>(action);
        }
    }
    // The caller gets null and no ownership. When doHeld() carries this out it drops the result of
    // takeNow(), which deletes the command.
    if (std::find(m_actions.begin(), m_actions.end(), action) != m_actions.end())
        m_held.push_back({Held::Take, action});
    return nullptr;
}

std::unique_ptr<IActionBase> CActionHistory::takeNow(IActionBase* action)
{
    const auto it = std::find(m_actions.begin(), m_actions.end(), action);
    if (it == m_actions.end())
        return nullptr;
    const int at = int(it - m_actions.begin());
    const bool done = at < m_nIndex;
    // The saved state holds the steps below the clean index.
    const bool saved = at < m_nCleanIndex;
    // The step lies between the saved state and the present one, so removing it cuts the way back.
    // With m_nIndex 2 and clean index 1, taking step 1 does this; taking step 0 lowers both
    // indexes and keeps the saved state reachable.
    if (done != saved)
        m_bCleanReachable = false;
    if (done)
        --m_nIndex;
    if (saved)
        --m_nCleanIndex;
    m_actions.erase(it);
    tellChanged();
    return std::unique_ptr<IActionBase>(action);
}

void CActionHistory::undoTexts(QStringList& texts) const
{
    for (int i = 0; i < m_nIndex; ++i)
        texts.append(m_actions[size_t(i)]->m_strText);
}

// Runs from the far end: with 5 steps and m_nIndex 3 it appends step 4, then step 3. The next step
// to redo is thus last, just as the next to undo is last in undoTexts().
void CActionHistory::redoTexts(QStringList& texts) const
{
    for (int i = int(m_actions.size()) - 1; i >= m_nIndex; --i)
        texts.append(m_actions[size_t(i)]->m_strText);
}

void CActionHistory::clear()
{
    if (m_pRunning) {
        m_held.push_back({Held::Clear, nullptr});
        return;
    }
    std::vector<IActionBase*> going;
    going.swap(m_actions);
    // The page stays as it is: saved only if it was so before.
    const bool wasClean = isClean();
    const bool hadSteps = !going.empty();
    m_nIndex = 0;
    // Both indexes are now 0, so only the flag can tell an unsaved page from a saved one;
    // isClean() had to be asked before they were reset.
    m_nCleanIndex = 0;
    m_bCleanReachable = wasClean;
    if (hadSteps)
        tellChanged();
    freeSteps(going);
}
