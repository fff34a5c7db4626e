// The members and their photo files as the members library keeps them,
// without the program around it: the store owns the members, the undo steps
// hold records, the list model follows the store in batches, and the photo
// object keeps the photo folder as the last saved "project.db" names it.
// Each kind of member change is undone, redone, dropped from the history and
// cut short by a kill of the program (a real child process) before a save or
// in the save's commit; after the next start every photo the saved file
// names is in "Photo" with the bytes it had, and nothing hidden is left.

#include "support/MemberWork.h"
#include "support/PromptAnswers.h"
#include "support/SceneTestSupport.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CAction_ImportMembers.h"
#include "members/CAction_LinkMember.h"
#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/CMemberMgr.h"
#include "members/MemberDeletion.h"
#include "members/MemberGlobals.h"
#include "members/MemberImport.h"
#include "members/MemberListModel.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotoImport.h"
#include "members/MemberStore.h"
#include "members/PhotoFolder.h"
#include "platform/prompts/Prompts.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/IActionBase.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/WindowHooks.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <csignal>
#include <memory>

#include <sqlite3.h>
#include <unistd.h>

namespace {

using MemberTest::Work;
using MemberTest::work;

const char* const kChildFlag = "--member-child";

// A step that changes nothing, to push others out of the history.
class Nothing : public IActionBase
{
public:
    Nothing()
    {
        m_strText = QStringLiteral("Nothing");
        record();
    }
    void redo() override {}
    void undo() override {}
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writePicture(const QString& path, const QColor& colour, const char* format)
{
    QImage image(24, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}


// The work with the named members moved to the end of the list, in their
// order: where an undone deletion brings its members back.
Work atTheEnd(Work w, const QStringList& names)
{
    QStringList moved;
    for (int i = 0; i < w.members.size();) {
        if (names.contains(w.members.at(i).section(QLatin1Char(':'), 2, 2)))
            moved << w.members.takeAt(i);
        else
            ++i;
    }
    w.members += moved;
    return w;
}

// Hidden entries below the program folder: what a cut-short change left.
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

CMember* named(const QString& name)
{
    for (CMember* m : g_pMemberMgr->m_listMembers)
        if (m->m_strName == name)
            return m;
    return nullptr;
}

// The program's folders inside root, as the start-up lays them out.
void useProgramFolder(const QString& root)
{
    g_strAppDir = QDir::fromNativeSeparators(root) + QLatin1Char('/');
    g_strProjectDir = g_strAppDir + QStringLiteral("Project/");
    g_strPhotoDir = g_strProjectDir + QStringLiteral("Photo/");
    QDir().mkpath(g_strPhotoDir);
}

// The members library's program: a member list, the units' texts and a
// meeting page with the seats 1, 2 and 3, shown as the current page.
struct Program
{
    Program()
    {
        if (!g_pMemberMgr)
            g_pMemberMgr = new CMemberMgr;
        if (!g_pUnitDataOpt)
            g_pUnitDataOpt = new CUnitDataOpt;
        page = std::make_unique<CArrangeView>(nullptr);
        page->arrangeScene()->m_nPageKind = PAGE_MAIN;
        for (int id = 1; id <= 3; ++id)
            page->arrangeScene()->setSeatId(id, page->arrangeScene()->addSeat(QPointF(60.0 * id, 40)));
        pages = {page.get()};
        SceneHooks::setViewSource([this] { return shown ? page.get() : nullptr; });
        WindowHooks::setMeetingPagesSource([this] { return &pages; });
    }
    ~Program()
    {
        SceneHooks::setViewSource(nullptr);
        WindowHooks::setMeetingPagesSource(nullptr);
    }
    CActionHistory& history() const { return page->arrangeScene()->m_history; }

    std::unique_ptr<CArrangeView> page;
    QList<CArrangeView*> pages;
    bool shown = true;
};



void loadMeeting()
{
    g_pMemberMgr->clear();
    CDatabaseProject db(MemberTest::databasePath());
    g_pMemberMgr->loadAll(db.query());
}

// Ann on seat 1 with a red photo, Bob on seat 2 with a blue one, Cy on no
// seat with a green one; saved. The pictures an import brings are in
// "pics" beside the program's folders. (The child process runs it too, so
// it answers rather than checks.)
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
        written = writePicture(g_strPhotoDir + name.toLower() + ".jpg", colour, "JPG") && written;
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = name;
        m->m_strCareer = name + " post";
        m->m_strPhotoName = name.toLower() + ".JPG";
        g_pMemberMgr->linkMember(seat, m);
    }
    PhotoFolder::instance().rescan();
    const QString pics = g_strAppDir + QStringLiteral("pics/");
    QDir().mkpath(pics);
    written = writePicture(pics + "ann.png", Qt::magenta, "PNG") && written;
    written = writePicture(pics + "dee.png", Qt::yellow, "PNG") && written;
    written = writePicture(pics + "zed.png", Qt::cyan, "PNG") && written;
    return MemberTest::saveMembers() && written;
}

MemberSheetImport::Row row(const QString& name, int seat, const QString& picture)
{
    MemberSheetImport::Row r;
    r.name = name;
    r.career = name + " new post";
    r.seatId = seat;
    r.photo = picture.isEmpty() ? QStringLiteral("default.png") : g_strAppDir + QStringLiteral("pics/") + picture;
    return r;
}

// One change of the member list, as the dialogs make it; false for a
// change it does not know.
bool operate(const QString& change, const QList<CArrangeView*>& pages)
{
    const QList<CMember*>& listed = g_pMemberMgr->m_listMembers;
    if (change == "replace") {
        const QList<MemberSheetImport::Row> rows{row("Ann", 3, "ann.png"), row("Dee", 1, "dee.png")};
        MemberImport::apply(rows, {}, MemberImport::Listed::AddAnyway, true, QStringLiteral("default.png"), pages,
                            QStringLiteral("Recover Import"));
    } else if (change == "update" || change == "add anyway") {
        const QList<MemberSheetImport::Row> rows{row("Ann", 3, "ann.png"), row("Dee", 2, "dee.png")};
        MemberImport::apply(rows, MemberImport::listedMembers(rows, listed),
                            change == "update" ? MemberImport::Listed::Update : MemberImport::Listed::AddAnyway,
                            false, QStringLiteral("default.png"), pages, QStringLiteral("Add Import"));
    } else if (change == "photo import") {
        const QStringList pictures{g_strAppDir + "pics/ann.png", g_strAppDir + "pics/zed.png"};
        MemberPhotoCopies copies;
        QHash<QString, int> copyOf;
        for (const QString& p : pictures)
            copyOf.insert(p, copies.add(p));
        if (!copies.run(nullptr, QString()))
            return false;
        const MemberPhotoImport::Plan plan = MemberPhotoImport::plan(pictures, listed);
        MemberPhotoImport::apply(plan, true, QStringLiteral("Add Member Photo"), copies, copyOf);
    } else if (change == "delete") {
        const Prompts::BoxHandler before = Prompts::setBoxHandler([](const Prompts::Box&) { return 0; });
        MemberDeletion::deleteMembers(nullptr, {named("Ann"), named("Bob")});
        Prompts::setBoxHandler(before);
    } else {
        return false;
    }
    return true;
}

// A kill at the moment of a save's commit: SQLite has written the new pages
// into "project.db" and is about to delete its rollback journal, the step
// that commits. The process ends there, the journal still hot beside the
// file. The default file system layer of SQLite (which Qt's driver uses
// too) is wrapped for it.
sqlite3_vfs* g_realVfs = nullptr;
sqlite3_vfs g_killingVfs;

int deleteOrKill(sqlite3_vfs*, const char* name, int syncDir)
{
    if (QByteArray(name).endsWith("/project.db-journal"))
        ::kill(::getpid(), SIGKILL);
    return g_realVfs->xDelete(g_realVfs, name, syncDir);
}

void killAtTheNextCommit()
{
    g_realVfs = sqlite3_vfs_find(nullptr);
    g_killingVfs = *g_realVfs;
    g_killingVfs.zName = "kel-kill-at-commit";
    g_killingVfs.xDelete = deleteOrKill;
    sqlite3_vfs_register(&g_killingVfs, 1);
}

const char* const kKilledInCommit = "save killed in its commit";

// The child: makes the meeting, saves it, keeps a copy of each photo the
// saved file names, makes the change (and the steps after it), says so on
// its output and waits to be killed.
int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[2]);
    const QString change = QString::fromLocal8Bit(argv[3]);
    const QString after = QString::fromLocal8Bit(argv[4]);
    QTemporaryDir dir(root + QStringLiteral("/program-XXXXXX"));
    dir.setAutoRemove(false);
    KelTest::initScene(dir);
    Program program;
    if (!setUpMeeting())
        return 2;
    const QString expected = root + QStringLiteral("/saved/");
    QDir().mkpath(expected);
    for (const QString& f : QDir(g_strPhotoDir).entryList(QDir::Files))
        QFile::copy(g_strPhotoDir + f, expected + f);
    if (!operate(change, program.pages))
        return 2;
    if (after == "undone" || after == "redone")
        program.history().undo();
    if (after == "redone")
        program.history().redo();
    if (after == "dropped")
        for (int i = 0; i < CActionHistory::kMaxActions; ++i)
            new Nothing;
    std::printf("READY %s\n", qPrintable(dir.path()));
    std::fflush(stdout);
    if (after == QLatin1String(kKilledInCommit)) {
        killAtTheNextCommit();
        MemberTest::saveMembers();
        // Not killed: the commit never deleted its journal.
        return 4;
    }
    // A parent that never kills it does not keep it.
    QTimer::singleShot(60000, &app, [] { std::_Exit(3); });
    return app.exec();
}

} // namespace

class TestMemberStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void membersComeBackAsTheyWere();
    void eachChangeUndoneRedoneAndDropped_data();
    void eachChangeUndoneRedoneAndDropped();
    void aKillBeforeTheSaveLeavesTheSavedPhotos_data();
    void aKillBeforeTheSaveLeavesTheSavedPhotos();
    void aKillInTheSavesCommitLeavesTheSavedPhotos_data();
    void aKillInTheSavesCommitLeavesTheSavedPhotos();
    void aKillAroundTheSaveTellsWhichFileWon_data();
    void aKillAroundTheSaveTellsWhichFileWon();
    void aSharedPhotoStaysWithTheOtherMember_data();
    void aSharedPhotoStaysWithTheOtherMember();
    void stepsNoPageTookEndSafely();
    void deletingAsksFirst_data();
    void deletingAsksFirst();
    void aBatchIsOneChangeOfTheModel();
    void aSeatLinkPassesOverMembersGone_data();
    void aSeatLinkPassesOverMembersGone();
    void aMemberBackElsewhereInABatchMovesItsRow_data();
    void aMemberBackElsewhereInABatchMovesItsRow();

private:
    // The child makes the change and, as then says, is killed by the test
    // or by itself; the next start, in its folders, finds every photo the
    // "project.db" on the disk names in "Photo", byte for byte as saved,
    // and nothing hidden behind.
    void nextStartAfterTheKillHasTheSavedPhotos(const QString& change, const QString& then);

    QTemporaryDir m_dir;
    QTemporaryDir m_kills;
    std::unique_ptr<Program> m_program;
};

void TestMemberStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_kills.isValid());
    KelTest::initScene(m_dir);
    m_program = std::make_unique<Program>();
}

void TestMemberStore::init()
{
    m_program->shown = true;
    m_program->history().clear();
    QVERIFY(setUpMeeting());
}

void TestMemberStore::cleanup()
{
    m_program->history().clear();
    g_pMemberMgr->clear();
    Prompts::setBoxHandler(nullptr);
    KelTest::answerPromptsByDefault();
}

// A member taken out and brought back is the same member again: its key,
// its ID, its fields and its seat; a record of a member that has gone
// touches nothing.
void TestMemberStore::membersComeBackAsTheyWere()
{
    MemberStore& store = g_pMemberMgr->store();
    const Work before = work();
    const QList<MemberRecord> records = store.allRecords();
    QPointer<CMember> ann = named("Ann");
    store.take({records.at(0).key, records.at(1).key});
    QVERIFY(!ann);
    QCOMPARE(store.count(), 1);
    QCOMPARE(g_pMemberMgr->memberBySeat(1), nullptr);
    // A member made since takes the next ID; the one coming back with that
    // ID keeps it, and the newcomer gets another.
    g_nMemberIdCounter = records.at(0).id - 1;
    CMember* newcomer = g_pMemberMgr->createMember();
    QCOMPARE(newcomer->m_nId, records.at(0).id);
    store.put(records.mid(0, 2));
    QCOMPARE(named("Ann")->m_nId, records.at(0).id);
    QVERIFY(newcomer->m_nId != records.at(0).id && newcomer->m_nId != records.at(1).id
            && newcomer->m_nId != records.at(2).id);
    store.remove({newcomer});
    QCOMPARE(work(), before);
    // Records of members gone do nothing when they are taken again.
    store.take({records.at(0).key});
    store.take({records.at(0).key});
    QCOMPARE(store.count(), 2);
}

void TestMemberStore::eachChangeUndoneRedoneAndDropped_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("then");
    for (const char* change : {"replace", "update", "add anyway", "photo import", "delete"})
        for (const char* then : {"undo", "redo", "drop done", "drop undone"})
            QTest::addRow("%s, %s", change, then) << change << then;
}

// Whatever the change: undo brings back the work before it (the same keys,
// IDs, seats and photo bytes), redo the work after it; a step that leaves
// the history changes nothing shown, and the next save removes what only it
// held, beside the window, leaving nothing hidden.
void TestMemberStore::eachChangeUndoneRedoneAndDropped()
{
    QFETCH(QString, change);
    QFETCH(QString, then);
    CActionHistory& history = m_program->history();
    const Work before = work();
    QVERIFY(operate(change, m_program->pages));
    const Work after = work();
    QVERIFY2(!(after == before), qPrintable(after.describe()));
    QCOMPARE(history.count(), 1);

    history.undo();
    // An undone deletion brings its members back at the end of the list.
    const Work undone = change == "delete" ? atTheEnd(before, {"Ann", "Bob"}) : before;
    QVERIFY2(work() == undone, qPrintable(work().describe() + "\n" + undone.describe()));
    Work shown = undone;
    if (then == "redo" || then == "drop done") {
        history.redo();
        QVERIFY2(work() == after, qPrintable(work().describe() + "\n" + after.describe()));
        shown = after;
    }
    if (then == "drop done") {
        for (int i = 0; i < CActionHistory::kMaxActions; ++i)
            new Nothing;
    } else if (then == "drop undone") {
        new Nothing;
    }
    if (then.startsWith("drop")) {
        QCOMPARE(CMemberAction::liveCount(), 0);
        QVERIFY2(work() == shown, qPrintable(work().describe() + "\n" + shown.describe()));
        QCOMPARE(PhotoFolder::instance().heldCount(), 0);
    }
    QVERIFY(MemberTest::saveMembers());
    PhotoFolder::instance().waitForRemovals();
    QVERIFY2(work() == shown, qPrintable(work().describe() + "\n" + shown.describe()));
    if (then.startsWith("drop")) {
        QCOMPARE(PhotoFolder::instance().releasedCount(), 0);
        QCOMPARE(hiddenEntries(g_strAppDir), QStringList());
    }
    // Every member shows the photo it names.
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        if (m->m_strPhotoName != QLatin1String("default.png"))
            QVERIFY2(!PhotoFolder::instance().find(m->m_strPhotoName).isEmpty(), qPrintable(m->m_strName));
}

void TestMemberStore::aKillBeforeTheSaveLeavesTheSavedPhotos_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("then");
    for (const char* change : {"replace", "update", "add anyway", "photo import", "delete"})
        for (const char* then : {"done", "undone", "redone", "dropped"})
            QTest::addRow("%s, %s", change, then) << change << then;
}

// The program is killed after the change, before any save. The next start
// finds every photo the saved "project.db" names in "Photo", byte for byte,
// and nothing hidden behind.
void TestMemberStore::aKillBeforeTheSaveLeavesTheSavedPhotos()
{
    QFETCH(QString, change);
    QFETCH(QString, then);
    nextStartAfterTheKillHasTheSavedPhotos(change, then);
}

void TestMemberStore::aKillInTheSavesCommitLeavesTheSavedPhotos_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change : {"replace", "update", "add anyway", "photo import", "delete"})
        QTest::newRow(change) << change;
}

// The save after the change is killed in its commit: the new pages are in
// "project.db", whose rollback journal is still hot beside it, so the file
// the next start opens is the one saved before. The photo folder is
// settled against that file, not against the pages the kill left.
void TestMemberStore::aKillInTheSavesCommitLeavesTheSavedPhotos()
{
    QFETCH(QString, change);
    nextStartAfterTheKillHasTheSavedPhotos(change, QString::fromLatin1(kKilledInCommit));
}

void TestMemberStore::nextStartAfterTheKillHasTheSavedPhotos(const QString& change, const QString& then)
{
    const bool inCommit = then == QLatin1String(kKilledInCommit);
    QTemporaryDir root(m_kills.path() + QStringLiteral("/kill-XXXXXX"));
    QVERIFY(root.isValid());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {kChildFlag, root.path(), change, then});
    QVERIFY(child.waitForStarted(10000));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains('\n') || child.state() != QProcess::Running,
                             60000);
    QVERIFY2(said.startsWith("READY "), said.constData());
    const QString program = QString::fromLocal8Bit(said.mid(6).trimmed());
    if (!inCommit)
        child.kill();
    // (One that killed itself may have ended already.)
    QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    if (inCommit) {
        // Where the kill came: the file holds the new pages, the journal
        // that undoes them is hot.
        QVERIFY(QFileInfo(program + QStringLiteral("/Project/project.db-journal")).size() > 0);
    }

    // The next start, in the killed program's folders.
    const QString ownApp = g_strAppDir;
    const QString ownProject = g_strProjectDir;
    const QString ownPhotos = g_strPhotoDir;
    const auto restore = qScopeGuard([&] {
        g_pMemberMgr->clear();
        g_strAppDir = ownApp;
        g_strProjectDir = ownProject;
        g_strPhotoDir = ownPhotos;
    });
    useProgramFolder(program);
    PhotoFolder::instance().recover(MemberTest::databasePath());
    PhotoFolder::instance().waitForRemovals();
    loadMeeting();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 3);
    const QString saved = root.path() + QStringLiteral("/saved/");
    for (const CMember* m : g_pMemberMgr->m_listMembers) {
        const QString file = PhotoFolder::instance().findName(m->m_strPhotoName);
        QVERIFY2(!file.isEmpty(), qPrintable(m->m_strName + " names " + m->m_strPhotoName));
        QVERIFY2(readAll(g_strPhotoDir + file) == readAll(saved + file), qPrintable(file + " is not the saved photo"));
    }
    QCOMPARE(hiddenEntries(program), QStringList());
}

void TestMemberStore::aKillAroundTheSaveTellsWhichFileWon_data()
{
    QTest::addColumn<bool>("committed");
    QTest::newRow("killed before the new file was written") << false;
    QTest::newRow("killed once the new file was written") << true;
}

// A kill between the save of the database and the journal's new start: the
// folder stays as the file that is on the disk names it.
void TestMemberStore::aKillAroundTheSaveTellsWhichFileWon()
{
    QFETCH(bool, committed);
    const Work before = work();
    QVERIFY(operate(QStringLiteral("update"), m_program->pages));
    const Work after = work();
    PhotoFolder::instance().aboutToSave(MemberTest::databasePath());
    if (committed) {
        CDatabaseProject db(MemberTest::databasePath());
        QVERIFY(db.clearTables());
        g_pMemberMgr->saveAll(db.query());
        QVERIFY(db.commit());
    }
    // What the next start does with the folder as the kill left it.
    m_program->history().clear();
    PhotoFolder::instance().recover(MemberTest::databasePath());
    PhotoFolder::instance().waitForRemovals();
    loadMeeting();
    const Work next = work();
    const Work& named = committed ? after : before;
    QCOMPARE(next.photos, named.photos);
    QCOMPARE(hiddenEntries(g_strAppDir), QStringList());
}

void TestMemberStore::aSharedPhotoStaysWithTheOtherMember_data()
{
    QTest::addColumn<QString>("then");
    for (const char* then : {"update", "undo", "redo", "drop", "save"})
        QTest::newRow(then) << then;
}

// Cy shows Ann's photo file too. An update gives Ann a picture of the same
// name: Ann's old file stays in the folder for Cy, the new one takes a
// numbered name, and Cy keeps the very photo through every step and the
// save after them.
void TestMemberStore::aSharedPhotoStaysWithTheOtherMember()
{
    QFETCH(QString, then);
    named("Cy")->m_strPhotoName = QStringLiteral("ann.JPG");
    QVERIFY(MemberTest::saveMembers());
    const QByteArray cysPhoto = readAll(g_strPhotoDir + "ann.jpg");
    QVERIFY(operate(QStringLiteral("update"), m_program->pages));
    const QStringList steps{"update", "undo", "redo", "drop", "save"};
    for (int i = 1; i <= steps.indexOf(then); ++i) {
        if (steps.at(i) == "undo")
            m_program->history().undo();
        else if (steps.at(i) == "redo")
            m_program->history().redo();
        else if (steps.at(i) == "drop")
            for (int n = 0; n < CActionHistory::kMaxActions; ++n)
                new Nothing;
        else if (steps.at(i) == "save")
            QVERIFY(MemberTest::saveMembers());
    }
    PhotoFolder::instance().waitForRemovals();
    QCOMPARE(named("Cy")->m_strPhotoName, QStringLiteral("ann.JPG"));
    const QString file = PhotoFolder::instance().find(named("Cy")->m_strPhotoName);
    QVERIFY(!file.isEmpty());
    QCOMPARE(readAll(file), cysPhoto);
    // Ann shows her new picture wherever the update is in effect.
    if (then != "undo")
        QVERIFY(readAll(PhotoFolder::instance().find(named("Ann")->m_strPhotoName)) != cysPhoto);
}

// Import steps that no page took are freed by their timer; replacing the
// list drops every member step first. Neither the steps nor the members
// they once named are touched after their end (the sanitizer's run of this
// test sees every access).
void TestMemberStore::stepsNoPageTookEndSafely()
{
    m_program->shown = false;
    for (const char* change : {"update", "add anyway", "photo import", "update", "delete"})
        QVERIFY(operate(QString::fromLatin1(change), m_program->pages));
    QVERIFY(operate(QStringLiteral("replace"), m_program->pages));
    g_pMemberMgr->clear();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(CMemberAction::liveCount(), 0);
    m_program->shown = true;
    QVERIFY(setUpMeeting());
    QVERIFY(operate(QStringLiteral("update"), m_program->pages));
    QCOMPARE(m_program->history().count(), 1);
}

void TestMemberStore::deletingAsksFirst_data()
{
    QTest::addColumn<QStringList>("going");
    QTest::addColumn<bool>("history"); // seat 1 holds a sign-in
    QTest::addColumn<int>("answer");   // the button pressed: 0 yes, 1 no, -1 Escape
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("one, yes") << QStringList{"Cy"} << false << 0 << "Delete the member Cy?"
                              << QStringList{"Ann", "Bob"};
    QTest::newRow("seated, no") << QStringList{"Ann", "Bob"} << false << 1 << "Delete 2 member(s)?"
                                << QStringList{"Ann", "Bob", "Cy"};
    QTest::newRow("seated with a sign-in, Escape") << QStringList{"Ann", "Cy"} << true << -1 << "Delete 2 member(s)?"
                                                   << QStringList{"Ann", "Bob", "Cy"};
    QTest::newRow("seated with a sign-in, yes") << QStringList{"Ann", "Bob", "Cy"} << true << 0
                                                << "Delete 3 member(s)?" << QStringList{};
}

// The question names how many go and whether seated members whose seat
// holds a run's sign-in or vote are among them; "No" is its default and its
// Escape. Only "Yes" deletes, as one step.
void TestMemberStore::deletingAsksFirst()
{
    QFETCH(QStringList, going);
    QFETCH(bool, history);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QStringList, left);
    MemberDeletion::setSeatHistory([history](int seat) { return history && seat == 1; });
    const auto noHistory = qScopeGuard([] { MemberDeletion::setSeatHistory(nullptr); });
    Prompts::Box seen;
    Prompts::setBoxHandler([&seen, answer](const Prompts::Box& box) {
        seen = box;
        return answer < 0 ? box.escapeButton : answer;
    });
    QList<CMember*> members;
    for (const QString& name : going)
        members << named(name);
    const Work before = work();
    MemberDeletion::deleteMembers(nullptr, members);
    QCOMPARE(seen.text, asked);
    QCOMPARE(seen.buttons.size(), 2);
    QCOMPARE(seen.buttons.at(seen.defaultButton).role, QMessageBox::NoRole);
    QCOMPARE(seen.escapeButton, seen.defaultButton);
    QCOMPARE(seen.informativeText.contains("sign-in or vote"), history && going.contains("Ann"));
    QStringList names;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        names << m->m_strName;
    QCOMPARE(names, left);
    QCOMPARE(m_program->history().count(), left.size() < 3 ? 1 : 0);
    if (left.size() < 3) {
        m_program->history().undo();
        QCOMPARE(work(), atTheEnd(before, going));
    }
}

// A whole batch of members coming into the list, or going, reaches the
// views as one change of the model, not one per member.
void TestMemberStore::aBatchIsOneChangeOfTheModel()
{
    MemberListModel* model = g_pMemberMgr->listModel();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    const int before = model->rowCount();
    QList<CMember*> newcomers;
    for (int i = 0; i < 200; ++i) {
        auto* m = new CMember;
        m->m_strName = QStringLiteral("N%1").arg(i);
        newcomers << m;
    }
    g_pMemberMgr->appendMembers(newcomers);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), before);
    QCOMPARE(inserted.first().at(2).toInt(), before + 199);
    QCOMPARE(model->rowCount(), g_pMemberMgr->store().count());
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->memberAt(row), g_pMemberMgr->memberAt(row));
    // Every second one goes: many runs of rows, laid out anew once.
    QList<CMember*> going;
    for (int i = 0; i < newcomers.size(); i += 2)
        going << newcomers.at(i);
    g_pMemberMgr->removeMembers(going);
    QCOMPARE(removed.size() + reset.size(), 1);
    QCOMPARE(model->rowCount(), g_pMemberMgr->store().count());
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->memberAt(row), g_pMemberMgr->memberAt(row));
}

void TestMemberStore::aSeatLinkPassesOverMembersGone_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QStringList>("seatsAfter"); // "seat=name" for seats 1 and 2
    QTest::newRow("undone, the seat's former member gone") << "undo" << QStringList{"1=Cy", "2=Bob"};
    QTest::newRow("redone, the bound member gone") << "redo" << QStringList{"1=Ann", "2=Bob"};
    QTest::newRow("undone, one of two former members gone") << "undo two" << QStringList{"1=Cy", "2=Bob"};
}

// A seat link step whose member has left the list since (deleted through
// another page's history, or any other way) passes over that member: it
// takes no seat for it and frees nobody's seat in its place; the step's
// other members are bound as the step says. The step is driven on its own,
// whatever history holds it.
void TestMemberStore::aSeatLinkPassesOverMembersGone()
{
    QFETCH(QString, then);
    QFETCH(QStringList, seatsAfter);
    MemberStore& store = g_pMemberMgr->store();
    CMember* ann = named("Ann");
    CMember* bob = named("Bob");
    CMember* cy = named("Cy");
    QCOMPARE(store.bySeat(1), ann);
    QCOMPARE(store.bySeat(2), bob);
    // As the binding dialog makes it: the seat is bound first.
    QMap<CMember*, int> before{{ann, 1}};
    QMap<CMember*, int> after{{cy, 1}};
    if (then == "undo two") {
        before.insert(bob, 2);
        after.insert(nullptr, 2);
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        g_pMemberMgr->linkMember(it.value(), it.key());
    auto* step = new CAction_LinkMember(before, after);
    if (then == "redo") {
        step->undo();
        QCOMPARE(store.bySeat(1), ann);
        QCOMPARE(cy->m_nSeatId, 0);
        store.remove({cy});
        step->redo();
    } else {
        store.remove({ann});
        step->undo();
    }
    QStringList seats;
    for (int seat = 1; seat <= 2; ++seat) {
        const CMember* m = store.bySeat(seat);
        seats << QStringLiteral("%1=%2").arg(seat).arg(m ? m->m_strName : QString());
        if (m)
            QCOMPARE(m->m_nSeatId, seat);
    }
    QCOMPARE(seats, seatsAfter);
}

void TestMemberStore::aMemberBackElsewhereInABatchMovesItsRow_data()
{
    QTest::addColumn<QString>("beside");
    QTest::newRow("alone") << "";
    QTest::newRow("another member removed") << "remove";
    QTest::newRow("another member added") << "add";
    QTest::newRow("two moved past each other") << "swap";
}

// A member taken out and brought back at another row within one batch is
// the same member, changed, in the batch the views hear: the model moves
// its row, so the rows are the store's list in its order after the batch,
// whatever else the batch did.
void TestMemberStore::aMemberBackElsewhereInABatchMovesItsRow()
{
    QFETCH(QString, beside);
    MemberStore& store = g_pMemberMgr->store();
    MemberListModel* model = g_pMemberMgr->listModel();
    for (const char* name : {"Dee", "Eve"}) {
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = QString::fromLatin1(name);
    }
    QCOMPARE(model->rowCount(), 5);
    {
        MemberStore::Batch batch(store);
        MemberRecord ann = store.record(named("Ann"));
        store.take({ann.key});
        ann.position = 3;
        QList<MemberRecord> back{ann};
        if (beside == "swap") {
            MemberRecord eve = store.record(named("Eve"));
            store.take({eve.key});
            eve.position = 0;
            back << eve;
        }
        store.put(back);
        if (beside == "remove")
            store.remove({named("Cy")});
        else if (beside == "add")
            g_pMemberMgr->createMember()->m_strName = QStringLiteral("Fay");
    }
    QStringList listed;
    for (const CMember* m : store.list())
        listed << m->m_strName;
    const QStringList expected = beside == "swap" ? QStringList{"Eve", "Bob", "Cy", "Ann", "Dee"}
        : beside == "remove"                      ? QStringList{"Bob", "Dee", "Ann", "Eve"}
        : beside == "add"                         ? QStringList{"Bob", "Cy", "Dee", "Ann", "Eve", "Fay"}
                                                  : QStringList{"Bob", "Cy", "Dee", "Ann", "Eve"};
    QCOMPARE(listed, expected);
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        QCOMPARE(model->memberAt(row), store.at(row));
        QCOMPARE(model->rowOfKey(store.at(row)->key()), row);
        shown << model->data(model->index(row)).toString();
    }
    QCOMPARE(shown, expected);
}

int main(int argc, char** argv)
{
    if (argc >= 5 && qstrcmp(argv[1], kChildFlag) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestMemberStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memberstore.moc"
