// The seats and the live items read the running meeting through feeds that
// the program fills. A scene on its own (no global objects) is given stub
// feeds here, and its items show what the stubs say.

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeSeat.h"
#include "scene/CFindData.h"
#include "scene/ChartFigures.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Part {
    int m_nType = 0;
    int m_nValue = 0;
};

QString solidPicture(const QTemporaryDir& dir, const QString& name, QColor colour)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    picture.save(path);
    return path;
}

} // namespace

class TestSeatFeed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        CArrangeSeat::setFeed(CArrangeSeat::Feed());
        CFindData::setFigureFeed([](int) { return 0; });
        setChartFollowFeed([](const CArrangeItem*) { return false; });
    }

    void closeUpShowsTheFeedsPhotoOfItsSeat_data();
    void closeUpShowsTheFeedsPhotoOfItsSeat();
    void tooltipShowsTheFeedsMemberAsText();
    void dueCountsReadTheFeedsFigures_data();
    void dueCountsReadTheFeedsFigures();
    void chartTakesTheFiguresOnlyWhereItFollows();
};

// A page zoomed in far shows the member's photo over the seat; each seat id
// gets the photo the feed gives for it.
void TestSeatFeed::closeUpShowsTheFeedsPhotoOfItsSeat_data()
{
    QTest::addColumn<int>("seatId");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("seat 7") << 7 << QColor(Qt::red);
    QTest::newRow("seat 8") << 8 << QColor(Qt::blue);
}

void TestSeatFeed::closeUpShowsTheFeedsPhotoOfItsSeat()
{
    QFETCH(int, seatId);
    QFETCH(QColor, colour);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString red = solidPicture(dir, QStringLiteral("red.png"), Qt::red);
    const QString blue = solidPicture(dir, QStringLiteral("blue.png"), Qt::blue);

    CArrangeSeat::Feed feed;
    feed.state = [](const CArrangeSeat& seat) {
        CArrangeSeat::State s;
        s.workMode = USER_CONSUMER;
        s.displayMode = seat.m_nDisplayMode;
        return s;
    };
    feed.photoPath = [red, blue](int id) { return id == 7 ? red : blue; };
    CArrangeSeat::setFeed(feed);

    CArrangeSeat seat;
    seat.m_nSeatId = seatId;
    seat.setWidth(40);
    seat.setHeight(40);
    QCOMPARE(seat.currentState().workMode, int(USER_CONSUMER));

    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(4, 4);
    seat.paint(&painter, nullptr, nullptr);
    painter.end();
    QCOMPARE(image.pixelColor(80, 20), colour);
}

void TestSeatFeed::tooltipShowsTheFeedsMemberAsText()
{
    CArrangeSeat::Feed feed;
    feed.memberTexts = [](int id) {
        CArrangeSeat::MemberTexts texts;
        if (id == 3) {
            texts.name = QStringLiteral("<b>Ann</b>");
            texts.career = QStringLiteral("Chair");
        }
        return texts;
    };
    CArrangeSeat::setFeed(feed);

    CArrangeSeat seat;
    seat.m_nSeatId = 3;
    const QString html = seat.toolTipHtml();
    QVERIFY2(html.contains(QStringLiteral("&lt;b&gt;Ann&lt;/b&gt;")), qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("<b>Ann")));
    QVERIFY(html.contains(QStringLiteral("Chair")));
    seat.m_nSeatId = 4;
    QVERIFY(!seat.toolTipHtml().contains(QStringLiteral("Ann")));
}

// A figure is a part of the members for the total, of the expected
// attendance for the sign-in kinds and of the expected voters for the vote
// kinds; the feed gives every kind its own figure here (kind * 10 + 1).
void TestSeatFeed::dueCountsReadTheFeedsFigures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("due");
    QTest::newRow("total") << 0 << 1 << 1;
    QTest::newRow("signed in") << 2 << 21 << 11;
    QTest::newRow("absent") << 3 << 31 << 11;
    QTest::newRow("voted") << 5 << 51 << 41;
    QTest::newRow("affirmative") << 7 << 71 << 41;
    QTest::newRow("candidate 5") << 14 << 141 << 41;
    QTest::newRow("rating ++") << 19 << 191 << 41;
    QTest::newRow("no kind") << 20 << 201 << 0;
}

void TestSeatFeed::dueCountsReadTheFeedsFigures()
{
    QFETCH(int, kind);
    QFETCH(int, figure);
    QFETCH(int, due);
    CFindData::setFigureFeed([](int k) { return k * 10 + 1; });
    const CFindData finder;
    QCOMPARE(finder.findData(kind), figure);
    QCOMPARE(finder.dueCount(kind), due);
}

// Only a chart that follows the tallies takes the figures; the others keep
// the figures of their last live paint.
void TestSeatFeed::chartTakesTheFiguresOnlyWhereItFollows()
{
    CFindData::setFigureFeed([](int k) { return k == 7 ? 12 : k == 9 ? 3 : k == 4 ? 20 : 0; });
    CArrangeSeat followed;
    CArrangeSeat kept;
    setChartFollowFeed([&followed](const CArrangeItem* chart) { return chart == &followed; });

    QList<Part> parts = {{7, 1}, {9, 1}};
    QCOMPARE(refreshChartParts(&kept, parts), 20);
    QCOMPARE(parts.at(0).m_nValue, 1);
    QCOMPARE(parts.at(1).m_nValue, 1);
    QCOMPARE(refreshChartParts(&followed, parts), 20);
    QCOMPARE(parts.at(0).m_nValue, 12);
    QCOMPARE(parts.at(1).m_nValue, 3);
}

QTEST_MAIN(TestSeatFeed)
#include "tst_seatfeed.moc"
