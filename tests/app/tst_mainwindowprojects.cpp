// The main window's New, Open, Save, Save As and Exit in the three work
// modes, and the saves of its close handler, over real files in a temporary
// program folder (and real TCP to the test host for the close).

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"

#include "app/CMem_OneProject.h"
#include "app/CTree_Project.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/RecentProjects.h"
#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "peers/CTestHost.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"
#include "tools/CAction_AddItem.h"

#include <QDirIterator>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Calls the main window's tool slots and its close handler directly, then checks tabs, members,
// title, status and the bytes on disk. A test usually writes its databases with
// writeProjectDatabase, packs some with makePackage, builds a window, loads the projects, sets the
// mode and triggers one action. Message boxes and file choosers are answered by handlers from
// m_answer, m_openAnswer and m_saveAnswer, and what was asked is recorded for comparison.
// Databases have to be written before the projects are loaded, because the writer uses and then
// clears the global member list that the window fills.
const QString kHostAddress = KelTest::loopbackAddress(61);

// A missing or unreadable file gives an empty array, the same as an empty file, so a comparison of
// two results does not prove that the file exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves the function it stands in with a plain return. A failed open
// marks the test as failed, but the caller still runs on after this call.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Creates parent folders first, so a name such as "Photo/1.jpg" works below a folder that does
    // not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Rows of one column of a project database, read on a connection of its own.
QStringList column(const QString& path, const QString& sql)
{
    // Stays empty when the database cannot be opened or the statement fails, so an empty result
    // can also mean an unreadable file.
    QStringList out;
    {
        // The inner block destroys the query and the connection handle before removeDatabase
        // below; Qt warns about a connection still in use if either is alive then. The name
        // "inspect" keeps this connection apart from the program's own.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        // SQLite may create a missing file when it is opened for writing, so a test that cares
        // whether a database exists has to ask before it reads a column from it.
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(sql);
            while (q.next())
                out.append(q.value(0).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return out;
}

// Ordering by rowid gives the pages in the order their rows were numbered, which lets tests
// compare page order as well as names.
QStringList sceneNames(const QString& path)
{
    return column(path, QStringLiteral("SELECT SCENE_Name FROM CArrangeScene ORDER BY rowid"));
}

// Collects the seats of all pages in one list, sorted by id, so the result does not depend on the
// order in which the seats were added.
QStringList seatIds(const QString& path)
{
    return column(path, QStringLiteral("SELECT DAS_SeatID FROM CArrangeSeat ORDER BY DAS_SeatID"));
}

// Reads the members now in memory, not those in a file, so it shows what the last load or open did
// to the global list.
QStringList memberNames()
{
    QStringList names;
    for (CMember* m : g_pMemberMgr->m_listMembers)
        names.append(m->m_strName);
    return names;
}

// Tab order is part of the result: a test expecting "New" then "Vote" fails if the two pages come
// in the other order.
QStringList tabTexts(CTaskTab* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts.append(tabs->tabText(i));
    return texts;
}

// Every file below a folder with its bytes, by path relative to the folder.
QMap<QString, QByteArray> folderFiles(const QString& folder)
{
    // Relative paths as keys let two trees under different roots be compared with one QCOMPARE,
    // and the sorted map makes the order of the directory walk irrelevant. Hidden files are not
    // listed by this filter.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), fileBytes(path));
    }
    return files;
}

// Objects released with deleteLater are normally destroyed only when control returns to an event
// loop, which a test calling slots directly may never do. Sending the DeferredDelete events for
// all receivers destroys them at a known point.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One page to be written: its name, a PAGE_ kind and the ids of its seats. An empty seat list
// gives a page without seats.
struct Page {
    QString name;
    int kind;
    QList<int> seats;
};

// A project database written through the program's own store, with the
// given pages and members.
void writeProjectDatabase(const QString& path, const QList<Page>& pages, const QStringList& members,
                          const QStringList& photos = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Starts from no file, so rows of an earlier database at the same path cannot mix with the new
    // ones.
    QFile::remove(path);
    // The members are saved from the global manager, so it must hold exactly the given ones.
    // Whatever was loaded before is lost, which is why this helper runs before the window loads
    // its projects.
    MeetingTest::clearMembers();
    int id = 1;
    for (const QString& name : members) {
        MeetingTest::addMember(id, name, 0);
        // Ids start at 1 and list positions at 0, so member 1 takes photos[0]. QList::value gives
        // an empty name when the photo list is shorter, as with the default empty list.
        g_pMemberMgr->m_listMembers.last()->m_strPhotoName = photos.value(id - 1);
        ++id;
    }
    // The views have no parent, so this list keeps them for the qDeleteAll after the database
    // block.
    QList<CArrangeView*> views;
    {
        // The block ends the life of the store object before the function returns, so callers pack
        // or read the file only after the store is gone.
        CDatabaseProject db(path);
        g_pMemberMgr->saveAll(db.query());
        for (const Page& p : pages) {
            auto* view = new CArrangeView(nullptr);
            views.append(view);
            CArrangeScene* scene = view->arrangeScene();
            scene->m_strName = p.name;
            scene->m_nPageKind = p.kind;
            int x = 0;
            for (int seatId : p.seats) {
                // The assignment happens before the value is used, so the seats stand at x = 60,
                // 120, 180 and so on, none on top of another.
                CArrangeSeat* seat = scene->addSeat(QPointF(x += 60, 0));
                scene->setSeatId(seatId, seat);
            }
            db.saveSceneRow(scene);
            db.saveSceneItems(scene);
        }
        // Committed after the members and every page have been written, so the database holds them
        // together.
        QVERIFY(db.commit());
    }
    qDeleteAll(views);
    // Leaves no helper members behind. A name seen later, such as "Li" in openPackage, must
    // therefore have come from the window's own load.
    MeetingTest::clearMembers();
}

} // namespace

// The fixture keeps one window at a time and the scripted answers and records of its dialogs.
// init() resets all of that before each data row, while the two temporary folders live for the
// whole run and m_files is not emptied in between.
class TestMainWindowProjects : public QObject
{
    Q_OBJECT

    struct Question {
        QString title;
        QString text;
        // The button texts in the order the box gave them; m_answer is an index into this order.
        QStringList buttons;
    };

    // Root of the program folder used by the globals. The working folders below it are wiped for
    // each row by init().
    QTemporaryDir m_dir;
    QTemporaryDir m_files; // packages and chosen names, outside the working folders
    // Owns the window. g_pMainWindow is only a second, non-owning pointer to it and has to be
    // cleared before this is reset.
    std::unique_ptr<MainWindow> m_window;
    QList<Question> m_questions;
    // Index of the button to press in the next boxes. In the replace warning, with buttons OK and
    // Cancel, 0 agrees, 1 declines and -1 stands for a box closed without a button.
    int m_answer = 1;
    QStringList m_openRequests;
    // Path the open chooser returns; empty stands for a cancelled chooser. m_saveAnswer works the
    // same way for Save As.
    QString m_openAnswer;
    QStringList m_saveRequests;
    QString m_saveAnswer;
    // One "title|text" entry for each reported error, so tests can check both how many there were
    // and what they said.
    QStringList m_errors;

    MainWindow* window() { return m_window.get(); }

    // Assigning to m_window destroys a previous window only after the new one has been built. A
    // test that imitates a restart therefore resets m_window itself first.
    void newWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
    }

    // Sets the mode field alone and runs nothing that switchMode would do, such as writing the
    // layout when it is left. Tests that need those effects call switchMode instead.
    void setMode(int mode)
    {
        g_pUserMgr->m_nCurrentMode = mode;
    }

    // A package of the files below a folder of its own.
    QString makePackage(const QString& name, const std::function<void(const QString& folder)>& fill)
    {
        // For "new.kel" the source folder is "new.kel.src/". The trailing slash matters, because
        // the fill functions append file names directly to this string. The folder is not emptied,
        // so files from an earlier row with the same package name are still there.
        const QString folder = m_files.filePath(name + QStringLiteral(".src/"));
        fill(folder);
        const QString package = m_files.filePath(name);
        QFile::remove(package);
        // A result of zero or less counts as failure and gives a null string, which callers test
        // with isEmpty() before they go on.
        if (g_pZipFileMgr->pack(folder, package) <= 0)
            return QString();
        return package;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_files.isValid());
        KelTest::initGlobals(m_dir);
        // Installed once for the run, since no test replaces it. The box and file handlers are set
        // again in init() because some tests put in their own.
        setErrorReportHandler([this](const QString& title, const QString& text) {
            m_errors.append(title + QLatin1Char('|') + text);
        });
    }

    void init()
    {
        // The global pointer is cleared before the window is destroyed, so code that runs during
        // the destruction does not find a half-destroyed window through it.
        g_pMainWindow = nullptr;
        m_window.reset();
        // Both working folders are emptied with no window alive, so the next load cannot pick up a
        // database or photo from an earlier row.
        for (const QString& folder : {g_strProjectDir, g_strInstallDir}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        createDataFolders(m_dir.path());
        MeetingTest::clearMembers();
        MeetingTest::resetMeetingState();
        g_pUnitDataOpt->clear();
        setMode(USER_PROJECT);
        m_questions.clear();
        // In the replace warning this is Cancel, so a test that expects to go on has to say so by
        // setting 0.
        m_answer = 1;
        m_openRequests.clear();
        m_openAnswer.clear();
        Prompts::setFolderMemoryFile(QString()); // every chooser starts afresh
        m_saveRequests.clear();
        m_saveAnswer.clear();
        m_errors.clear();
        // Records the question before answering it. The answer is read from m_answer at that
        // moment, so a test may change it between two actions.
        KelTest::answerBoxes([this](const QString& title, const QString& text, const QStringList& buttons) {
            m_questions.append({title, text, buttons});
            return m_answer;
        });
        Prompts::setFileHandler([this](const Prompts::FileQuestion& q) {
            // One handler serves both choosers and tells them apart by the kind. For a save only
            // caption and filter are recorded; for an open the start folder is recorded too, since
            // openPackage checks it.
            if (q.kind == Prompts::FileKind::SaveFile) {
                m_saveRequests.append(q.caption + QLatin1Char('|') + q.filter);
                return m_saveAnswer.isEmpty() ? QStringList() : QStringList{m_saveAnswer};
            }
            m_openRequests.append(q.caption + QLatin1Char('|') + q.dir + QLatin1Char('|') + q.filter);
            return m_openAnswer.isEmpty() ? QStringList() : QStringList{m_openAnswer};
        });
    }

    // Destroys the window and its deferred objects while the temporary folders still exist, also
    // after the last test, which no further init() follows.
    void cleanup()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        flushDeletes();
        setMode(USER_PROJECT);
    }

    // Save writes the project of the current mode only, and no package
    // while none was opened.
    void saveWritesTheModesProject_data()
    {
        QTest::addColumn<int>("mode");
        // An empty list means that the database must not exist after the save, so each row has
        // exactly one of the two lists filled.
        QTest::addColumn<QStringList>("layoutScenes");
        QTest::addColumn<QStringList>("meetingScenes");
        QTest::newRow("scene layout") << int(USER_PROJECT) << QStringList{"Hall"} << QStringList();
        QTest::newRow("meeting edit") << int(USER_EDIT) << QStringList() << QStringList{"Template", "Agenda"};
        QTest::newRow("meeting control") << int(USER_CONSUMER) << QStringList() << QStringList{"Template", "Agenda"};
    }

    void saveWritesTheModesProject()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, layoutScenes);
        QFETCH(QStringList, meetingScenes);
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        // Install.db does not exist at this point, as init() emptied the folder, yet the load has
        // to leave a first layout page that can be edited.
        CArrangeScene* layout = window()->sceneTabWidget()->viewAt(0)->arrangeScene();
        layout->m_strName = QStringLiteral("Hall");
        layout->setSeatId(5, layout->addSeat(QPointF(10, 10)));
        QVERIFY(window()->meetingProject()->newPage(QStringLiteral("Agenda"), PAGE_BLANK));
        // Nothing is on disk before the save.
        QFile::remove(g_strInstallDir + "Install.db");
        QFile::remove(g_strProjectDir + "project.db");

        setMode(mode);
        window()->sl_clickToolSave();

        // In the row "meeting edit" the layout list is empty, so this is false: Install.db must be
        // absent and project.db present. In "scene layout" it is the other way round.
        const bool layoutSaved = !layoutScenes.isEmpty();
        // Existence is checked before sceneNames opens the file, because opening could itself
        // create it.
        QCOMPARE(QFile::exists(g_strInstallDir + "Install.db"), layoutSaved);
        QCOMPARE(QFile::exists(g_strProjectDir + "project.db"), !layoutSaved);
        if (layoutSaved) {
            QCOMPARE(sceneNames(g_strInstallDir + "Install.db"), layoutScenes);
            QCOMPARE(seatIds(g_strInstallDir + "Install.db"), QStringList{"5"});
        } else {
            QCOMPARE(sceneNames(g_strProjectDir + "project.db"), meetingScenes);
        }
        QVERIFY(m_errors.isEmpty());
        // No package anywhere: none was opened.
        QCOMPARE(QDir(m_files.path()).entryList({"*.kel", "*.Ikel"}, QDir::Files), QStringList());
    }

    // Open in each mode: the chooser's caption and filter, the replace
    // warning of a meeting, and what the answers do to the open project.
    void openPackage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("replaced");
        // No question is expected in scene layout, so the answer column does not matter in these
        // two rows.
        QTest::newRow("layout") << int(USER_PROJECT) << 0 << false << "KEL Project(*.Ikel)" << false << true;
        QTest::newRow("layout, truncated") << int(USER_PROJECT) << 0 << true << "KEL Project(*.Ikel)" << false << false;
        QTest::newRow("edit, OK") << int(USER_EDIT) << 0 << false << "KEL Project(*.kel)" << true << true;
        QTest::newRow("edit, Cancel") << int(USER_EDIT) << 1 << false << "KEL Project(*.kel)" << true << false;
        // Closing the box without a button must count as a refusal, just like Cancel.
        QTest::newRow("edit, box closed") << int(USER_EDIT) << -1 << false << "KEL Project(*.kel)" << true << false;
        QTest::newRow("edit, truncated") << int(USER_EDIT) << 0 << true << "KEL Project(*.kel)" << true << false;
        QTest::newRow("control, OK") << int(USER_CONSUMER) << 0 << false << "KEL Project(*.kel)" << true << true;
    }

    void openPackage()
    {
        QFETCH(int, mode);
        QFETCH(int, answer);
        QFETCH(bool, truncate);
        QFETCH(QString, filter);
        QFETCH(bool, warned);
        QFETCH(bool, replaced);
        const bool meeting = mode != USER_PROJECT;

        // What is open now: layout "Old hall", meeting page "Old" with member "Li".
        writeProjectDatabase(g_strInstallDir + "Install.db", {{"Old hall", PAGE_MAIN, {1}}}, {});
        // Both projects get content of their own, so each row can also show that opening one kind
        // of package leaves the other project's tabs alone.
        writeProjectDatabase(g_strProjectDir + "project.db", {{"Old", PAGE_MAIN, {1, 2}}}, {"Li"});

        const QString package = meeting
            ? makePackage("new.kel", [](const QString& folder) {
                  writeProjectDatabase(folder + "project.db", {{"New", PAGE_MAIN, {7}}, {"Vote", PAGE_VOTE, {}}},
                                       {"Zhang", "Wang"});
              })
            : makePackage("new.Ikel", [](const QString& folder) {
                  writeProjectDatabase(folder + "Install.db", {{"New hall", PAGE_MAIN, {3, 4}}}, {});
              });
        QVERIFY(!package.isEmpty());
        if (truncate) {
            QByteArray bytes = fileBytes(package);
            // Cutting ten bytes off the end leaves the last record incomplete, while everything
            // before it is still well formed.
            bytes.chop(10);
            writeBytes(package, bytes);
        }
        const QByteArray packageBefore = fileBytes(package);
        // Taken before the window exists, so in the refused and failed rows neither the loads nor
        // the open may have changed a byte of the mode's database.
        const QByteArray installBefore = fileBytes(g_strInstallDir + "Install.db");
        const QByteArray projectBefore = fileBytes(g_strProjectDir + "project.db");
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        // Confirms that the old meeting is really loaded; otherwise a later "Zhang", "Wang" or
        // unchanged "Li" would prove little.
        QCOMPARE(memberNames(), QStringList{"Li"});

        setMode(mode);
        m_openAnswer = package;
        m_answer = answer;
        window()->sl_clickToolOpen();
        flushDeletes();

        QCOMPARE(m_openRequests, QStringList{"Open File|" + KelTest::documentsFolder() + "|" + filter});
        QCOMPARE(m_questions.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(m_questions.at(0).title, QStringLiteral("Warning"));
            QCOMPARE(m_questions.at(0).text, QStringLiteral("It will replace the old Meeting, Do you want to replace it?\n"));
            QCOMPARE(m_questions.at(0).buttons, (QStringList{"OK", "Cancel"}));
        }
        // Only a damaged package is an error. Declining the warning must report nothing.
        QCOMPARE(m_errors.size(), truncate ? 1 : 0);
        QCOMPARE(fileBytes(package), packageBefore);

        if (meeting) {
            QCOMPARE(window()->m_strProjectFile, replaced ? package : QString());
            QCOMPARE(tabTexts(window()->meetingTabWidget()), replaced ? (QStringList{"New", "Vote"}) : QStringList{"Old"});
            QCOMPARE(memberNames(), replaced ? (QStringList{"Zhang", "Wang"}) : QStringList{"Li"});
            if (!replaced)
                QCOMPARE(fileBytes(g_strProjectDir + "project.db"), projectBefore);
            QCOMPARE(tabTexts(window()->sceneTabWidget()), QStringList{"Old hall"});
            QCOMPARE(window()->m_strInstallFile, QString());
        } else {
            QCOMPARE(window()->m_strInstallFile, replaced ? package : QString());
            QCOMPARE(tabTexts(window()->sceneTabWidget()), replaced ? QStringList{"New hall"} : QStringList{"Old hall"});
            // The new layout has seats 3 and 4 and the old one only seat 1, so finding 4 or 1
            // tells which page content is open, beyond the tab's name.
            QCOMPARE(window()->sceneTabWidget()->viewAt(0)->arrangeScene()->seatById(replaced ? 4 : 1) != nullptr, true);
            if (!replaced)
                QCOMPARE(fileBytes(g_strInstallDir + "Install.db"), installBefore);
            QCOMPARE(tabTexts(window()->meetingTabWidget()), QStringList{"Old"});
            QCOMPARE(memberNames(), QStringList{"Li"});
        }

        // A later save writes into the opened package only, never into a bad one.
        window()->sl_clickToolSave();
        // The count is the same as after the open, so this save adds no error of its own, even
        // after a package that failed to open.
        QCOMPARE(m_errors.size(), truncate ? 1 : 0);
        if (!replaced)
            QCOMPARE(fileBytes(package), packageBefore);
        else
            QVERIFY(fileBytes(package) != QByteArray());
    }

    // Opening a meeting lets the members go but never their photo files:
    // a package that fails to open leaves the meeting to come back from
    // "project.db", photos and all; one that opens brings its own. A
    // package whose database is no meeting's fails so too, before a file of
    // the working meeting moves.
    void openingAMeetingKeepsThePhotoFiles_data()
    {
        // "cut" shortens the finished package, "twice" appends a second record to it, while
        // "garbage" and "foreign" put a bad project.db into an otherwise whole package.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("told"); // empty: the package opens
        QTest::newRow("package opened") << QString() << QString();
        QTest::newRow("package failing to open") << "cut" << "ends inside a record";
        QTest::newRow("garbage project.db") << "garbage" << "Its project.db cannot be read as a project database";
        QTest::newRow("a good then a garbage project.db") << "twice" << "two records named project.db";
        QTest::newRow("a database of no project") << "foreign" << "holds none of a project's tables";
    }

    void openingAMeetingKeepsThePhotoFiles()
    {
        QFETCH(QString, damage);
        QFETCH(QString, told);
        // The stored names end in ".JPG" while the files written below end in ".jpg". The opened
        // project must still show the name exactly as stored.
        writeProjectDatabase(g_strProjectDir + "project.db", {{"Old", PAGE_MAIN, {1}}}, {"Li", "Wu"},
                             {"li.JPG", "wu.JPG"});
        const QByteArray liPhoto = "li's photo";
        const QByteArray wuPhoto = "wu's photo";
        writeBytes(g_strPhotoDir + "li.jpg", liPhoto);
        writeBytes(g_strPhotoDir + "wu.jpg", wuPhoto);
        const QByteArray zhangPhoto = "zhang's photo";
        // The 15 characters and the zero byte form the 16-byte header of an SQLite file, and 4080
        // filler bytes bring it to 4096. A check of the header alone would accept it; only reading
        // it as a database shows that it is unusable.
        const QByteArray garbage = QByteArray("SQLite format 3").append('\0').append(QByteArray(4080, 'x'));
        const QString package = makePackage("photos.kel", [&](const QString& folder) {
            if (damage == "garbage") {
                writeBytes(folder + "project.db", garbage);
            } else if (damage == "foreign") {
                // The rows share one source folder, so a project database from an earlier row may
                // still be here. With it in place the file would hold the project's tables as well
                // as Other.
                QFile::remove(folder + "project.db");
                // A valid SQLite database without any project table, so the open has to look at
                // the tables and not just at whether the file can be read.
                QVERIFY(KelTest::execOnFile(folder + "project.db", {"CREATE TABLE Other(x TEXT)"}));
            } else {
                writeProjectDatabase(folder + "project.db", {{"New", PAGE_MAIN, {7}}}, {"Zhang"}, {"zhang.JPG"});
            }
            writeBytes(folder + "Photo/zhang.jpg", zhangPhoto);
        });
        QVERIFY(!package.isEmpty());
        if (damage == "cut") {
            QByteArray bytes = fileBytes(package);
            bytes.chop(10);
            writeBytes(package, bytes);
        } else if (damage == "twice") {
            // The last of two records of one name would be the one kept.
            QByteArray bytes = fileBytes(package);
            QByteArray sizeBytes(4, '\0');
            // A record here is the name's length, the name, the data's size and the data, with
            // both numbers as 4 little-endian bytes. The 4096 bytes of garbage give the size bytes
            // 00 10 00 00.
            qToLittleEndian(quint32(garbage.size()), reinterpret_cast<uchar*>(sizeBytes.data()));
            QByteArray nameLength(4, '\0');
            // "project.db" has 10 characters, so the length bytes are 0A 00 00 00. This number
            // must follow the name if the name is ever changed.
            qToLittleEndian(quint32(10), reinterpret_cast<uchar*>(nameLength.data()));
            writeBytes(package, bytes + nameLength + "project.db" + sizeBytes + garbage);
        }
        newWindow();
        window()->loadMeetingProject();
        QCOMPARE(memberNames(), (QStringList{"Li", "Wu"}));
        const QByteArray databaseBefore = fileBytes(g_strProjectDir + "project.db");
        // Hidden files are listed as well, so a file left in the photo folder by an open that
        // stopped halfway would show up in the comparison.
        const QStringList photosBefore = QDir(g_strPhotoDir).entryList(QDir::Files | QDir::Hidden);

        setMode(USER_EDIT);
        m_openAnswer = package;
        m_answer = 0;
        window()->sl_clickToolOpen();
        flushDeletes();

        QCOMPARE(m_errors.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            // Looks for a fragment of the message only; the failure output prints the whole text.
            QVERIFY2(m_errors.first().contains(told), qPrintable(m_errors.first()));
            QCOMPARE(memberNames(), (QStringList{"Li", "Wu"}));
            QCOMPARE(fileBytes(g_strProjectDir + "project.db"), databaseBefore);
            // The listing catches added or missing files and the two byte comparisons below catch
            // changed ones, so together they show that the old photos stayed in place.
            QCOMPARE(QDir(g_strPhotoDir).entryList(QDir::Files | QDir::Hidden), photosBefore);
            QCOMPARE(fileBytes(g_strPhotoDir + "li.jpg"), liPhoto);
            QCOMPARE(fileBytes(g_strPhotoDir + "wu.jpg"), wuPhoto);
            QVERIFY(window()->m_strProjectFile.isEmpty());
        } else {
            QCOMPARE(memberNames(), QStringList{"Zhang"});
            QCOMPARE(g_pMemberMgr->m_listMembers.first()->m_strPhotoName, QStringLiteral("zhang.JPG"));
            QCOMPARE(fileBytes(g_strPhotoDir + "zhang.jpg"), zhangPhoto);
        }
    }

    // Opening from a cancelled chooser, or a name that is no file, asks
    // nothing more and changes nothing.
    void openWithoutFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer");
        QTest::newRow("layout, cancelled") << int(USER_PROJECT) << QString();
        QTest::newRow("edit, cancelled") << int(USER_EDIT) << QString();
        QTest::newRow("edit, missing file") << int(USER_EDIT) << "missing.kel";
        // The dot resolves to the m_files folder itself, a path that exists but is no file, unlike
        // "missing.kel", which does not exist at all.
        QTest::newRow("control, a folder") << int(USER_CONSUMER) << ".";
    }

    void openWithoutFile()
    {
        QFETCH(int, mode);
        QFETCH(QString, answer);
        writeProjectDatabase(g_strProjectDir + "project.db", {{"Old", PAGE_MAIN, {1}}}, {"Li"});
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        setMode(mode);
        // An empty answer must stay empty to mean a cancelled chooser; passed through filePath it
        // would become the folder's path.
        m_openAnswer = answer.isEmpty() ? QString() : m_files.filePath(answer);
        window()->sl_clickToolOpen();
        QCOMPARE(m_openRequests.size(), 1);
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(tabTexts(window()->meetingTabWidget()), QStringList{"Old"});
        QCOMPARE(memberNames(), QStringList{"Li"});
        QCOMPARE(window()->m_strProjectFile, QString());
        QCOMPARE(window()->m_strInstallFile, QString());
    }

    // Save As packs the mode's folder under the chosen name, with the
    // folder's suffix added when the name lacks it, and never changes which
    // package a later save writes to.
    void saveAs_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("carried");
        QTest::newRow("layout, bare name") << int(USER_PROJECT) << "a" << "a.Ikel" << "KEL Project(*.Ikel)" << "Install.db";
        QTest::newRow("layout, with suffix") << int(USER_PROJECT) << "b.Ikel" << "b.Ikel" << "KEL Project(*.Ikel)"
                                             << "Install.db";
        // The suffix is appended, not exchanged: "c.kel" is no layout name, so it becomes
        // "c.kel.Ikel".
        QTest::newRow("layout, other suffix") << int(USER_PROJECT) << "c.kel" << "c.kel.Ikel" << "KEL Project(*.Ikel)"
                                              << "Install.db";
        QTest::newRow("edit, bare name") << int(USER_EDIT) << "d" << "d.kel" << "KEL Project(*.kel)" << "project.db";
        // The suffix is compared without regard to case, so "e.KEL" is kept and does not become
        // "e.KEL.kel".
        QTest::newRow("edit, upper-case suffix") << int(USER_EDIT) << "e.KEL" << "e.KEL" << "KEL Project(*.kel)"
                                                 << "project.db";
        // Meeting control offers the layout filter, yet packs the meeting.
        QTest::newRow("control, bare name") << int(USER_CONSUMER) << "f" << "f.kel" << "KEL Project(*.Ikel)"
                                            << "project.db";
    }

    void saveAs()
    {
        QFETCH(int, mode);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QString, filter);
        QFETCH(QString, carried);
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        // Neither package exists. The names only serve as markers, to show afterwards that Save As
        // left both fields as they were.
        window()->m_strInstallFile = m_files.filePath("known.Ikel");
        window()->m_strProjectFile = m_files.filePath("known.kel");
        setMode(mode);
        m_saveAnswer = m_files.filePath(chosen);
        window()->sl_clickToolASave();

        QCOMPARE(m_saveRequests, QStringList{"Save As|" + filter});
        const QString target = m_files.filePath(written);
        QVERIFY2(QFile::exists(target), qPrintable(target));
        QTemporaryDir out;
        // Unpacking the result proves that it is a readable package, and the carried file shows
        // which of the two folders went into it.
        QVERIFY(g_pZipFileMgr->unpack(target, out.path()) > 0);
        QVERIFY(QFile::exists(out.filePath(carried)));
        QVERIFY(m_questions.isEmpty());
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(window()->m_strInstallFile, m_files.filePath("known.Ikel"));
        QCOMPARE(window()->m_strProjectFile, m_files.filePath("known.kel"));
        // m_files is not emptied between rows, and a package left here would bring up the
        // overwrite question if the same name were chosen again.
        QFile::remove(target);
    }

    // Save As proposes the package the title names, or an untitled one.
    void saveAsProposesAName_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("scene layout") << int(USER_PROJECT) << "Untitled.Ikel" << "hall2.Ikel";
        QTest::newRow("meeting edit") << int(USER_EDIT) << "Untitled.kel" << "meeting2.kel";
    }

    void saveAsProposesAName()
    {
        QFETCH(int, mode);
        QFETCH(QString, first);
        QFETCH(QString, chosen);
        // Clears the list of recent projects, so the first proposal cannot name a package
        // remembered from an earlier row.
        QFile::remove(RecentProjects::defaultFile());
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        setMode(mode);
        QStringList proposed;
        // Replaces the handler from init() to see the proposed name, which arrives as the last
        // part of q.dir. The answer is the same file for both saves.
        Prompts::setFileHandler([&](const Prompts::FileQuestion& q) {
            proposed << QFileInfo(q.dir).fileName();
            return QStringList{m_files.filePath(chosen)};
        });
        QFile::remove(m_files.filePath(chosen));
        window()->sl_clickToolASave();
        m_answer = 0; // written over
        window()->sl_clickToolASave();
        // In scene layout the first proposal is "Untitled.Ikel" and the second "hall2.Ikel": the
        // first save made the chosen package the one that is proposed next.
        QCOMPARE(proposed, (QStringList{first, chosen}));
        QFile::remove(m_files.filePath(chosen));
    }

    // After Save As, a restart and an edit, the title says that the package
    // it names is older than the working project, in which Save does not
    // write; Save says where it wrote, and Save As into the package brings
    // them in step again. Rows written again unchanged, as leaving scene
    // layout does, leave them in step.
    void titleTellsThePackageIsOlder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("scene layout") << int(USER_PROJECT) << "hall1.Ikel";
        QTest::newRow("meeting edit") << int(USER_EDIT) << "meeting1.kel";
        QTest::newRow("meeting control") << int(USER_CONSUMER) << "meeting2.kel";
    }

    void titleTellsThePackageIsOlder()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        const bool layout = mode == USER_PROJECT;
        // The leading space belongs to the note, which sits directly behind the "[*]" marker.
        // windowTitle() returns that marker as written; Qt turns it into a modified sign only for
        // display.
        const QString note = QStringLiteral(" (not saved into the package)");
        const QString package = m_files.filePath(name);
        QFile::remove(package);
        QFile::remove(RecentProjects::defaultFile());
        writeProjectDatabase(g_strProjectDir + "project.db", {{"Hall", PAGE_MAIN, {1, 2}}}, {"Zhang"});
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->show();
        // Rows to write again when scene layout is left.
        CArrangeScene* hall = window()->sceneTabWidget()->viewAt(0)->arrangeScene();
        hall->setSeatId(7, hall->addSeat(QPointF(50, 50)));
        // The real switch is needed here, not setMode, because leaving scene layout is what writes
        // the added seat's rows.
        g_pUserMgr->switchMode(mode);
        m_saveAnswer = package;
        window()->sl_clickToolASave();
        QVERIFY(QFile::exists(package));
        QVERIFY2(window()->windowTitle().startsWith(name + "[*] - "), qPrintable(window()->windowTitle()));

        // The restart, through the close handler that saves both projects:
        // the title names the package, in step with it, also after leaving
        // scene layout and coming back.
        window()->close();
        m_window.reset();
        flushDeletes();
        // The mode is put back before the new window is built, so the restarted window begins in
        // scene layout, whatever mode the old one was closed in.
        setMode(USER_PROJECT);
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->show();
        // Going out of scene layout and back writes its rows again without any edit. The title
        // must not call the package older because of that.
        g_pUserMgr->switchMode(USER_EDIT);
        g_pUserMgr->switchMode(USER_PROJECT);
        g_pUserMgr->switchMode(mode);
        QVERIFY2(window()->windowTitle().startsWith(name + "[*] - "), qPrintable(window()->windowTitle()));
        QVERIFY(!window()->isWindowModified());

        // An edit: Save would not write it into the package.
        if (layout) {
            CArrangeScene* page = window()->sceneTabWidget()->viewAt(0)->arrangeScene();
            // Creating the action with the new rectangle is the whole edit; the check below shows
            // that this alone makes the window modified.
            new CAction_AddItem(QList<CArrangeItem*>{page->addRect(QPointF(100, 100))});
        } else {
            window()->markMeetingChanged();
        }
        QVERIFY(window()->isWindowModified());
        QVERIFY2(window()->windowTitle().startsWith(name + "[*]" + note + " - "), qPrintable(window()->windowTitle()));

        // Save writes the working database alone and says so; the package
        // stays as it was, and older.
        const QByteArray packed = fileBytes(package);
        window()->sl_clickToolSave();
        QCOMPARE(fileBytes(package), packed);
        const QString status = window()->statusBar()->currentMessage();
        // The message has to name the database that was written and the package that was not, the
        // latter with the platform's own path separators.
        QVERIFY2(status.contains(layout ? "Install.db" : "project.db") && status.contains(QDir::toNativeSeparators(package))
                     && status.contains("was not written"),
                 qPrintable(status));
        // Two states are kept apart here: the modified flag falls because the working database is
        // up to date, while the note stays because the package still lacks the edit.
        QVERIFY(!window()->isWindowModified());
        QVERIFY2(window()->windowTitle().startsWith(name + "[*]" + note + " - "), qPrintable(window()->windowTitle()));

        // Written into the package again: in step.
        m_answer = 0; // written over
        window()->sl_clickToolASave();
        // Changed bytes show that the package was really written again and that the title did not
        // merely drop its note.
        QVERIFY(fileBytes(package) != packed);
        QVERIFY2(window()->windowTitle().startsWith(name + "[*] - "), qPrintable(window()->windowTitle()));
        QFile::remove(package);
    }

    // The suffix is added before the overwrite question, so the question is
    // about the file that would really be replaced; "No(N)" leaves it byte
    // for byte.
    void saveAsAsksAboutTheSuffixedFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("No(N)") << "No(N)" << false;
        QTest::newRow("Yes(Y)") << "Yes(Y)" << true;
    }

    void saveAsAsksAboutTheSuffixedFile()
    {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        newWindow();
        window()->loadMeetingProject();
        const QString existing = m_files.filePath("meeting.kel");
        writeBytes(existing, "old package");
        setMode(USER_EDIT);
        // Chosen without a suffix while only "meeting.kel" exists. A check for an existing file
        // made before adding the suffix would find nothing and ask nothing.
        m_saveAnswer = m_files.filePath("meeting");
        QString asked;
        KelTest::answerBoxes([&](const QString& title, const QString&, const QStringList& buttons) {
            asked = title;
            // Picks the button by its text, so the test does not depend on the order of the
            // buttons. A text that is not there gives -1, the value of a closed box.
            return int(buttons.indexOf(answer));
        });
        window()->sl_clickToolASave();
        // Set only inside the handler, so this also proves that the question was asked, in both
        // rows.
        QCOMPARE(asked, QStringLiteral("Tips"));
        if (replaced)
            QVERIFY(fileBytes(existing) != "old package");
        else
            QCOMPARE(fileBytes(existing), QByteArray("old package"));
        QVERIFY(!QFile::exists(m_files.filePath("meeting.kel.kel")));
    }

    // New in meeting control does nothing; in the other modes it asks no
    // question of the main window and leaves the files alone.
    void newTouchesNoFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("layout") << int(USER_PROJECT);
        QTest::newRow("edit") << int(USER_EDIT);
        QTest::newRow("control") << int(USER_CONSUMER);
    }

    void newTouchesNoFile()
    {
        QFETCH(int, mode);
        writeProjectDatabase(g_strProjectDir + "project.db", {{"Old", PAGE_MAIN, {1}}}, {});
        // Read before the window is built, so the load as well as New must leave the file byte for
        // byte as it was.
        const QByteArray before = fileBytes(g_strProjectDir + "project.db");
        newWindow();
        window()->loadMeetingProject();
        setMode(mode);
        window()->sl_clickToolNew();
        QVERIFY(m_questions.isEmpty());
        QVERIFY(m_openRequests.isEmpty());
        QCOMPARE(fileBytes(g_strProjectDir + "project.db"), before);
        // The tabs are compared in all three modes, so New must not have replaced or added a
        // meeting page by the time it returns.
        QCOMPARE(tabTexts(window()->meetingTabWidget()), QStringList{"Old"});
    }

    // Exit saves the mode's project, then the close handler saves both;
    // the window is closed afterwards.
    void exitSavesBothProjects_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("layout") << int(USER_PROJECT);
        QTest::newRow("edit") << int(USER_EDIT);
        QTest::newRow("control") << int(USER_CONSUMER);
    }

    void exitSavesBothProjects()
    {
        QFETCH(int, mode);
        newWindow();
        window()->show();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->sceneTabWidget()->viewAt(0)->arrangeScene()->m_strName = QStringLiteral("Hall");
        window()->meetingProject()->newPage(QStringLiteral("Agenda"), PAGE_BLANK);
        // Both databases are removed after the edits, so finding them later proves that they were
        // written during the exit.
        QFile::remove(g_strInstallDir + "Install.db");
        QFile::remove(g_strProjectDir + "project.db");
        setMode(mode);
        window()->sl_ClickToolQuit();
        QVERIFY(!window()->isVisible());
        // Both files are expected whatever the mode. In the control row, for example, the slot's
        // own save covers only the meeting and the layout comes from the close handler.
        QCOMPARE(sceneNames(g_strInstallDir + "Install.db"), QStringList{"Hall"});
        QCOMPARE(sceneNames(g_strProjectDir + "project.db"), (QStringList{"Template", "Agenda"}));
        QVERIFY(m_errors.isEmpty());
    }

    // Closing, over real files and TCP: the edits of a layout page and a
    // meeting page reach "Install.db" and "project.db", the opened ".kel" is
    // repacked with the saved files, and the host is told to store its
    // settings.
    void closeSavesEverything()
    {
        CTestHost host;
        host.setLifetime(120000);
        // The order counts: the settings file has to exist before loadSettings reads it, and the
        // host has to listen before connectHost tries to reach it.
        KelTest::writeLoopbackHostIni(m_dir.path(), kHostAddress);
        g_pHost->loadSettings();
        QVERIFY(host.listen(kHostAddress));
        g_pHost->connectHost();
        // Both ends are awaited separately, since each learns of the connection through its own
        // socket events and either may be first.
        QTRY_VERIFY_WITH_TIMEOUT(host.isConnected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(g_pHost->m_socket.state() == QAbstractSocket::ConnectedState, 10000);

        // A meeting package opened earlier, which the close must repack.
        const QString package = makePackage("meeting.kel", [](const QString& folder) {
            writeProjectDatabase(folder + "project.db", {{"Main", PAGE_MAIN, {1}}}, {"Zhang"});
            // A file in a subfolder, so the comparison after the close covers the whole project
            // folder and not only the database.
            writeBytes(folder + "Photo/1.jpg", "photo bytes");
        });
        QVERIFY(!package.isEmpty());
        newWindow();
        window()->show();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        setMode(USER_EDIT);
        m_openAnswer = package;
        m_answer = 0;
        window()->sl_clickToolOpen();
        QCOMPARE(window()->m_strProjectFile, package);

        // Edits: two seats on the layout page, one more seat on the meeting page.
        CArrangeScene* layout = window()->sceneTabWidget()->viewAt(0)->arrangeScene();
        layout->m_strName = QStringLiteral("Hall");
        layout->setSeatId(11, layout->addSeat(QPointF(0, 0)));
        layout->setSeatId(12, layout->addSeat(QPointF(60, 0)));
        CArrangeScene* page = window()->meetingTabWidget()->viewAt(0)->arrangeScene();
        // The opened page already has seat 1, so the saved database must list 1 and 2.
        page->setSeatId(2, page->addSeat(QPointF(60, 0)));
        // Drops what was sent while connecting and opening, so the frame counted at the end can
        // only come from the edits or the close.
        host.clearFrames();

        QVERIFY(window()->close());

        QCOMPARE(sceneNames(g_strInstallDir + "Install.db"), QStringList{"Hall"});
        QCOMPARE(seatIds(g_strInstallDir + "Install.db"), (QStringList{"11", "12"}));
        QCOMPARE(sceneNames(g_strProjectDir + "project.db"), QStringList{"Main"});
        QCOMPARE(seatIds(g_strProjectDir + "project.db"), (QStringList{"1", "2"}));
        QCOMPARE(column(g_strProjectDir + "project.db", "SELECT MB_Name FROM CMember"), QStringList{"Zhang"});
        QTemporaryDir repacked;
        QVERIFY(g_pZipFileMgr->unpack(package, repacked.path()) > 0);
        // Equal contents require that the package was packed after the database was saved; packed
        // earlier, it would hold a project.db without seat 2.
        QCOMPARE(folderFiles(repacked.path()), folderFiles(g_strProjectDir));
        QVERIFY(folderFiles(repacked.path()).contains("Photo/1.jpg"));
        // The frame arrives over TCP some time after close() has returned, so the test waits for
        // its bytes first and then checks that it came exactly once.
        QTRY_VERIFY_WITH_TIMEOUT(host.frameBytes().contains(QByteArray::fromHex("00060001" "6108FCFC")), 10000);
        QCOMPARE(host.countFrames(QByteArray::fromHex("000600016108FCFC")), 1);
        QVERIFY(m_errors.isEmpty());
        // g_pHost outlives this test while the test host is a local object, so the connection is
        // dropped at once and not left for the next test.
        g_pHost->m_socket.abort();
    }

    // A save that fails is reported and its package left alone; the other
    // project is still saved and the window still closes.
    void closeGoesOnAfterAFailedSave()
    {
        newWindow();
        window()->show();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        const QString layoutPackage = m_files.filePath("layout.Ikel");
        // Plain text and no real package, so any repacking would change the bytes that are
        // compared after the close.
        writeBytes(layoutPackage, "previous layout package");
        window()->m_strInstallFile = layoutPackage;
        window()->meetingProject()->newPage(QStringLiteral("Agenda"), PAGE_BLANK);
        // A folder where the database should be: it cannot be written.
        QFile::remove(g_strInstallDir + "Install.db");
        QVERIFY(QDir().mkpath(g_strInstallDir + "Install.db"));
        // With the old file gone, the names read at the end prove that the meeting was saved
        // although the layout failed.
        QFile::remove(g_strProjectDir + "project.db");

        QVERIFY(window()->close());
        QVERIFY(!window()->isVisible());
        // Exactly one error, and it names Install.db: the meeting's save adds none and the skipped
        // package is not reported separately.
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.at(0).contains("Install.db"));
        QCOMPARE(fileBytes(layoutPackage), QByteArray("previous layout package"));
        QCOMPARE(sceneNames(g_strProjectDir + "project.db"), (QStringList{"Template", "Agenda"}));
        QDir(g_strInstallDir + "Install.db").removeRecursively();
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowProjects)
#include "tst_mainwindowprojects.moc"
