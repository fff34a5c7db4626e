#include "meeting/RunButtonKind.h"

#include "scene/PreparedOnce.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QSqlQuery>
#include <QSvgRenderer>
#include <QVariant>

const RunButtonKind& RunButtonKind::sign()
{
    static const RunButtonKind k{ITEM_SIGN, RunButtonState::SignRun, 0,
        ":/images/startCheckin.svg", ":/images/startCheckin(En).svg",
        ":/images/startCheckinGray.svg", ":/images/startCheckinGray(En).svg",
        ":/images/stopCheckinEx.svg", ":/images/stopCheckinEx(En).svg",
        nullptr, false, "CArrangeSign:save vote error", "can not get the scene by click sign!"};
    return k;
}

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
    QSvgRenderer*& r = cache.renderers[path];
    if (!r)
        r = new QSvgRenderer(path);
    return r;
}

QSizeF naturalSize(const RunButtonKind& kind)
{
    const QSize size = renderer(QString::fromLatin1(kind.startPicture))->defaultSize();
    return size.isValid() ? QSizeF(size) : QSizeF(100, 35);
}

static bool ownRunning(const RunButtonKind& kind)
{
    if (kind.run == RunButtonState::SignRun)
        return g_pSignOpt && g_pSignOpt->running;
    return g_pVoteOpt && g_pVoteOpt->running;
}

static bool otherRunning(const RunButtonKind& kind)
{
    if (kind.run == RunButtonState::SignRun)
        return g_pVoteOpt && g_pVoteOpt->running;
    return g_pSignOpt && g_pSignOpt->running;
}

QString currentPicture(const RunButtonKind& kind, int nItemId)
{
    const bool english = g_nLanguage != 0;
    const char* path;
    if (otherRunning(kind))
        path = english ? kind.grayPictureEn : kind.grayPicture;
    else if (ownRunning(kind))
        path = nItemId == g_nRunningButtonId ? (english ? kind.stopPictureEn : kind.stopPicture)
                                             : (english ? kind.grayPictureEn : kind.grayPicture);
    else
        path = english ? kind.startPictureEn : kind.startPicture;
    return QString::fromLatin1(path);
}

void paint(const RunButtonKind& kind, CArrangeItem* item, bool bPressed, QPainter* painter)
{
    if (bPressed)
        painter->setOpacity(0.7);
    renderer(currentPicture(kind, item->m_nItemId))->render(painter, QRectF(0, 0, item->width(), item->height()));
}

void press(const RunButtonKind& kind, CArrangeItem* item, bool& bPressed)
{
    bPressed = true;
    if (item->scene())
        setResultScene(item->scene());
    else
        qDebug() << kind.noSceneMessage;
    item->update();
}

void release(CArrangeItem* item, bool& bPressed)
{
    bPressed = false;
    item->update();
}

void click(const RunButtonKind& kind, CArrangeItem* item, int nType, int nCustomNum)
{
    if (otherRunning(kind))
        return;
    if (kind.memberMessage && g_pHost && !g_pHost->m_bSceretVote
        && (!g_pMemberMgr || g_pMemberMgr->m_members.isEmpty())) {
        QMessageBox box(QMessageBox::Information, QString(),
                        QCoreApplication::translate("CArrangeItem", kind.memberMessage), QMessageBox::NoButton,
                        g_pMainWindow);
        box.addButton(QCoreApplication::translate("CArrangeItem", "OK"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    if (g_nRunningButtonId == -1)
        RunButtonState::setRunningButton(item->m_nItemId, kind.run);
    else if (g_nRunningButtonId == item->m_nItemId)
        g_nRunningButtonId = -1;
    else
        return;

    if (kind.run == RunButtonState::SignRun) {
        if (!g_pSignOpt)
            return;
        g_pSignOpt->setSignType(nType);
        g_pSignOpt->setCustomNum(nCustomNum);
        g_pSignOpt->toggle();
        return;
    }
    if (!g_pVoteOpt)
        return;
    g_pVoteOpt->setVoteType(nType);
    if (kind.storesCheckinFirst && nType == 1 && g_pHost)
        g_pHost->m_bCheckinBeforeVote = true;
    g_pVoteOpt->setCustomNum(nCustomNum);
    const bool stopping = g_pVoteOpt->running;
    g_pVoteOpt->toggle(kind.voteKind);
    // A vote stopped here is over at once. When the run was started at the
    // host, the click has just taken the id; keeping it would lock every
    // other button out until a stop report that may never come.
    if (stopping)
        RunButtonState::runEnded(RunButtonState::VoteRun);
}

void save(const RunButtonKind& kind, const CArrangeItem* item, QSqlQuery* query, int nType, int nCustomNum,
          const QString& strJumpView)
{
    if (!query)
        return;
    if (kind.run == RunButtonState::SignRun) {
        prepareOnce(query, QStringLiteral(
            "INSERT OR REPLACE INTO CArrangeSign (SIGN_ID, SIGN_X, SIGN_Y, SIGN_TYPE, SIGN_NUM, SIGN_JUMPVIEW, "
            "SIGN_SCENEID, SIGN_Width, SIGN_Height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    } else {
        prepareOnce(query, QStringLiteral(
            "INSERT OR REPLACE INTO CArrangeVote (VOTE_ID, VOTE_X, VOTE_Y, VOTE_TYPE, VOTE_NUM, VOTE_JUMPVIEW, "
            "VOTE_ITEMTYPE, VOTE_SCENEID, VOTE_Width, VOTE_Height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    }
    query->addBindValue(item->m_nItemId);
    query->addBindValue(item->pos().x());
    query->addBindValue(item->pos().y());
    query->addBindValue(nType);
    query->addBindValue(nCustomNum);
    query->addBindValue(strJumpView);
    if (kind.run == RunButtonState::VoteRun)
        query->addBindValue(kind.itemType);
    auto* scene = qobject_cast<CArrangeScene*>(item->scene());
    query->addBindValue(scene ? scene->m_nSceneId : 0);
    query->addBindValue(item->width());
    query->addBindValue(item->height());
    if (!query->exec())
        qDebug() << kind.saveError;
}

}
