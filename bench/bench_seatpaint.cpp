// Painting cost of a full hall: 3999 seats on one page, painted offscreen.
//
//   bench_seatpaint            (all benchmarks; add -median 5 for steadier figures)
//
// Each benchmark prints the work it measures (seats painted, viewport size).
// The whole-page figures print their own baseline: the same seats drawn as
// pictures rendered beforehand, at the same places, into the same image,
// taking turns with the view's own repaint of the page; no page background
// in either; the medians give the ratio. The steady repaint is of a page
// painted before; beside it the first repaint of a page just made and shown,
// whose seats have kept no picture yet, against the same blits (its seats'
// labels are drawn straight onto the page; their pictures are made after).
// Beside them: the view with every seat painting itself, the seats' own
// paint without the view, and the scene rendering the page for a print.
// Every seat has a member with a photo of its own, so that the close-up
// scales and draws a different picture for every seat. KEL_BENCH_UNINDEXED=1
// shows the fresh page before the scene has indexed its items, as a page
// shown within two seconds of its reading is: its first repaint then makes
// the index too.

#include "support/KelTestSupport.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/COneRenderManager.h"
#include "scene/COneRenderTemp.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QGraphicsPixmapItem>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSeats = 3999;
constexpr int kColumns = 80;
constexpr double kPitch = 60.0;
const QSize kViewport(1920, 1080);

// Counts its paints: a stand-in for the live statistic items of a result
// page, and a sentinel that shows whether a report repainted more than it
// should have.
class CountingItem : public CArrangeItem
{
public:
    CountingItem(double w, double h)
    {
        setWidth(w);
        setHeight(h);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        painter->drawText(QRectF(0, 0, width(), height()), Qt::AlignCenter, QString::number(figure));
        CArrangeItem::paint(painter, option, widget);
    }
    bool isLiveItem() const override { return true; }
    void resize(double w, double h)
    {
        prepareGeometryChange();
        setWidth(w);
        setHeight(h);
    }
    int paints = 0;
    int figure = 0;
};

}

class BenchSeatPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        // The shipped theme sits beside the program in the build tree.
        g_strSeatTemplateDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/SeatTemplate/");
        applyStartupPresets();
        QVERIFY(g_pRenderMgr->templateAt(0));
        QVERIFY(g_pRenderMgr->templateAt(0)->renderer(0)->isValid());

        m_window = new MainWindow;
        g_pMainWindow = m_window;
        m_view = new CArrangeView;
        m_scene = m_view->arrangeScene();
        for (int id = 1; id <= kSeats; ++id) {
            const int i = id - 1;
            CArrangeSeat* seat = m_scene->addSeat(QPointF(40 + (i % kColumns) * kPitch, 40 + (i / kColumns) * kPitch));
            m_scene->setSeatId(id, seat);
            seat->m_nDisplayMode = 1 + (i % 4);
        }
        // A member with a photo of their own on every seat.
        QDir().mkpath(g_strPhotoDir);
        for (int id = 1; id <= kSeats; ++id) {
            QImage photo(80, 110, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv((id * 37) % 360, 40 + id % 200, 120 + id % 120));
            const QString name = QStringLiteral("%1.png").arg(id);
            QVERIFY(photo.save(g_strPhotoDir + name));
            auto* member = new CMember;
            member->m_nId = id;
            member->m_strName = QStringLiteral("Member %1").arg(id);
            member->m_strPhotoName = name;
            g_pMemberMgr->appendMembers({member});
            g_pMemberMgr->linkMember(id, member);
        }
        // The page's live items, and a sentinel far from the seat that changes.
        m_text = new CountingItem(200, 40);
        m_chart = new CountingItem(300, 200);
        m_sentinel = new CountingItem(40, 40);
        m_scene->addItem(m_text);
        m_scene->addItem(m_chart);
        m_scene->addItem(m_sentinel);
        m_scene->addLiveItem(m_text);
        m_scene->addLiveItem(m_chart);
        // The page's real live statistics, sized before they join the scene.
        m_dynamic = new CArrangeDynamicText;
        m_column = new CArrangeColumn;
        m_pie = new CArrangePrjPie;
        const QSizeF sizes[] = {{120, 30}, {160, 120}, {120, 120}};
        CArrangeItem* live[] = {m_dynamic, m_column, m_pie};
        for (int i = 0; i < 3; ++i) {
            live[i]->setWidth(sizes[i].width());
            live[i]->setHeight(sizes[i].height());
            m_scene->addItem(live[i]);
            m_scene->addLiveItem(live[i]);
        }

        m_view->setFrameShape(QFrame::NoFrame);
        m_view->resize(kViewport);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        qInfo("page: %d seats in %d columns, viewport %dx%d", kSeats, kColumns, kViewport.width(),
              kViewport.height());
    }

    void cleanupTestCase()
    {
        delete m_view;
        g_pMainWindow = nullptr;
        delete m_window;
    }

    // (1) One full repaint of the visible page.
    void fullRepaint_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("mode");
        QTest::newRow("zoom 150, scene layout") << 150 << int(USER_PROJECT);
        QTest::newRow("zoom 150, meeting control") << 150 << int(USER_CONSUMER);
        QTest::newRow("zoom 300, scene layout") << 300 << int(USER_PROJECT);
        QTest::newRow("zoom 300, meeting control (close-up)") << 300 << int(USER_CONSUMER);
    }
    void fullRepaint()
    {
        QFETCH(int, zoom);
        QFETCH(int, mode);
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        m_view->m_nZoom = zoom;
        m_view->applyZoom();
        m_view->centerOn(m_scene->seatById(2000));
        const QRectF visible = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
        int seatsShown = 0;
        for (QGraphicsItem* item : m_scene->items(visible))
            if (dynamic_cast<CArrangeSeat*>(item))
                ++seatsShown;
        qInfo("%s: %d seats visible", QTest::currentDataTag(), seatsShown);
        m_view->viewport()->repaint(); // warm the icon cache once
        QBENCHMARK {
            m_view->viewport()->repaint();
        }
    }

    // (1b) The whole page of 3999 seats at scale 1, repainted the way the
    // view repaints its viewport, into one image made and touched before the
    // rounds and reused by all of them; against it, the seats' pictures
    // rendered beforehand, blitted at the same places into the same image.
    // Neither draws a page background: while it is measured the page has no
    // brush, the viewport does not fill itself with its palette and the view
    // has no background picture, so both figures are the seats alone. The
    // last row puts the same pictures into a plain view as plain pixmap
    // items: what the graphics view costs with an item per seat, whatever
    // the items draw.
    void wholePage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("plainItems");
        QTest::newRow("scene layout") << int(USER_PROJECT) << false;
        QTest::newRow("meeting control") << int(USER_CONSUMER) << false;
        QTest::newRow("the seat pictures of scene layout as plain pixmap items") << int(USER_PROJECT) << true;
    }
    void wholePage()
    {
        QFETCH(int, mode);
        QFETCH(bool, plainItems);
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        const QSize page(40 + kColumns * int(kPitch), 40 + ((kSeats + kColumns - 1) / kColumns) * int(kPitch));

        // The view shows the whole page at scale 1 from its top left corner.
        const QSize viewportBefore = m_view->size();
        const QBrush brushBefore = m_scene->backgroundBrush();
        m_scene->setBackgroundBrush(Qt::NoBrush);
        m_view->viewport()->setAutoFillBackground(false);
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->resize(page);
        m_view->m_nZoom = 150;
        m_view->applyZoom();
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum());
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->minimum());
        m_view->centerOn(QPointF(page.width() / 2.0, page.height() / 2.0));
        QCoreApplication::processEvents();
        QImage image(page, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);

        // Each seat painted once, alone, into a picture of its own, placed
        // where the view shows it.
        struct Sprite {
            QPointF at;
            QPixmap picture;
        };
        std::vector<Sprite> sprites;
        QStyleOptionGraphicsItem option;
        int seatsShown = 0;
        const QRect viewport = m_view->viewport()->rect();
        for (int id = 1; id <= kSeats; ++id) {
            CArrangeSeat* seat = m_scene->seatById(id);
            const QRectF r = seat->boundingRect();
            QImage one(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            one.fill(Qt::transparent);
            {
                QPainter p(&one);
                p.translate(-r.topLeft());
                option.exposedRect = r;
                seat->paint(&p, &option, nullptr);
            }
            const QPointF at = m_view->mapFromScene(seat->scenePos() + r.topLeft());
            seatsShown += viewport.contains(at.toPoint()) ? 1 : 0;
            sprites.push_back({at, QPixmap::fromImage(one)});
        }
        // Only the seats: the page's other items stay out of both figures.
        QList<QGraphicsItem*> others;
        for (QGraphicsItem* item : m_scene->items())
            if (!dynamic_cast<CArrangeSeat*>(item) && item->isVisible())
                others.append(item);
        for (QGraphicsItem* item : others)
            item->hide();

        // The plain view: the same flags, size and place as the page's view.
        QGraphicsScene plainScene(m_scene->sceneRect());
        QGraphicsView plainView(&plainScene);
        if (plainItems) {
            for (const Sprite& s : sprites)
                plainScene.addPixmap(s.picture)->setPos(m_view->mapToScene(s.at.toPoint()));
            plainView.setFrameShape(QFrame::NoFrame);
            plainView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            plainView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            plainView.setRenderHints(m_view->renderHints());
            plainView.setOptimizationFlags(m_view->optimizationFlags());
            plainView.setViewportUpdateMode(m_view->viewportUpdateMode());
            plainView.viewport()->setAutoFillBackground(false);
            plainView.resize(page);
            plainView.show();
            QVERIFY(QTest::qWaitForWindowExposed(&plainView));
            plainView.centerOn(QPointF(page.width() / 2.0, page.height() / 2.0));
        }
        QWidget* repainted = plainItems ? plainView.viewport() : m_view->viewport();
        auto repaintPage = [&] {
            image.fill(Qt::white);
            QElapsedTimer t;
            t.start();
            repainted->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return t.nsecsElapsed() / 1e6;
        };
        auto drawSprites = [&] {
            image.fill(Qt::white);
            QElapsedTimer t;
            t.start();
            {
                QPainter p(&image);
                for (const Sprite& s : sprites)
                    p.drawPixmap(s.at, s.picture);
            }
            return t.nsecsElapsed() / 1e6;
        };
        // The seats' own paint, called one after the other in the order the
        // view draws them, each under its transform into the view, with the
        // view's render hints: what the seats cost without the view's walk
        // over its items.
        const QTransform toView = m_view->viewportTransform();
        QList<QGraphicsItem*> inOrder = m_scene->items(Qt::AscendingOrder);
        inOrder.erase(std::remove_if(inOrder.begin(), inOrder.end(),
                                     [](QGraphicsItem* item) { return !item->isVisible(); }),
                      inOrder.end());
        auto paintSeatsDirectly = [&] {
            image.fill(Qt::white);
            QElapsedTimer t;
            t.start();
            {
                QPainter p(&image);
                p.setRenderHints(m_view->renderHints());
                QStyleOptionGraphicsItem seatOption;
                for (QGraphicsItem* item : qAsConst(inOrder)) {
                    p.setWorldTransform(item->sceneTransform() * toView);
                    seatOption.exposedRect = item->boundingRect();
                    seatOption.rect = seatOption.exposedRect.toRect();
                    seatOption.state = QStyle::State_Enabled;
                    item->paint(&p, &seatOption, nullptr);
                }
            }
            return t.nsecsElapsed() / 1e6;
        };
        // The same page as the view paints it with every seat painting
        // itself (the page before seats were put down as their pictures),
        // and as the scene renders it for a print: its own item search and
        // drawing, without the view.
        auto repaintSeatBySeat = [&] {
            m_scene->setSeatPictures(false);
            const double ms = repaintPage();
            m_scene->setSeatPictures(true);
            return ms;
        };
        const QRectF pageInScene = m_view->mapToScene(QRect(QPoint(), page)).boundingRect();
        auto renderScene = [&] {
            image.fill(Qt::white);
            QElapsedTimer t;
            t.start();
            {
                QPainter p(&image);
                p.setRenderHints(m_view->renderHints());
                m_scene->render(&p, QRectF(image.rect()), pageInScene, Qt::IgnoreAspectRatio);
            }
            return t.nsecsElapsed() / 1e6;
        };
        // A page made afresh from the same seats, as a page read from its
        // file is, and shown the way the page's view is: its first repaint,
        // before any seat kept a picture. Shown without a window of its own,
        // so that no paint of the platform comes before the one timed.
        auto firstRepaintOfFreshPage = [&] {
            CArrangeView fresh;
            CArrangeScene* scene = fresh.arrangeScene();
            for (int id = 1; id <= kSeats; ++id) {
                const CArrangeSeat* model = m_scene->seatById(id);
                auto* seat = new CArrangeSeat;
                scene->addItem(seat);
                seat->setPos(model->pos());
                seat->m_nDisplayMode = model->m_nDisplayMode;
                scene->setSeatId(id, seat);
            }
            scene->setSceneRect(m_scene->sceneRect());
            scene->setBackgroundBrush(Qt::NoBrush);
            // A page read with the project waits for the operator to choose
            // it: the scene has indexed its items meanwhile. Qt indexes them
            // two seconds after they were added (no event of this loop does
            // it at once); the first question about a place makes the index
            // as that timer would.
            QCoreApplication::processEvents();
            if (!qEnvironmentVariableIsSet("KEL_BENCH_UNINDEXED"))
                scene->itemAt(QPointF(), QTransform());
            fresh.setFrameShape(QFrame::NoFrame);
            fresh.setRenderHints(m_view->renderHints());
            fresh.viewport()->setAutoFillBackground(false);
            fresh.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            fresh.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            fresh.setAttribute(Qt::WA_DontShowOnScreen);
            fresh.resize(page);
            fresh.show();
            fresh.m_nZoom = 150;
            fresh.applyZoom();
            fresh.horizontalScrollBar()->setValue(fresh.horizontalScrollBar()->minimum());
            fresh.verticalScrollBar()->setValue(fresh.verticalScrollBar()->minimum());
            fresh.centerOn(QPointF(page.width() / 2.0, page.height() / 2.0));
            if (fresh.viewportTransform() != m_view->viewportTransform())
                qFatal("the fresh page is not shown as the page is");
            image.fill(Qt::white);
            QElapsedTimer t;
            t.start();
            fresh.viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return t.nsecsElapsed() / 1e6;
        };
        repaintPage(); // warm the caches
        drawSprites();
        std::vector<double> pageTimes, baseTimes, directTimes, seatBySeatTimes, renderTimes, firstTimes,
            firstBaseTimes;
        for (int round = 0; round < 31; ++round) {
            pageTimes.push_back(repaintPage());
            baseTimes.push_back(drawSprites());
            if (!plainItems) {
                directTimes.push_back(paintSeatsDirectly());
                seatBySeatTimes.push_back(repaintSeatBySeat());
                renderTimes.push_back(renderScene());
            }
        }
        if (!plainItems) {
            for (int round = 0; round < 15; ++round) {
                firstTimes.push_back(firstRepaintOfFreshPage());
                firstBaseTimes.push_back(drawSprites());
            }
        }
        for (QGraphicsItem* item : others)
            item->show();
        m_view->viewport()->setAutoFillBackground(true);
        m_scene->setBackgroundBrush(brushBefore);
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_view->resize(viewportBefore);
        QCoreApplication::processEvents();
        auto median = [](std::vector<double> times) {
            std::sort(times.begin(), times.end());
            return times[times.size() / 2];
        };
        const double pageMs = median(pageTimes);
        const double baseMs = median(baseTimes);
        qInfo("%s: whole page %dx%d, %d seats (%d placed in view): view repaint median %.1f ms; baseline, %zu "
              "pre-rendered seat pictures blitted at the same places: median %.1f ms; no page background in "
              "either; ratio %.2f%s",
              QTest::currentDataTag(), image.width(), image.height(), kSeats, seatsShown, pageMs, sprites.size(),
              baseMs, pageMs / baseMs, plainItems ? "" : " (goal <= 1.5)");
        if (!firstTimes.empty()) {
            const double firstMs = median(firstTimes);
            const double firstBaseMs = median(firstBaseTimes);
            qInfo("%s: first repaint of a freshly shown page of the same %d seats: median %.1f ms over %zu pages; "
                  "baseline, the blits beside it: median %.1f ms; ratio %.2f (aim <= 2); the steady repaint above: "
                  "%.2f",
                  QTest::currentDataTag(), kSeats, firstMs, firstTimes.size(), firstBaseMs, firstMs / firstBaseMs,
                  pageMs / baseMs);
        }
        if (!directTimes.empty()) {
            const double directMs = median(directTimes);
            const double seatBySeatMs = median(seatBySeatTimes);
            const double renderMs = median(renderTimes);
            qInfo("%s: the view with every seat painting itself: median %.1f ms, ratio %.2f; the same %lld "
                  "seats' own paint called in turn under their transforms, without the view: median %.1f ms, "
                  "ratio %.2f; the scene rendering the page as a print does, without the view: median %.1f ms, "
                  "ratio %.2f",
                  QTest::currentDataTag(), seatBySeatMs, seatBySeatMs / baseMs, qlonglong(inOrder.size()), directMs,
                  directMs / baseMs, renderMs, renderMs / baseMs);
        }
    }

    // What the icon cache saves: 551 seat icons (a 1920x1080 view at zoom
    // 150) drawn from the parsed SVG each time, and from the cache.
    void iconsSvgVersusCache_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("SVG rendered on every paint") << false;
        QTest::newRow("cached picture") << true;
    }
    void iconsSvgVersusCache()
    {
        QFETCH(bool, cached);
        COneRenderTemp* theme = g_pRenderMgr->templateAt(0);
        QImage image(kViewport, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const int icons = 551;
        QBENCHMARK {
            for (int i = 0; i < icons; ++i) {
                const QRectF r((i % 32) * kPitch, (i / 32) * kPitch, 50, 50);
                const int index = i % COneRenderTemp::ICON_COUNT;
                if (cached)
                    theme->drawIcon(&p, index, r);
                else
                    theme->renderer(index)->render(&p, r);
            }
        }
    }

    // (2) One host report: a seat's state changes, the seat and the page's
    // live items (a dynamic text, a column chart, a pie chart and a counter)
    // are repainted, and nothing else.
    void oneSeatChange_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 150") << 150;
        QTest::newRow("zoom 300") << 300;
    }
    void oneSeatChange()
    {
        QFETCH(int, zoom);
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        m_view->m_nZoom = zoom;
        m_view->applyZoom();
        CArrangeSeat* seat = m_scene->seatById(2000);
        m_view->centerOn(seat);
        // Live items and the sentinel inside the visible area, away from the seat.
        const QRectF visible = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
        const double unit = visible.width() / 48;
        m_text->resize(unit * 5, unit);
        m_text->setPos(visible.topLeft() + QPointF(unit / 4, unit / 4));
        m_chart->resize(unit * 6, unit * 4);
        m_chart->setPos(visible.topLeft() + QPointF(unit / 4, unit * 2));
        m_sentinel->resize(unit, unit);
        m_dynamic->setPos(visible.topLeft() + QPointF(unit * 8, unit / 4));
        m_column->setPos(visible.topLeft() + QPointF(unit * 8, unit * 2));
        m_pie->setPos(visible.topLeft() + QPointF(unit * 8 + 170, unit * 2));
        m_sentinel->setPos(visible.bottomRight() - QPointF(unit * 1.5, unit * 1.5));
        m_view->viewport()->repaint();
        QCoreApplication::processEvents();

        const int sentinelBefore = m_sentinel->paints;
        int reports = 0;
        QBENCHMARK {
            ++reports;
            seat->m_bMicOverlay = !seat->m_bMicOverlay;
            ++m_text->figure;
            const int livePaints = m_text->paints;
            m_scene->updateSeat(2000);
            m_scene->updateLiveItems();
            for (int spin = 0; spin < 100 && m_text->paints == livePaints; ++spin)
                QCoreApplication::processEvents();
        }
        qInfo("%s: %d reports, sentinel repainted %d times", QTest::currentDataTag(), reports,
              m_sentinel->paints - sentinelBefore);
    }

private:
    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    CArrangeView* m_view = nullptr;
    CArrangeScene* m_scene = nullptr;
    CountingItem* m_text = nullptr;
    CountingItem* m_chart = nullptr;
    CountingItem* m_sentinel = nullptr;
    CArrangeDynamicText* m_dynamic = nullptr;
    CArrangeColumn* m_column = nullptr;
    CArrangePrjPie* m_pie = nullptr;
};

QTEST_MAIN(BenchSeatPaint)
#include "bench_seatpaint.moc"
