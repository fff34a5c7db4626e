/*
 * Finds the button that a run begun by the host should count under, and sets up the run as that
 * button's. takeOn hands over the button's options, makes its page the result page and marks the
 * button as running; with no button it clears the result page instead. recordTitle reads that
 * result page, so takeOn has to come before the record is begun.
 */
#include "meeting/HostStartedRun.h"

#include "meeting/RunButtonItem.h"
#include "meeting/RunButtonKind.h"
#include "meeting/RunButtonState.h"
#include "scene/CArrangeScene.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/SceneNotices.h"

#include <QCoreApplication>

namespace HostStartedRun {

namespace {

RunButtonItem* buttonOn(QGraphicsScene* page, const RunButtonKind& kind)
{
    if (!page)
        return nullptr;
    RunButtonItem* first = nullptr;
    const QList<QGraphicsItem*> items = page->items();
    for (QGraphicsItem* gi : items) {
        auto* button = dynamic_cast<RunButtonItem*>(gi);
        // Kinds are compared by address, so callers must pass the shared object that RunButtonKind
        // hands out; a copy would match nothing. Items come in stacking order, so the whole page
        // is searched for the lowest id: of 12, 7 and 9, the button with 7 is kept.
        if (button && &button->kind() == &kind && (!first || button->m_nItemId < first->m_nItemId))
            first = button;
    }
    return first;
}

QString pageName(const RunButtonItem* button)
{
    auto* page = qobject_cast<CArrangeScene*>(button->scene());
    return page ? page->m_strName : QString();
}

} // namespace

RunButtonItem* buttonFor(const RunButtonKind& kind)
{
    if (RunButtonItem* onShow = buttonOn(currentScene(), kind))
        return onShow;
    if (CTaskTab* pages = SceneHooks::pages(false)) {
        for (CArrangeScene* page : pages->scenes()) {
            if (RunButtonItem* button = buttonOn(page, kind))
                return button;
        }
    }
    return nullptr;
}

const RunButtonKind& kindOfVoteMode(int voteMode)
{
    switch (voteMode) {
    case 1: return RunButtonKind::elect();
    case 2: return RunButtonKind::rate();
    default: return RunButtonKind::vote();
    }
}

RunButtonItem* takeOn(const RunButtonKind& kind)
{
    const QString run = RunButtonItem::runNameOf(kind);
    RunButtonItem* button = buttonFor(kind);
    if (!button) {
        // The page a button run left as the result page is not this run's:
        // its name would title the record and its texts name the keys.
        g_pResultScene = nullptr;
        SceneNotices::tellOperator(
            QCoreApplication::translate("HostStartedRun",
                                        "The host started the %1. No meeting page has a button for the %1, so it "
                                        "is counted with the host settings and its result is titled \"%2\".")
                .arg(run, hostTitle()));
        return nullptr;
    }
    // What a click on the button would have handed to the host, it hands
    // now: the run counts as that button's run would.
    button->handOptionsToHost();
    setResultScene(button->scene());
    // The button is marked before its repaint is requested, so that it is drawn as running.
    RunButtonState::setRunningButton(button->m_nItemId, kind.run);
    button->update();
    // Both texts go into one arg call, so a page name that itself contains "%1" is left as it is.
    SceneNotices::tellOperator(
        QCoreApplication::translate("HostStartedRun",
                                    "The host started the %1. It is counted on the page \"%2\" with the settings "
                                    "of the page's button for the %1, which stops it.")
            .arg(run, pageName(button)));
    return button;
}

// Shared by the notice in takeOn and by recordTitle, so the title the operator is told is the one
// the record gets.
QString hostTitle()
{
    return QCoreApplication::translate("HostStartedRun", "Started at the host");
}

QString recordTitle(int runState)
{
    auto* page = qobject_cast<CArrangeScene*>(g_pResultScene);
    // A result page wins whatever the run state. Without one, state 1 gives the host title and
    // another state, such as 2, an empty title.
    if (page)
        return page->m_strName;
    return runState == 1 ? hostTitle() : QString();
}

} // namespace HostStartedRun
