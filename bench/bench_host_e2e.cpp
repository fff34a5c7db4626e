// End to end over loopback: the test host writes 4000 vote reports in one
// write while a vote runs over 3999 seated members, on a page of 3999 seats
// shown in two views. Measured per round: the time until the last report
// has been counted by the vote tally, and the time until both views have
// painted what it changed. Seat 1 votes twice in the burst (a changed key),
// so 4000 reports reach the tally and 3999 voters are counted.

#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"

#include "app/CUserMgr.h"
#include "app/CProjectionExpandScreen.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/COneRenderManager.h"
#include "meeting/CVoteOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QElapsedTimer g_clock;

// A view that notes when it has finished painting.
template <class View>
class TimedView : public View
{
public:
    using View::View;
    qint64 paintedAt = -1;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        View::paintEvent(event);
        paintedAt = g_clock.nsecsElapsed();
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    const QString address = KelTest::loopbackAddress(50);
    {
        QSettings ini(dir.path() + "/HostInfor.ini", QSettings::IniFormat);
        ini.setValue("/config/HostIP", address);
        ini.setValue("/config/HostBackupIP", address);
    }
    g_pHost->loadSettings();
    g_strSeatTemplateDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/SeatTemplate/");
    applyStartupPresets();
    g_pUserMgr->m_nCurrentMode = USER_CONSUMER;

    // The page: 3999 seats showing the vote, each with a seated member.
    constexpr int kSeats = 3999;
    TimedView<CArrangeView> first;
    CArrangeScene* scene = first.arrangeScene();
    for (int id = 1; id <= kSeats; ++id) {
        const int i = id - 1;
        CArrangeSeat* seat = scene->addSeat(QPointF(40 + (i % 80) * 60.0, 40 + (i / 80) * 60.0));
        scene->setSeatId(id, seat);
        seat->m_nDisplayMode = SEAT_DISPLAY_VOTE;
        auto* member = new CMember;
        member->m_nId = id;
        member->m_strName = QStringLiteral("Member %1").arg(id);
        g_pMemberMgr->appendMembers({member});
        g_pMemberMgr->linkMember(id, member);
    }
    // Shown in two views, each fitting the whole page; the tally updates the
    // page as the one on the projection screen.
    TimedView<QGraphicsView> second(scene);
    for (QGraphicsView* view : {static_cast<QGraphicsView*>(&first), static_cast<QGraphicsView*>(&second)}) {
        view->resize(1920, 1080);
        view->show();
        view->fitInView(scene->itemsBoundingRect(), Qt::KeepAspectRatio);
        if (!QTest::qWaitForWindowExposed(view)) {
            std::fprintf(stderr, "view not shown\n");
            return 1;
        }
    }
    g_pProjectionScreen->setShownScene(scene);
    g_pHost->m_nVoteType = 0; // every member is expected to vote
    QCoreApplication::processEvents();

    CTestHost host;
    host.setLifetime(120000);
    if (!host.listen(address)) {
        std::fprintf(stderr, "cannot listen on %s\n", qPrintable(address));
        return 1;
    }
    g_pHost->connectHost();
    if (!QTest::qWaitFor([&] { return host.isConnected() && !host.frames().isEmpty(); }, 5000)) {
        std::fprintf(stderr, "no link\n");
        return 1;
    }

    const int kReports = 4000;
    QByteArray burst;
    for (int i = 0; i < kReports; ++i)
        burst += CTestHost::unitReport(0x12, i % kSeats + 1, i % 5 + 1);

    // Connected after the tally, so it runs once the tally has counted.
    int received = 0;
    qint64 lastAt = 0;
    QObject::connect(g_pHost, &CHost::si_AddOneVote, [&](int, int) {
        ++received;
        lastAt = g_clock.nsecsElapsed();
    });

    std::vector<double> tallied, painted;
    int lost = 0;
    int wrongVoters = 0;
    int voters = 0;
    const int rounds = 15;
    for (int round = 0; round < rounds; ++round) {
        g_pVoteOpt->reset();
        scene->update();
        QTest::qWait(50); // the reset shown, nothing pending
        received = 0;
        first.paintedAt = second.paintedAt = -1;
        g_clock.start();
        host.send(burst);
        if (!QTest::qWaitFor([&] { return received >= kReports; }, 5000))
            std::fprintf(stderr, "round %d: only %d reports arrived\n", round, received);
        // Both views current: each has finished a paint after the last update.
        if (!QTest::qWaitFor([&] { return first.paintedAt > lastAt && second.paintedAt > lastAt; }, 5000))
            std::fprintf(stderr, "round %d: the views did not repaint\n", round);
        lost += kReports - received;
        voters = g_pVoteOpt->votedCount;
        int keys = 0;
        for (int k = 1; k <= 5; ++k)
            keys += g_pVoteOpt->keyCount(k);
        if (voters != kSeats || keys != kSeats)
            ++wrongVoters;
        tallied.push_back(lastAt / 1e6);
        painted.push_back(std::max(first.paintedAt, second.paintedAt) / 1e6);
    }
    std::printf("4000 vote reports (%d bytes) in one write over loopback, %d rounds, 3999 seats in two views:\n",
                int(burst.size()), rounds);
    std::printf("  reports reaching the tally: %d of %d per round (lost %d in all); voters counted %d "
                "(rounds with a wrong count: %d)\n",
                kReports - lost / rounds, kReports, lost, voters, wrongVoters);
    std::printf("  to the last tally update: median %.2f ms (best %.2f, worst %.2f)\n", median(tallied),
                *std::min_element(tallied.begin(), tallied.end()), *std::max_element(tallied.begin(), tallied.end()));
    std::printf("  until both views have painted: median %.2f ms (best %.2f, worst %.2f)\n", median(painted),
                *std::min_element(painted.begin(), painted.end()), *std::max_element(painted.begin(), painted.end()));
    g_pHost->m_socket.abort();
    return lost == 0 && wrongVoters == 0 ? 0 : 2;
}
