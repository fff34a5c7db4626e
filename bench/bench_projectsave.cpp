// Saving and loading a full meeting project: one page with 3999 seats and
// 3999 members, each store written with its statements inside the one
// transaction of the project database.
#include "support/KelTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

static constexpr int kSeats = 3999;
static constexpr int kRounds = 5;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    const QString path = dir.filePath(QStringLiteral("bench.db"));

    CMem_OneProject project;
    auto* view = new CArrangeView(nullptr);
    project.m_pageList.append(view);
    CArrangeScene* scene = view->arrangeScene();
    scene->m_strName = QStringLiteral("Hall");
    scene->m_nPageKind = 1;
    for (int id = 1; id <= kSeats; ++id) {
        auto* seat = new CArrangeSeat;
        scene->addItem(seat);
        seat->setPos((id % 80) * 55.0, (id / 80) * 55.0);
        scene->setSeatId(id, seat);
        auto* m = new CMember;
        m->m_nId = id;
        m->m_nSeatId = id;
        m->m_strName = QStringLiteral("Member %1").arg(id);
        m->m_strCareer = QStringLiteral("Delegate");
        m->m_strPhotoName = QStringLiteral("%1.jpg").arg(id);
        g_pMemberMgr->m_members.append(m);
    }

    QList<double> saves;
    QList<double> loads;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        {
            CDatabaseProject db(path);
            project.saveTo(db);
            if (!db.commit()) {
                std::fprintf(stderr, "save failed\n");
                return 1;
            }
        }
        saves.append(t.nsecsElapsed() / 1e6);

        g_pMemberMgr->clear();
        CMem_OneProject loaded;
        t.restart();
        {
            CDatabaseProject db(path);
            loaded.loadFrom(db);
        }
        loads.append(t.nsecsElapsed() / 1e6);
        const int seats = int(loaded.m_pageList.value(0)->arrangeScene()->items().size());
        if (seats != kSeats || g_pMemberMgr->m_members.size() != kSeats) {
            std::fprintf(stderr, "load gave %d seats, %d members\n", seats, int(g_pMemberMgr->m_members.size()));
            return 1;
        }
        qDeleteAll(loaded.m_pageList);
    }
    std::sort(saves.begin(), saves.end());
    std::sort(loads.begin(), loads.end());
    std::printf("project: 1 page, %d seats, %d members, file %lld bytes\n", kSeats, kSeats,
                QFileInfo(path).size());
    std::printf("save (clear + members + page + items, one transaction): median %.1f ms, best %.1f ms over %d rounds\n",
                saves.at(kRounds / 2), saves.first(), kRounds);
    std::printf("load (members + scenes + items):                        median %.1f ms, best %.1f ms over %d rounds\n",
                loads.at(kRounds / 2), loads.first(), kRounds);
    return 0;
}
