/*
 * Describes the four run buttons as constant records and picks and draws the picture that fits the
 * run state. sign(), vote(), elect() and rate() hand out those records, and RunButtonItem passes
 * one back into naturalSize(), paintPicture() and otherRunRunning(). The state comes from
 * g_pSignOpt, g_pVoteOpt and g_nRunningButtonId, read anew at each call, so a button shows a
 * change only once it is repainted.
 */
#include "meeting/RunButtonKind.h"

#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/MeetingGlobals.h"
#include "scene/ArrangeTypes.h"
#include "scene/SceneGlobals.h"

#include <QHash>
#include <QSvgRenderer>

// The values are filled in by position, so they must keep the field order of RunButtonKind. The
// record is static because buttons hold its address and compare kinds by it.
const RunButtonKind& RunButtonKind::sign()
{
    static const RunButtonKind k{ITEM_SIGN, RunButtonState::SignRun, 0,
        ":/images/startCheckin.svg", ":/images/startCheckin(En).svg",
        ":/images/startCheckinGray.svg", ":/images/startCheckinGray(En).svg",
        ":/images/stopCheckinEx.svg", ":/images/stopCheckinEx(En).svg",
        nullptr, false, "CArrangeSign:save vote error", "can not get the scene by click sign!"};
    return k;
}

// ITEM_VOTE is also stored with the button and chooses the class on loading, as are the codes of
// elect() and rate(). The message is only marked for translation here; clickAt() looks it up under
// the same "CArrangeItem" context.
const RunButtonKind& RunButtonKind::vote()
{
    static const RunButtonKind k{ITEM_VOTE, RunButtonState::VoteRun, 1,
        ":/images/startVote.svg", ":/images/startVote(En).svg",
        ":/images/startVoteGray.svg", ":/images/startVoteGray(En).svg",
        ":/images/stopVoteEx.svg", ":/images/stopVoteEx(En).svg",
        QT_TRANSLATE_NOOP("CArrangeItem", "You should import people's information when you chose sign-vote!"),
        true, "CArrangeVote:save vote error", "can not get the scene by click vote!"};
    return k;
}

const RunButtonKind& RunButtonKind::elect()
{
    static const RunButtonKind k{ITEM_ELECT, RunButtonState::VoteRun, 2,
        ":/images/startElect.svg", ":/images/startElect(En).svg",
        ":/images/startElectGray.svg", ":/images/startElectGray(En).svg",
        ":/images/stopElect.svg", ":/images/stopElect(En).svg",
        QT_TRANSLATE_NOOP("CArrangeItem", "You should import people's information when you chose sign-vote!"),
        false, "CArrangeElect:save vote error", "can not get the scene by click sign!"};
    return k;
}

const RunButtonKind& RunButtonKind::rate()
{
    static const RunButtonKind k{ITEM_RATE, RunButtonState::VoteRun, 3,
        ":/images/startRate.svg", ":/images/startRate(En).svg",
        ":/images/startRateGray.svg", ":/images/startRateGray(En).svg",
        ":/images/stopRate.svg", ":/images/stopRate(En).svg",
        QT_TRANSLATE_NOOP("CArrangeItem", "You should import people's information when you chose sign-rate!"),
        false, "CArrangeRage:save vote error", "can not get the scene by click sign!"};
    return k;
}

namespace RunButton {

// A button paints on every repaint of its page; parsing the picture each
// time would cost far more than drawing it.
static QSvgRenderer* renderer(const QString& path)
{
    // The cache owns its renderers, so they go when the program ends.
    struct Cache {
        QHash<QString, QSvgRenderer*> renderers;
        ~Cache() { qDeleteAll(renderers); }
    };
    static Cache cache;
    // A reference into the hash: an unknown path gets a null entry, which the next lines fill, so
    // one renderer serves later calls for that path.
    QSvgRenderer*& r = cache.renderers[path];
    if (!r)
        r = new QSvgRenderer(path);
    return r;
}

QSizeF naturalSize(const RunButtonKind& kind)
{
    // Measured from the non-English start picture whatever the language, with 100 x 35 standing in
    // when it yields no valid size.
    const QSize size = renderer(QString::fromLatin1(kind.startPicture))->defaultSize();
    return size.isValid() ? QSizeF(size) : QSizeF(100, 35);
}

static bool ownRunning(const RunButtonKind& kind)
{
    if (kind.run == RunButtonState::SignRun)
        return g_pSignOpt && g_pSignOpt->running;
    return g_pVoteOpt && g_pVoteOpt->running;
}

bool otherRunRunning(const RunButtonKind& kind)
{
    if (kind.run == RunButtonState::SignRun)
        return g_pVoteOpt && g_pVoteOpt->running;
    return g_pSignOpt && g_pSignOpt->running;
}

// If button 12 started an election, it shows the stop picture, while vote button 9 finds its tally
// running under another id and turns gray. With the id at -1, as in a run started at the host, the
// buttons of that tally show gray.
QString currentPicture(const RunButtonKind& kind, int nItemId)
{
    const bool english = g_nLanguage != 0;
    const char* path;
    if (otherRunRunning(kind))
        path = english ? kind.grayPictureEn : kind.grayPicture;
    else if (ownRunning(kind))
        path = nItemId == g_nRunningButtonId ? (english ? kind.stopPictureEn : kind.stopPicture)
                                             : (english ? kind.grayPictureEn : kind.grayPicture);
    else
        path = english ? kind.startPictureEn : kind.startPicture;
    return QString::fromLatin1(path);
}

void paintPicture(const RunButtonKind& kind, int nItemId, QPainter* painter, const QRectF& rect)
{
    renderer(currentPicture(kind, nItemId))->render(painter, rect);
}

}
