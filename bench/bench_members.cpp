// The member dialogs and list at the size of a full hall: 3999 members and
// 3999 seats. Measures opening the member browser with a photo per member,
// binding all seats from the seat-person table, and loading the member table
// while the 3999 seats are on show (each binding repaints its seat and
// rebuilds its tooltip).
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/CTwtPersonInfo.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTableWidgetItem>

#include <algorithm>
#include <cstdio>

static constexpr int kCount = 3999;
static constexpr int kRounds = 3;

static double best(const QList<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    KelTest::EditingWindow window(dir);
    CArrangeView* view = window.view();
    CArrangeScene* scene = view->arrangeScene();
    scene->m_nPageKind = 1;
    for (int id = 1; id <= kCount; ++id) {
        CArrangeSeat* seat = scene->addSeat(QPointF((id % 80) * 55.0, (id / 80) * 55.0));
        scene->setSeatId(id, seat);
    }

    // One photo per member, 300 x 400 JPEG as an import writes them.
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(QColor(90, 120, 200));
    for (int i = 1; i <= kCount; ++i) {
        photo.save(g_strPhotoDir + QStringLiteral("m%1.jpg").arg(i), "JPG");
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = QStringLiteral("Member %1").arg(i);
        m->m_strPhotoName = QStringLiteral("m%1.JPG").arg(i);
    }

    QList<double> browser;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        CDlgBrowsePhoto dialog;
        browser.append(t.nsecsElapsed() / 1e6);
        if (dialog.m_pListWidget->count() != kCount)
            std::fprintf(stderr, "browser shows %d icons\n", dialog.m_pListWidget->count());
    }
    std::printf("browser open:  %d members with photos, best %.1f ms\n", kCount, best(browser));

    QList<CArrangeView*> pages{view};
    CTwtPersonInfo table;
    QElapsedTimer lt;
    lt.start();
    table.loadSeats(pages);
    std::printf("loadSeats:     %d seats listed, %.1f ms\n", table.rowCount(), lt.nsecsElapsed() / 1e6);
    for (int r = 0; r < table.rowCount(); ++r) {
        table.item(r, 2)->setText(QStringLiteral("Person %1").arg(r));
        table.item(r, 3)->setText(QStringLiteral("Delegate"));
    }
    QList<double> binds;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        const bool ok = table.bindAll(pages);
        binds.append(t.nsecsElapsed() / 1e6);
        if (!ok || g_pMemberMgr->m_members.size() != kCount)
            std::fprintf(stderr, "bindAll gave %d members\n", int(g_pMemberMgr->m_members.size()));
    }
    std::printf("bindAll:       %d rows and seats, best %.1f ms\n", table.rowCount(), best(binds));

    QList<double> loads;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(dir.filePath(QStringLiteral("members.db")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CMember (MB_ID INTEGER PRIMARY KEY,MB_Name VCHAR, "
                              "MB_Career VCHAR,MB_PhotoName VCHAR,MB_SeatID INTEGER,MB_Other VCHAR)"));
        db.transaction();
        g_pMemberMgr->saveAll(&q);
        db.commit();
        for (int round = 0; round < kRounds; ++round) {
            g_pMemberMgr->clear(CMemberMgr::PhotoFiles::Keep);
            QElapsedTimer t;
            t.start();
            g_pMemberMgr->loadAll(&q);
            loads.append(t.nsecsElapsed() / 1e6);
            if (g_pMemberMgr->m_members.size() != kCount || !g_pMemberMgr->memberBySeat(kCount))
                std::fprintf(stderr, "loadAll gave %d members\n", int(g_pMemberMgr->m_members.size()));
        }
    }
    std::printf("loadAll:       %d rows, %d seats shown, best %.1f ms\n", kCount, kCount, best(loads));
    g_pMemberMgr->clear();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return 0;
}
