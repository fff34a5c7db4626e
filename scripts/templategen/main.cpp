// Makes the template set shipped beside the program: the scene-layout
// templates of "projectTemp_CN" / "projectTemp_EN" and the page templates of
// "sceneTemp_CN" / "sceneTemp_EN". Every page is built from the program's
// own item classes and written through its own project database and package
// code, so the templates always follow the stored format of the build that
// ships them.
//
//   templategen <program folder> <seat icon folder>
//
// Chinese file names must equal the Chinese translations of the template
// texts of the pickers ("CDlgAddTab" and tr("Blank") of "CDlgNewPrj"); they
// are all in kNames below, the one place they are kept.

#include "app/CDlgAddTab.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CFindData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

enum Language { Chinese = 0, English = 1 };

// Every text of the template set in both languages. The first rows are the
// picker texts the Chinese translation must give word for word; the rest is
// what the pages show.
struct Name {
    const char* english;
    const char* chinese;
};
const Name kNames[] = {
    // Template names (file names), tr("Blank") of the new-project picker first.
    {"Blank", "空白"},
    {"1 Blank Scene", "1 空白场景"},
    {"2 Vote(Column)", "2 表决(柱状图)"},
    {"3 Vote(Pie)", "3 表决(饼图)"},
    {"4 Election(Pie)", "4 选举(饼图)"},
    {"5 Evaluation(Column)", "5 评议(柱状图)"},
    {"6 Voting statistics(Pie)", "6 表决统计(饼图)"},
    {"7 Sign-in(Column)", "7 签到(柱状图)"},
    {"8 Sign-in(Pie)", "8 签到(饼图)"},
    // Hall layouts.
    {"Classroom Hall", "课桌式会场"},
    {"Round Table Hall", "圆桌会场"},
    // Texts on the pages.
    {"Template", "模板"},
    {"Rostrum", "主席台"},
    {"Screen", "屏幕"},
    {"Round Table", "圆桌"},
    {"Entrance", "入口"},
    {"Vote", "表决"},
    {"Election", "选举"},
    {"Evaluation", "评议"},
    {"Voting Statistics", "表决统计"},
    {"Sign-in", "签到"},
};

QString text(const char* english, Language language)
{
    for (const Name& n : kNames) {
        if (qstrcmp(n.english, english) == 0)
            return language == English ? QString::fromUtf8(n.english) : QString::fromUtf8(n.chinese);
    }
    std::fprintf(stderr, "templategen: no text for \"%s\"\n", english);
    std::exit(1);
}

// The statistic caption of a kind in the language of the page.
QString caption(int kind)
{
    return g_dynamicTypeNames.value(kind);
}

const QColor kPageColour(0xf3, 0xf6, 0xfa);
const QColor kLayoutColour(Qt::white);
const QColor kTitleColour(0x1f, 0x3a, 0x5f);

CArrangeStaticText* addTitle(CArrangeScene* scene, const QString& title, const QPointF& at, int pointSize)
{
    CArrangeStaticText* t = scene->addStaticText(at);
    t->m_strText = title;
    t->m_font.setPointSize(pointSize);
    t->m_font.setBold(true);
    t->m_fillColor = kTitleColour;
    const QSizeF size = CArrangeStaticText::measureText(title, t->m_font);
    t->setWidth(size.width());
    t->setHeight(size.height());
    t->setPos(at.x() - size.width() / 2, at.y() - size.height() / 2);
    return t;
}

// One line per statistic kind, stacked downwards from the point.
void addFigures(CArrangeScene* scene, const QList<int>& kinds, QPointF at)
{
    for (int kind : kinds) {
        CArrangeDynamicText* d = scene->addDynamicText(at);
        d->m_nDynamicType = kind;
        d->m_strText = caption(kind);
        d->m_font.setPointSize(16);
        d->m_fillColor = kTitleColour;
        const QSizeF size = CArrangeStaticText::measureText(d->m_strText + QStringLiteral(": 0"), d->m_font);
        d->setWidth(size.width());
        d->setHeight(size.height());
        d->setPos(at);
        at.ry() += 44;
    }
}

struct Series {
    int kind;
    const char* colour;
};

// A bar of a column chart or a slice of a pie: the same colour and figure.
template <class Part>
Part seriesPart(const Series& s)
{
    Part part;
    part.m_color = QColor::fromString(QLatin1String(s.colour));
    part.m_strColorName = QLatin1String(s.colour);
    part.m_nType = s.kind;
    part.m_strTypeName = caption(s.kind);
    return part;
}

void addColumn(CArrangeScene* scene, const QList<Series>& series, const QRectF& area, int maximum)
{
    CArrangeColumn* c = scene->addColumn(area.center());
    c->m_barList.clear();
    for (const Series& s : series)
        c->m_barList.append(seriesPart<CColumnBarData>(s));
    c->m_nMaxNum = maximum;
    c->setWidth(area.width());
    c->setHeight(area.height());
    c->setPos(area.topLeft());
}

void addPie(CArrangeScene* scene, const QList<Series>& series, const QRectF& area)
{
    CArrangePrjPie* p = scene->addPrjPie(area.center());
    p->m_sliceList.clear();
    for (const Series& s : series)
        p->m_sliceList.append(seriesPart<CPieSliceData>(s));
    p->setWidth(area.width());
    p->setHeight(area.height());
    p->setPos(area.topLeft());
}

template <class Button>
void addRunButton(CArrangeScene* scene, const QPointF& at)
{
    scene->placeCentred(new Button, at);
}

// Pages are drawn around the scene origin, where a new page opens.
const QRectF kPage(-450, -300, 900, 600);
const QRectF kChartArea(-400, -190, 400, 360);
const QPointF kFiguresAt(60, -170);
const QPointF kButtonAt(250, 220);

enum class Chart { Column, Pie };

struct PageTemplate {
    const char* name;
    const char* title; // empty: a blank page
    Chart chart;
    QList<Series> series;
    QList<int> figures;
    std::function<void(CArrangeScene*)> runButton;
};

const QList<PageTemplate>& pageTemplates()
{
    static const QList<PageTemplate> pages = {
        {"1 Blank Scene", nullptr, Chart::Column, {}, {}, nullptr},
        {"2 Vote(Column)", "Vote", Chart::Column,
         {{7, "green"}, {8, "orange"}, {9, "red"}}, {4, 5, 6, 7, 8, 9},
         [](CArrangeScene* s) { addRunButton<CArrangeVote>(s, kButtonAt); }},
        {"3 Vote(Pie)", "Vote", Chart::Pie,
         {{7, "green"}, {8, "orange"}, {9, "red"}}, {4, 5, 6, 7, 8, 9},
         [](CArrangeScene* s) { addRunButton<CArrangeVote>(s, kButtonAt); }},
        {"4 Election(Pie)", "Election", Chart::Pie,
         {{10, "red"}, {11, "blue"}, {12, "green"}, {13, "orange"}, {14, "purple"}}, {10, 11, 12, 13, 14},
         [](CArrangeScene* s) { addRunButton<CArrangeElect>(s, kButtonAt); }},
        {"5 Evaluation(Column)", "Evaluation", Chart::Column,
         {{15, "red"}, {16, "orange"}, {17, "gray"}, {18, "cornflowerblue"}, {19, "green"}}, {15, 16, 17, 18, 19},
         [](CArrangeScene* s) { addRunButton<CArrangeRate>(s, kButtonAt); }},
        {"6 Voting statistics(Pie)", "Voting Statistics", Chart::Pie,
         {{7, "green"}, {8, "orange"}, {9, "red"}, {6, "gray"}}, {4, 5, 6, 7, 8, 9}, nullptr},
        {"7 Sign-in(Column)", "Sign-in", Chart::Column,
         {{1, "blue"}, {2, "green"}, {3, "red"}}, {0, 1, 2, 3},
         [](CArrangeScene* s) { addRunButton<CArrangeSign>(s, kButtonAt); }},
        {"8 Sign-in(Pie)", "Sign-in", Chart::Pie,
         {{2, "green"}, {3, "red"}}, {0, 1, 2, 3},
         [](CArrangeScene* s) { addRunButton<CArrangeSign>(s, kButtonAt); }},
    };
    return pages;
}

void buildPage(const PageTemplate& t, CArrangeScene* scene, Language language)
{
    scene->setBackgroundBrush(QBrush(kPageColour, Qt::SolidPattern));
    if (!t.title)
        return;
    addTitle(scene, text(t.title, language), QPointF(0, -255), 26);
    if (t.chart == Chart::Column)
        addColumn(scene, t.series, kChartArea, 100);
    else
        addPie(scene, t.series, kChartArea.adjusted(20, 0, -20, 0));
    addFigures(scene, t.figures, kFiguresAt);
    if (t.runButton)
        t.runButton(scene);
}

CArrangeSeat* addSeat(CArrangeScene* scene, int id, const QPointF& centre)
{
    CArrangeSeat* seat = scene->addSeat(centre);
    scene->setSeatId(id, seat);
    raiseMaxSeatId(id);
    return seat;
}

CArrangeRect* addBlock(CArrangeScene* scene, const QRectF& r, const QColor& fill)
{
    CArrangeRect* block = scene->addRect(r.center());
    block->setWidth(r.width());
    block->setHeight(r.height());
    block->setPos(r.topLeft());
    block->m_fillColor = fill;
    return block;
}

// Rows of desks facing a rostrum and a screen.
void buildClassroom(CArrangeScene* scene, Language language)
{
    scene->setBackgroundBrush(QBrush(kLayoutColour, Qt::SolidPattern));
    addBlock(scene, QRectF(-300, -330, 600, 24), QColor(0x6b, 0x7b, 0x8c));
    addTitle(scene, text("Screen", language), QPointF(0, -290), 14);
    addBlock(scene, QRectF(-220, -250, 440, 70), QColor(0xc8, 0xa9, 0x7e));
    addTitle(scene, text("Rostrum", language), QPointF(0, -170), 14);
    int id = 1;
    for (int i = 0; i < 4; ++i)
        addSeat(scene, id++, QPointF(-150 + i * 100, -215));
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 10; ++col) {
            // An aisle down the middle.
            const double x = -405 + col * 80 + (col >= 5 ? 50 : 0);
            addSeat(scene, id++, QPointF(x, -90 + row * 80));
        }
    }
    addTitle(scene, text("Entrance", language), QPointF(0, 300), 12);
}

// Seats round a table, the chair's seats at its head.
void buildRoundTable(CArrangeScene* scene, Language language)
{
    scene->setBackgroundBrush(QBrush(kLayoutColour, Qt::SolidPattern));
    CArrangeEllipse* table = scene->addEllipse(QPointF(0, 0));
    table->setWidth(440);
    table->setHeight(300);
    table->setPos(-220, -150);
    table->m_fillColor = QColor(0xc8, 0xa9, 0x7e);
    addTitle(scene, text("Round Table", language), QPointF(0, 0), 16);
    const int seats = 18;
    for (int i = 0; i < seats; ++i) {
        // Seat 1 at the head of the table, then clockwise.
        const double a = -M_PI / 2 + 2 * M_PI * i / seats;
        addSeat(scene, i + 1, QPointF(280 * std::cos(a), 200 * std::sin(a)));
    }
    addBlock(scene, QRectF(-200, -330, 400, 24), QColor(0x6b, 0x7b, 0x8c));
    addTitle(scene, text("Screen", language), QPointF(0, -290), 14);
}

struct LayoutTemplate {
    const char* name;
    std::function<void(CArrangeScene*, Language)> build; // null: the blank layout
};

const QList<LayoutTemplate>& layoutTemplates()
{
    static const QList<LayoutTemplate> layouts = {
        {"Blank", nullptr},
        {"Classroom Hall", buildClassroom},
        {"Round Table Hall", buildRoundTable},
    };
    return layouts;
}

// The page as a 180 x 180 icon: the scene fitted into a framed square.
bool writeIcon(CArrangeScene* scene, const QString& path)
{
    QImage icon(180, 180, QImage::Format_ARGB32_Premultiplied);
    icon.fill(QColor(0xe6, 0xe9, 0xee));
    QRectF source = scene->itemsBoundingRect().united(kPage).adjusted(-20, -20, 20, 20);
    QRectF target(6, 6, 168, 168);
    const QSizeF fitted = source.size().scaled(target.size(), Qt::KeepAspectRatio);
    target = QRectF(QPointF(90 - fitted.width() / 2, 90 - fitted.height() / 2), fitted);
    {
        QPainter p(&icon);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.fillRect(target, scene->backgroundBrush());
        scene->render(&p, target, source, Qt::KeepAspectRatio);
        p.setPen(QPen(QColor(0x8a, 0x94, 0xa3), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(target.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return icon.save(path, "PNG");
}

// A view shown at its stored zoom, looking at the scene origin, so the
// stored centre is where the page opens.
CArrangeView* newView(int sceneId, const QString& name, int kind)
{
    auto* view = new CArrangeView(nullptr);
    view->resize(1000, 700);
    view->show();
    QCoreApplication::processEvents();
    CArrangeScene* scene = view->arrangeScene();
    scene->m_nSceneId = sceneId;
    scene->m_strName = name;
    scene->m_nPageKind = kind;
    return view;
}

bool fail(const QString& what)
{
    std::fprintf(stderr, "templategen: %s\n", qPrintable(what));
    return false;
}

// Where the origin the pages are drawn around lies in the stored page.
const QPointF kStoredOrigin(1500, 1000);

// Writes the scene (or, without one, just the tables) into the database
// of a fresh folder and packs the folder.
bool writePackage(const QString& dbName, CArrangeScene* scene, const QString& package)
{
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/templategen-XXXXXX"));
    if (!work.isValid())
        return fail(QStringLiteral("cannot make a working folder"));
    {
        CDatabaseProject db(work.filePath(dbName));
        if (!db.isOpen())
            return fail(QStringLiteral("cannot open %1").arg(work.filePath(dbName)));
        if (scene) {
            // A page's scene rectangle starts at (0, 0), so items drawn
            // around the origin could not be scrolled to: they are stored
            // moved into the page, which opens centred on them.
            const QList<QGraphicsItem*> all = scene->items();
            auto shift = [&all](qreal dx, qreal dy) {
                for (QGraphicsItem* gi : all) {
                    if (!gi->parentItem() && dynamic_cast<CArrangeItem*>(gi))
                        gi->moveBy(dx, dy);
                }
            };
            shift(kStoredOrigin.x(), kStoredOrigin.y());
            scene->views().first()->centerOn(kStoredOrigin);
            db.saveSceneRow(scene);
            db.saveSceneItems(scene);
            shift(-kStoredOrigin.x(), -kStoredOrigin.y());
        }
        if (!db.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(dbName, db.failures().join(QStringLiteral("; "))));
    }
    QFile::remove(package);
    QString error;
    if (CZipFileMgr().pack(work.path(), package, &error) <= 0)
        return fail(QStringLiteral("cannot pack %1: %2").arg(package, error));
    return true;
}

// The page templates must be the ones the picker knows, with the kinds it
// gives them; a renamed row would otherwise ship a template the picker
// turns into a blank page.
bool checkPageNames()
{
    for (const PageTemplate& t : pageTemplates()) {
        bool known = false;
        for (const CDlgAddTab::TemplateRow& row : CDlgAddTab::kTemplateRows)
            known = known || qstrcmp(row.templateName, t.name) == 0;
        if (!known)
            return fail(QStringLiteral("\"%1\" is not a page template name of the picker").arg(QLatin1String(t.name)));
    }
    return true;
}

int kindOf(const char* name)
{
    for (const CDlgAddTab::TemplateRow& row : CDlgAddTab::kTemplateRows) {
        if (qstrcmp(row.templateName, name) == 0)
            return row.pageKind;
    }
    return PAGE_BLANK;
}

bool makeLanguage(const QString& root, Language language)
{
    g_nLanguage = language;
    // The captions stored in charts are those of the page's language.
    CFindData::initTypeNames();
    const QString suffix = language == English ? QStringLiteral("_EN/") : QStringLiteral("_CN/");

    const QString layoutDir = root + QStringLiteral("projectTemp/projectTemp") + suffix;
    QDir().mkpath(layoutDir);
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    for (const LayoutTemplate& t : layoutTemplates()) {
        const QString base = layoutDir + text(t.name, language);
        CArrangeView* view = newView(0, text("Template", language), PAGE_MAIN);
        if (t.build)
            t.build(view->arrangeScene(), language);
        const bool ok = writePackage(QStringLiteral("Install.db"), t.build ? view->arrangeScene() : nullptr,
                                     base + QStringLiteral(".Ikel"))
            && (writeIcon(view->arrangeScene(), base + QStringLiteral(".png"))
                || fail(QStringLiteral("cannot write %1.png").arg(base)));
        delete view;
        if (!ok)
            return false;
    }

    const QString pageDir = root + QStringLiteral("sceneTemp/sceneTemp") + suffix;
    QDir().mkpath(pageDir);
    g_pUserMgr->m_nCurrentMode = USER_EDIT;
    int sceneId = 1;
    for (const PageTemplate& t : pageTemplates()) {
        const QString name = text(t.name, language);
        const QString base = pageDir + name;
        CArrangeView* view = newView(++sceneId, name, kindOf(t.name));
        buildPage(t, view->arrangeScene(), language);
        const bool ok = writePackage(QStringLiteral("project.db"), view->arrangeScene(), base + QStringLiteral(".kel"))
            && (writeIcon(view->arrangeScene(), base + QStringLiteral(".png"))
                || fail(QStringLiteral("cannot write %1.png").arg(base)));
        delete view;
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Built and run on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: templategen <program folder> <seat icon folder>\n");
        return 2;
    }
    if (!checkPageNames())
        return 1;
    const QString root = QDir(args.at(1)).absolutePath() + QLatin1Char('/');

    // The program's globals, on a scratch program folder: nothing of the
    // real one is touched but the template folders written below.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/templategen-app-XXXXXX"));
    if (!scratch.isValid())
        return fail(QStringLiteral("cannot make a working folder")) ? 0 : 1;
    createGlobalObjects();
    createDataFolders(scratch.path());
    g_strSeatTemplateDir = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
    applyStartupPresets();

    for (Language language : {Chinese, English}) {
        if (!makeLanguage(root, language))
            return 1;
    }
    return 0;
}
