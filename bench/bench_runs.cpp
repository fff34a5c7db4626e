// Cost of one vote key with a full hall shown twice (the operator's page and
// the second-screen mirror), and of closing a run's record for a full hall.
// The live items paint their real figures, and every sampled key changes
// its seat's key, so each one costs a real repaint.
#include "app/CProjectionExpandScreen.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int g_seatPaints = 0;
int g_livePaints = 0;

class CountingSeat : public CArrangeSeat
{
public:
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override
    {
        ++g_seatPaints;
        CArrangeSeat::paint(p, o, w);
    }
};

class CountingLive : public CArrangeDynamicText
{
public:
    CountingLive() { setWidth(120); setHeight(20); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override
    {
        ++g_livePaints;
        CArrangeDynamicText::paint(p, o, w);
    }
};

const int kSeats = 3999;
const int kLiveItems = 10;

void fillHall(CArrangeScene* scene)
{
    for (int id = 1; id <= kSeats; ++id) {
        auto* seat = new CountingSeat;
        scene->addItem(seat);
        seat->setPos(((id - 1) % 64) * 60.0, ((id - 1) / 64) * 60.0);
        scene->setSeatId(id, seat);
        seat->m_nDisplayMode = SEAT_DISPLAY_VOTE;
    }
    for (int i = 0; i < kLiveItems; ++i) {
        auto* live = new CountingLive;
        scene->addItem(live);
        live->setPos(3900, i * 30.0);
        scene->addLiveItem(live);
    }
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    createGlobalObjects();
    createDataFolders(dir.path());

    g_pMainWindow = new MainWindow;
    CArrangeView* page = g_pMainWindow->sceneTabWidget()->addScene(QStringLiteral("Hall"));
    fillHall(page->arrangeScene());
    CArrangeScene mirrorScene;
    fillHall(&mirrorScene);
    QGraphicsView mirrorView(&mirrorScene);
    mirrorView.resize(1280, 800);
    g_pProjectionScreen->setShownScene(&mirrorScene);
    g_pMainWindow->show();
    mirrorView.show();
    page->fitInView(page->sceneRect().adjusted(0, 0, -900, -900), Qt::KeepAspectRatio);
    mirrorView.fitInView(mirrorScene.itemsBoundingRect(), Qt::KeepAspectRatio);
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    std::printf("scenes shown: %d, seats per scene: %d, live items per scene: %d\n",
                int(currentSceneViews().size()), kSeats, kLiveItems);

    g_pHost->m_nVoteType = 2;
    g_pHost->m_nVoteSum = 4000;

    // 1. The tally update and the repaint requests it makes.
    const int rounds = 5;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rounds; ++r) {
        for (int id = 1; id <= kSeats; ++id)
            g_pVoteOpt->sl_addOneVote(id, (id + r) % 5 + 1);
    }
    const qint64 requestNs = t.nsecsElapsed();
    const int keys = rounds * kSeats;
    std::printf("vote key, tally + repaint requests: %.2f us per key (%d keys)\n", requestNs / 1000.0 / keys, keys);
    app.processEvents();

    // 2. One key followed by the repaint it causes in both views. Every
    // sampled key differs from the key its seat holds, so every one changes
    // the tally and repaints.
    const int sample = 400;
    g_seatPaints = 0;
    g_livePaints = 0;
    int changed = 0;
    t.restart();
    for (int i = 0; i < sample; ++i) {
        const int id = 1 + (i * 37) % kSeats;
        const int held = g_pVoteOpt->voteKey(id);
        g_pVoteOpt->sl_addOneVote(id, EVoteResultKey(held % 5 + 1));
        changed += g_pVoteOpt->voteKey(id) != held ? 1 : 0;
        app.processEvents();
    }
    const qint64 paintedNs = t.nsecsElapsed();
    std::printf("vote key with its repaint in both views: %.1f us per key (%d keys)\n",
                paintedNs / 1000.0 / sample, sample);
    std::printf("keys that changed the tally: %d of %d\n", changed, sample);
    std::printf("painted per key: %.2f seats, %.2f live items (of %d seats, %d live items shown)\n",
                double(g_seatPaints) / sample, double(g_livePaints) / sample, 2 * kSeats, 2 * kLiveItems);

    // For comparison: a full repaint of both scenes, which one key must not cause.
    g_seatPaints = 0;
    t.restart();
    for (int i = 0; i < 20; ++i) {
        page->arrangeScene()->update();
        mirrorScene.update();
        app.processEvents();
    }
    std::printf("full repaint of both scenes: %.1f us (%.0f seats painted)\n", t.nsecsElapsed() / 1000.0 / 20,
                g_seatPaints / 20.0);

    // 3. Closing a vote and a sign-in record for a full hall.
    for (int id = 1; id <= kSeats; ++id) {
        auto* m = new CMember;
        m->m_nId = id;
        m->m_nSeatId = id;
        m->m_strName = QStringLiteral("Member %1").arg(id);
        g_pMemberMgr->appendMembers({m});
        g_pMemberMgr->linkMember(id, m);
        g_pSignOpt->sl_addOneSign(id);
    }
    // Each close fills the record and writes it to project.db at once, one
    // record per run as in a meeting; beside it, filling the record alone.
    const int closes = 50;
    qint64 voteNs = 0;
    qint64 signNs = 0;
    qint64 voteFillNs = 0;
    qint64 signFillNs = 0;
    for (int i = 0; i < closes; ++i) {
        g_pVoteOpt->beginRecord();
        t.restart();
        g_pVoteOpt->finishRecord();
        voteNs += t.nsecsElapsed();
        g_pVoteResults->clear();
        g_pSignOpt->beginRecord();
        t.restart();
        g_pSignOpt->finishRecord();
        signNs += t.nsecsElapsed();
        g_pSignResults->clear();

        CVoteRecord vote(QString(), QString(), 0, false, kSeats);
        t.restart();
        CVoteOpt::fillRecord(vote, g_pVoteOpt->state());
        voteFillNs += t.nsecsElapsed();
        CSignRecord sign(QString(), QString(), kSeats);
        t.restart();
        CSignOpt::fillRecord(sign, g_pSignOpt->state());
        signFillNs += t.nsecsElapsed();
    }
    std::printf("CVoteOpt::finishRecord with %d members, record written to project.db: %.1f us; "
                "filling alone: %.1f us; ratio %.1f\n",
                kSeats, voteNs / 1000.0 / closes, voteFillNs / 1000.0 / closes, double(voteNs) / voteFillNs);
    std::printf("CSignOpt::finishRecord with %d members, record written to project.db: %.1f us; "
                "filling alone: %.1f us; ratio %.1f\n",
                kSeats, signNs / 1000.0 / closes, signFillNs / 1000.0 / closes, double(signNs) / signFillNs);
    g_pVoteResults->clear();
    g_pSignResults->clear();
    g_pProjectionScreen->setShownScene(nullptr);
    delete g_pMainWindow;
    g_pMainWindow = nullptr;
    return 0;
}
