// The file a meeting save writes, as the sqlite3 shell dumps it: every table,
// its columns and every row with its stored type. The save's rows go straight
// to SQLite; the file must be the one Qt's SQL layer wrote row by row before,
// value for value (an integer stays an integer, a null text stays NULL and an
// empty one ''), so a file saved now reads the same everywhere it did.
//
// The meeting holds an item of every kind that stores itself, chart bars,
// pie slices and macro steps, members, unit settings and results, with
// texts that are empty, missing, Chinese or beyond the Basic Multilingual
// Plane, and numbers at the edges of their columns. Its dump is compared with
// the dump of the same meeting saved by the program before its rows went
// straight to SQLite (a fixture), and with a save of it through Qt's SQL
// layer in the same run.
#include "support/KelTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "devices/CArrangeBtnEllipse.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/FontWeight.h"
#include "scene/RowWriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

const QString kFixture = QStringLiteral(KEL_TESTS_DIR "/app/fixtures/saved-meeting.sql");

// Texts a row may hold: missing, empty, Chinese, beyond the BMP, quotes.
const QString kChinese = QString::fromUtf8("会议室 主席台");
const QString kWide = QString::fromUtf8("𠮷野家 🎤");
const QString kQuoted = QStringLiteral("it's \"quoted\"; DROP TABLE CMember; --");

template <class T>
T* place(CArrangeScene* scene, int itemId, QPointF at)
{
    auto* item = new T;
    scene->addItem(item);
    item->m_nItemId = itemId;
    item->setPos(at);
    return item;
}

void fillDesignButton(CArrangeDesignButton* b, const QString& text, int seed)
{
    b->setWidth(100 + seed);
    b->setHeight(40.5);
    b->m_strText = text;
    b->m_font = QFont(QStringLiteral("Noto Sans"), 11 + seed);
    b->m_font.setItalic(seed % 2);
    FontWeight::applyBoldFlag(b->m_font, seed % 3 == 0);
    b->m_textColor = QColor(250, 128, 0);
    b->m_nTextOpacity = 200;
    b->m_borderColor = QColor(0, 0, 0);
    b->m_nBorderSize = 2;
    b->m_fillColor = QColor(255, 255, 255);
    b->m_nFillOpacity = 255;
    b->m_listMacro = {{0, QStringLiteral("FE 01 02 FC")}, {5, kChinese}, {3600, QString()}};
}

// A page whose view shows a fixed part of it, so the centre it stores is
// the same on every machine.
CArrangeView* newPage()
{
    auto* view = new CArrangeView(nullptr);
    view->setFrameShape(QFrame::NoFrame);
    view->resize(800, 600);
    view->arrangeScene()->setSceneRect(0, 0, 400, 300);
    return view;
}

// The main seat page: every item kind, the seats with ids at the edges.
CArrangeView* mainPage()
{
    CArrangeView* view = newPage();
    CArrangeScene* scene = view->arrangeScene();
    scene->m_nSceneId = 3;
    scene->m_strName = kChinese;
    scene->m_nPageKind = PAGE_MAIN;
    scene->setBackgroundBrush(QColor(12, 34, 56));
    view->m_nZoom = 175;
    view->m_strBackgroundPicture = QString();
    view->m_bShowSeatId = true;

    const int seatIds[] = {1, 2, 3999, 0, 17};
    const QPointF seatAt[] = {{10, 20}, {70.25, 20}, {-130.5, -7.75}, {1e6, 3}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        auto* seat = place<CArrangeSeat>(scene, 100 + i, seatAt[i]);
        seat->setWidth(50 + i);
        seat->setHeight(50.125);
        scene->setSeatId(seatIds[i], seat);
        seat->m_nSeatId = seatIds[i];
        seat->m_nDisplayMode = 1 + i % 4;
    }

    auto* rect = place<CArrangeRect>(scene, 200, {-5.25, 7});
    rect->setWidth(120);
    rect->setHeight(30);
    rect->m_fillColor = QColor(10, 20, 30);
    rect->m_nFillOpacity = 128;
    rect->m_borderColor = QColor(255, 255, 255);
    rect->m_nBorderStyle = Qt::DashLine;
    rect->m_nBorderSize = 3;
    rect->m_nBorderOpacity = 0;
    auto* ellipse = place<CArrangeEllipse>(scene, 201, {300, 301});
    ellipse->m_fillColor = QColor(0, 0, 0);

    auto* column = place<CArrangeColumn>(scene, 202, {400, 400});
    scene->addLiveItem(column);
    column->m_nMaxNum = std::numeric_limits<int>::max();
    column->m_barList[0].m_color = QColor(1, 2, 3, 40);
    column->m_barList[0].m_nValue = -9;
    column->m_barList[1].m_strColorName = kChinese;
    column->m_barList[1].m_strTypeName = QString();
    auto* pie = place<CArrangePrjPie>(scene, 203, {500, 10});
    scene->addLiveItem(pie);
    pie->m_sliceList[0].m_color = QColor(255, 255, 255, 255);
    pie->m_sliceList[0].m_strTypeName = kWide;

    auto* text = place<CArrangeStaticText>(scene, 204, {50, 60});
    text->m_strText = kQuoted + QStringLiteral("\nline 2");
    text->m_fillColor = QColor(0, 0, 255);
    text->m_font.setPointSize(18);
    FontWeight::applyBoldFlag(text->m_font, true);
    text->m_font.setUnderline(true);
    // Sizes of their own: a text's default size follows the fonts installed.
    text->setWidth(240.5);
    text->setHeight(60);
    auto* emptyText = place<CArrangeStaticText>(scene, 205, {51, 61});
    emptyText->m_strText = QStringLiteral("");
    emptyText->setWidth(10);
    emptyText->setHeight(10);
    auto* dynamic = place<CArrangeDynamicText>(scene, 206, {70, 80});
    scene->addLiveItem(dynamic);
    dynamic->m_nDynamicType = 19;
    dynamic->m_strText = kWide;
    dynamic->m_strDynamicText = QStringLiteral("0");
    dynamic->m_font.setItalic(true);
    dynamic->setWidth(300);
    dynamic->setHeight(-1);

    place<CArrangeHostItem>(scene, 207, {900, 900});
    auto* pixmap = place<CArrangePixmap>(scene, 208, {5, 5});
    pixmap->setWidth(320);
    pixmap->m_strPicturePath = QStringLiteral("/srv/hall/") + kChinese + QStringLiteral(".png");
    auto* screen = place<CArrangeText>(scene, 209, {600, 50});
    screen->m_strIP = QStringLiteral("127.0.0.9");
    screen->m_strText = kChinese;
    screen->m_bBold = true;
    screen->m_nPointSize = 24;
    screen->m_strMac = QString();
    auto* pdf = place<CArrangePDF>(scene, 210, {700, 700});
    pdf->setWidth(400);
    pdf->m_nPage = 3;

    auto* camera = place<CArrangeKBCamera>(scene, 211, {10, 1000});
    camera->m_strUp = QStringLiteral("U1,U0");
    camera->m_strAll = kChinese;
    camera->m_nComIndex = 1;
    auto* projector = place<CArrangeKBProjection>(scene, 212, {300, 1000});
    projector->m_strHDMI = QStringLiteral("HDMI");
    auto* dvd = place<CArrangeKBDvd>(scene, 213, {600, 1000});
    dvd->m_strCommands[DVD_CMD_PLAY] = QStringLiteral("PLAY");
    dvd->m_strCommands[DVD_CMD_OK] = QStringLiteral("");

    fillDesignButton(place<CArrangeBtnRect>(scene, 214, {10, 1400}), QStringLiteral("Lights"), 0);
    fillDesignButton(place<CArrangeBtnEllipse>(scene, 215, {200, 1400}), kWide, 1);
    auto* picture = place<CArrangeBtnPixmap>(scene, 216, {400, 1400});
    fillDesignButton(picture, QString(), 2);
    picture->m_strPicture = QStringLiteral("/srv/hall/button.png");

    auto* sign = place<CArrangeSign>(scene, 217, {20, 800});
    sign->m_nCustomNum = 7;
    sign->m_strJumpView = QStringLiteral("Result");
    auto* vote = place<CArrangeVote>(scene, 218, {200, 800});
    vote->m_nType = 1;
    vote->m_strJumpView = QString();
    place<CArrangeElect>(scene, 219, {400, 800.5});
    place<CArrangeRate>(scene, 220, {600, -800});
    return view;
}

// A second page: its own scene id, and a seat id the first page holds too.
CArrangeView* votePage()
{
    CArrangeView* view = newPage();
    CArrangeScene* scene = view->arrangeScene();
    scene->m_nSceneId = 9;
    scene->m_strName = QStringLiteral("Vote");
    scene->m_nPageKind = PAGE_VOTE;
    auto* seat = place<CArrangeSeat>(scene, 300, {1, 1});
    scene->setSeatId(2, seat);
    seat->m_nSeatId = 2;
    place<CArrangeVote>(scene, 301, {5, 5});
    return view;
}

void fillStores()
{
    const QString names[] = {kChinese, QStringLiteral(""), kWide, kQuoted, QStringLiteral("Member 5")};
    for (int i = 0; i < 5; ++i) {
        auto* m = new CMember;
        m->m_nId = i == 4 ? std::numeric_limits<int>::max() : i + 1;
        m->m_nSeatId = i == 1 ? 0 : i + 1;
        m->m_strName = names[i];
        m->m_strCareer = i % 2 ? QString() : QStringLiteral("Delegate");
        m->m_strPhotoName = QStringLiteral("%1.JPG").arg(i + 1);
        m->m_strOther = i == 2 ? QStringLiteral("") : QString();
        g_pMemberMgr->appendMembers({m});
    }
    g_pUnitEnableOpt->enableAll();
    g_pUnitEnableOpt->setVoteEnabled(7, false);
    g_pUnitEnableOpt->setTeaEnabled(3999, false);
    g_pUnitEnableOpt->setMicEnabled(1, false);
    g_pUnitDataOpt->clear();
    g_pUnitDataOpt->setName(8, kChinese);
    g_pUnitDataOpt->setCareer(9, kWide);
    g_pUnitDataOpt->setOther(3999, QStringLiteral("Row 50"));

    auto* signIn = new CSignRecord(kChinese, QStringLiteral("2026-12-17 08:00:00"), 5);
    signIn->arrivedNames = {kChinese, kWide, QStringLiteral("")};
    signIn->absentNames = {kQuoted};
    signIn->signedCount = 3;
    signIn->seal();
    g_pSignResults->records.append(signIn);
    auto* again = new CSignRecord(QStringLiteral("Afternoon"), QStringLiteral("2026-12-17 08:00:00"), 0);
    again->interrupted = true;
    g_pSignResults->records.append(again);

    auto* vote = new CVoteRecord(QStringLiteral("Motion 1"), QStringLiteral("2026-12-17 09:00:00"), 0, true, 5);
    vote->keyName1 = QStringLiteral("Agree");
    vote->keyCount1 = 2;
    vote->keyName3 = kChinese;
    vote->keyCount3 = 1;
    vote->votedCount = 3;
    vote->namesOfKey(1)->append({kChinese, kWide});
    vote->namesOfKey(3)->append(kQuoted);
    vote->namesOfKey(0)->append(QStringLiteral(""));
    vote->seal();
    g_pVoteResults->records.append(vote);
    auto* rating = new CVoteRecord(QStringLiteral("Rating"), QStringLiteral("2026-12-17 10:00:00"), 2, false, 0);
    rating->failedCheck = true;
    g_pVoteResults->records.append(rating);
}

void clearStores()
{
    g_pMemberMgr->clear();
    g_pUnitEnableOpt->enableAll();
    g_pUnitDataOpt->clear();
    qDeleteAll(g_pSignResults->records);
    g_pSignResults->records.clear();
    qDeleteAll(g_pVoteResults->records);
    g_pVoteResults->records.clear();
}

QByteArray dumpOf(const QString& path)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {path, QStringLiteral(".dump")});
    if (!shell.waitForFinished(30000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return QByteArray();
    return shell.readAllStandardOutput();
}

// The lines of the two dumps that differ, for the failure message.
QString difference(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    QStringList lines;
    for (int i = 0; i < std::max(a.size(), b.size()) && lines.size() < 8; ++i) {
        if (a.value(i) != b.value(i))
            lines << QStringLiteral("line %1\n  expected: %2\n  actual:   %3")
                         .arg(i + 1)
                         .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestSavedRows : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    CMem_OneProject m_project;

    // Saves the meeting into a fresh file and returns its dump.
    QByteArray saveAndDump(const QString& name, bool direct)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        const bool before = RowWriter::setThroughSqlite(direct);
        bool stored = false;
        {
            CDatabaseProject db(path);
            stored = m_project.saveTo(db) && db.commit();
        }
        RowWriter::setThroughSqlite(before);
        if (!stored)
            return QByteArray();
        return dumpOf(path);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
            QSKIP("the sqlite3 shell is not installed");
        KelTest::initGlobals(m_dir);
        clearStores();
        fillStores();
        m_project.m_pageList = {mainPage(), votePage()};
    }

    void cleanupTestCase()
    {
        qDeleteAll(m_project.m_pageList);
        m_project.m_pageList.clear();
        clearStores();
    }

    // Each way of writing the rows gives the file the program wrote before.
    void fileAsBefore_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("rows straight to SQLite") << true;
        QTest::newRow("rows through Qt's SQL layer") << false;
    }

    void fileAsBefore()
    {
        QFETCH(bool, direct);
        QFile fixture(kFixture);
        QVERIFY2(fixture.open(QIODevice::ReadOnly), qPrintable(kFixture));
        const QByteArray expected = fixture.readAll();
        const QByteArray dump = saveAndDump(QStringLiteral("before-%1.db").arg(direct), direct);
        QVERIFY(!dump.isEmpty());
        // The fixture is not empty of what matters: every kind of row is in it.
        for (const char* table : {"CArrangeSeat", "ColumnScene", "PrjPieScene", "CmdMacroList", "CArrangeKBDvd",
                                  "CArrangeText", "CMember", "CUnitEnableOpt", "CUnitDataOpt", "CSignDetail",
                                  "CVoteDetail", "CResultDigest", "CArrangeVote", "CArrangeScene"})
            QVERIFY2(expected.contains(QByteArray("INSERT INTO ") + table + " VALUES"), table);
        QVERIFY2(dump == expected, qPrintable(difference(expected, dump)));
    }

    // The same meeting written both ways in one run: what the fixture does
    // not hold yet (a new column, a new table) is compared too.
    void bothWaysWriteTheSameFile()
    {
        const QByteArray throughQt = saveAndDump(QStringLiteral("qt.db"), false);
        const QByteArray direct = saveAndDump(QStringLiteral("direct.db"), true);
        QVERIFY(!throughQt.isEmpty());
        QVERIFY2(direct == throughQt, qPrintable(difference(throughQt, direct)));
        // A second save into the same file replaces every row.
        const QString path = m_dir.filePath(QStringLiteral("direct.db"));
        {
            CDatabaseProject db(path);
            QVERIFY(m_project.saveTo(db));
            QVERIFY(db.commit());
        }
        QVERIFY2(dumpOf(path) == throughQt, qPrintable(difference(throughQt, dumpOf(path))));
    }
};

QTEST_MAIN(TestSavedRows)
#include "tst_savedrows.moc"
