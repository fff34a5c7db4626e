// A seat keeps its id label as a picture of its own and draws it without a
// font change or a cache lookup; the pixels must be those of drawing the
// icon, the label and the name one by one as before. A loaded seat builds its
// tooltip when the pointer comes over it. And a project save with many items
// of one class still writes every row and still names the item that failed.

#include "support/KelTestSupport.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "scene/COneRenderManager.h"
#include "scene/COneRenderTemp.h"
#include "host/CUnitEnableOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SeatLabels.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QThreadPool>
#include <QtTest>

namespace {

// The label as it was drawn before it was kept per seat: the id in white on
// black, rendered at the device size and put down at the rounded device
// place, or drawn directly under a transform that is more than a scale.
void referenceLabel(QPainter* painter, int seatId)
{
    QFont idFont;
    idFont.setFamily(QCoreApplication::translate("QObject", "宋体"));
    idFont.setPointSize(10);
    const QFontMetrics metrics(idFont);
    const QString text = QString::number(seatId);
    const QRect box(QPoint(0, 0), QPoint(metrics.horizontalAdvance(text) + 1, metrics.height() - 1));
    const QPen white(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QTransform world = painter->worldTransform();
    const QRectF device = world.mapRect(QRectF(box));
    const qreal dpr = painter->device()->devicePixelRatioF();
    const QSize pixels(qRound(device.width() * dpr), qRound(device.height() * dpr));
    if (world.type() <= QTransform::TxScale && !pixels.isEmpty()) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            QPainter p(&image);
            p.setRenderHints(painter->renderHints());
            p.scale(pixels.width() / qreal(box.width()), pixels.height() / qreal(box.height()));
            p.setPen(white);
            // The id's glyphs as Qt lays its text out: the line centred
            // across the box, the font's height centred down it.
            QTextLayout layout(text, idFont);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const QPointF origin((box.width() - line.naturalTextWidth()) / 2,
                                 (box.height() - metrics.height()) / 2.0 + metrics.ascent() - line.ascent());
            for (const QGlyphRun& run : layout.glyphRuns())
                p.drawGlyphRun(origin, run);
        }
        QPixmap label = QPixmap::fromImage(image);
        label.setDevicePixelRatio(dpr);
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(QPointF(qRound(device.x() * dpr) / dpr, qRound(device.y() * dpr) / dpr), label);
        painter->setWorldTransform(world);
    } else {
        painter->setFont(idFont);
        painter->fillRect(box, Qt::black);
        painter->setPen(white);
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
}

void referenceName(QPainter* painter, const CArrangeSeat* seat)
{
    QFont nameFont;
    nameFont.setFamily(QCoreApplication::translate("QObject", "宋体"));
    nameFont.setPointSize(8);
    painter->setFont(nameFont);
    painter->setPen(QPen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // One line just under the icon, cut to the seat's width.
    const QFontMetricsF fm(nameFont);
    painter->drawText(QRectF(0, seat->height() + 1, seat->width(), fm.height()),
                      Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                      fm.elidedText(seat->displayName(), Qt::ElideRight, seat->width()));
}

QTransform placeOf(const CArrangeSeat* seat, const QTransform& view)
{
    return QTransform::fromTranslate(seat->x(), seat->y()) * view;
}

// A page of seats as the program loads one: a view not yet shown, its zoom
// read from the project, applied when it is shown.
struct Page {
    static const QList<int>& ids()
    {
        static const QList<int> list{1, 7, 10, 57, 88, 404, 610, 888, 1234, 2048, 2222, 3001, 3500, 3998, 3999, 12};
        return list;
    }
    explicit Page(int zoom)
    {
        view.resize(900, 600);
        view.m_nZoom = zoom;
        view.m_centerPoint = QPointF(155, 155);
        for (int i = 0; i < ids().size(); ++i) {
            CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(40 + (i % 4) * 60, 40 + (i / 4) * 60));
            view.arrangeScene()->setSeatId(ids().at(i), seat);
            seats.append(seat);
        }
    }
    QImage shown()
    {
        view.applyZoomAndCenter();
        return view.viewport()->grab().toImage();
    }
    CArrangeView view;
    QList<CArrangeSeat*> seats;
};

} // namespace

class TestSeatLabelCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        g_strSeatTemplateDir = QStringLiteral(KEL_BIN_DIR "/SeatTemplate/");
        applyStartupPresets();
        QVERIFY(g_pRenderMgr->templateAt(0));
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    }

    void cleanup()
    {
        g_pMemberMgr->m_bShowName = false;
    }

    void pixelsAsDrawnOneByOne_data()
    {
        QTest::addColumn<QTransform>("view");
        QTest::addColumn<bool>("names");
        QTest::newRow("scale 1") << QTransform() << false;
        QTest::newRow("zoom 150, names") << QTransform::fromScale(1.5, 1.5) << true;
        QTest::newRow("zoom 75, odd offset") << QTransform(0.75, 0, 0, 0.75, 3.3, 7.6) << false;
        QTest::newRow("zoom 300, names") << QTransform::fromScale(3, 3) << true;
        QTest::newRow("mirrored") << QTransform::fromScale(-1.25, 1.25).translate(-700, 0) << false;
        QTest::newRow("rotated, drawn directly") << QTransform().rotate(10) << true;
    }
    void pixelsAsDrawnOneByOne()
    {
        QFETCH(QTransform, view);
        QFETCH(bool, names);
        CArrangeScene scene;
        QList<CArrangeSeat*> seats;
        const int ids[] = {1, 7, 57, 404, 1234, 3999};
        for (int i = 0; i < 6; ++i) {
            CArrangeSeat* seat = scene.addSeat(QPointF(100 + i * 90, 100 + (i % 2) * 70));
            scene.setSeatId(ids[i], seat);
            seats.append(seat);
        }
        auto* member = new CMember;
        member->m_nId = 77;
        member->m_strName = QStringLiteral("Zhang Wei Long Name");
        g_pMemberMgr->appendMembers({member});
        g_pMemberMgr->linkMember(57, member);
        g_pMemberMgr->m_bShowName = names;
        COneRenderTemp* theme = g_pRenderMgr->templateAt(0);

        const QSize size(1200, 500);
        auto painted = [&] {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            QStyleOptionGraphicsItem option;
            for (CArrangeSeat* seat : seats) {
                p.setWorldTransform(placeOf(seat, view));
                seat->paint(&p, &option, nullptr);
            }
            return image;
        };
        auto reference = [&] {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            for (CArrangeSeat* seat : seats) {
                p.setWorldTransform(placeOf(seat, view));
                theme->drawIcon(&p, COneRenderTemp::ICON_MIC_NORMAL, QRectF(0, 0, seat->width(), seat->height()));
                referenceLabel(&p, seat->m_nSeatId);
                if (names)
                    referenceName(&p, seat);
            }
            return image;
        };

        // Drawn first, then again from what the seats kept.
        const QImage expected = reference();
        QCOMPARE(painted(), expected);
        QCOMPARE(painted(), expected);
        // A renumbered seat shows its new number, not the kept picture.
        scene.setSeatId(58, seats.at(2));
        QCOMPARE(seats.at(2)->m_nSeatId, 58);
        QCOMPARE(painted(), reference());
        g_pMemberMgr->linkMember(57, nullptr);
    }

    // A page as the scene paints it, item by item under the view's
    // transform, in both modes, with seats selected, against the icon, the
    // label, the name and the selection marks drawn one by one; then again
    // after a member is renamed, a unit is switched off and a seat is
    // renumbered, so that nothing a seat keeps from its last paint outlives
    // what it shows.
    void pageAsDrawnOneByOne_data()
    {
        QTest::addColumn<QTransform>("view");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("names");
        QTest::addColumn<bool>("selected");
        QTest::newRow("scale 1, whole offset") << QTransform::fromTranslate(4, 9) << int(USER_PROJECT) << true << true;
        QTest::newRow("scale 1, fractional offset")
            << QTransform::fromTranslate(2.4, 5.6) << int(USER_PROJECT) << true << false;
        QTest::newRow("scale 1, half-pixel offset")
            << QTransform::fromTranslate(0.5, 1.5) << int(USER_PROJECT) << false << true;
        QTest::newRow("zoom 150, selected, names")
            << QTransform(1.5, 0, 0, 1.5, 1.25, 0.75) << int(USER_PROJECT) << true << true;
        QTest::newRow("zoom 50, ids only") << QTransform::fromScale(0.5, 0.5) << int(USER_PROJECT) << false << false;
        QTest::newRow("rotated, selected") << QTransform().rotate(-7) << int(USER_PROJECT) << true << true;
        QTest::newRow("meeting control, scale 1")
            << QTransform::fromTranslate(3.7, 0.2) << int(USER_CONSUMER) << true << true;
        QTest::newRow("meeting control, zoom 150")
            << QTransform::fromScale(1.5, 1.5) << int(USER_CONSUMER) << true << false;
    }
    void pageAsDrawnOneByOne()
    {
        QFETCH(QTransform, view);
        QFETCH(int, mode);
        QFETCH(bool, names);
        QFETCH(bool, selected);
        CArrangeScene scene;
        QList<CArrangeSeat*> seats;
        const int ids[] = {2, 9, 88, 610, 2048, 3998};
        for (int i = 0; i < 6; ++i) {
            CArrangeSeat* seat = scene.addSeat(QPointF(80 + i * 95, 90 + (i % 3) * 65));
            scene.setSeatId(ids[i], seat);
            seats.append(seat);
        }
        auto* member = new CMember;
        member->m_nId = 78;
        member->m_strName = QStringLiteral("Wang Fang");
        g_pMemberMgr->appendMembers({member});
        g_pMemberMgr->linkMember(88, member);
        g_pMemberMgr->m_bShowName = names;
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        const bool meeting = mode != USER_PROJECT;
        COneRenderTemp* theme = g_pRenderMgr->templateAt(0);

        QStyleOptionGraphicsItem option;
        if (selected)
            option.state |= QStyle::State_Selected;
        const QSize size(1000, 420);
        auto painted = [&] {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            for (CArrangeSeat* seat : seats) {
                p.setWorldTransform(placeOf(seat, view));
                seat->paint(&p, &option, nullptr);
            }
            return image;
        };
        // The icon a seat shows: the microphone in scene layout, or the
        // whole unit off; in meeting control a unit of no known type.
        auto iconOf = [&](const CArrangeSeat* seat) {
            if (!g_pUnitEnableOpt->isUnitEnabled(seat->m_nSeatId))
                return int(COneRenderTemp::ICON_ALL_HALT);
            return meeting ? int(COneRenderTemp::ICON_NO_EXIT) : int(COneRenderTemp::ICON_MIC_NORMAL);
        };
        auto reference = [&] {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            for (CArrangeSeat* seat : seats) {
                p.setWorldTransform(placeOf(seat, view));
                theme->drawIcon(&p, iconOf(seat), QRectF(0, 0, seat->width(), seat->height()));
                // Meeting control shows no id unless its view asks for it,
                // and the name only with the id.
                if (!meeting) {
                    referenceLabel(&p, seat->m_nSeatId);
                    if (names)
                        referenceName(&p, seat);
                }
                p.setPen(QPen());
                p.setBrush(QBrush());
                seat->CArrangeItem::paint(&p, &option, nullptr);
            }
            return image;
        };

        const QImage first = reference();
        QCOMPARE(painted(), first);
        QCOMPARE(painted(), first);

        member->m_strName = QStringLiteral("Wang Fangfang Renamed");
        g_pUnitEnableOpt->setUnitEnabled(2048, false);
        scene.setSeatId(89, seats.at(1));
        const QImage changed = reference();
        QVERIFY(changed != first);
        QCOMPARE(painted(), changed);

        g_pUnitEnableOpt->setUnitEnabled(2048, true);
        g_pMemberMgr->linkMember(88, nullptr);
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    }

    // One seat shown in two views at two sizes, painted in turn: each paint
    // shows the picture for its own size, whatever the seat kept from the
    // other view.
    void twoSizesInTurn()
    {
        CArrangeScene scene;
        CArrangeSeat* seat = scene.addSeat(QPointF(60, 60));
        scene.setSeatId(321, seat);
        g_pMemberMgr->m_bShowName = false;
        COneRenderTemp* theme = g_pRenderMgr->templateAt(0);
        const QTransform views[] = {QTransform::fromTranslate(1, 2), QTransform::fromScale(2, 2),
                                    QTransform::fromTranslate(1, 2), QTransform::fromTranslate(1, 2),
                                    QTransform::fromScale(2, 2), QTransform::fromScale(2, 2)};
        for (const QTransform& view : views) {
            QImage painted(300, 300, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::white);
            QImage expected = painted;
            {
                QPainter p(&painted);
                p.setWorldTransform(placeOf(seat, view));
                QStyleOptionGraphicsItem option;
                seat->paint(&p, &option, nullptr);
            }
            {
                QPainter p(&expected);
                p.setWorldTransform(placeOf(seat, view));
                theme->drawIcon(&p, COneRenderTemp::ICON_MIC_NORMAL, QRectF(0, 0, seat->width(), seat->height()));
                referenceLabel(&p, 321);
            }
            QCOMPARE(painted, expected);
        }
    }

    // The painter leaves a seat as it found it, whether the seat changed
    // the font and pen (names shown) or not.
    void painterStateKept()
    {
        CArrangeScene scene;
        CArrangeSeat* seat = scene.addSeat(QPointF(0, 0));
        scene.setSeatId(9, seat);
        // Also with the label drawn straight onto a view's page (its picture
        // owed), at two sizes.
        for (const bool direct : {false, true}) {
            for (const qreal scale : {1.0, 2.0}) {
                for (bool names : {false, true}) {
                    g_pMemberMgr->m_bShowName = names;
                    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
                    QPainter p(&image);
                    QFont font(QStringLiteral("Serif"), 17);
                    p.setFont(font);
                    p.setPen(QPen(Qt::green, 3));
                    p.setBrush(Qt::blue);
                    p.scale(scale, scale);
                    QStyleOptionGraphicsItem option;
                    CArrangeSeat::OwedLabels owed;
                    CArrangeSeat::collectOwedLabels(direct ? &owed : nullptr);
                    seat->paint(&p, &option, nullptr);
                    CArrangeSeat::collectOwedLabels(nullptr);
                    QCOMPARE(owed.seats.size(), std::size_t(direct ? 1 : 0));
                    QCOMPARE(p.font().pointSize(), 17);
                    QCOMPARE(p.pen().color(), QColor(Qt::green));
                    QCOMPARE(p.pen().widthF(), 3.0);
                    QCOMPARE(p.brush().color(), QColor(Qt::blue));
                    QCOMPARE(p.worldTransform(), QTransform::fromScale(scale, scale));
                    // Seen anew by the next round.
                    scene.setSeatId(seat->m_nSeatId + 1, seat);
                }
            }
        }
    }

    // Labels made on worker threads before the page is shown give the
    // pixels of labels made by the paint, and the paint draws none itself.
    void aheadLabelsAsDrawnAtPaint_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 150") << 150;
        QTest::newRow("zoom 100") << 100;
        QTest::newRow("zoom 187") << 187;
        QTest::newRow("zoom 200") << 200;
    }
    void aheadLabelsAsDrawnAtPaint()
    {
        QFETCH(int, zoom);
        g_pMemberMgr->m_bShowName = false;
        const int seatCount = Page::ids().size();
        Page atPaint(zoom);
        int drawn = CArrangeSeat::labelsDrawnByPaint();
        const QImage expected = atPaint.shown();
        QCOMPARE(CArrangeSeat::labelsDrawnByPaint() - drawn, seatCount);

        Page ahead(zoom);
        ahead.view.prepareSeatLabelsAhead();
        drawn = CArrangeSeat::labelsDrawnByPaint();
        const QImage shown = ahead.shown();
        QCOMPARE(CArrangeSeat::labelsDrawnByPaint() - drawn, 0);
        QCOMPARE(shown.size(), ahead.view.viewport()->size());
        QCOMPARE(shown, expected);
    }

    // A label made ahead that no longer fits its seat is not shown: the
    // seat draws its own, as for a page not prepared.
    void aheadLabelsNotFitting_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("drawnAtPaint");
        const int seatCount = Page::ids().size();
        QTest::newRow("seat renumbered") << "renumber" << 1;
        QTest::newRow("two seats swap ids") << "swap" << 2;
        QTest::newRow("seat deleted") << "delete" << 0;
        QTest::newRow("zoomed before shown") << "zoom" << seatCount;
        QTest::newRow("other render hints") << "hints" << seatCount;
    }
    void aheadLabelsNotFitting()
    {
        QFETCH(QString, change);
        QFETCH(int, drawnAtPaint);
        g_pMemberMgr->m_bShowName = false;
        auto changed = [&](Page& page) {
            CArrangeScene* scene = page.view.arrangeScene();
            if (change == QLatin1String("renumber")) {
                scene->setSeatId(77, page.seats.at(2));
            } else if (change == QLatin1String("swap")) {
                scene->setSeatId(3999, nullptr);
                scene->setSeatId(3999, page.seats.at(4));
                scene->setSeatId(88, page.seats.at(14));
            } else if (change == QLatin1String("delete")) {
                CArrangeSeat* seat = page.seats.takeAt(3);
                scene->setSeatId(seat->m_nSeatId, nullptr);
                delete seat;
            } else if (change == QLatin1String("zoom")) {
                page.view.m_nZoom = 170;
            } else if (change == QLatin1String("hints")) {
                page.view.setRenderHint(QPainter::SmoothPixmapTransform);
            }
        };
        Page atPaint(150);
        changed(atPaint);
        const QImage expected = atPaint.shown();

        Page ahead(150);
        ahead.view.prepareSeatLabelsAhead();
        changed(ahead);
        const int drawn = CArrangeSeat::labelsDrawnByPaint();
        QCOMPARE(ahead.shown(), expected);
        QCOMPARE(CArrangeSeat::labelsDrawnByPaint() - drawn, drawnAtPaint);
    }

    // The label painter gives the label as the text is laid out, whether
    // the id is put together from the digits' glyphs or laid out whole (a
    // sign has no digit glyph), at sizes where the digits land on whole
    // pixels and where they do not.
    void labelPainterAsLaidOut_data()
    {
        QTest::addColumn<int>("seatId");
        QTest::addColumn<qreal>("scale");
        for (const int id : {0, 5, 42, 3999, 123456, -7, -3999})
            for (const qreal scale : {1.0, 1.5, 2.0, 0.75})
                QTest::addRow("id %d, scale %g", id, scale) << id << scale;
    }
    void labelPainterAsLaidOut()
    {
        QFETCH(int, seatId);
        QFETCH(qreal, scale);
        const QFont font = SeatLabels::idFont(QCoreApplication::translate("QObject", "宋体"));
        SeatLabels::LabelPainter painter(font);
        const QRect box = painter.box(seatId);
        QCOMPARE(box, SeatLabels::box(QFontMetrics(font), seatId));
        const QSize pixels = SeatLabels::devicePixels(box, scale, scale, 1.0);
        const int hints = int(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QImage made = painter.render(seatId, box, pixels, hints);

        QImage expected(pixels, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::red);
        {
            QPainter p(&expected);
            p.setRenderHints(QPainter::RenderHints(hints));
            p.scale(scale, scale);
            referenceLabel(&p, seatId);
        }
        QCOMPARE(made, expected);
    }

    // A label put straight onto a page (a first paint puts thousands down
    // without a picture) shows the pixels of its picture put down there, on
    // whatever the page had under it, for every count of digits, size and
    // hints; two labels side by side leave each other as they are.
    void labelOnThePageAsItsPicture_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("hints");
        const int smooth = int(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (const qreal scale : {1.0, 0.75, 1.26, 1.5, 2.0, 3.3})
            for (const int hints : {smooth, 0})
                QTest::addRow("scale %g, hints %d", scale, hints) << scale << hints;
    }
    void labelOnThePageAsItsPicture()
    {
        QFETCH(qreal, scale);
        QFETCH(int, hints);
        const QFont font = SeatLabels::idFont(QCoreApplication::translate("QObject", "宋体"));
        SeatLabels::LabelPainter painter(font);
        QImage page(QSize(900, 120), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                page.setPixel(x, y, qRgb(x % 256, (y * 7) % 256, (x + y) % 256));
        QImage expected = page;
        const QList<int> ids{0, 7, 42, 610, 3999, 10234, 987654, 2147483647, 1, 88, 3998, 3500};
        int left = 3;
        for (int round = 0; round < 2; ++round) {
            // The second round draws again what the first made ready.
            QImage drawn = page;
            QPainter onPage(&drawn);
            onPage.setRenderHints(QPainter::RenderHints(hints));
            QPainter onExpected(&expected);
            left = 3;
            for (const int id : ids) {
                const QRect box = painter.box(id);
                const QSize pixels = SeatLabels::devicePixels(box, scale, scale, 1.0);
                const QPoint at(left, 5 + (left % 3) * 11);
                painter.draw(&onPage, at, id, box, pixels);
                if (round == 0)
                    onExpected.drawImage(at, painter.render(id, box, pixels, hints));
                // Next to each other, touching.
                left += pixels.width();
            }
            onPage.end();
            onExpected.end();
            QCOMPARE(drawn, expected);
        }
    }

    // A page shown for the first time draws its labels straight onto the
    // page and has their pictures made after the paint; the paints after
    // that put the pictures down. Every paint shows the same pixels as the
    // others and as the page rendered with every label made in the paint.
    void firstPaintOwesThePictures_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("names");
        QTest::newRow("zoom 150") << 150 << false;
        QTest::newRow("zoom 150, names") << 150 << true;
        QTest::newRow("zoom 100") << 100 << false;
        QTest::newRow("zoom 129") << 129 << true;
        QTest::newRow("zoom 187") << 187 << false;
        QTest::newRow("zoom 200") << 200 << true;
        QTest::newRow("zoom 175") << 175 << false;
    }
    void firstPaintOwesThePictures()
    {
        QFETCH(int, zoom);
        QFETCH(bool, names);
        g_pMemberMgr->m_bShowName = names;
        const int seatCount = Page::ids().size();
        Page page(zoom);
        // Laid out as shown, so that every paint shows the same part of it.
        page.view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page.view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QResizeEvent resize(page.view.size(), QSize());
        QCoreApplication::sendEvent(&page.view, &resize);
        int drawn = CArrangeSeat::labelsDrawnByPaint();
        const QImage first = page.shown();
        QCOMPARE(CArrangeSeat::labelsDrawnByPaint() - drawn, seatCount);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));

        drawn = CArrangeSeat::labelsDrawnByPaint();
        QCOMPARE(page.shown(), first);
        QCOMPARE(page.shown(), first);
        QCOMPARE(CArrangeSeat::labelsDrawnByPaint() - drawn, 0);

        // The same page with every label made in the paint, as a print or a
        // grab outside the view makes them.
        Page elsewhere(zoom);
        elsewhere.view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        elsewhere.view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QCoreApplication::sendEvent(&elsewhere.view, &resize);
        elsewhere.view.applyZoomAndCenter();
        QImage made(page.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::white);
        {
            QPainter p(&made);
            p.setRenderHints(elsewhere.view.renderHints());
            elsewhere.view.arrangeScene()->render(&p, QRectF(made.rect()),
                                                  elsewhere.view.mapToScene(made.rect()).boundingRect(),
                                                  Qt::IgnoreAspectRatio);
        }
        QImage shownOnWhite(first.size(), QImage::Format_ARGB32_Premultiplied);
        shownOnWhite.fill(Qt::white);
        {
            QPainter p(&shownOnWhite);
            p.drawImage(0, 0, first);
        }
        QCOMPARE(shownOnWhite, made);
    }

    // A page closed while its labels are being made, ahead of its first
    // paint or owed by it: the workers finish on their own, and what they
    // made goes with them.
    void pageClosedWhileLabelsAreMade_data()
    {
        QTest::addColumn<bool>("painted");
        QTest::newRow("made ahead") << false;
        QTest::newRow("owed by the first paint") << true;
    }
    void pageClosedWhileLabelsAreMade()
    {
        QFETCH(bool, painted);
        for (int round = 0; round < 3; ++round) {
            auto* view = new CArrangeView;
            view->resize(1200, 800);
            for (int i = 0; i < 3000; ++i) {
                CArrangeSeat* seat = view->arrangeScene()->addSeat(QPointF((i % 60) * 60, (i / 60) * 60));
                view->arrangeScene()->setSeatId(i + 1, seat);
            }
            if (painted) {
                view->applyZoomAndCenter();
                view->viewport()->grab();
            } else {
                view->prepareSeatLabelsAhead();
            }
            if (round == 1) {
                // The seats go first, the view stays.
                for (int id = 1; id <= 3000; ++id) {
                    CArrangeSeat* seat = view->arrangeScene()->seatById(id);
                    view->arrangeScene()->setSeatId(id, nullptr);
                    delete seat;
                }
            }
            delete view;
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    }

    void tooltipBuiltWhenHovered()
    {
        const QString path = m_dir.filePath(QStringLiteral("hover.db"));
        {
            CDatabaseProject db(path);
            QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (3, 'p')"));
            QVERIFY(db.exec("INSERT INTO CArrangeSeat VALUES (21, 15, 0, 0, 50, 50, 1, 3)"));
            QVERIFY(db.commit());
        }
        auto* member = new CMember;
        member->m_nId = 15;
        member->m_strName = QStringLiteral("Li <b>Na</b>");
        member->m_strCareer = QStringLiteral("Clerk");
        g_pMemberMgr->appendMembers({member});
        g_pMemberMgr->linkMember(15, member);

        CDatabaseProject db(path);
        const QList<CArrangeView*> views = db.loadScenes();
        QCOMPARE(views.size(), 1);
        CArrangeScene* scene = views.first()->arrangeScene();
        db.loadSceneItems(scene);
        CArrangeSeat* seat = scene->seatById(15);
        QVERIFY(seat);
        QVERIFY(seat->toolTip().isEmpty()); // nothing built while loading

        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        enter.setScenePos(QPointF(10, 10));
        enter.setPos(QPointF(10, 10));
        scene->sendEvent(seat, &enter);
        QCOMPARE(seat->toolTip(), seat->toolTipHtml());
        QVERIFY(seat->toolTip().contains(QStringLiteral("Li &lt;b&gt;Na&lt;/b&gt;")));
        QVERIFY(seat->toolTip().contains(QStringLiteral("Clerk")));

        // Hovered again after the member changed: the tooltip follows.
        member->m_strCareer = QStringLiteral("Chair");
        scene->sendEvent(seat, &enter);
        QVERIFY(seat->toolTip().contains(QStringLiteral("Chair")));
        g_pMemberMgr->linkMember(15, nullptr);
        qDeleteAll(views);
    }

    // Many seats and rectangles through one statement per class: every row
    // arrives; a failing row names its item, and the save ends there.
    void oneStatementPerClass()
    {
        const QString path = m_dir.filePath(QStringLiteral("classes.db"));
        CArrangeScene scene;
        scene.m_nSceneId = 2;
        scene.m_strName = QStringLiteral("Hall");
        for (int i = 0; i < 300; ++i) {
            CArrangeSeat* seat = scene.addSeat(QPointF(i * 3, i * 2));
            seat->m_nItemId = 1000 + i;
            scene.setSeatId(i + 1, seat);
            auto* rect = new CArrangeRect;
            rect->m_nItemId = 5000 + i;
            scene.addItem(rect);
        }
        {
            CDatabaseProject db(path);
            QVERIFY(db.saveSceneItems(&scene));
            QVERIFY(db.commit());
        }
        {
            CDatabaseProject db(path);
            QVERIFY(db.exec("SELECT count(*), sum(DAS_SeatID), min(DAS_ItemID), max(DAS_ItemID) FROM CArrangeSeat"));
            QVERIFY(db.query()->next());
            QCOMPARE(db.query()->value(0).toInt(), 300);
            QCOMPARE(db.query()->value(1).toInt(), 300 * 301 / 2);
            QCOMPARE(db.query()->value(2).toInt(), 1000);
            QCOMPARE(db.query()->value(3).toInt(), 1299);
            QVERIFY(db.exec("SELECT count(*) FROM CArrangeRect"));
            QVERIFY(db.query()->next());
            QCOMPARE(db.query()->value(0).toInt(), 300);
        }
        // A trigger refuses one seat row.
        {
            CDatabaseProject db(path);
            QVERIFY(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON CArrangeSeat WHEN NEW.DAS_ItemID = 1100 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
            QVERIFY(db.commit());
        }
        CDatabaseProject db(path);
        QVERIFY(!db.saveSceneItems(&scene));
        QCOMPARE(db.failures().size(), 1);
        QVERIFY(db.failures().first().contains(QStringLiteral("1100")));
        QVERIFY(db.failures().first().contains(QStringLiteral("refused")));
        // The failed save stops; the file keeps the rows saved before.
        QVERIFY(db.query()->exec("SELECT count(*) FROM CArrangeSeat WHERE DAS_ItemID > 1100"));
        QVERIFY(db.query()->next());
        QCOMPARE(db.query()->value(0).toInt(), 199);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSeatLabelCache)
#include "tst_seatlabelcache.moc"
