// A page's unchanged seats are put down as the pictures they kept from their
// last paint, one after the other, instead of each painting itself. The page
// must look exactly as when every seat paints itself: at every zoom, in both
// modes, with a selected seat, names shown, a turned view, in the stacking
// order of the page (a text between two groups of seats, over the first and
// under the second; a document page under both), on the screen, in a repaint of a part of the view after
// a change, and in a rendering of the scene as a print takes it.

#include "support/KelTestSupport.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "host/CMicOpt.h"
#include "host/CUnitTypeOpt.h"
#include "members/CMemberMgr.h"
#include "scene/COneRenderManager.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeView.h"

#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <functional>

namespace {

constexpr int kSeatsPerGroup = 12;

// A seat of a class of its own that draws more than a seat: it paints itself.
class MarkedSeat : public CArrangeSeat
{
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        CArrangeSeat::paint(painter, option, widget);
        painter->fillRect(QRectF(30, 30, 12, 12), Qt::darkGreen);
    }
};

// Two groups of seats and, added between them, a text lying over the last
// row of the first group and the first row of the second: the text covers
// the first group and the second covers the text.
struct Page {
    CArrangeView* view = nullptr;
    CArrangeScene* scene = nullptr;
    QList<CArrangeSeat*> seats;
    CArrangeStaticText* text = nullptr;

    Page()
    {
        view = new CArrangeView;
        scene = view->arrangeScene();
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(560, 420);
        // Under the seats: a document page, whose paint leaves the painter
        // half transparent.
        scene->addPDF(QPointF(260, 265));
        addGroup(QPointF(120, 190), 1);
        text = scene->addStaticText(QPointF(300, 235));
        text->m_strText = QStringLiteral("■■■■■■ TEXT ■■■■■■");
        text->m_font.setPointSize(30);
        text->m_font.setBold(true);
        text->m_fillColor = QColor(200, 30, 30);
        text->setWidth(420);
        text->setHeight(70);
        text->setPos(90, 200);
        addGroup(QPointF(150, 260), 1 + kSeatsPerGroup);
        // And a caption added last, drawn after the seats.
        CArrangeStaticText* caption = scene->addStaticText(QPointF(470, 380));
        caption->m_strText = QStringLiteral("Hall");
        view->show();
    }
    ~Page() { delete view; }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void addGroup(const QPointF& corner, int firstId)
    {
        for (int i = 0; i < kSeatsPerGroup; ++i) {
            const int id = firstId + i;
            // Parts of a scene unit apart, so that device places round.
            const QPointF at = corner + QPointF((i % 6) * 61.3, (i / 6) * 58.7);
            CArrangeSeat* seat = id == kSeatsPerGroup + 3 ? scene->placeCentred(new MarkedSeat, at) : scene->addSeat(at);
            scene->setSeatId(id, seat);
            seat->m_nDisplayMode = 1 + i % 4;
            seats.append(seat);
        }
    }

    void zoomTo(int zoom, double angle)
    {
        view->m_nZoom = zoom;
        view->applyZoom();
        if (angle != 0)
            view->rotate(angle);
        view->centerOn(QPointF(330, 240));
    }

    // The viewport painted whole, by the view's own paint.
    QImage painted() const
    {
        QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view->viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // The viewport painted whole with every seat painting itself.
    QImage paintedSeatBySeat() const
    {
        scene->setSeatPictures(false);
        const QImage image = painted();
        scene->setSeatPictures(true);
        return image;
    }

    // The page as a print renders it.
    QImage rendered() const
    {
        const QRectF source(60, 60, 560, 380);
        QImage image(QSize(840, 570), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene->render(&painter, QRectF(image.rect()), source);
        return image;
    }
};

// What a host's reports and the meeting show on the page's seats.
void giveSeatsStates()
{
    for (int id = 1; id <= 2 * kSeatsPerGroup; ++id) {
        g_pUnitTypeOpt->sl_addOneUnitType(id, 1);
        if (id % 3 == 0)
            g_pMicOpt->sl_addOneMic(id, EMicState(2));
        else if (id % 5 == 0)
            g_pMicOpt->sl_addOneMic(id, EMicState(0));
    }
}

using Change = std::function<void(Page&)>;

class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Change)

class TestSeatPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void pageLooksAsWhenEverySeatPaintsItself_data();
    void pageLooksAsWhenEverySeatPaintsItself();
    void partRepaintedAfterAChange_data();
    void partRepaintedAfterAChange();

private:
    QTemporaryDir m_dir;
};

void TestSeatPictures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initGlobals(m_dir);
    g_strSeatTemplateDir = QStringLiteral(KEL_BIN_DIR "/SeatTemplate/");
    applyStartupPresets();
    QVERIFY(g_pRenderMgr->templateAt(0));
}

void TestSeatPictures::cleanup()
{
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    g_pMemberMgr->m_bShowName = false;
    g_pMicOpt->sl_closeAll();
    g_pUnitTypeOpt->clearAll();
}

void TestSeatPictures::pageLooksAsWhenEverySeatPaintsItself_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("names");
    QTest::addColumn<bool>("smooth");
    // Whether any seat can be put down as its picture.
    QTest::addColumn<bool>("pictures");
    const int layout = USER_PROJECT;
    const int control = USER_CONSUMER;
    QTest::newRow("scene layout, zoom 100") << layout << 100 << 0.0 << false << false << false << true;
    QTest::newRow("scene layout, zoom 150") << layout << 150 << 0.0 << false << false << false << true;
    QTest::newRow("scene layout, zoom 300") << layout << 300 << 0.0 << false << false << false << true;
    QTest::newRow("scene layout, a seat selected") << layout << 150 << 0.0 << true << false << false << true;
    QTest::newRow("scene layout, names shown") << layout << 150 << 0.0 << false << true << false << false;
    QTest::newRow("scene layout, turned view") << layout << 150 << 30.0 << false << false << false << false;
    QTest::newRow("scene layout, the mirror's hints") << layout << 127 << 0.0 << false << false << true << true;
    QTest::newRow("meeting control, zoom 100") << control << 100 << 0.0 << false << false << false << true;
    QTest::newRow("meeting control, zoom 150") << control << 150 << 0.0 << false << false << false << true;
    QTest::newRow("meeting control, zoom 300 (close-ups)") << control << 300 << 0.0 << false << false << false << false;
    QTest::newRow("meeting control, a seat selected") << control << 150 << 0.0 << true << false << false << true;
    QTest::newRow("meeting control, turned view") << control << 150 << 30.0 << false << false << false << false;
}

void TestSeatPictures::pageLooksAsWhenEverySeatPaintsItself()
{
    QFETCH(int, mode);
    QFETCH(int, zoom);
    QFETCH(double, angle);
    QFETCH(bool, selected);
    QFETCH(bool, names);
    QFETCH(bool, smooth);
    QFETCH(bool, pictures);
    g_pUserMgr->m_nCurrentMode = UserMode(mode);
    g_pMemberMgr->m_bShowName = names;
    giveSeatsStates();
    Page page;
    // A microphone mark on one seat: it draws more than its picture.
    page.seats[4]->m_nDisplayMode = SEAT_DISPLAY_VOTE;
    page.seats[4]->m_bMicOverlay = true;
    if (selected) {
        page.seats[2]->setSelected(true);
        page.seats[kSeatsPerGroup + 1]->setSelected(true);
    }
    if (smooth)
        page.view->setRenderHint(QPainter::SmoothPixmapTransform);
    page.zoomTo(zoom, angle);
    QVERIFY(QTest::qWaitForWindowExposed(page.view));

    // The seats paint themselves first and keep what they drew: the first
    // paint draws their labels straight onto the page, and the paint after
    // their pictures are made takes those. One of them is hidden after that.
    page.paintedSeatBySeat();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    page.paintedSeatBySeat();
    page.seats[10]->hide();
    const QImage expected = page.paintedSeatBySeat();
    const QImage shown = page.painted();
    QCOMPARE(page.scene->seatPicturesDrawn() > 0, pictures);
    QCOMPARE(shown, expected);
    // Another paint of the unchanged page puts down the same.
    QCOMPARE(page.painted(), expected);

    page.scene->setSeatPictures(false);
    const QImage print = page.rendered();
    page.scene->setSeatPictures(true);
    page.rendered();
    const QImage printed = page.rendered();
    // A print renders at a scale of its own, unturned, far from close-ups.
    QCOMPARE(page.scene->seatPicturesDrawn() > 0, !names);
    QCOMPARE(printed, print);
}

void TestSeatPictures::partRepaintedAfterAChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Change>("change");
    std::vector<std::pair<const char*, Change>> changes;
    changes.emplace_back("a microphone opens", Change([](Page& page) {
        g_pMicOpt->sl_addOneMic(4, EMicState(2));
        page.scene->updateSeat(4);
    }));
    changes.emplace_back("every microphone opens, the page repainted", Change([](Page& page) {
        for (int id = 1; id <= 2 * kSeatsPerGroup; ++id)
            g_pMicOpt->sl_addOneMic(id, EMicState(2));
        page.scene->update();
    }));
    changes.emplace_back("a seat moves by part of a pixel", Change([](Page& page) {
        page.seats[3]->setPos(page.seats[3]->pos() + QPointF(7.4, 3.6));
    }));
    changes.emplace_back("a seat moves under the text", Change([](Page& page) {
        page.seats[1]->setPos(page.seats[1]->pos() + QPointF(20, 110));
    }));
    changes.emplace_back("a seat selected", Change([](Page& page) { page.seats[5]->setSelected(true); }));
    changes.emplace_back("a seat hidden", Change([](Page& page) { page.seats[6]->hide(); }));
    changes.emplace_back("a seat resized", Change([](Page& page) {
        page.seats[7]->setWidth(64);
        page.seats[7]->setHeight(41);
    }));
    changes.emplace_back("a seat taken off the page", Change([](Page& page) { page.scene->removeItem(page.seats[8]); }));
    changes.emplace_back("a seat added over others", Change([](Page& page) {
        page.scene->addSeat(QPointF(230, 150))->m_nSeatId = 99;
    }));
    changes.emplace_back("a seat renumbered", Change([](Page& page) {
        page.scene->setSeatId(77, page.seats[9]);
        page.seats[9]->update();
    }));
    // Meeting control shows no ids; scene layout draws them, at first
    // straight onto the page.
    for (const auto& [name, change] : changes) {
        QTest::addRow("meeting control, %s", name) << int(USER_CONSUMER) << change;
        QTest::addRow("scene layout, %s", name) << int(USER_PROJECT) << change;
    }
}

void TestSeatPictures::partRepaintedAfterAChange()
{
    QFETCH(int, mode);
    QFETCH(Change, change);
    g_pUserMgr->m_nCurrentMode = UserMode(mode);
    giveSeatsStates();
    Page page;
    page.zoomTo(150, 0);
    QVERIFY(QTest::qWaitForWindowExposed(page.view));
    // Paints of the viewport, whole or in part.
    PaintCounter paints;
    page.view->viewport()->installEventFilter(&paints);
    // Shown whole a few times, so that the seats keep their pictures: a
    // label's picture is made after the first paint, taken by a later one
    // and merged with the icon by the one after.
    page.view->viewport()->repaint();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    for (int paint = 0; paint < 3; ++paint)
        page.view->viewport()->repaint();
    QVERIFY(page.scene->seatPicturesDrawn() > 0);
    QScreen* screen = page.view->screen();
    const QRect area(page.view->viewport()->mapTo(page.view, QPoint()), page.view->viewport()->size());
    auto onScreen = [&] {
        return screen->grabWindow(page.view->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(onScreen(), page.paintedSeatBySeat());

    // Only what the change asks for is repainted, by the view in its own time.
    const int paintsBefore = paints.count;
    change(page);
    QTRY_VERIFY(paints.count > paintsBefore);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(), page.paintedSeatBySeat());
    if (page.seats[8]->scene() != page.scene)
        delete page.seats[8];
}

QTEST_MAIN(TestSeatPictures)
#include "tst_seatpictures.moc"
