// The member dialogs and list at the size of a full hall: 3999 members and
// 3999 seats. Measures opening the member browser with a photo per member,
// binding all seats from the seat-person table, and loading the member table
// while the 3999 seats are on show (each binding repaints its seat and
// rebuilds its tooltip). Each figure is the median of five rounds after one
// untimed round; the timed part takes in the event loop's round in which
// the shown page repaints, and the page's paints are counted to show it did.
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
#include <functional>

static constexpr int kCount = 3999;
static constexpr int kRounds = 5;

namespace {

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One round untimed, then kRounds timed: `prepare` runs outside the timing,
// `step` inside it, followed by the event loop's round in which the shown
// page repaints. Returns the median; `paints` gets the shown page's paints
// of the last round.
double measure(const std::function<void()>& prepare, const std::function<void()>& step, PaintCounter* counter,
               int* paints)
{
    QList<double> times;
    for (int round = -1; round < kRounds; ++round) {
        prepare();
        QApplication::processEvents();
        counter->paints = 0;
        QElapsedTimer t;
        t.start();
        step();
        QApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        if (round >= 0)
            times.append(ms);
        *paints = counter->paints;
    }
    return median(times);
}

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
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    QApplication::processEvents();
    int paints = 0;

    // One photo per member, 300 x 400 JPEG as an import writes them.
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(QColor(90, 120, 200));
    for (int i = 1; i <= kCount; ++i) {
        photo.save(g_strPhotoDir + QStringLiteral("m%1.jpg").arg(i), "JPG");
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = QStringLiteral("Member %1").arg(i);
        m->m_strPhotoName = QStringLiteral("m%1.JPG").arg(i);
    }

    // The browser is made, shown and painted once per round.
    int icons = 0;
    const double browser = measure([] {},
                                   [&icons] {
                                       CDlgBrowsePhoto dialog;
                                       dialog.show();
                                       QApplication::processEvents();
                                       icons = dialog.m_pListWidget->model()->rowCount();
                                   },
                                   &counter, &paints);
    if (icons != kCount)
        std::fprintf(stderr, "browser shows %d icons\n", icons);
    std::printf("browser open and first paint: %d members with photos, median %.1f ms of %d rounds\n", kCount,
                browser, kRounds);

    QList<CArrangeView*> pages{view};
    CTwtPersonInfo table;
    QElapsedTimer lt;
    lt.start();
    table.loadSeats(pages);
    std::printf("loadSeats: %d seats listed, %.1f ms (once)\n", table.rowCount(), lt.nsecsElapsed() / 1e6);
    for (int r = 0; r < table.rowCount(); ++r) {
        table.item(r, 2)->setText(QStringLiteral("Person %1").arg(r));
        table.item(r, 3)->setText(QStringLiteral("Delegate"));
    }
    bool bound = true;
    const double binds = measure([] {}, [&] { bound = table.bindAll(pages) && bound; }, &counter, &paints);
    if (!bound || g_pMemberMgr->m_listMembers.size() != kCount)
        std::fprintf(stderr, "bindAll gave %d members\n", int(g_pMemberMgr->m_listMembers.size()));
    std::printf("bindAll and the repaint of the shown page: %d rows and seats, median %.1f ms of %d rounds, "
                "%d paints of the page\n",
                table.rowCount(), binds, kRounds, paints);

    double loads = 0;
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
        loads = measure([] { g_pMemberMgr->clear(); },
                        [&q] { g_pMemberMgr->loadAll(&q); }, &counter, &paints);
        if (g_pMemberMgr->m_listMembers.size() != kCount || !g_pMemberMgr->memberBySeat(kCount))
            std::fprintf(stderr, "loadAll gave %d members\n", int(g_pMemberMgr->m_listMembers.size()));
    }
    std::printf("loadAll and the repaint of the shown page: %d rows, %d seats shown, median %.1f ms of %d rounds, "
                "%d paints of the page\n",
                kCount, kCount, loads, kRounds, paints);
    g_pMemberMgr->clear();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return 0;
}
