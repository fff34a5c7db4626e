// The "Run" menu of meeting control: the run buttons of the current page as
// menu entries with keys, so that a meeting is run without the mouse.

#include "app/MainWindow.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunButtonItem.h"
#include "meeting/RunButtonKind.h"
#include "meeting/RunButtonState.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneNotices.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <cmath>

#include <algorithm>

namespace {

// The page's run buttons as the eye reads them: rows from the top, each row
// from the left. Buttons whose tops are within half a button's height are one
// row, so a row set by hand need not be exact to the pixel.
QList<RunButtonItem*> runButtonsOf(CArrangeView* view)
{
    QList<RunButtonItem*> buttons;
    CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
    if (!scene)
        return buttons;
    for (QGraphicsItem* item : scene->items()) {
        // The items are QObjects beside being graphics items, not graphics
        // objects: only a dynamic cast finds them.
        if (auto* button = dynamic_cast<RunButtonItem*>(item))
            buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(), [](RunButtonItem* a, RunButtonItem* b) {
        const QRectF ra = a->sceneBoundingRect();
        const QRectF rb = b->sceneBoundingRect();
        const qreal rowTolerance = std::min(ra.height(), rb.height()) / 2;
        if (std::abs(ra.top() - rb.top()) > rowTolerance)
            return ra.top() < rb.top();
        if (ra.left() != rb.left())
            return ra.left() < rb.left();
        return a->m_nItemId < b->m_nItemId;
    });
    return buttons;
}

bool meetingControl()
{
    return g_pUserMgr && g_pUserMgr->currentMode() == USER_CONSUMER;
}

// Whether a click on the button now would stop its run rather than start one.
bool wouldStop(const RunButtonItem* button)
{
    if (g_nRunningButtonId != button->m_nItemId)
        return false;
    return button->isSignButton() ? g_pSignOpt && g_pSignOpt->running : g_pVoteOpt && g_pVoteOpt->running;
}

QString entryText(const RunButtonItem* button)
{
    const bool stop = wouldStop(button);
    switch (button->kind().voteKind) {
    case 0: return stop ? MainWindow::tr("Stop Sign-in") : MainWindow::tr("Start Sign-in");
    case 2: return stop ? MainWindow::tr("Stop Elect") : MainWindow::tr("Start Elect");
    case 3: return stop ? MainWindow::tr("Stop Rate") : MainWindow::tr("Start Rate");
    default: return stop ? MainWindow::tr("Stop Vote") : MainWindow::tr("Start Vote");
    }
}

} // namespace

void MainWindow::createRunMenu()
{
    m_pRunMenu = new QMenu(this);
    for (int i = 0; i < kRunKeys; ++i) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        // The keys reach the run wherever the focus is in the window, the
        // meeting page included, also while the menu is closed.
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, i] { triggerRun(i); });
        // Held by the window, so a key without a button of its own on the
        // page still answers, with the reason.
        addAction(action);
        m_runActions.append(action);
    }
    m_pRunNone = new QAction(this);
    m_pRunNone->setEnabled(false);
    connect(m_pRunMenu, &QMenu::aboutToShow, this, &MainWindow::refreshRunMenu);
    if (CTaskTab* pages = meetingTabWidget())
        connect(pages, &QTabWidget::currentChanged, this, &MainWindow::refreshRunMenu);
    for (QObject* tally : {static_cast<QObject*>(g_pSignOpt), static_cast<QObject*>(g_pVoteOpt)}) {
        if (!tally)
            continue;
        if (auto* sign = qobject_cast<CSignOpt*>(tally))
            connect(sign, &CSignOpt::si_notifyUpdateTreeItem, this, &MainWindow::refreshRunMenu);
        if (auto* vote = qobject_cast<CVoteOpt*>(tally))
            connect(vote, &CVoteOpt::si_notifyUpdateTreeItem, this, &MainWindow::refreshRunMenu);
    }
}

void MainWindow::refreshRunMenu()
{
    if (!m_pRunMenu)
        return;
    m_pRunMenu->setTitle(tr("Run[&R]"));
    const bool control = meetingControl();
    const QList<RunButtonItem*> buttons = control ? runButtonsOf(currentView()) : QList<RunButtonItem*>();
    // The actions stay with the window; the menu shows those of the page's
    // buttons (it owns none of them, so clearing it deletes nothing).
    m_pRunMenu->clear();
    for (int i = 0; i < m_runActions.size(); ++i) {
        QAction* action = m_runActions.at(i);
        action->setEnabled(control);
        if (i < buttons.size()) {
            action->setText(entryText(buttons.at(i)));
            m_pRunMenu->addAction(action);
        }
    }
    // A page without run buttons still shows the menu, with its reason.
    m_pRunNone->setText(tr("No run buttons on this page"));
    if (buttons.isEmpty())
        m_pRunMenu->addAction(m_pRunNone);
}

void MainWindow::triggerRun(int index)
{
    if (!meetingControl())
        return;
    const QList<RunButtonItem*> buttons = runButtonsOf(currentView());
    if (index < 0 || index >= buttons.size()) {
        showStatusMessage(tr("This page has no run button %1.").arg(index + 1));
        return;
    }
    // As the pointer does it: the press makes the page the result page, the
    // click starts or stops the run, the release shows the button up again.
    // The click may switch pages or rebuild them.
    QPointer<RunButtonItem> button = buttons.at(index);
    const QPointF centre = button->boundingRect().center();
    button->pressAt(centre);
    button->clickAt(centre);
    if (button)
        button->releaseAt(centre);
    for (RunButtonItem* b : runButtonsOf(currentView()))
        b->update();
    refreshRunMenu();
}
