/*
 * Tests how a meeting project and a scene layout survive being saved, loaded, packed and shown, by
 * driving a real main window against files in a temporary program directory. The usual path is to
 * fill pages with known items, turn them into lines of text, save, empty the memory, load again
 * and compare the lines. State is shared through globals (window, members, unit options, sign
 * records, id counters), so a fresh window is made before each test and memory is emptied before a
 * reload. Later tests count paints and progress dialogs to check when the meeting is read relative
 * to the window's first paint.
 */
#include "support/KelTestSupport.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CTree_Project.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberImport.h"
#include "members/PhotoFolder.h"
#include "properties/CPropertyList_General.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"
#include "scene/FontWeight.h"
#include "tools/CCentralWidget.h"

#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// HexArgb keeps the alpha channel, so a colour that lost only its transparency still compares as
// different. For example QColor(1, 2, 3, 40) becomes "#28010203", where 28 is hexadecimal for 40.
QString colour(const QColor& c)
{
    return c.name(QColor::HexArgb);
}

// Covers only the five font properties named here; a change in another one, such as strikeout,
// goes unnoticed by the comparisons. Bold is read through FontWeight, the same helper fillPage()
// uses to set it.
QString fontText(const QFont& f)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(f.family())
        .arg(f.pointSize())
        .arg(FontWeight::boldFlag(f))
        .arg(f.italic())
        .arg(f.underline());
}

// Everything a page stores about an item, as one line.
QString describe(CArrangeItem* item)
{
    // The item id is part of the line, so a reload that gave items new ids would fail the
    // comparison even if they looked the same.
    QString d = QStringLiteral("id=%1 pos=%2,%3 size=%4x%5 z=%6 ")
                    .arg(item->m_nItemId)
                    .arg(item->x())
                    .arg(item->y())
                    .arg(item->width())
                    .arg(item->height())
                    .arg(item->zValue());
    if (auto* s = dynamic_cast<CArrangeSeat*>(item))
        return d + QStringLiteral("seat %1 mode %2").arg(s->m_nSeatId).arg(s->m_nDisplayMode);
    if (dynamic_cast<CArrangeHostItem*>(item))
        return d + QStringLiteral("host");
    if (auto* b = dynamic_cast<CArrangeSign*>(item))
        return d + QStringLiteral("sign %1 %2 %3").arg(b->m_nType).arg(b->m_nCustomNum).arg(b->m_strJumpView);
    if (auto* b = dynamic_cast<CArrangeVote*>(item))
        return d + QStringLiteral("vote %1 %2 %3").arg(b->m_nType).arg(b->m_nCustomNum).arg(b->m_strJumpView);
    if (auto* p = dynamic_cast<CArrangePixmap*>(item))
        return d + QStringLiteral("pixmap ") + p->m_strPicturePath;
    if (auto* p = dynamic_cast<CArrangePDF*>(item))
        return d + QStringLiteral("pdf page %1").arg(p->m_nPage);
    if (auto* t = dynamic_cast<CArrangeText*>(item))
        return d + QStringLiteral("screen %1 %2 %3 %4 %5 %6 %7")
                       .arg(t->m_strIP, t->m_strText, t->m_strFamily)
                       .arg(t->m_bBold)
                       .arg(t->m_bItalic)
                       .arg(t->m_nPointSize)
                       .arg(t->m_nBoxCount);
    if (auto* t = dynamic_cast<CArrangeDynamicText*>(item))
        return d + QStringLiteral("dynamic %1 %2 %3 %4 %5 %6")
                       .arg(t->m_nDynamicType)
                       .arg(t->m_strText, t->m_strDynamicText, colour(t->m_fillColor))
                       .arg(t->m_nFillOpacity)
                       .arg(fontText(t->m_font));
    if (auto* t = dynamic_cast<CArrangeStaticText*>(item))
        return d + QStringLiteral("static %1 %2 %3 %4")
                       .arg(t->m_strText, colour(t->m_fillColor))
                       .arg(t->m_nFillOpacity)
                       .arg(fontText(t->m_font));
    // Shared by the column, the pie and the plain shapes below, which is why it takes the common
    // CArrangeShape base.
    auto border = [](CArrangeShape* s) {
        return QStringLiteral("border %1 %2 %3 %4")
            .arg(colour(s->m_borderColor))
            .arg(s->m_nBorderStyle)
            .arg(s->m_nBorderOpacity)
            .arg(s->m_nBorderSize);
    };
    // Charts are CArrangeShape objects too, so they have to be recognised before the general shape
    // branch at the end. If that branch came first, the bars and slices would drop out of the
    // description and a lost bar would pass the tests.
    if (auto* c = dynamic_cast<CArrangeColumn*>(item)) {
        d += QStringLiteral("column max %1 ").arg(c->m_nMaxNum) + border(c);
        // Bars are written in list order and are not sorted, so a reload that returned them in
        // another order fails the comparison.
        for (const CColumnBarData& b : c->m_barList)
            d += QStringLiteral(" bar(%1 %2 %3 %4 %5)")
                     .arg(colour(b.m_color), b.m_strColorName)
                     .arg(b.m_nType)
                     .arg(b.m_strTypeName)
                     .arg(b.m_nValue);
        return d;
    }
    if (auto* p = dynamic_cast<CArrangePrjPie*>(item)) {
        d += QStringLiteral("pie ") + border(p);
        for (const CPieSliceData& s : p->m_sliceList)
            d += QStringLiteral(" slice(%1 %2 %3 %4 %5)")
                     .arg(colour(s.m_color), s.m_strColorName)
                     .arg(s.m_nType)
                     .arg(s.m_strTypeName)
                     .arg(s.m_nValue);
        return d;
    }
    // A class that none of the casts knows is described as "other" with its id and geometry only.
    // An item kind added to fillPage() needs its own branch above, or its special fields are not
    // compared.
    const QString kind = dynamic_cast<CArrangeRect*>(item) ? QStringLiteral("rect")
        : dynamic_cast<CArrangeEllipse*>(item)             ? QStringLiteral("ellipse")
                                                           : QStringLiteral("other");
    if (auto* s = dynamic_cast<CArrangeShape*>(item))
        return d + kind + QLatin1Char(' ') + border(s)
            + QStringLiteral(" fill %1 %2").arg(colour(s->m_fillColor)).arg(s->m_nFillOpacity);
    return d + kind;
}

// Sorted: loading stacks items by table, so only the set is compared here.
QStringList describeScene(CArrangeScene* scene)
{
    QStringList out;
    for (QGraphicsItem* gi : scene->items(Qt::AscendingOrder)) {
        // Graphics items that are not CArrangeItem are left out. The list keeps equal lines apart,
        // so a changed number of items shows up as well.
        if (auto* item = dynamic_cast<CArrangeItem*>(gi))
            out.append(describe(item));
    }
    out.sort();
    return out;
}

// Describes the page itself and none of its items; those come from describeScene(). The values are
// spread over the scene and its view, so a page counts as restored only when both halves are.
QString describePage(CArrangeView* view)
{
    CArrangeScene* s = view->arrangeScene();
    return QStringLiteral("%1 '%2' kind %3 zoom %4 bg %5 pic %6 ids %7")
        .arg(s->m_nSceneId)
        .arg(s->m_strName)
        .arg(s->m_nPageKind)
        .arg(view->m_nZoom)
        .arg(colour(s->backgroundBrush().color()), view->m_strBackgroundPicture)
        .arg(view->m_bShowSeatId);
}

// A page with one item of every kind that stores itself.
void fillPage(CArrangeScene* scene, int seed)
{
    // The seed keeps two pages apart: it moves the seat and changes the seat id, the column's
    // maximum and the static text. With seeds 0 and 100 the seats get the ids 12 and 112, and the
    // column maxima are 80 and 180.
    auto* seat = new CArrangeSeat;
    scene->addItem(seat);
    seat->setPos(10 + seed, 20.5);
    seat->setWidth(60);
    // The id is given through the scene rather than written to the seat, after the seat was added.
    // The round trip test later looks the seat up with seatById(12).
    scene->setSeatId(12 + seed, seat);
    seat->m_nDisplayMode = SEAT_DISPLAY_VOTE;

    auto* rect = new CArrangeRect;
    scene->addItem(rect);
    rect->setPos(-5.25, 7);
    rect->setWidth(120);
    rect->setHeight(30);
    rect->m_fillColor = QColor(10, 20, 30);
    rect->m_nFillOpacity = 128;
    rect->m_borderColor = QColor(200, 100, 0);
    rect->m_nBorderStyle = Qt::DashLine;
    rect->m_nBorderSize = 3;
    rect->m_nBorderOpacity = 77;

    auto* ellipse = new CArrangeEllipse;
    scene->addItem(ellipse);
    ellipse->setPos(300, 301);

    auto* column = new CArrangeColumn;
    scene->addItem(column);
    // Being in the scene and being in its list of live items are separate things, so both calls
    // are made. The column, the pie and the dynamic text are registered this way, which gives the
    // three live items expected after a reload.
    scene->addLiveItem(column);
    column->m_nMaxNum = 80 + seed;
    // Changes the second and third bar without a size check, so a new column must come with at
    // least three bars. The alpha of 40 shows whether transparency is stored.
    column->m_barList[1].m_color = QColor(1, 2, 3, 40);
    column->m_barList[1].m_nValue = 9;
    column->m_barList[2].m_strColorName = QString::fromUtf8("绿");

    auto* pie = new CArrangePrjPie;
    scene->addItem(pie);
    scene->addLiveItem(pie);
    pie->setPos(400, 10);
    // A pie without slices is accepted here, and then only its border and geometry are compared.
    if (!pie->m_sliceList.isEmpty())
        pie->m_sliceList[0].m_color = QColor(9, 8, 7, 6);

    auto* text = new CArrangeStaticText;
    scene->addItem(text);
    text->setPos(50, 60);
    text->m_strText = QString::fromUtf8("会议 %1\nline 2").arg(seed);
    text->m_fillColor = QColor(0, 0, 255);
    text->m_font.setPointSize(18);
    FontWeight::applyBoldFlag(text->m_font, true);
    text->m_font.setUnderline(true);

    auto* dyn = new CArrangeDynamicText;
    scene->addItem(dyn);
    scene->addLiveItem(dyn);
    dyn->setPos(70, 80);
    dyn->m_nDynamicType = 4;
    dyn->m_strText = QStringLiteral("Present");
    dyn->m_strDynamicText = QStringLiteral("17");
    dyn->m_font.setItalic(true);

    auto* host = new CArrangeHostItem;
    scene->addItem(host);
    host->setPos(900, 900);

    auto* pixmap = new CArrangePixmap;
    scene->addItem(pixmap);
    pixmap->setPos(5, 5);
    pixmap->setWidth(320);
    // Only the path matters to the comparison; no picture is written under that name here.
    pixmap->m_strPicturePath = g_strImageDir + QString::fromUtf8("会场.png");

    auto* screen = new CArrangeText;
    scene->addItem(screen);
    screen->setPos(600, 50);
    screen->m_strIP = QStringLiteral("127.0.0.9");
    screen->m_strText = QStringLiteral("Chair");
    screen->m_bBold = true;
    screen->m_nPointSize = 24;

    auto* sign = new CArrangeSign;
    scene->addItem(sign);
    sign->setPos(20, 800);
    sign->m_nCustomNum = 7;
    sign->m_strJumpView = QStringLiteral("Result");

    auto* vote = new CArrangeVote;
    scene->addItem(vote);
    vote->setPos(200, 800);
    vote->m_nType = 1;

    auto* pdf = new CArrangePDF;
    scene->addItem(pdf);
    pdf->setPos(700, 700);
    pdf->setWidth(400);
    pdf->m_nPage = 3;
}

// A file that can't be opened reads as an empty array, the same as an empty file. Comparing two
// results therefore does not prove by itself that either file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestMeetingProject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        // Done once for the whole run, so the directories and the files in them are shared by the
        // tests. Whatever init() does not remove has to be cleaned up by the test that made it.
        KelTest::initGlobals(m_programDir);
    }
    void init()
    {
        // Without this a test would start with the meeting its predecessor saved, along with any
        // trigger put into that file. Install.db is not removed here, so the layout tests delete
        // it themselves.
        QFile::remove(g_strProjectDir + "project.db");
        g_pMemberMgr->clear();
        m_window.reset(new MainWindow);
        g_pMainWindow = m_window.data();
        m_window->show();
    }
    void cleanup()
    {
        // The global is cleared before the window goes, so it never points at a window that is
        // being destroyed.
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    void emptyProjectGetsTemplatePage();
    void roundTripKeepsEveryItem();
    void saveDropsWhatIsGone();
    void failedSaveKeepsFileAndReports();
    void packageRoundTrip();
    void treeTies();
    void loadWithoutWindowShowsNothing();
    void deletedPageIsNoLongerResultScene();
    void layoutRoundTrip();
    void failedLayoutSaveKeepsFileAndReports();
    void progressSteps();
    void quickLoadPaintsNothing();
    void meetingReadAfterFirstPaint();
    void meetingModeReadsMeetingAtOnce();
    void unpaintedWindowReadsMeetingLater();
    void closedBeforeReadKeepsMeeting();
    // Qt Test calls the function with the _data suffix first and then runs the test of the same
    // name once for each row, with init() and cleanup() around each run.
    void dockContentsComeWhenFirstNeeded_data();
    void dockContentsComeWhenFirstNeeded();
    void loadingPutsBackWhatAKillLeftAside_data();
    void loadingPutsBackWhatAKillLeftAside();

private:
    // Builds two pages in a fresh meeting project and returns it.
    CMem_OneProject* buildProject();
    CMem_OneProject* reload();

    // Declared before the window, so it is destroyed after it: members go in reverse order, and
    // the directory is still there while a remaining window is torn down.
    QTemporaryDir m_programDir;
    QScopedPointer<MainWindow> m_window;
};

// Leaves memory filled but writes nothing of it to disk; callers save when they need to. The
// result is two pages, "Hall" and "Vote", three members, one unit setting, one unit name and one
// sign record, and the numbers expected in the tests come from here.
CMem_OneProject* TestMeetingProject::buildProject()
{
    m_window->loadMeetingProject();
    CMem_OneProject* project = m_window->meetingProject();
    // The empty project starts with its main seat page.
    CArrangeView* main = project->m_pageList.first();
    main->arrangeScene()->m_strName = QStringLiteral("Hall");
    main->m_nZoom = 200;
    main->m_strBackgroundPicture = g_strImageDir + "bg.png";
    main->m_bShowSeatId = true;
    main->arrangeScene()->setBackgroundBrush(QColor(1, 2, 3));
    fillPage(main->arrangeScene(), 0);
    CArrangeScene* vote = project->newPage(QStringLiteral("Vote"), PAGE_VOTE);
    fillPage(vote, 100);
    // Member i gets seat 11 + i, so the members 1, 2 and 3 sit at 12, 13 and 14. That is why the
    // round trip test expects the second name at seat 13. The photo names are only names; no such
    // files are written here.
    for (int i = 1; i <= 3; ++i) {
        auto* m = new CMember;
        m->m_nId = i;
        m->m_nSeatId = 11 + i;
        m->m_strName = QString::fromUtf8("代表%1").arg(i);
        m->m_strCareer = "career";
        m->m_strPhotoName = QString("%1.jpg").arg(i);
        g_pMemberMgr->appendMembers({m});
    }
    g_pUnitEnableOpt->enableAll();
    // Only voting is switched off for unit 7. The round trip test also asks for its microphone,
    // which must stay on, so a load that mixed up the two settings would be noticed.
    g_pUnitEnableOpt->setVoteEnabled(7, false);
    g_pUnitDataOpt->clear();
    g_pUnitDataOpt->setName(8, QString::fromUtf8("主席"));
    // The list holds plain pointers, so the records are deleted before the list is cleared;
    // clearing alone would leak them.
    qDeleteAll(g_pSignResults->records);
    g_pSignResults->records.clear();
    auto* record = new CSignRecord(QStringLiteral("Morning"), QStringLiteral("2026-12-17 09:00:00"), 40);
    record->signedCount = 38;
    g_pSignResults->records.append(record);
    return project;
}

// Empties the state that buildProject() filled before it loads, so that members, options and
// records found afterwards can only have come from the file. It does not save, so unsaved changes
// are lost, which the failed save test depends on. Callers should go on with the returned project
// rather than the pointer they had before.
CMem_OneProject* TestMeetingProject::reload()
{
    m_window->meetingTabWidget()->clear();
    // As opening a package does: the unpacked photos stay.
    g_pMemberMgr->clear();
    // Switches everything on, so a vote setting found off after the load must have been read from
    // the file.
    g_pUnitEnableOpt->enableAll();
    g_pUnitDataOpt->clear();
    qDeleteAll(g_pSignResults->records);
    g_pSignResults->records.clear();
    m_window->loadMeetingProject();
    return m_window->meetingProject();
}

void TestMeetingProject::emptyProjectGetsTemplatePage()
{
    m_window->loadMeetingProject();
    CMem_OneProject* project = m_window->meetingProject();
    QCOMPARE(project->m_pageList.size(), 1);
    CArrangeView* page = project->m_pageList.first();
    QCOMPARE(page->arrangeScene()->m_strName, QStringLiteral("Template"));
    QCOMPARE(page->arrangeScene()->m_nPageKind, int(PAGE_MAIN));
    QCOMPARE(project->treeItemOfView(page), m_window->projectTree()->m_pTemplateItem);
    // The template page exists in the project and in the tree but gets no tab, which sets an empty
    // meeting apart from a loaded one: zero tabs here, two after a reload of the built project.
    QCOMPARE(m_window->meetingTabWidget()->count(), 0);
    QVERIFY(QFile::exists(g_strProjectDir + "project.db"));
}

void TestMeetingProject::roundTripKeepsEveryItem()
{
    CMem_OneProject* project = buildProject();
    QStringList pages;
    QList<QStringList> items;
    for (CArrangeView* v : project->m_pageList) {
        pages.append(describePage(v));
        items.append(describeScene(v->arrangeScene()));
    }
    // Finds the highest item id over both pages. After the load the next new item must get exactly
    // one more, or it would share its id with an item already on a page.
    int maxId = 0;
    for (const CArrangeView* v : project->m_pageList)
        for (QGraphicsItem* gi : v->arrangeScene()->items())
            maxId = qMax(maxId, dynamic_cast<CArrangeItem*>(gi)->m_nItemId);
    // Pages are numbered as they are made, so the last one carries the highest scene id.
    const int maxScene = project->m_pageList.last()->arrangeScene()->m_nSceneId;
    QVERIFY(project->save());

    // Counters low, as after a fresh start. Whatever happens below, they never
    // stay lower than they were, or later tests would make items with ids in use.
    const int itemIds = g_itemIdCounter, sceneIds = g_sceneIdCounter, seatIds = g_nMaxSeatId;
    // A failing QVERIFY or QCOMPARE returns from the function at once, so the counters are put
    // right by a guard rather than by lines at the end. It holds copies of the old values, and
    // qMax keeps a counter that the load has raised even higher.
    const auto restore = qScopeGuard([=] {
        g_itemIdCounter = qMax(g_itemIdCounter, itemIds);
        g_sceneIdCounter = qMax(g_sceneIdCounter, sceneIds);
        raiseMaxSeatId(seatIds);
    });
    g_itemIdCounter = 1;
    g_sceneIdCounter = 1;
    g_nMaxSeatId = 1;
    project = reload();
    QCOMPARE(project->m_pageList.size(), 2);
    QStringList pagesAfter;
    for (int i = 0; i < 2; ++i) {
        CArrangeView* v = project->m_pageList.at(i);
        pagesAfter.append(describePage(v));
        // Compares page by page against what was noted before the save, so items that ended up on
        // the wrong page fail even if none was lost.
        QCOMPARE(describeScene(v->arrangeScene()), items.at(i));
        QCOMPARE(m_window->meetingTabWidget()->widget(i), v);
        QCOMPARE(m_window->meetingTabWidget()->tabText(i), v->arrangeScene()->m_strName);
    }
    QCOMPARE(pagesAfter, pages);
    QCOMPARE(project->treeItemOfView(project->m_pageList.at(0)), m_window->projectTree()->m_pTemplateItem);
    QCOMPARE(project->treeItemOfView(project->m_pageList.at(1))->text(0), QStringLiteral("Vote"));

    // Seats are registered and live items listed again.
    CArrangeScene* main = project->m_pageList.at(0)->arrangeScene();
    QVERIFY(main->seatById(12));
    QCOMPARE(main->liveItems().size(), 3);
    // Every page lists its own live items, not only the main page.
    CArrangeScene* second = project->m_pageList.at(1)->arrangeScene();
    QCOMPARE(second->liveItems().size(), 3);
    for (CArrangeItem* live : second->liveItems())
        QCOMPARE(live->scene(), static_cast<QGraphicsScene*>(second));
    // The highest seat id is on the vote page: 12 plus the seed of 100. The counter was set to 1
    // above, so loading has to raise it from the seats of both pages.
    QCOMPARE(g_nMaxSeatId.load(), 112);
    QCOMPARE(g_sceneIdCounter, maxScene);
    auto* fresh = new CArrangeRect;
    // The counter was set to 1 as well, so this number shows that the load moved it past the ids
    // it read. The rectangle never joins a scene, which is why it is deleted by hand.
    QCOMPARE(fresh->m_nItemId, maxId + 1);
    delete fresh;

    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 3);
    QCOMPARE(g_pMemberMgr->memberBySeat(13)->m_strName, QString::fromUtf8("代表2"));
    QVERIFY(!g_pUnitEnableOpt->isVoteEnabled(7));
    QVERIFY(g_pUnitEnableOpt->isMicEnabled(7));
    QCOMPARE(g_pUnitDataOpt->name(8), QString::fromUtf8("主席"));
    QCOMPARE(g_pSignResults->records.size(), 1);
    QCOMPARE(g_pSignResults->records.first()->signedCount, 38);
}

void TestMeetingProject::saveDropsWhatIsGone()
{
    CMem_OneProject* project = buildProject();
    QVERIFY(project->save());
    // Take the vote page and a member away, and save again.
    CArrangeView* vote = project->m_pageList.takeLast();
    delete vote;
    g_pMemberMgr->removeMembers({g_pMemberMgr->m_listMembers.last()});
    QVERIFY(project->save());
    project = reload();
    QCOMPARE(project->m_pageList.size(), 1);
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 2);
    // Opens the file through a connection of its own and counts rows directly. Rows left over from
    // a deleted page would not show in the loaded project, but they do show here: two charts would
    // give six bars instead of three.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
    {
        db.setDatabaseName(g_strProjectDir + "project.db");
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT COUNT(*) FROM ColumnScene"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3); // the bars of the one remaining chart
        q.finish();
        db.close();
    }
    // Qt wants no query or database object left on a connection when it is removed. The query
    // ended with the block, and this assignment lets go of the last handle.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("raw");
}

void TestMeetingProject::failedSaveKeepsFileAndReports()
{
    CMem_OneProject* project = buildProject();
    QVERIFY(project->save());
    QFile before(g_strProjectDir + "project.db");
    QVERIFY(before.open(QIODevice::ReadOnly));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(g_strProjectDir + "project.db");
        QVERIFY(db.open());
        QSqlQuery q(db);
        // A trigger is stored in the database file, so it also acts on the connection that the
        // project opens for saving. Each page has a host item, so the save fails when it reaches
        // that table, and the text "no room" can be looked for in the report.
        QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON CArrangeHost BEGIN SELECT RAISE(ABORT, 'no room'); END"));
        db.close();
    }
    QSqlDatabase::removeDatabase("raw");
    const QStringList itemsBefore = describeScene(project->m_pageList.first()->arrangeScene());

    // Change the project, then fail to save it.
    g_pMemberMgr->removeMembers({g_pMemberMgr->m_listMembers.last()});
    project->m_pageList.first()->arrangeScene()->m_strName = "Renamed";
    {
        // Catches the reports only for the failing save; the block ends before the reload, so that
        // one runs without the catcher.
        KelTest::ReportCatcher catcher;
        QVERIFY(!project->save());
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY(catcher.reports.first().contains("no room"));
    }

    project = reload();
    // The removed member is back and the name is "Hall" again, so neither change reached the file.
    // A save that had kept part of its work before failing would show up in one of these checks.
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 3);
    QCOMPARE(project->m_pageList.first()->arrangeScene()->m_strName, QStringLiteral("Hall"));
    QCOMPARE(describeScene(project->m_pageList.first()->arrangeScene()), itemsBefore);
}

void TestMeetingProject::packageRoundTrip()
{
    CMem_OneProject* project = buildProject();
    QList<QStringList> items;
    for (CArrangeView* v : project->m_pageList)
        items.append(describeScene(v->arrangeScene()));
    QFile photo(g_strPhotoDir + "1.jpg");
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.write("jpeg bytes");
    photo.close();
    QVERIFY(project->save());
    const QString package = m_programDir.filePath("meeting.kel");
    QVERIFY(g_pZipFileMgr->save(g_strProjectDir, package));

    // Work on, then open the package again: the project comes back whole.
    project->m_pageList.first()->arrangeScene()->m_strName = "changed";
    QVERIFY(project->save());
    // With the photo gone from the folder, finding it at the end proves that the package carried
    // it and that opening the package put it back.
    QVERIFY(QFile::remove(g_strPhotoDir + "1.jpg"));
    QVERIFY(g_pZipFileMgr->openPackage(package, g_strProjectDir));
    project = reload();
    QCOMPARE(project->m_pageList.first()->arrangeScene()->m_strName, QStringLiteral("Hall"));
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(describeScene(project->m_pageList.at(i)->arrangeScene()), items.at(i));
    QVERIFY(QFile::exists(g_strPhotoDir + "1.jpg"));
}

void TestMeetingProject::treeTies()
{
    m_window->loadMeetingProject();
    CMem_OneProject* project = m_window->meetingProject();
    CTree_Project* tree = m_window->projectTree();
    // The root and the two group nodes stand for no page, so looking them up must give null rather
    // than some page.
    QVERIFY(!project->viewOfTreeItem(tree->m_pRootItem));
    QVERIFY(!project->viewOfTreeItem(tree->m_pScenePageItem));
    QVERIFY(!project->viewOfTreeItem(tree->m_pMeetingPageItem));
    CArrangeScene* scene = project->newPage("Sign", PAGE_SIGN);
    QVERIFY(scene);
    CArrangeView* view = project->m_pageList.last();
    QTreeWidgetItem* item = project->treeItemOfView(view);
    QVERIFY(item);
    QCOMPARE(item->parent(), tree->m_pMeetingPageItem);
    QCOMPARE(project->viewOfTreeItem(item), view);
    // Takes the page out of the project but leaves the tree item to the caller. The item is still
    // valid for the lookup below and is deleted afterwards, which also takes it out of its parent.
    // That leaves "Next" as the only child in the final count.
    project->removeTreeItem(item);
    QVERIFY(!project->m_pageList.contains(view));
    QVERIFY(!project->viewOfTreeItem(item));
    delete item;
    project->newPage("Next", PAGE_BLANK);
    QVERIFY(!project->treeItemOfView(nullptr));
    QCOMPARE(tree->m_pMeetingPageItem->childCount(), 1);
}

// The window object still exists, but the global through which it is reached is null. Loading must
// then report failure and add no page.
void TestMeetingProject::loadWithoutWindowShowsNothing()
{
    g_pMainWindow = nullptr;
    CMem_OneProject project;
    QVERIFY(!project.load());
    QVERIFY(project.m_pageList.isEmpty());
    // Null is returned although the page has been added to the list, as the next check shows. No
    // window takes the page over, so the test deletes it at the end.
    QVERIFY(!project.newPage("x", PAGE_BLANK));
    QCOMPARE(project.m_pageList.size(), 1);
    qDeleteAll(project.m_pageList);
}

void TestMeetingProject::deletedPageIsNoLongerResultScene()
{
    m_window->loadMeetingProject();
    CMem_OneProject* project = m_window->meetingProject();
    CArrangeScene* vote = project->newPage("Vote", PAGE_VOTE);
    CArrangeScene* sign = project->newPage("Sign", PAGE_SIGN);
    // The second call replaces the first result scene. From then on only the removal of the sign
    // page may reset the global, which must not go on pointing at a scene that is gone.
    QVERIFY(setResultScene(vote));
    QVERIFY(setResultScene(sign));
    project->removeTreeItem(project->treeItemOfView(vote->m_pView));
    QCOMPARE(g_pResultScene, sign); // an earlier result scene going away changes nothing
    project->removeTreeItem(project->treeItemOfView(sign->m_pView));
    QCOMPARE(g_pResultScene, nullptr);
}

void TestMeetingProject::layoutRoundTrip()
{
    const QString installDb = g_strInstallDir + "Install.db";
    QFile::remove(installDb);
    m_window->loadInstallProject();
    CTaskTab* tabs = m_window->sceneTabWidget();
    QCOMPARE(tabs->count(), 1);
    CArrangeView* layout = tabs->viewAt(0);
    QCOMPARE(layout->arrangeScene()->m_strName, QStringLiteral("Template"));
    // The layout's scene has the id 0, and it must still be 0 after the load, as checked further
    // down.
    QCOMPARE(layout->arrangeScene()->m_nSceneId, 0);
    QCOMPARE(layout->arrangeScene()->m_nPageKind, int(PAGE_MAIN));

    layout->arrangeScene()->m_strName = "Hall";
    fillPage(layout->arrangeScene(), 0);
    // A second layout tab is not stored.
    fillPage(tabs->addScene("second")->arrangeScene(), 50);
    const QStringList items = describeScene(layout->arrangeScene());
    QVERIFY(m_window->saveInstallProject());

    // Removing a tab does not delete its page, so the widget is fetched first and deleted
    // afterwards. With no tab left, what appears after the next load must come from the file.
    while (tabs->count() > 0) {
        QWidget* w = tabs->widget(0);
        tabs->removeTab(0);
        delete w;
    }
    m_window->loadInstallProject();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Hall"));
    QCOMPARE(tabs->viewAt(0)->arrangeScene()->m_nSceneId, 0);
    QCOMPARE(describeScene(tabs->viewAt(0)->arrangeScene()), items);

    // Through an ".Ikel" package and back.
    const QString package = m_programDir.filePath("hall.Ikel");
    QVERIFY(g_pZipFileMgr->save(g_strInstallDir, package));
    // Deletes the database so that the layout loaded below can only come from the package.
    QVERIFY(QFile::remove(installDb));
    QVERIFY(g_pZipFileMgr->openInstallPackage(package));
    m_window->centralArea()->closeSceneTab();
    // Carries out pending deleteLater() calls now, because control does not return to an event
    // loop before the next load. Otherwise closed pages could still be alive while the new ones
    // are made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->loadInstallProject();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(describeScene(tabs->viewAt(0)->arrangeScene()), items);
}

void TestMeetingProject::failedLayoutSaveKeepsFileAndReports()
{
    const QString installDb = g_strInstallDir + "Install.db";
    QFile::remove(installDb);
    m_window->loadInstallProject();
    CTaskTab* tabs = m_window->sceneTabWidget();
    QCOMPARE(tabs->count(), 1);
    tabs->viewAt(0)->arrangeScene()->m_strName = "Hall";
    fillPage(tabs->viewAt(0)->arrangeScene(), 0);
    const QStringList items = describeScene(tabs->viewAt(0)->arrangeScene());
    QVERIFY(m_window->saveInstallProject());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rawLayout");
        db.setDatabaseName(installDb);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The refusal sits on the scene table this time, so the save fails on the row for the
        // layout's page itself rather than on one of its items.
        QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON CArrangeScene BEGIN SELECT RAISE(ABORT, 'no room'); END"));
        db.close();
    }
    QSqlDatabase::removeDatabase("rawLayout");

    tabs->viewAt(0)->arrangeScene()->m_strName = "Renamed";
    {
        KelTest::ReportCatcher catcher;
        QVERIFY(!m_window->saveInstallProject());
        QCOMPARE(catcher.reports.size(), 1);
        // Prints the caught report if it lacks the expected text, so a save that failed for
        // another reason can be told apart.
        QVERIFY2(catcher.reports.first().contains("no room"), qPrintable(catcher.reports.first()));
    }
    // The file keeps the layout saved before.
    while (tabs->count() > 0) {
        QWidget* w = tabs->widget(0);
        tabs->removeTab(0);
        delete w;
    }
    m_window->loadInstallProject();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Hall"));
    QCOMPARE(describeScene(tabs->viewAt(0)->arrangeScene()), items);
    // The refusing trigger is still in this file, and init() does not remove Install.db. Left
    // behind, it would make later layout saves fail.
    QVERIFY(QFile::remove(installDb));
}

void TestMeetingProject::progressSteps()
{
    m_window->loadMeetingProject();
    CMem_OneProject* project = m_window->meetingProject();
    for (int i = 0; i < 6; ++i)
        project->newPage(QStringLiteral("p%1").arg(i), PAGE_BLANK);
    QCOMPARE(project->m_pageList.size(), 7);
    // Notes each value the dialog's inner bar takes. The bar signals only real changes, so
    // reaching 10 several times is noted once. Auto reset is off because the dialog would
    // otherwise reset itself on reaching its maximum and add a value to the list.
    auto record = [](QProgressDialog& dialog, QList<int>& values) {
        dialog.setRange(0, 10);
        dialog.setAutoReset(false);
        QObject::connect(dialog.findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                         [&values](int v) { values.append(v); });
    };
    {
        QProgressDialog dialog;
        QList<int> values;
        record(dialog, values);
        CDatabaseProject db(g_strProjectDir + "project.db");
        // saveTo() leaves the commit to its caller, so the commit follows as a step of its own.
        QVERIFY(project->saveTo(db, &dialog));
        QVERIFY(db.commit());
        // Seven pages: the bar stays at 10 for the last two.
        QCOMPARE(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    // Three pages: 6 to 8 while their items load, 9 and 10 while shown.
    while (project->m_pageList.size() > 3)
        delete project->m_pageList.takeLast();
    QVERIFY(project->save());
    m_window->meetingTabWidget()->clear();
    // A second project, apart from the one the window owns, so that reading and showing can be run
    // as separate steps with the same dialog.
    CMem_OneProject loaded;
    QProgressDialog dialog;
    QList<int> values;
    record(dialog, values);
    {
        CDatabaseProject db(g_strProjectDir + "project.db");
        // The database is closed at the end of this block, before the pages are shown, so
        // loadFrom() must have read all that showPages() needs. Here it accounts for the values 1
        // to 8.
        loaded.loadFrom(db, &dialog);
    }
    QVERIFY(loaded.showPages(&dialog));
    QCOMPARE(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(m_window->meetingTabWidget()->count(), 3);
}

namespace {
// Counts the progress dialogs shown and the paints of the given window while
// it is installed on the application.
class LoadWatch : public QObject
{
public:
    explicit LoadWatch(QWidget* window)
        : m_window(window)
    {
        // A filter on the application sees the events of its widgets without being attached to
        // each, including progress dialogs that do not exist yet. The destructor takes it off
        // again, so counting covers just the block that holds the object.
        qApp->installEventFilter(this);
    }
    ~LoadWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched))
            ++progressShown;
        auto* widget = qobject_cast<QWidget*>(watched);
        // window() of a child widget is its top level window, so paints of the pages and docks
        // inside count too. A dialog is a window of its own and does not count.
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window)
            ++windowPaints;
        return false;
    }
    int progressShown = 0;
    int windowPaints = 0;

private:
    QWidget* m_window;
};
} // namespace

// A load of a moment shows no progress and leaves the window unpainted
// until it is done: a shown progress ran the event loop at every step and
// repainted the window, its pages of seats included, under the load.
void TestMeetingProject::quickLoadPaintsNothing()
{
    buildProject();
    QVERIFY(m_window->meetingProject()->save());
    // Lets events that are already waiting run first, so that paints from building the project are
    // not counted against the load.
    QTest::qWait(0);
    // Queues a repaint on purpose. If the load ran the event loop even once, this paint would be
    // delivered and counted; without it the test could pass simply because nothing was waiting.
    m_window->update();
    {
        LoadWatch watch(m_window.data());
        reload();
        QCOMPARE(watch.windowPaints, 0);
        QCOMPARE(watch.progressShown, 0);
    }
    QCOMPARE(m_window->meetingTabWidget()->count(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

namespace {
// Counts the paints of one widget.
class PaintCount : public QObject
{
public:
    // Watches a single widget, unlike LoadWatch. It needs no removal in a destructor, since Qt
    // drops a filter object that has been destroyed.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// A meeting project on disk whose main page is named "Hall", and a fresh
// window in scene layout that has read the scene layout only.
void freshWindowOverSavedMeeting(QScopedPointer<MainWindow>& window, bool show)
{
    // reset() gets the new window already built and only then deletes the old one, so for a moment
    // both exist. The global is null during that time and points at neither.
    g_pMainWindow = nullptr;
    window.reset(new MainWindow);
    g_pMainWindow = window.data();
    g_pUserMgr->switchMode(USER_PROJECT);
    if (show)
        window->show();
    window->loadInstallProject();
}
} // namespace

// The operator sees the scene layout first; the meeting is read right after
// that first paint, and what main asks for afterwards runs then.
void TestMeetingProject::meetingReadAfterFirstPaint()
{
    buildProject()->m_pageList.first()->arrangeScene()->m_strName = QStringLiteral("Hall");
    QVERIFY(m_window->meetingProject()->save());
    freshWindowOverSavedMeeting(m_window, true);
    // A graphics view paints on its viewport, so the paint events arrive there and not at the view
    // itself.
    PaintCount painted(currentView()->viewport());
    int paintsWhenRead = -1;
    // Records how many paints had happened at the moment the callback ran. The start value of -1
    // means that it has not run yet, so 0 would stand for a meeting read before the first paint,
    // which the check for at least 1 rejects.
    m_window->openMeetingAfterFirstPaint([&] { paintsWhenRead = painted.paints; });
    QVERIFY(!m_window->meetingProject());
    QTRY_VERIFY(paintsWhenRead >= 0);
    // Read in parts after the first paint, the window painting as it needs
    // between them.
    QVERIFY(paintsWhenRead >= 1);
    QVERIFY(m_window->meetingProject());
    QCOMPARE(m_window->meetingProject()->m_pageList.first()->arrangeScene()->m_strName, QStringLiteral("Hall"));
    QVERIFY(!m_window->openingPending());
}

// Meeting edit and meeting control show the meeting's pages: entering them
// before the first paint reads the meeting first.
void TestMeetingProject::meetingModeReadsMeetingAtOnce()
{
    buildProject();
    QVERIFY(m_window->meetingProject()->save());
    for (int mode : {int(USER_EDIT), int(USER_CONSUMER)}) {
        freshWindowOverSavedMeeting(m_window, true);
        int done = 0;
        m_window->openMeetingAfterFirstPaint([&] { ++done; });
        g_pUserMgr->switchMode(mode);
        QVERIFY(m_window->meetingProject());
        QCOMPARE(m_window->meetingTabWidget()->count(), 2);
        // No event loop is run by the test between the mode switch and this check, so the read and
        // the callback must both have finished inside switchMode().
        QCOMPARE(done, 1);
        QVERIFY(m_window->meetingTabWidget()->indexOf(currentView()) >= 0);
        // Only once, though the paint and the late timer still come.
        QTest::qWait(50);
        QCOMPARE(done, 1);
        // The mode belongs to the global user manager and outlives the window, so it is set back
        // for the tests that follow.
        g_pUserMgr->switchMode(USER_PROJECT);
    }
}

// A window that never paints (hidden, minimised) still reads the meeting and
// opens the host link.
void TestMeetingProject::unpaintedWindowReadsMeetingLater()
{
    buildProject();
    QVERIFY(m_window->meetingProject()->save());
    // The window is not shown, so the first paint cannot start the read; something else has to,
    // within the five seconds allowed below.
    freshWindowOverSavedMeeting(m_window, false);
    bool done = false;
    m_window->openMeetingAfterFirstPaint([&] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QCOMPARE(m_window->meetingTabWidget()->count(), 2);
}

// Closed before the meeting was read: the close saves, and the meeting on
// disk must come through that untouched rather than as an empty project.
void TestMeetingProject::closedBeforeReadKeepsMeeting()
{
    buildProject();
    QVERIFY(m_window->meetingProject()->save());
    freshWindowOverSavedMeeting(m_window, false);
    bool done = false;
    m_window->openMeetingAfterFirstPaint([&] { done = true; });
    m_window->close();
    // Gives a read that is still scheduled time to run. The callback must stay silent, because
    // closing is expected to cancel the pending opening.
    QTest::qWait(1200);
    QVERIFY(!done);
    QVERIFY(!m_window->meetingProject());
    m_window->loadMeetingProject();
    // Two tabs mean that the saved meeting is intact. Had the close written an empty project over
    // it, the load would give only the template page, and that page has no tab.
    QCOMPARE(m_window->meetingTabWidget()->count(), 2);
}

// At the program's start the docks (hidden in scene layout) are filled with
// the steps after the first paint; whatever shows a dock before that must
// find it filled, and the scene list must list the meeting read then.
void TestMeetingProject::dockContentsComeWhenFirstNeeded_data()
{
    // The column names what is done before the first paint. The test function compares it with
    // three known strings, and a row that matches none of them leaves the filling to the steps
    // after the paint.
    QTest::addColumn<QString>("before");
    QTest::newRow("first paint") << QString();
    QTest::newRow("scene list shown from the view menu") << QStringLiteral("scene dock");
    QTest::newRow("properties shown from the view menu") << QStringLiteral("property dock");
    QTest::newRow("meeting edit entered") << QStringLiteral("edit");
}

void TestMeetingProject::dockContentsComeWhenFirstNeeded()
{
    QFETCH(QString, before);
    buildProject();
    QVERIFY(m_window->meetingProject()->save());
    // Set only around the making of the window, so the setting does not reach windows made by
    // later tests.
    MainWindow::setDockContentsLater(true);
    freshWindowOverSavedMeeting(m_window, true);
    MainWindow::setDockContentsLater(false);
    bool done = false;
    m_window->openMeetingAfterFirstPaint([&] { done = true; });
    QVERIFY(!m_window->m_pSceneDock->widget());
    QVERIFY(!m_window->m_pPropertyDock->widget());

    QDockWidget* shown = nullptr;
    if (before == QLatin1String("scene dock"))
        shown = m_window->m_pSceneDock;
    else if (before == QLatin1String("property dock"))
        shown = m_window->m_pPropertyDock;
    if (shown) {
        // Triggers the same action that the view menu offers. The dock must be visible and filled
        // by the time this returns, as the checks follow without letting events run.
        shown->toggleViewAction()->trigger();
        QVERIFY(shown->isVisible());
        QVERIFY(shown->widget());
        QVERIFY(shown->widget()->isVisible());
    } else if (before == QLatin1String("edit")) {
        g_pUserMgr->switchMode(USER_EDIT);
        QVERIFY(m_window->m_pPropertyDock->isVisible());
        QVERIFY(m_window->m_pPropertyDock->widget());
        // The property list is reached through instance() elsewhere, so the widget in the dock
        // must be that same object and not a second list.
        QCOMPARE(static_cast<QWidget*>(CPropertyList_General::instance()), m_window->m_pPropertyDock->widget());
    }

    QTRY_VERIFY(done);
    CTree_Project* tree = m_window->projectTree();
    QCOMPARE(m_window->m_pSceneDock->widget(), static_cast<QWidget*>(tree));
    QVERIFY(CPropertyList_General::instance());
    // The meeting's two pages: the main seat page and the vote page.
    QCOMPARE(tree->m_pMeetingPageItem->childCount() + 1, m_window->meetingProject()->m_pageList.size());
    g_pUserMgr->switchMode(USER_PROJECT);
}

void TestMeetingProject::loadingPutsBackWhatAKillLeftAside_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("killed before a save") << false;
    QTest::newRow("killed after a save") << true;
}

// An import gives Ann a new photo of her photo's file name; the program ends
// without asking (its memory goes, its files stay as they are). Loading the
// meeting again shows Ann with the photo the saved file knows, and nothing
// that was set aside is left behind.
void TestMeetingProject::loadingPutsBackWhatAKillLeftAside()
{
    QFETCH(bool, saved);
    CMem_OneProject* project = buildProject();
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(g_strPhotoDir + "ann.jpg", "JPG"));
    // The file was written past PhotoFolder, which is told to read the folder again before the
    // import uses it.
    PhotoFolder::instance().rescan();
    CMember* ann = g_pMemberMgr->createMember();
    ann->m_strName = QStringLiteral("Ann");
    // The name differs from the file on disk in the case of its ending. The import still has to
    // treat both as the same photo, and the name must come back in this spelling.
    ann->m_strPhotoName = QStringLiteral("ann.JPG");
    QVERIFY(project->save());
    const QByteArray before = readAll(g_strPhotoDir + "ann.jpg");

    const QString picture = m_programDir.filePath("ann.png");
    QImage green(20, 20, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(picture, "PNG"));
    MemberSheetImport::Row row;
    row.name = QStringLiteral("Ann");
    row.photo = picture;
    MemberImport::apply({row}, MemberImport::listedMembers({row}, g_pMemberMgr->m_listMembers),
                        MemberImport::Listed::Update, false, QStringLiteral("none.png"), project->m_pageList,
                        QStringLiteral("Add Import"));
    const QByteArray after = readAll(g_strPhotoDir + "ann.jpg");
    // Confirms that the import really replaced the contents of ann.jpg. Without a difference, the
    // comparison after the load would say nothing.
    QVERIFY(after != before);
    // This is where the two rows part. After a save the file knows the green picture, so that one
    // must stay; without a save the red one has to come back.
    if (saved)
        QVERIFY(project->save());

    // The next start reads the meeting the files hold.
    g_pMainWindow = nullptr;
    m_window.reset(new MainWindow);
    g_pMainWindow = m_window.data();
    g_pMemberMgr->clear();
    m_window->loadMeetingProject();
    // Set aside files may still be on their way out when the load returns, so the test waits
    // before it looks for leftovers.
    PhotoFolder::instance().waitForRemovals();
    QCOMPARE(readAll(g_strPhotoDir + "ann.jpg"), saved ? after : before);
    // Gathers the photos of all members named Ann, so a second Ann left by the import would fail
    // the comparison just as a wrong name would.
    QStringList photos;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        if (m->m_strName == QLatin1String("Ann"))
            photos << m->m_strPhotoName;
    QCOMPARE(photos, QStringList{"ann.JPG"});
    // Looks for names that begin with a dot, directly in the project directory. The Hidden flag is
    // needed because a listing leaves such entries out on Unix systems otherwise.
    const QStringList hidden =
        QDir(g_strProjectDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QRegularExpression("^\\."));
    QCOMPARE(hidden, QStringList());
    // init() does not clear the photo folder, so the picture is removed here and the folder is
    // read again to match.
    QFile::remove(g_strPhotoDir + "ann.jpg");
    PhotoFolder::instance().rescan();
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMeetingProject)
#include "tst_meetingproject.moc"
