// A seat repainted after something it shows has changed draws exactly what
// a seat painted for the first time in the new state draws: the picture a
// seat keeps from its last paint never outlives what it was made from.

#include "support/KelTestSupport.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "host/CMicOpt.h"
#include "scene/COneRenderManager.h"
#include "host/CUnitEnableOpt.h"
#include "host/CUnitTypeOpt.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Change = std::function<void(CArrangeSeat*)>;

// The page part holding the seat, rendered at a zoom under the hints a view
// paints with.
QImage rendered(CArrangeScene& scene, double zoom, QPainter::RenderHints hints)
{
    // The image is the scene part scaled by the zoom, with the size rounded to whole pixels: zoom
    // 1.5 gives 300 x 210, while 0.73 gives 146 x 102 from 146 x 102.2.
    const QRectF source(0, 0, 200, 140);
    QImage image((source.size() * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill two renderings could differ where
    // nothing is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(hints);
    scene.render(&painter, QRectF(image.rect()), source);
    return image;
}

} // namespace

// Lets the std::function travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(Change)

class TestSeatRepaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void repaintShowsTheChange_data();
    void repaintShowsTheChange();
    void sameStateRepaintsTheSame();

private:
    // A member, so that the directory handed to the globals lasts until the last test has run.
    QTemporaryDir m_dir;
};

void TestSeatRepaint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initGlobals(m_dir);
    g_strSeatTemplateDir = QStringLiteral(KEL_BIN_DIR "/SeatTemplate/");
    applyStartupPresets();
    QVERIFY(g_pRenderMgr->templateAt(0));
}

// Runs after each data row. The rows change global state, not just their own scene, so a unit 5
// left disabled or a microphone left open would leak into the next row's first picture.
void TestSeatRepaint::cleanup()
{
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    g_pMicOpt->sl_closeAll();
    g_pUnitEnableOpt->setUnitEnabled(5, true);
    g_pUnitEnableOpt->setMicEnabled(5, true);
    g_pUnitTypeOpt->clearAll();
}

// Each row gives a starting mode, the zoom before and after, and one change. The changes to units
// use id 5, the id the test gives its seat.
void TestSeatRepaint::repaintShowsTheChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("zoomAfter");
    QTest::addColumn<Change>("change");
    const int layout = USER_PROJECT;
    const int control = USER_CONSUMER;
    QTest::newRow("microphone opens (scene layout)")
        << layout << 1.0 << 1.0 << Change([](CArrangeSeat*) { g_pMicOpt->sl_addOneMic(5, EMicState(0)); });
    QTest::newRow("unit disabled (scene layout)")
        << layout << 1.0 << 1.0 << Change([](CArrangeSeat*) { g_pUnitEnableOpt->setUnitEnabled(5, false); });
    QTest::newRow("microphone disabled (meeting control)")
        << control << 1.0 << 1.0 << Change([](CArrangeSeat*) { g_pUnitEnableOpt->setMicEnabled(5, false); });
    // The field is written directly and no update is asked for, so the next paint itself has to
    // notice the new label.
    QTest::newRow("seat id changes the label")
        << layout << 1.0 << 1.0 << Change([](CArrangeSeat* seat) { seat->m_nSeatId = 1234; });
    QTest::newRow("seat resized")
        << layout << 1.0 << 1.0 << Change([](CArrangeSeat* seat) {
               seat->setWidth(70);
               seat->setHeight(60);
           });
    // The change is empty here: only the scale differs between the two renderings.
    QTest::newRow("zoomed in") << layout << 1.0 << 1.5 << Change([](CArrangeSeat*) {});
    QTest::newRow("zoomed out, odd scale") << layout << 1.0 << 0.73 << Change([](CArrangeSeat*) {});
    QTest::newRow("work mode switched")
        << layout << 1.0 << 1.0 << Change([](CArrangeSeat*) { g_pUserMgr->m_nCurrentMode = USER_EDIT; });
    QTest::newRow("display mode switched (meeting edit)")
        << int(USER_EDIT) << 1.0 << 1.0 << Change([](CArrangeSeat* seat) { seat->m_nDisplayMode = SEAT_DISPLAY_SIGN; });
    QTest::newRow("microphone mark (meeting control)")
        << control << 1.0 << 1.0 << Change([](CArrangeSeat* seat) {
               seat->m_nDisplayMode = SEAT_DISPLAY_VOTE;
               seat->m_bMicOverlay = true;
           });
}

void TestSeatRepaint::repaintShowsTheChange()
{
    QFETCH(int, mode);
    QFETCH(double, zoom);
    QFETCH(double, zoomAfter);
    QFETCH(Change, change);
    const QPainter::RenderHints hints = QPainter::Antialiasing | QPainter::TextAntialiasing;
    g_pUserMgr->m_nCurrentMode = UserMode(mode);
    // A unit that has reported, so meeting control shows its state.
    g_pUnitTypeOpt->sl_addOneUnitType(5, 1);

    CArrangeScene scene;
    CArrangeSeat* seat = scene.addSeat(QPointF(60, 50));
    scene.setSeatId(5, seat);
    const QImage before = rendered(scene, zoom, hints);
    // The second paint of an unchanged seat is where a kept picture can be used; it has to match
    // the first.
    QCOMPARE(rendered(scene, zoom, hints), before);

    change(seat);
    const QImage after = rendered(scene, zoomAfter, hints);

    // The same seat made anew in the new state, painted once.
    CArrangeScene fresh;
    // The new seat has never been painted, so it has no earlier picture to fall back on. The
    // microphone mark and the position are set explicitly, so the comparison does not depend on
    // copyTo for them.
    auto* first = new CArrangeSeat;
    seat->copyTo(first);
    first->m_bMicOverlay = seat->m_bMicOverlay;
    first->setPos(seat->pos());
    fresh.addItem(first);
    fresh.setSeatId(first->m_nSeatId, first);
    const QImage expected = rendered(fresh, zoomAfter, hints);
    QCOMPARE(after, expected);
    // Guards against a change that shows nothing, which would let the comparison above pass
    // without testing anything. With different zooms the images differ in size anyway, so the
    // check would prove nothing.
    if (zoom == zoomAfter)
        QVERIFY(after != before);
}

void TestSeatRepaint::sameStateRepaintsTheSame()
{
    // Scrolled by whole and by part pixels, and under other hints: each
    // repaint matches a first paint at that place.
    CArrangeScene scene;
    CArrangeSeat* seat = scene.addSeat(QPointF(60, 50));
    scene.setSeatId(77, seat);
    // Shifts count from (60, 50) and do not add up: the last one puts the seat at (52.5, 52.25).
    // The same seat goes through all eight passes, carrying along whatever its previous paint
    // left, while each pass compares it with a new seat in a new scene.
    for (const QPointF& shift : {QPointF(0, 0), QPointF(3, 1), QPointF(0.4, 0.6), QPointF(-7.5, 2.25)}) {
        for (QPainter::RenderHints hints : {QPainter::RenderHints(), QPainter::RenderHints(QPainter::Antialiasing)}) {
            seat->setPos(QPointF(60, 50) + shift);
            const QImage again = rendered(scene, 1.0, hints);
            CArrangeScene fresh;
            auto* first = new CArrangeSeat;
            seat->copyTo(first);
            first->setPos(seat->pos());
            fresh.addItem(first);
            QCOMPARE(again, rendered(fresh, 1.0, hints));
        }
    }
}

QTEST_MAIN(TestSeatRepaint)
#include "tst_seatrepaint.moc"
