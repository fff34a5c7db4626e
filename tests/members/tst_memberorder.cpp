// Member steps recorded on two pages change the one member list and the one
// photo folder, so they are undone and redone in the one order they were
// made in, whichever page the operator works on: a page refuses a step out
// of that order and says which page's step comes first, and a new member
// step ends the undone ones of every page. Every order of Undo and Redo over
// the two pages is followed by a save and a restart (a fresh load of the
// saved "project.db"): every photo the saved meeting names is in "Photo",
// the members are those the done steps describe, and nothing is left set
// aside.

#include "support/MemberWork.h"
#include "support/PromptAnswers.h"
#include "support/SceneTestSupport.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CAction_LinkMember.h"
#include "members/CAction_MemberInfo.h"
#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/CMemberInfo.h"
#include "members/CMemberMgr.h"
#include "members/MemberDeletion.h"
#include "members/MemberGlobals.h"
#include "members/MemberImport.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotoImport.h"
#include "members/PhotoFolder.h"
#include "platform/prompts/Prompts.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/IActionBase.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

bool writePicture(const QString& path, const QColor& colour, const char* format)
{
    QImage image(24, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

CMember* named(const QString& name)
{
    for (CMember* m : g_pMemberMgr->m_listMembers)
        if (m->m_strName == name)
            return m;
    return nullptr;
}

// What the operator's steps describe, in a form a restart keeps: each
// member's ID, fields and seat (the list's order aside: an undone deletion
// brings its members back at the end), and the photo folder's files with
// their bytes.
struct State
{
    QStringList members;
    QMap<QString, QByteArray> photos;
    bool operator==(const State& o) const { return members == o.members && photos == o.photos; }
    QString describe() const { return members.join(QLatin1Char(' ')) + " | " + QStringList(photos.keys()).join(' '); }
};

State state()
{
    const MemberTest::Work w = MemberTest::work();
    State s;
    for (const QString& m : w.members)
        s.members << m.section(QLatin1Char(':'), 1);
    s.members.sort();
    s.photos = w.photos;
    return s;
}

// Hidden entries below the program folder: what a step set aside.
QStringList hiddenEntries(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().startsWith(QLatin1Char('.')))
            found << QDir(root).relativeFilePath(it.filePath());
    }
    return found;
}

// Two meeting pages with the seats 1, 2 and 3, one of them shown.
struct Program
{
    Program()
    {
        if (!g_pMemberMgr)
            g_pMemberMgr = new CMemberMgr;
        if (!g_pUnitDataOpt)
            g_pUnitDataOpt = new CUnitDataOpt;
        for (int p = 0; p < 2; ++p) {
            pages[p] = std::make_unique<CArrangeView>(nullptr);
            CArrangeScene* scene = pages[p]->arrangeScene();
            scene->m_nPageKind = p == 0 ? PAGE_MAIN : PAGE_BLANK;
            scene->m_strName = QStringLiteral("Page %1").arg(p + 1);
            for (int id = 1; id <= 3; ++id)
                scene->setSeatId(id, scene->addSeat(QPointF(60.0 * id, 40)));
            list.append(pages[p].get());
        }
        SceneHooks::setViewSource([this] { return pages[shown].get(); });
        WindowHooks::setMeetingPagesSource([this] { return &list; });
    }
    ~Program()
    {
        SceneHooks::setViewSource(nullptr);
        WindowHooks::setMeetingPagesSource(nullptr);
    }
    // Page 1 or 2.
    CActionHistory& history(int page) const { return pages[page - 1]->arrangeScene()->m_history; }

    std::unique_ptr<CArrangeView> pages[2];
    QList<CArrangeView*> list;
    int shown = 0;
};



// The next start: the photo folder as the saved file knows it, then the
// members read from it.
void restart()
{
    g_pMemberMgr->clear();
    PhotoFolder::instance().recover(MemberTest::databasePath());
    PhotoFolder::instance().waitForRemovals();
    CDatabaseProject db(MemberTest::databasePath());
    g_pMemberMgr->loadAll(db.query());
}

// The photo names the saved file holds, read from it directly.
QStringList savedPhotoNames()
{
    QStringList names;
    CDatabaseProject db(MemberTest::databasePath());
    QSqlQuery* q = db.query();
    if (q->exec(QStringLiteral("SELECT * FROM CMember"))) {
        const int column = q->record().indexOf(QStringLiteral("MB_PhotoName"));
        while (column >= 0 && q->next())
            names << q->value(column).toString();
    }
    return names;
}

// Ann on seat 1, Bob on seat 2, Cy on none, each with a photo; saved. The
// pictures an import brings are in "pics".
bool setUpMeeting()
{
    PhotoFolder::instance().recover(MemberTest::databasePath());
    PhotoFolder::instance().waitForRemovals();
    g_pMemberMgr->clear();
    QDir(g_strPhotoDir).removeRecursively();
    QDir().mkpath(g_strPhotoDir);
    QFile::remove(MemberTest::databasePath());
    const QList<std::tuple<QString, int, QColor>> members{
        {"Ann", 1, Qt::red}, {"Bob", 2, Qt::blue}, {"Cy", 0, Qt::green}};
    bool written = true;
    for (const auto& [name, seat, colour] : members) {
        written = writePicture(g_strPhotoDir + "old_" + name.toLower() + ".JPG", colour, "JPG") && written;
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = name;
        m->m_strCareer = name + " post";
        m->m_strPhotoName = "old_" + name.toLower() + ".JPG";
        g_pMemberMgr->linkMember(seat, m);
    }
    PhotoFolder::instance().rescan();
    const QString pics = g_strAppDir + QStringLiteral("pics/");
    QDir().mkpath(pics);
    written = writePicture(pics + "Ann.png", Qt::magenta, "PNG") && written;
    written = writePicture(pics + "Dee.png", Qt::yellow, "PNG") && written;
    written = writePicture(pics + "Zed.png", Qt::cyan, "PNG") && written;
    return MemberTest::saveMembers() && written;
}

MemberSheetImport::Row row(const QString& name, int seat, const QString& picture)
{
    MemberSheetImport::Row r;
    r.name = name;
    r.career = name + " new post";
    r.seatId = seat;
    r.photo = g_strAppDir + QStringLiteral("pics/") + picture;
    return r;
}

// One member step as the dialogs make it, on the page shown.
bool operate(const QString& step, const QList<CArrangeView*>& pages)
{
    const QList<CMember*>& listed = g_pMemberMgr->m_listMembers;
    if (step == "photo import") {
        // Ann gets "Ann.JPG" (her old photo goes aside), Zed is new.
        const QStringList pictures{g_strAppDir + "pics/Ann.png", g_strAppDir + "pics/Zed.png"};
        MemberPhotoCopies copies;
        QHash<QString, int> copyOf;
        for (const QString& p : pictures)
            copyOf.insert(p, copies.add(p));
        if (!copies.run(nullptr, QString()))
            return false;
        const MemberPhotoImport::Plan plan = MemberPhotoImport::plan(pictures, listed);
        MemberPhotoImport::apply(plan, true, QStringLiteral("Add Member Photo"), copies, copyOf);
    } else if (step == "update import") {
        const QList<MemberSheetImport::Row> rows{row("Ann", 3, "Ann.png"), row("Dee", 2, "Dee.png")};
        MemberImport::apply(rows, MemberImport::listedMembers(rows, listed), MemberImport::Listed::Update, false,
                            QStringLiteral("default.png"), pages, QStringLiteral("Add Import"));
    } else if (step == "delete") {
        const Prompts::BoxHandler before = Prompts::setBoxHandler([](const Prompts::Box&) { return 0; });
        QList<CMember*> going;
        for (const char* name : {"Ann", "Bob"})
            if (CMember* m = named(name))
                going << m;
        MemberDeletion::deleteMembers(nullptr, going);
        Prompts::setBoxHandler(before);
    } else if (step == "member edit") {
        CMember* cy = named("Cy");
        if (!cy)
            return false;
        const CMemberInfo oldInfo{cy->m_strName, cy->m_strCareer, QString()};
        cy->m_strCareer = cy->m_strCareer + " (edited)";
        g_pMemberMgr->memberChanged(cy);
        new CAction_MemberInfo({{cy, oldInfo}}, {{cy, CMemberInfo{cy->m_strName, cy->m_strCareer, QString()}}});
    } else if (step == "link") {
        CMember* cy = named("Cy");
        if (!cy)
            return false;
        const QMap<CMember*, int> oldLinks{{g_pMemberMgr->memberBySeat(3), 3}};
        g_pMemberMgr->linkMember(3, cy);
        new CAction_LinkMember(oldLinks, {{cy, 3}});
    } else {
        return false;
    }
    return true;
}

// A step of the page's own, not of the members.
class PageStep : public IActionBase
{
public:
    PageStep()
    {
        m_strText = QStringLiteral("Page step");
        record();
    }
    void redo() override {}
    void undo() override {}
};

// The one order the test expects: the member steps as made, with the page
// each is on and whether it is done, and the state after each.
struct Timeline
{
    QList<int> pages;
    QList<State> after; // after[0]: before any step
    int done = 0;
};

} // namespace

class TestMemberOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ordersOverTwoPages_data();
    void ordersOverTwoPages();
    void aRefusalNamesThePageToUndoFirst();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Program> m_program;
};

void TestMemberOrder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initScene(m_dir);
    m_program = std::make_unique<Program>();
}

void TestMemberOrder::init()
{
    m_program->shown = 0;
    m_program->history(1).clear();
    m_program->history(2).clear();
    QVERIFY(setUpMeeting());
}

void TestMemberOrder::cleanup()
{
    m_program->history(1).clear();
    m_program->history(2).clear();
    g_pMemberMgr->clear();
    Prompts::setBoxHandler(nullptr);
    KelTest::answerPromptsByDefault();
}

void TestMemberOrder::ordersOverTwoPages_data()
{
    QTest::addColumn<QString>("first");  // on page 1
    QTest::addColumn<QString>("second"); // then on page 2
    // u: Undo, r: Redo, n: a new member edit, d: a step of the page's own
    // (its redo tail goes), f: so many of them that the page's member steps
    // go; each on page 1 or 2.
    QTest::addColumn<QString>("order");
    const QList<QPair<const char*, const char*>> pairs{
        {"photo import", "delete"},      {"update import", "delete"}, {"delete", "photo import"},
        {"photo import", "update import"}, {"update import", "photo import"}, {"member edit", "photo import"},
        {"link", "delete"},              {"update import", "link"},   {"photo import", "member edit"},
    };
    const QStringList orders{"u1",          "u1 u2",       "u2 u1",          "u2 u1 r2",
                             "u2 u1 r1 r2", "u2 r2 u1 u2", "u2 u1 r2 r1 r2 u1", "u2 n1 r2 u1 u1",
                             "u2 u1 d1 r2",  "f2 u1",       "u2 f1 r2"};
    for (const auto& [first, second] : pairs)
        for (const QString& order : orders)
            QTest::addRow("%s, %s: %s", first, second, qPrintable(order)) << first << second << order;
}

// Each order of Undo and Redo on the two pages ends where the one order of
// the steps says, refusing what is out of it; the save and the restart
// after it keep that state with every photo it names.
void TestMemberOrder::ordersOverTwoPages()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, order);
    Timeline t;
    t.after << state();
    m_program->shown = 0;
    QVERIFY(operate(first, m_program->list));
    t.pages << 1;
    t.after << state();
    m_program->shown = 1;
    QVERIFY(operate(second, m_program->list));
    t.pages << 2;
    t.after << state();
    t.done = 2;
    QCOMPARE(CMemberAction::liveCount(), 2);

    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    for (const QString& op : order.split(QLatin1Char(' '))) {
        const int page = op.mid(1).toInt();
        m_program->shown = page - 1;
        told.clear();
        if (op.startsWith(QLatin1Char('n'))) {
            // A new member step ends every undone one, on every page.
            QVERIFY(operate("member edit", m_program->list));
            t.pages = t.pages.mid(0, t.done) << page;
            t.after = t.after.mid(0, t.done + 1) << state();
            ++t.done;
            QCOMPARE(CMemberAction::liveCount(), t.done);
            continue;
        }
        if (op.startsWith(QLatin1Char('d')) || op.startsWith(QLatin1Char('f'))) {
            const int steps = op.startsWith(QLatin1Char('d')) ? 1 : CActionHistory::kMaxActions;
            for (int i = 0; i < steps; ++i)
                new PageStep;
            // The page's undone member steps go, and the undone ones made
            // after them; with the page's done ones go the done ones made
            // before them.
            int from = -1;
            int upTo = -1;
            for (int i = 0; i < t.pages.size(); ++i) {
                if (t.pages.at(i) == page && i >= t.done && from < 0)
                    from = i;
                if (t.pages.at(i) == page && i < t.done && steps > 1)
                    upTo = i;
            }
            if (from >= 0) {
                t.pages = t.pages.mid(0, from);
                t.after = t.after.mid(0, from + 1);
            }
            if (upTo >= 0) {
                t.pages = t.pages.mid(upTo + 1);
                t.after = t.after.mid(upTo + 1);
                t.done -= upTo + 1;
            }
            QCOMPARE(CMemberAction::liveCount(), t.pages.size());
            continue;
        }
        const bool undo = op.startsWith(QLatin1Char('u'));
        // The step the page's history would run: its latest done one, or
        // its earliest undone one.
        int step = -1;
        for (int i = 0; i < t.pages.size(); ++i)
            if (t.pages.at(i) == page && (undo ? i < t.done : i >= t.done) && (undo || step < 0))
                step = i;
        const bool allowed = step >= 0 && (undo ? step == t.done - 1 : step == t.done);
        if (undo)
            m_program->history(page).undo();
        else
            m_program->history(page).redo();
        if (allowed) {
            t.done += undo ? -1 : 1;
        } else if (step >= 0) {
            // Told which page's step comes first.
            const int blocking = undo ? t.pages.at(t.done - 1) : t.pages.at(t.done);
            QVERIFY2(!told.isEmpty(), qPrintable(op));
            const QString text = told.constLast().at(0).toString();
            QVERIFY2(text.contains(QStringLiteral("\"Page %1\"").arg(blocking)), qPrintable(text));
        }
        const State now = state();
        const State& expected = t.after.at(t.done);
        QVERIFY2(now == expected, qPrintable(op + ": " + now.describe() + "\n  expected " + expected.describe()));
    }

    QVERIFY(MemberTest::saveMembers());
    PhotoFolder::instance().waitForRemovals();
    const State saved = t.after.at(t.done);
    // The program ends: its steps go with it.
    m_program->history(1).clear();
    m_program->history(2).clear();
    restart();
    for (const QString& name : savedPhotoNames())
        if (name != QLatin1String("default.png"))
            QVERIFY2(!PhotoFolder::instance().find(name).isEmpty(), qPrintable(name + " is not in the photo folder"));
    const State loaded = state();
    QVERIFY2(loaded == saved, qPrintable(loaded.describe() + "\n  expected " + saved.describe()));
    QCOMPARE(hiddenEntries(g_strAppDir), QStringList());
}

// The issue's own case, in the operator's words: the refusal says what to
// undo first and where, and changes nothing.
void TestMemberOrder::aRefusalNamesThePageToUndoFirst()
{
    m_program->shown = 0;
    QVERIFY(operate("photo import", m_program->list));
    QCOMPARE(named("Ann")->m_strPhotoName, QStringLiteral("Ann.JPG"));
    m_program->shown = 1;
    QVERIFY(operate("delete", m_program->list));
    const State deleted = state();
    m_program->shown = 0;
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    m_program->history(1).undo();
    QCOMPARE(state(), deleted);
    QCOMPARE(m_program->history(1).index(), 1);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(),
             QStringLiteral("Not undone: \"Delete Member Photo\" on the page \"Page 2\" changed the members after "
                            "this step; undo it there first."));
    // Once page 2's step is undone, page 1's may go; page 2's can then not
    // be redone before page 1's.
    m_program->history(2).undo();
    QCOMPARE(named("Ann")->m_strPhotoName, QStringLiteral("Ann.JPG"));
    QVERIFY(!PhotoFolder::instance().find(QStringLiteral("Ann.JPG")).isEmpty());
    m_program->history(1).undo();
    QCOMPARE(named("Ann")->m_strPhotoName, QStringLiteral("old_ann.JPG"));
    told.clear();
    m_program->history(2).redo();
    QCOMPARE(m_program->history(2).index(), 0);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(),
             QStringLiteral("Not redone: \"Add Member Photo\" on the page \"Page 1\" changed the members before "
                            "this step; redo it there first."));
}

QTEST_MAIN(TestMemberOrder)
#include "tst_memberorder.moc"
