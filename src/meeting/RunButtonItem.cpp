/*
 * Gives the sign-in, vote, election and rating buttons one shared behaviour, steered by the
 * RunButtonKind each holds. A click first asks refusal(), then takes or gives back
 * g_nRunningButtonId, reports to the operator, writes the button's counting options into
 * g_pSignOpt or g_pVoteOpt and toggles that tally. Votes, elections and ratings share g_pVoteOpt
 * and with it one running flag. The global id lets the button that started a run stop it and holds
 * the others back, so it must be free again once the run is over.
 */
#include "meeting/RunButtonItem.h"

#include "platform/prompts/Prompts.h"
#include "scene/RowWriter.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunButtonKind.h"
#include "meeting/RunRecordStore.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

// The counting options a new button starts with: those of its tally.
static int currentType(const RunButtonKind& kind)
{
    if (kind.run == RunButtonState::SignRun)
        return g_pSignOpt ? g_pSignOpt->signType() : 0;
    return g_pVoteOpt ? g_pVoteOpt->voteType() : 0;
}

static int currentCustomNum(const RunButtonKind& kind)
{
    if (kind.run == RunButtonState::SignRun)
        return g_pSignOpt ? g_pSignOpt->customNum() : 0;
    return g_pVoteOpt ? g_pVoteOpt->customNum() : 0;
}

// The kind is kept by address, so it must outlive the button; the objects returned by
// RunButtonKind's functions are static and do.
RunButtonItem::RunButtonItem(const RunButtonKind& kind)
    : CArrangeItem(nullptr)
    , m_nType(currentType(kind))
    , m_nCustomNum(currentCustomNum(kind))
    , m_bPressed(false)
    , m_pKind(&kind)
{
    const QSizeF size = RunButton::naturalSize(kind);
    m_dWidth = size.width();
    m_dHeight = size.height();
    m_propertyMask[isSignButton() ? PROP_SIGNSETTING : PROP_VOTESETTING] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_propertyMask[45] = false; // "Set data show page" of the meeting-edit menu
    m_propertyMask[47] = false; // "Redo" of the meeting-control menu
    CArrangeItem::m_nType = kind.itemType;
}

RunButtonItem::~RunButtonItem()
{
    // A button that goes away while it holds the running id gives it back; otherwise the id would
    // name no button and refusal() would turn the rest away.
    RunButtonState::buttonDestroyed(m_nItemId);
}

bool RunButtonItem::isSignButton() const
{
    return m_pKind->run == RunButtonState::SignRun;
}

void RunButtonItem::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    // Only a button of the same kind takes the counting options.
    auto* button = qobject_cast<RunButtonItem*>(target);
    // Kinds are compared by address, which works because each kind exists once. A vote button
    // copied to an election button thus passes on only what the base class copies.
    if (button && button->m_pKind == m_pKind) {
        button->m_nType = m_nType;
        button->m_nCustomNum = m_nCustomNum;
    }
}

void RunButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_bPressed)
        painter->setOpacity(0.7);
    RunButton::paintPicture(*m_pKind, m_nItemId, painter, QRectF(0, 0, width(), height()));
    CArrangeItem::paint(painter, option, widget);
}

void RunButtonItem::pressAt(const QPointF&)
{
    m_bPressed = true;
    if (scene())
        setResultScene(scene());
    else
        qDebug() << m_pKind->noSceneMessage;
    update();
}

void RunButtonItem::releaseAt(const QPointF&)
{
    m_bPressed = false;
    update();
}

QString RunButtonItem::runName() const
{
    return runNameOf(*m_pKind);
}

QString RunButtonItem::runNameOf(const RunButtonKind& kind)
{
    switch (kind.voteKind) {
    case 0: return tr("sign-in");
    case 2: return tr("election");
    case 3: return tr("rating");
    default: return tr("vote");
    }
}

// Looks at the other tally first, then at the id. With the id free or this button's own the click
// may go on, so a run started at the host, with the id at -1, can be stopped from a button of its
// tally.
QString RunButtonItem::refusal() const
{
    const RunButtonKind& kind = *m_pKind;
    if (RunButton::otherRunRunning(kind)) {
        return isSignButton() ? tr("The sign-in was not started: a vote, election or rating is running. Stop it first.")
                              : tr("The %1 was not started: a sign-in is running. Stop it first.").arg(runName());
    }
    if (g_nRunningButtonId == -1 || g_nRunningButtonId == m_nItemId)
        return QString();
    // Another button took the run: it alone stops it. Without the host's
    // answer to its start the run is not on yet, and nothing shows why this
    // button stays still.
    const bool going = isSignButton() ? g_pSignOpt && g_pSignOpt->running : g_pVoteOpt && g_pVoteOpt->running;
    if (going)
        return tr("The %1 was not started: the run another button started is still going. Stop it with that "
                  "button first.")
            .arg(runName());
    return tr("The %1 was not started: the host has not answered the start another run button sent. Press that "
              "button again to send its start once more and free the buttons, or wait for the host's answer.")
        .arg(runName());
}

// Hands the counting options to the host and starts or stops the run.
void RunButtonItem::clickAt(const QPointF&)
{
    const RunButtonKind& kind = *m_pKind;
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        SceneNotices::tellOperator(refused);
        return;
    }
    // Tested before the id is taken, so a click turned away here leaves the buttons free. A
    // sign-in has no memberMessage and skips the test; a set m_bSceretVote skips it as well.
    if (kind.memberMessage && g_pHost && !g_pHost->m_bSceretVote
        && (!g_pMemberMgr || g_pMemberMgr->m_listMembers.isEmpty())) {
        Prompts::tell(WindowHooks::window(), QString(), QCoreApplication::translate("CArrangeItem", kind.memberMessage),
                      QCoreApplication::translate("CArrangeItem", "OK"));
        return;
    }
    // Button 7 clicked while idle sets the id to 7; its next click sets it back to -1 and stops
    // the run. If the host has not answered the first click, running is still false, so that next
    // click sends the start again and leaves the id free for the others.
    if (g_nRunningButtonId == -1)
        RunButtonState::setRunningButton(m_nItemId, kind.run);
    else if (g_nRunningButtonId == m_nItemId)
        g_nRunningButtonId = -1;
    else
        return;

    if (isSignButton() ? !g_pSignOpt : !g_pVoteOpt)
        return;
    // Read before toggle(), which may change the flag: the notice and the release below need the
    // state at the time of the click.
    const bool stopping = isSignButton() ? g_pSignOpt->running : g_pVoteOpt->running;
    tellSent(stopping);
    handOptionsToHost();
    if (isSignButton()) {
        g_pSignOpt->toggle();
        return;
    }
    g_pVoteOpt->toggle(kind.voteKind);
    // A vote stopped here is over at once. When the run was started at the
    // host, the click has just taken the id; keeping it would lock every
    // other button out until a stop report that may never come.
    if (stopping)
        RunButtonState::runEnded(RunButtonState::VoteRun);
}

void RunButtonItem::handOptionsToHost() const
{
    if (isSignButton()) {
        if (g_pSignOpt) {
            g_pSignOpt->setSignType(m_nType);
            g_pSignOpt->setCustomNum(m_nCustomNum);
        }
        return;
    }
    if (!g_pVoteOpt)
        return;
    g_pVoteOpt->setVoteType(m_nType);
    // Of the four kinds only the plain vote sets storesCheckinFirst, so elections and ratings of
    // type 1 leave the host's flag as it is.
    if (m_pKind->storesCheckinFirst && m_nType == 1 && g_pHost)
        g_pHost->m_bCheckinBeforeVote = true;
    g_pVoteOpt->setCustomNum(m_nCustomNum);
}

// The start or stop goes to the host now; the operator learns where it went,
// or that it could not go, before the host answers (or does not).
void RunButtonItem::tellSent(bool stopping) const
{
    if (!g_pHost)
        return;
    QString text;
    if (!g_pHost->isLinkUp()) {
        text = stopping ? tr("The stop of the %1 was not sent: there is no link to the host %2.")
                        : tr("The %1 was not started: there is no link to the host %2.");
        // One arg() call fills both places in a single pass, so a "%2" within the run name would
        // not be replaced by the address.
        text = text.arg(runName(), g_pHost->linkAddress());
    } else {
        text = stopping ? tr("The stop of the %1 was sent to the host %2.")
                        : tr("The start of the %1 was sent to the host %2.");
        text = text.arg(runName(), g_pHost->linkAddress());
    }
    const int waiting = RunRecordStore::instance().pendingCount();
    if (!stopping && waiting > 0)
        text += QLatin1Char(' ')
            + tr("The result of an earlier run still waits to be stored in the project; it is kept until then.");
    SceneNotices::tellOperator(text);
}

void RunButtonItem::save(QSqlQuery* query)
{
    if (!query)
        return;
    // The values below must follow the column order of the chosen statement: 9 for a sign-in, 10
    // for the others, whose item type sits between the data show page and the scene id.
    // RunButtonStore::loadVotes() needs that code to tell the three apart.
    RowWriter row(query,
                  isSignButton()
                      ? QStringLiteral("INSERT OR REPLACE INTO CArrangeSign (SIGN_ID, SIGN_X, SIGN_Y, SIGN_TYPE, SIGN_NUM, "
                                       "SIGN_JUMPVIEW, SIGN_SCENEID, SIGN_Width, SIGN_Height) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      : QStringLiteral("INSERT OR REPLACE INTO CArrangeVote (VOTE_ID, VOTE_X, VOTE_Y, VOTE_TYPE, VOTE_NUM, "
                                       "VOTE_JUMPVIEW, VOTE_ITEMTYPE, VOTE_SCENEID, VOTE_Width, VOTE_Height) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId << pos().x() << pos().y() << m_nType << m_nCustomNum << m_strJumpView;
    if (!isSignButton())
        row << m_pKind->itemType;
    // A button on no CArrangeScene is stored with scene id 0; a failed write is only logged.
    auto* page = qobject_cast<CArrangeScene*>(scene());
    row << (page ? page->m_nSceneId : 0) << width() << height();
    if (!row.exec())
        qDebug() << m_pKind->saveError;
}

// This slot and the three below overwrite the button's own value with the tally's, even one loaded
// from the project. Each tests the kind first, so a change of the sign-in options leaves vote
// buttons alone and the reverse.
void RunButtonItem::sl_NotifyChangeSignType()
{
    if (isSignButton() && g_pSignOpt)
        m_nType = g_pSignOpt->signType();
}

void RunButtonItem::sl_NotifyChangeSignCustomNum()
{
    if (isSignButton() && g_pSignOpt)
        m_nCustomNum = g_pSignOpt->customNum();
}

void RunButtonItem::sl_NotifyChangeVoteType()
{
    if (!isSignButton() && g_pVoteOpt)
        m_nType = g_pVoteOpt->voteType();
}

void RunButtonItem::sl_NotifyChangeVoteCustomNum()
{
    if (!isSignButton() && g_pVoteOpt)
        m_nCustomNum = g_pVoteOpt->customNum();
}
