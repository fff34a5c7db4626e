// The second-screen mirror with two screens: where its window goes, the
// "Open Shadow" and "Close Shadow" buttons of each work mode, input that must
// not reach the page, the transform and centre it takes from the operator,
// the cover over the run buttons, and a mirrored page that is deleted.
//
// The program sets up Qt's offscreen platform with two screens itself, before
// the application object exists.

#include "support/KelTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/CProjectionExpandScreen.h"
#include "app/CProjectionView.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CToolButton.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

const QRect kOperatorScreen(0, 0, 1280, 1024);
const QRect kAudienceScreen(1280, 0, 800, 600);

QByteArray screenJson(const QString& name, const QRect& r)
{
    return QStringLiteral("{\"name\": \"%1\", \"x\": %2, \"y\": %3, \"width\": %4, \"height\": %5, "
                          "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toUtf8();
}

QPointF centreOf(QGraphicsView* view)
{
    return view->mapToScene(view->viewport()->rect().center());
}

// How far, in pixels, the scene point shows from the middle of the view.
double pixelsFromMiddle(QGraphicsView* view, const QPointF& scenePoint)
{
    return QLineF(QPointF(view->mapFromScene(scenePoint)), QRectF(view->viewport()->rect()).center()).length();
}

QImage grabOf(QGraphicsView* view)
{
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

CArrangeItem* newRunButton(int itemType)
{
    switch (itemType) {
    case ITEM_SIGN: return new CArrangeSign;
    case ITEM_VOTE: return new CArrangeVote;
    case ITEM_ELECT: return new CArrangeElect;
    case ITEM_RATE: return new CArrangeRate;
    }
    return nullptr;
}

} // namespace

class TestMirror : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

    MainWindow* window() { return m_window.get(); }
    CProjectionView* mirror() { return g_pProjectionScreen->view(); }

    void enterMode(int mode)
    {
        g_pUserMgr->switchMode(mode);
        QCOMPARE(g_pUserMgr->currentMode(), mode);
    }

    // A new meeting page of the kind, shown as the current meeting tab.
    CArrangeView* openMeetingPage(int kind, const QString& name = QStringLiteral("Page"))
    {
        CMem_OneProject* project = window()->meetingProject();
        project->newPage(name, kind);
        CArrangeView* view = project->m_pageList.last();
        CTaskTab* tabs = window()->meetingTabWidget();
        tabs->setCurrentIndex(tabs->addTab(view, name));
        return view;
    }

    static void zoomOperator(CArrangeView* view, int zoom, const QPointF& centre)
    {
        view->m_nZoom = zoom;
        view->applyZoom();
        view->centerOn(centre);
    }

    QAbstractButton* openButton() const
    {
        return g_pUserMgr->currentMode() == USER_CONSUMER ? m_window->m_pViewBtnOutput : m_window->m_pBtnOutput;
    }

    QAbstractButton* closeButton() const
    {
        return g_pUserMgr->currentMode() == USER_CONSUMER ? m_window->m_pViewBtnCloseOutput
                                                           : m_window->m_pBtnCloseOutput;
    }

    void press(QAbstractButton* button)
    {
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        // Without the two screens every case below would test nothing.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), kAudienceScreen);
    }

    void init()
    {
        QFile::remove(g_strProjectDir + "project.db");
        QFile::remove(g_strInstallDir + "Install.db");
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        // The mirror outlives the windows; each case starts from its zoom
        // at start.
        QVERIFY(mirror());
        mirror()->m_nZoom = 150;
        window()->setGeometry(QRect(20, 20, 1100, 900));
        window()->show();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    void cleanup()
    {
        if (mirror())
            mirror()->hide();
        g_pMainWindow = nullptr;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pProjectionScreen->setShownScene(nullptr);
        g_pResultScene = nullptr;
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    }

    // The window made with the main window covers the whole second screen,
    // has no frame and stays hidden until a page is shown on it.
    void windowOnSecondScreen()
    {
        CProjectionView* view = mirror();
        QVERIFY(view);
        QVERIFY(view->isWindow());
        QCOMPARE(view->geometry(), kAudienceScreen);
        QVERIFY(view->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(view->windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
        QVERIFY(view->isHidden());
        QCOMPARE(g_pProjectionScreen->shownScene(), nullptr);

        // A page far larger than the screen still shows no scroll bars.
        press(openButton());
        QVERIFY(view->isVisible());
        QCOMPARE(view->geometry(), kAudienceScreen);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QVERIFY(!view->verticalScrollBar()->isVisible());
    }

    // In each work mode the real buttons show the current page of that
    // mode's tabs, hide it, and show the then current page again; hiding
    // keeps the scene in the repaint list.
    void shadowButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("scene layout") << int(USER_PROJECT);
        QTest::newRow("meeting edit") << int(USER_EDIT);
        QTest::newRow("meeting control") << int(USER_CONSUMER);
    }

    void shadowButtons()
    {
        QFETCH(int, mode);
        enterMode(mode);
        CTaskTab* tabs = mode == USER_PROJECT ? window()->sceneTabWidget() : window()->meetingTabWidget();
        CArrangeView* first = mode == USER_PROJECT ? tabs->currentView() : openMeetingPage(PAGE_MAIN, "First");
        QVERIFY(first);
        QVERIFY(mirror()->isHidden());

        press(openButton());
        QVERIFY(mirror()->isVisible());
        QCOMPARE(mirror()->scene(), first->scene());
        QCOMPARE(g_pProjectionScreen->shownScene(), first->scene());

        // Another page becomes current: the mirror stays on the first, and
        // host repaints reach both.
        CArrangeView* second = mode == USER_PROJECT ? tabs->addScene("Second") : openMeetingPage(PAGE_BLANK, "Second");
        tabs->setCurrentWidget(second);
        QCOMPARE(currentScene(), second->scene());
        QCOMPARE(mirror()->scene(), first->scene());
        QCOMPARE(currentSceneViews(), (QList<QGraphicsScene*>{second->scene(), first->scene()}));

        press(closeButton());
        QVERIFY(mirror()->isHidden());
        QCOMPARE(currentSceneViews(), (QList<QGraphicsScene*>{second->scene(), first->scene()}));

        press(openButton());
        QVERIFY(mirror()->isVisible());
        QCOMPARE(mirror()->scene(), second->scene());
        QCOMPARE(currentSceneViews(), QList<QGraphicsScene*>{second->scene()});

        // The window's close handler closes the mirror too.
        QVERIFY(window()->close());
        QVERIFY(mirror()->isHidden());
    }

    // Clicks, double clicks, drags, the wheel and keys on the mirror leave
    // the page, its selection and the mirror's own transform and centre as
    // they were; the same click on the operator's view does select.
    void inputChangesNothing()
    {
        enterMode(USER_EDIT);
        window()->m_pEditSelect->click();
        CArrangeView* page = openMeetingPage(PAGE_MAIN);
        CArrangeScene* scene = page->arrangeScene();
        auto* rect = new CArrangeRect;
        scene->addItem(rect);
        rect->setPos(300, 200);
        zoomOperator(page, 150, QPointF(400, 300));
        press(openButton());
        CProjectionView* view = mirror();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        const QTransform transform = view->transform();
        const QPointF centre = centreOf(view);
        const int itemCount = scene->items().size();
        const QPoint onRect = view->mapFromScene(QPointF(350, 250));
        const QPoint empty = view->mapFromScene(QPointF(600, 500));
        QWidget* vp = view->viewport();

        QTest::mouseClick(vp, Qt::LeftButton, {}, onRect);
        QTest::mouseClick(vp, Qt::RightButton, {}, onRect);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, onRect);
        QTest::mousePress(vp, Qt::LeftButton, {}, onRect);
        QTest::mouseMove(vp, onRect + QPoint(60, 40));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, onRect + QPoint(60, 40));
        // A rubber band from an empty place over the item.
        QTest::mousePress(vp, Qt::LeftButton, {}, empty);
        QTest::mouseMove(vp, onRect - QPoint(30, 30));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, onRect - QPoint(30, 30));
        for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            QWheelEvent wheel(QPointF(onRect), view->mapToGlobal(QPointF(onRect)), QPoint(), QPoint(0, -240),
                              Qt::NoButton, mods, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vp, &wheel);
        }
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Plus, Qt::Key_Delete})
            QTest::keyClick(view, Qt::Key(key));
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Delete);

        QCOMPARE(view->transform(), transform);
        QCOMPARE(centreOf(view), centre);
        QVERIFY(scene->selectedItems().isEmpty());
        QCOMPARE(rect->pos(), QPointF(300, 200));
        QCOMPARE(scene->items().size(), itemCount);

        // The gesture itself is one that acts on a page.
        QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, page->mapFromScene(QPointF(350, 250)));
        QCOMPARE(scene->selectedItems(), QList<QGraphicsItem*>{rect});
    }

    // Main seat and blank pages take the operator's transform and centre.
    void operatorTransformAndCentre_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("main seat page, zoom 200") << int(PAGE_MAIN) << 200 << 2.0 << QPointF(1200, 900);
        QTest::newRow("main seat page, zoom 150") << int(PAGE_MAIN) << 150 << 1.0 << QPointF(2000, 700);
        QTest::newRow("blank page, zoom 100") << int(PAGE_BLANK) << 100 << 0.5 << QPointF(1800, 1500);
    }

    void operatorTransformAndCentre()
    {
        QFETCH(int, kind);
        QFETCH(int, zoom);
        QFETCH(double, scale);
        QFETCH(QPointF, centre);
        enterMode(USER_EDIT);
        CArrangeView* page = openMeetingPage(kind);
        // Items whose middle is far from the operator's centre.
        auto* rect = new CArrangeRect;
        page->arrangeScene()->addItem(rect);
        rect->setPos(100, 100);
        zoomOperator(page, zoom, centre);
        press(openButton());

        const QTransform t = mirror()->transform();
        QCOMPARE(t.m11(), scale);
        QCOMPARE(t.m22(), scale);
        QCOMPARE(t.m12(), 0.0);
        QCOMPARE(t.m21(), 0.0);
        // The operator's centre shows in the middle of the mirror, give or
        // take half a scroll bar of the operator's view.
        const double off = pixelsFromMiddle(mirror(), centre);
        QVERIFY2(off < 12.0, qPrintable(QString::number(off)));
    }

    // Result pages use the operator's zoom when it is above 150, else 150,
    // and are centred on the middle of their items' extent.
    void resultPagesFitTheirItems_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("scale");
        QTest::newRow("vote page, zoom 120") << int(PAGE_VOTE) << 120 << 1.0;
        QTest::newRow("vote page, zoom 250") << int(PAGE_VOTE) << 250 << 4.0;
        QTest::newRow("sign-in page, zoom 200") << int(PAGE_SIGN) << 200 << 2.0;
        QTest::newRow("election page, zoom 150") << int(PAGE_ELECT) << 150 << 1.0;
        QTest::newRow("rating page, zoom 100") << int(PAGE_RATE) << 100 << 1.0;
        QTest::newRow("vote statistics page, zoom 180") << int(PAGE_VOTESTAT) << 180 << 1.5157165665103982;
    }

    void resultPagesFitTheirItems()
    {
        QFETCH(int, kind);
        QFETCH(int, zoom);
        QFETCH(double, scale);
        enterMode(USER_EDIT);
        CArrangeView* page = openMeetingPage(kind);
        CArrangeScene* scene = page->arrangeScene();
        // Extent: x 600 to 1300, y 500 to 900; its middle is (950, 700).
        const QList<QRectF> rects = {{600, 620, 200, 100}, {900, 500, 300, 80}, {1100, 850, 200, 50}, {700, 800, 100, 100}};
        for (const QRectF& r : rects) {
            auto* item = new CArrangeRect;
            scene->addItem(item);
            item->setPos(r.topLeft());
            item->setWidth(r.width());
            item->setHeight(r.height());
        }
        zoomOperator(page, zoom, QPointF(2500, 2400));
        press(openButton());

        QCOMPARE(mirror()->transform().m11(), scale);
        QCOMPARE(mirror()->transform().m22(), scale);
        const double off = pixelsFromMiddle(mirror(), QPointF(950, 700));
        QVERIFY2(off <= 1.5, qPrintable(QString::number(off)));
    }

    // A run button on the mirror is painted over with the background, from
    // 5 scene units above and left of it over 1.3 times its size at the scale
    // the mirror shows: a 100 x 40 button at (200, 300) loses the scene area
    // (195, 295) to (325, 347), whatever the zoom. A rectangle lies under the
    // button and around the cover, so the cover's edges can be seen.
    void runButtonsAreCovered_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("cover");
        QTest::newRow("vote page, zoom 150") << int(PAGE_VOTE) << int(ITEM_VOTE) << 150 << QSize(130, 52);
        QTest::newRow("vote page, zoom 200") << int(PAGE_VOTE) << int(ITEM_VOTE) << 200 << QSize(260, 104);
        QTest::newRow("blank page zoomed to 200") << int(PAGE_BLANK) << int(ITEM_VOTE) << 200 << QSize(260, 104);
        QTest::newRow("sign-in page") << int(PAGE_SIGN) << int(ITEM_SIGN) << 150 << QSize(130, 52);
        QTest::newRow("election page") << int(PAGE_ELECT) << int(ITEM_ELECT) << 150 << QSize(130, 52);
        QTest::newRow("rating page, zoom 200") << int(PAGE_RATE) << int(ITEM_RATE) << 200 << QSize(260, 104);
    }

    void runButtonsAreCovered()
    {
        QFETCH(int, kind);
        QFETCH(int, button);
        QFETCH(int, zoom);
        QFETCH(QSize, cover);
        enterMode(USER_CONSUMER);
        CArrangeView* page = openMeetingPage(kind);
        CArrangeScene* scene = page->arrangeScene();
        const QColor background(250, 240, 200);
        const QColor fill(20, 60, 200);
        scene->setBackgroundBrush(background);
        auto* under = new CArrangeRect;
        scene->addItem(under);
        under->setPos(150, 250);
        under->setWidth(250);
        under->setHeight(150);
        under->m_fillColor = fill;
        under->setBorderSize(0);
        CArrangeItem* runButton = newRunButton(button);
        QVERIFY(runButton);
        scene->addItem(runButton);
        runButton->setPos(200, 300);
        runButton->setWidth(100);
        runButton->setHeight(40);
        zoomOperator(page, zoom, QPointF(260, 320));
        press(openButton());
        CProjectionView* view = mirror();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        // The operator sees the button over the rectangle.
        const QImage operatorImage = grabOf(page);
        const QRect buttonOnOperator = page->mapFromScene(QRectF(200, 300, 100, 40)).boundingRect();
        int buttonPixels = 0;
        for (int y = buttonOnOperator.top() + 2; y < buttonOnOperator.bottom() - 1; ++y) {
            for (int x = buttonOnOperator.left() + 2; x < buttonOnOperator.right() - 1; ++x) {
                const QRgb c = operatorImage.pixel(x, y);
                buttonPixels += c != background.rgb() && c != fill.rgb();
            }
        }
        QVERIFY(buttonPixels > 100);

        const QImage image = grabOf(view);
        const QRect shown(view->mapFromScene(QPointF(195, 295)), cover);
        QVERIFY(image.rect().contains(shown.adjusted(-3, -3, 3, 3)));
        int wrong = 0;
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            for (int x = shown.left(); x <= shown.right(); ++x)
                wrong += image.pixel(x, y) != background.rgb();
        }
        QCOMPARE(wrong, 0);
        // Around the cover the rectangle shows.
        const QPoint mid = shown.center();
        for (const QPoint& p : {QPoint(shown.left() - 3, mid.y()), QPoint(shown.right() + 3, mid.y()),
                                QPoint(mid.x(), shown.top() - 3), QPoint(mid.x(), shown.bottom() + 3)})
            QCOMPARE(QColor(image.pixel(p)), fill);
    }

    // Deleting the mirrored page empties the mirror and the repaint list
    // until the next "Open Shadow".
    void deletedPageEmptiesMirror()
    {
        enterMode(USER_EDIT);
        CArrangeView* kept = openMeetingPage(PAGE_BLANK, "Kept");
        CArrangeView* gone = openMeetingPage(PAGE_VOTE, "Gone");
        gone->arrangeScene()->addItem(new CArrangeVote);
        gone->arrangeScene()->setBackgroundBrush(QColor(0, 0, 255));
        press(openButton());
        QCOMPARE(mirror()->scene(), gone->scene());
        const QRgb blue = qRgb(0, 0, 255);
        QVERIFY(grabOf(mirror()).pixel(0, 0) == blue);

        CMem_OneProject* project = window()->meetingProject();
        project->removeTreeItem(project->treeItemOfView(gone));
        QCOMPARE(currentScene(), kept->scene());
        QCOMPARE(mirror()->scene(), nullptr);
        QCOMPARE(g_pProjectionScreen->shownScene(), nullptr);
        QCOMPARE(currentSceneViews(), QList<QGraphicsScene*>{kept->scene()});
        QVERIFY(mirror()->isVisible());
        // An empty mirror paints its bare background, one colour all over
        // and nothing of the gone page.
        const QImage empty = grabOf(mirror());
        QCOMPARE(empty.size(), mirror()->viewport()->size());
        const QRgb bare = empty.pixel(0, 0);
        QVERIFY(bare != blue);
        int other = 0;
        for (int y = 0; y < empty.height(); ++y) {
            for (int x = 0; x < empty.width(); ++x)
                other += empty.pixel(x, y) != bare;
        }
        QCOMPARE(other, 0);

        press(openButton());
        QCOMPARE(mirror()->scene(), kept->scene());
        QCOMPARE(currentSceneViews(), QList<QGraphicsScene*>{kept->scene()});
    }
};

int main(int argc, char** argv)
{
    // Two screens side by side: the operator's and the audience's.
    QTemporaryDir configDir;
    if (!configDir.isValid())
        return 1;
    const QString configPath = configDir.filePath(QStringLiteral("screens.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    // The plugin lists its screens in the order of their names.
    config.write("{\"screens\": [" + screenJson(QStringLiteral("1 operator"), kOperatorScreen) + ", "
                 + screenJson(QStringLiteral("2 audience"), kAudienceScreen) + "]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(configPath));

    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMirror test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mirror.moc"
