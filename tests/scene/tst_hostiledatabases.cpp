/*
 * Writes SQLite files into a temporary folder, damages them or fills them with extreme rows, and
 * checks what the program makes of them. One group of tests hands a file to UnreadableDatabase and
 * compares the bytes set aside, the reports and the fresh database left in its place. The other
 * inserts rows with raw SQL and loads them through CDatabaseProject, first the pages with
 * loadScenes() and then a page's items with loadSceneItems(). The tests share the set-aside
 * folder, which init() empties, and the global id counters, which a test sets by hand where its
 * result depends on them.
 */
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"

#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"
#include "scene/DisplayText.h"
#include "scene/StoredValues.h"
#include "scene/UnreadableDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <climits>

// Project databases as a damaged disk or a hostile sender would leave them:
// unreadable files are set aside and never overwritten, and extreme stored
// values load without overflow.
namespace {

// A file that cannot be opened reads as "<missing>" and not as an empty array, so a lost file
// cannot pass for an empty one in a comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Truncate drops the old tail when shorter data replaces longer. A failed QVERIFY2 marks the test
// as failed but returns from this helper alone, so the caller still runs on. The file is closed on
// return, so its bytes can be read back at once.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(data);
}


// Reads the table names over a plain SQLite connection. Opening the file through CDatabaseProject
// would create missing tables and so hide what the file really holds. Views are left out by the
// type filter.
QStringList tablesOf(const QString& path)
{
    QStringList names;
    {
        // The connection and its query live in an inner block because removeDatabase() must not
        // run while objects still use the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (q.next())
            names.append(q.value(0).toString());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return names;
}

// A project database of many pages, so cutting it loses real pages.
void writeValidDatabase(const QString& path)
{
    CDatabaseProject db(path);
    // Row 1 is named with 200 times "a", row 26 with "z", and row 27 starts again at "a". The
    // names alone come to 400 x 200 = 80,000 bytes, well above the 40,000 that
    // unreadableFileIsSetAside() asks for.
    for (int i = 0; i < 400; ++i)
        db.exec(QStringLiteral("INSERT INTO CArrangeScene VALUES (?, ?, 0, 0, 150, '0', '', 0, 1)"),
                {i + 1, QString(200, QLatin1Char('a' + i % 26))});
    QVERIFY(db.commit());
}

// The files a save cut off in the middle leaves: the database part written
// (SQLite had to write pages out before the end: its cache holds ten) and
// the journal holding what those pages were. The committed file held 400
// pages named "a" to "z"; the save renamed the first 250.
void writeCutOffSave(const QString& path)
{
    // Starts from a committed file, so there is a sound state for the journal to lead back to.
    writeValidDatabase(path);
    const QString name = QStringLiteral("cutoff");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA cache_size = 10")));
        QVERIFY(q.exec(QStringLiteral("BEGIN")));
        // The first 250 pages change; the last ones stay as they were.
        QVERIFY(q.exec(QStringLiteral("UPDATE CArrangeScene SET SCENE_Name = 'cut off ' || SCENE_ID "
                                      "WHERE SCENE_ID <= 250")));
        // The journal must already be on disk with content; without it the copies below would not
        // show a save in progress.
        QVERIFY(QFileInfo(path + "-journal").size() > 0);
        // The files as the power cut leaves them.
        const QByteArray file = readAll(path);
        // Both copies are taken while the transaction is open, because the ROLLBACK that follows
        // restores the database and does away with the journal.
        const QByteArray journal = readAll(path + "-journal");
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        q.finish();
        db.close();
        // Written back only after the connection is closed, so that nothing still holds the file
        // and the next open is the first to find the journal.
        writeFile(path, file);
        writeFile(path + "-journal", journal);
    }
    QSqlDatabase::removeDatabase(name);
}

// Collects error reports for as long as it lives, each as its two strings joined by "|". The
// handler keeps a pointer to this object, so it has to stay where it was made, as a local variable
// of the test. Create it before the call whose reports are to be counted.
struct Reports {
    Reports()
    {
        previous = setErrorReportHandler([this](const QString& t, const QString& x) { all.append(t + '|' + x); });
    }
    // Puts the earlier handler back, so that a later report does not reach a destroyed object.
    ~Reports() { setErrorReportHandler(previous); }
    QStringList all;
    ErrorReportHandler previous;
};

} // namespace

// Runs each test in a work folder of its own, while m_programDir serves the whole run because the
// globals are set up from it once.
class TestHostileDatabases : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initGlobals(m_programDir);
    }
    void init()
    {
        // The set-aside folder lies under the program folder, so a new work folder does not clear
        // it. Tests that count its files need it empty.
        QDir(UnreadableDatabase::folder()).removeRecursively();
        // Resetting the pointer deletes the previous QTemporaryDir, which removes that test's
        // folder with its files.
        m_work.reset(new QTemporaryDir);
        QVERIFY(m_work->isValid());
        m_root = m_work->path() + '/';
    }

    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void packageWithUnreadableDatabase();
    void setAsideNeverReplacesAnEarlierOne();
    void checkedAheadHoldsForTheSameFileOnly_data();
    void checkedAheadHoldsForTheSameFileOnly();
    void startUpSetsAsideBothDatabases();
    void databaseWithItsJournal_data();
    void databaseWithItsJournal();
    void storedIds_data();
    void storedIds();
    void countersNeverOverflow();
    void storedValueBounds_data();
    void storedValueBounds();
    void extremeGeometryIsClamped();
    void everyItemTableBoundsItsGeometry_data();
    void everyItemTableBoundsItsGeometry();
    void damagedDeviceIdIsSkipped();
    void longPageNameIsKeptButShownCut();
    void longMemberNameIsShownCutOnItsSeat();

private:
    QTemporaryDir m_programDir;
    QScopedPointer<QTemporaryDir> m_work;
    // Ends in a slash, so file names are appended to it directly.
    QString m_root;
};

void TestHostileDatabases::unreadableFileIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("setAside");
    // Text that the report must contain when the file is set aside; it is not looked at for files
    // that stay.
    QTest::addColumn<QString>("reason");
    QTest::newRow("not SQLite") << "text" << true << "not a database";
    QTest::newRow("truncated") << "truncated" << true << "malformed";
    QTest::newRow("scribbled pages") << "scribbled" << true << "";
    // SQLite reads this file without complaint; the trouble is that a view holds the name of a
    // table the project needs.
    QTest::newRow("table name taken by a view") << "view" << true << "CArrangeScene";
    // SQLite takes a file of no bytes as a database without tables, so this is no damage.
    QTest::newRow("empty file") << "empty" << false << "";
    QTest::newRow("older file lacking tables") << "older" << false << "";
    QTest::newRow("whole project") << "valid" << false << "";
}

void TestHostileDatabases::unreadableFileIsSetAside()
{
    QFETCH(QString, kind);
    QFETCH(bool, setAside);
    QFETCH(QString, reason);
    const QString path = m_root + "project.db";
    if (kind == "text") {
        writeFile(path, QByteArray("This is a letter, not a project.\n").repeated(100));
    } else if (kind == "truncated" || kind == "scribbled" || kind == "valid") {
        writeValidDatabase(path);
        QByteArray bytes = readAll(path);
        // Makes sure there is something to lose: 40,000 bytes are more than nine pages of 4096, so
        // half the file or its later pages carry real data.
        QVERIFY(bytes.size() > 40000);
        if (kind == "truncated")
            bytes.truncate(bytes.size() / 2);
        if (kind == "scribbled") {
            // Starts at 4096 to leave the first page, with the file header, as it was. The file
            // still looks like SQLite, and the damage comes to light only when later pages are
            // read. The 64 bytes are replaced one for one, so the size does not change.
            for (int i = 4096; i < bytes.size(); i += 4096)
                bytes.replace(i, 64, QByteArray(64, '\xEE'));
        }
        writeFile(path, bytes);
    } else if (kind == "view") {
        QVERIFY(KelTest::execOnFile(path, {"CREATE TABLE t (a)", "CREATE VIEW CArrangeScene AS SELECT a FROM t"}));
    } else if (kind == "empty") {
        writeFile(path, QByteArray());
    } else if (kind == "older") {
        QVERIFY(KelTest::execOnFile(path, {"CREATE TABLE CArrangeScene (SCENE_ID INTEGER, SCENE_Name VCHAR, SCENE_X DOUBLE, "
                               "SCENE_Y DOUBLE, SCENE_SCALE INTEGER, SCENE_BGColor VCHAR, SCENE_BGPath VCHAR, "
                               "SCENE_SeatIDState BOOL, SCENE_TYPE INTEGER)",
                               "INSERT INTO CArrangeScene VALUES (4, 'kept', 0, 0, 150, '0', '', 0, 1)"}));
    }
    // Read before setAside(), which puts a fresh database under this path when it moves the file
    // away.
    const QByteArray original = readAll(path);

    Reports reports;
    // The result is the new path of a file that was moved, or an empty string when the file stays
    // where it is.
    const QString moved = UnreadableDatabase::setAside(path);
    if (!setAside) {
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
        QCOMPARE(reports.all, QStringList());
        // A readable file must come through the check byte for byte; even the empty one may not
        // gain tables here.
        QCOMPARE(readAll(path), original);
        if (kind == "older") {
            // Upgraded as before: the missing tables are made, the row stays.
            CDatabaseProject db(path);
            // The views belong to the caller from here on, hence the qDeleteAll below.
            const QList<CArrangeView*> views = db.loadScenes();
            QCOMPARE(views.size(), 1);
            QCOMPARE(views.first()->arrangeScene()->m_strName, QStringLiteral("kept"));
            qDeleteAll(views);
        }
        return;
    }
    // Kept byte for byte under its new name, outside the working folder.
    QVERIFY(!moved.isEmpty());
    // The name is kept and a suffix is added after the dash, so the user can still tell which
    // database it was.
    QVERIFY(moved.startsWith(g_strAppDir + "unreadable/project.db-"));
    QCOMPARE(readAll(moved), original);
    QCOMPARE(reports.all.size(), 1);
    const QString message = reports.all.first();
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(moved)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // A fresh database took its place.
    QVERIFY(tablesOf(path).contains("CArrangeScene"));
    // The count shows that the file is new and not repaired: the table "t" of the view row, for
    // example, would be one too many.
    QCOMPARE(tablesOf(path).size(), CDatabaseProject::tableNames().size());
    QCOMPARE(UnreadableDatabase::problem(path), QString());
}

void TestHostileDatabases::packageWithUnreadableDatabase()
{
    // A package carrying a damaged "project.db" opens; the loaders set the
    // file aside before anything reads it.
    const QByteArray junk = QByteArray("not a database at all ").repeated(64);
    // A package is a plain run of entries: name length, name, data length, data, with both lengths
    // as four bytes, lowest first. "project.db" has 10 characters, so its entry starts 0A 00 00
    // 00; the junk is 22 x 64 = 1408 bytes, written as 80 05 00 00.
    QByteArray package;
    for (const auto& [name, data] : {std::pair<QByteArray, QByteArray>{"project.db", junk},
                                     std::pair<QByteArray, QByteArray>{"Photo\\a.jpg", "A"}}) {
        uchar len[4];
        qToLittleEndian(quint32(name.size()), len);
        package += QByteArray(reinterpret_cast<char*>(len), 4) + name;
        qToLittleEndian(quint32(data.size()), len);
        package += QByteArray(reinterpret_cast<char*>(len), 4) + data;
    }
    writeFile(m_root + "p.kel", package);
    Reports reports;
    QVERIFY(CZipFileMgr().openPackage(m_root + "p.kel", m_root + "Project"));
    // Unpacking does not judge the database, so nothing is reported until setAsideInFolder() looks
    // at the unpacked files.
    QCOMPARE(reports.all.size(), 0);
    UnreadableDatabase::setAsideInFolder(m_root + "Project");
    QCOMPARE(reports.all.size(), 1);
    QVERIFY(reports.all.first().contains("project.db"));
    const QStringList aside = QDir(UnreadableDatabase::folder()).entryList(QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(UnreadableDatabase::folder() + aside.first()), junk);
    QCOMPARE(UnreadableDatabase::problem(m_root + "Project/project.db"), QString());
    // The entry was named with a backslash and must still land in the subfolder Photo. It also
    // shows that setting the database aside leaves the other files alone.
    QCOMPARE(readAll(m_root + "Project/Photo/a.jpg"), QByteArray("A"));
}

// Files set aside carry the second they were set aside in; a second
// damaged file in the same second must not take the first one's place.
void TestHostileDatabases::checkedAheadHoldsForTheSameFileOnly_data()
{
    // The first column is the state of the file when checkAhead() sees it, the second what is done
    // to it afterwards, and the third what setAside() must then decide. In the last three rows the
    // early answer no longer fits the file.
    QTest::addColumn<bool>("goodWhenChecked");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("damaged, unchanged") << false << "none" << true;
    QTest::newRow("good, then damaged") << true << "junk" << true;
    QTest::newRow("good, then damaged in the same size") << true << "same size" << true;
    QTest::newRow("damaged, then a good one") << false << "good" << false;
}

// The program checks its databases while its window is built and takes the
// answer when it loads them; a file changed in between is checked again.
void TestHostileDatabases::checkedAheadHoldsForTheSameFileOnly()
{
    QFETCH(bool, goodWhenChecked);
    QFETCH(QString, change);
    QFETCH(bool, setAside);
    const QString path = m_root + "Install.db";
    const QByteArray junk = QByteArray("not a database ").repeated(300);
    // The old file is removed first, so that the good database is built from nothing and not on
    // top of the junk.
    auto writeGood = [&] {
        QFile::remove(path);
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    };
    if (goodWhenChecked)
        writeGood();
    else
        writeFile(path, junk);
    // Keeps the size and time of the checked file, from which the "same size" change is made.
    const QFileInfo before(path);
    UnreadableDatabase::checkAhead({path});
    // Time for the check to read the file as it was (a few milliseconds).
    QTest::qWait(200);
    if (change == "junk") {
        writeFile(path, junk);
    } else if (change == "same size") {
        // The size is asked for before writeFile() truncates the file, since arguments are
        // evaluated before the call.
        writeFile(path, QByteArray(int(before.size()), '\x5A'));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // With the size unchanged, the modification time is what still tells the two files apart.
        // Setting it 10 seconds on makes the difference visible even on a file system that keeps
        // coarse times.
        QVERIFY(f.setFileTime(before.lastModified().addSecs(10), QFileDevice::FileModificationTime));
    } else if (change == "good") {
        writeGood();
    }
    // Taken after the change, so the comparisons below are with the file setAside() really meets
    // and not with the one checked earlier.
    const QByteArray content = readAll(path);
    Reports reports;
    const QString moved = UnreadableDatabase::setAside(path);
    // The answer has to follow the present file: a good file must not be moved because of an old
    // bad result, nor a damaged one kept because of an old good one.
    QCOMPARE(!moved.isEmpty(), setAside);
    if (setAside)
        QCOMPARE(readAll(moved), content);
    else
        QCOMPARE(readAll(path), content);
    UnreadableDatabase::finishChecksAhead();
}

void TestHostileDatabases::setAsideNeverReplacesAnEarlierOne()
{
    const QString path = m_root + "project.db";
    QDir().mkpath(UnreadableDatabase::folder());
    // Names taken for this second and the next, so the one set aside now
    // meets a taken name whenever the two calls fall.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = 0; s < 2; ++s) {
        const QString name = UnreadableDatabase::folder() + "project.db-"
            + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-hhmmss"));
        // The two files hold "earlier 0" and "earlier 1", so the check at the end notices if
        // either was overwritten or if they were mixed up.
        writeFile(name, "earlier " + QByteArray::number(s));
        taken.append(name);
    }
    const QByteArray first = QByteArray("first damaged file ").repeated(40);
    const QByteArray second = QByteArray("second damaged file ").repeated(40);
    Reports reports;
    writeFile(path, first);
    const QString one = UnreadableDatabase::setAside(path);
    // Overwrites the fresh database that the first call left here, so the second call has another
    // damaged file of the same name to move, most likely within the same second.
    writeFile(path, second);
    const QString two = UnreadableDatabase::setAside(path);
    QVERIFY(!one.isEmpty());
    QVERIFY(!two.isEmpty());
    QVERIFY(one != two);
    QVERIFY(!taken.contains(one));
    QVERIFY(!taken.contains(two));
    // Different names are not enough; each returned path must lead to the content that was moved
    // in that call.
    QCOMPARE(readAll(one), first);
    QCOMPARE(readAll(two), second);
    for (int s = 0; s < 2; ++s)
        QCOMPARE(readAll(taken.at(s)), "earlier " + QByteArray::number(s));
    QCOMPARE(reports.all.size(), 2);
    QCOMPARE(UnreadableDatabase::problem(path), QString());
}

void TestHostileDatabases::startUpSetsAsideBothDatabases()
{
    const QByteArray installJunk = QByteArray("layout? no ").repeated(50);
    const QByteArray projectJunk = QByteArray("meeting? no ").repeated(50);
    // Both files are in place before the window is built, because the program already starts
    // checking its databases then.
    writeFile(g_strInstallDir + "Install.db", installJunk);
    writeFile(g_strProjectDir + "project.db", projectJunk);
    Reports reports;
    {
        MainWindow window;
        g_pMainWindow = &window;
        // The install database is loaded before the meeting database; the order of the two reports
        // below depends on it.
        window.loadInstallProject();
        window.loadMeetingProject();
        // The pages start empty, as for a new project.
        QCOMPARE(window.sceneTabWidget()->count(), 1);
        QCOMPARE(window.sceneTabWidget()->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Template"));
        // Cleared while the window still exists, so the global does not point to a destroyed
        // window after the block.
        g_pMainWindow = nullptr;
    }
    QCOMPARE(reports.all.size(), 2);
    QVERIFY(reports.all.at(0).contains("Install.db"));
    QVERIFY(reports.all.at(1).contains("project.db"));
    // Sorted by name, so that the install file comes first whether or not case counts: "I" stands
    // before "p" either way.
    QStringList aside = QDir(UnreadableDatabase::folder()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(aside.size(), 2);
    QVERIFY(aside.at(0).startsWith("Install.db-"));
    QVERIFY(aside.at(1).startsWith("project.db-"));
    QCOMPARE(readAll(UnreadableDatabase::folder() + aside.at(0)), installJunk);
    QCOMPARE(readAll(UnreadableDatabase::folder() + aside.at(1)), projectJunk);
    QCOMPARE(UnreadableDatabase::problem(g_strInstallDir + "Install.db"), QString());
    QCOMPARE(UnreadableDatabase::problem(g_strProjectDir + "project.db"), QString());
}

// The cases differ in what a rollback can do: repair the file fully, leave damage outside its
// pages, or find no database to work on at all.
void TestHostileDatabases::databaseWithItsJournal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<QString>("reason");
    QTest::newRow("save cut off, sound once rolled back") << "cut off" << false << "";
    QTest::newRow("damaged where the journal holds nothing") << "damaged" << true << "";
    QTest::newRow("not SQLite, a journal beside it") << "junk" << true << "not a database";
    QTest::newRow("a folder in its place, a journal beside it") << "folder" << true << "not a file";
}

// A database with a journal beside it, as a save that was cut off leaves
// it: the journal is rolled back first, as any open would, so a file it
// makes sound again is kept; a file that stays unreadable is set aside,
// and no journal is left behind for the fresh database to take as its own.
void TestHostileDatabases::databaseWithItsJournal()
{
    QFETCH(QString, kind);
    QFETCH(bool, setAside);
    QFETCH(QString, reason);
    const QString path = m_root + "project.db";
    const QString journal = path + "-journal";
    if (kind == "cut off" || kind == "damaged") {
        writeCutOffSave(path);
        // Shows that part of the save really reached the database file. If the new names were
        // still in memory, the file would be sound without its journal and the case would prove
        // nothing.
        QVERIFY(readAll(path).contains("cut off"));
        if (kind == "damaged") {
            // The last page, which the save did not change.
            QByteArray bytes = readAll(path);
            // The bytes begin 8 into the last 4096-byte page, just past the length of a leaf
            // page's header, and run on for 64. As the journal has no copy of this page, the
            // rollback cannot bring it back.
            bytes.replace(bytes.size() - 4096 + 8, 64, QByteArray(64, '\xEE'));
            writeFile(path, bytes);
        }
    } else if (kind == "junk") {
        writeFile(path, QByteArray("not a database ").repeated(300));
        // The journal is a real one but belongs to another database, so it cannot turn the junk
        // beside it into a project.
        writeCutOffSave(m_root + "other.db");
        QVERIFY(QFile::copy(m_root + "other.db-journal", journal));
    } else {
        // Makes a directory with the name of the database, which can be renamed like a file but
        // not opened as one.
        QVERIFY(QDir().mkpath(path));
        writeFile(journal, QByteArray("a journal of the folder's time ").repeated(20));
    }
    const QByteArray journalBytes = readAll(journal);
    // Without a journal at the start, the check that it is gone afterwards would pass for nothing.
    QVERIFY(QFile::exists(journal));

    Reports reports;
    const QString moved = UnreadableDatabase::setAside(path);
    // Holds for both outcomes: a journal that was rolled back is removed, and one that was not has
    // left together with its file.
    QVERIFY(!QFile::exists(journal));
    if (!setAside) {
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
        QCOMPARE(reports.all, QStringList());
        // As it was before the save began.
        CDatabaseProject db(path);
        const QList<CArrangeView*> views = db.loadScenes();
        // The full 400 pages with the first name back to 200 times "a" show that the journal was
        // applied; without it the first page would be called "cut off 1".
        QCOMPARE(views.size(), 400);
        QCOMPARE(views.first()->arrangeScene()->m_strName, QString(200, QLatin1Char('a')));
        qDeleteAll(views);
        return;
    }
    QVERIFY(!moved.isEmpty());
    QCOMPARE(reports.all.size(), 1);
    QVERIFY2(reports.all.first().contains(reason), qPrintable(reports.all.first()));
    QVERIFY(QFileInfo::exists(moved));
    // A journal the check did not roll back goes with its file.
    if (kind == "folder")
        QCOMPARE(readAll(moved + "-journal"), journalBytes);
    // The fresh database is sound and empty, with no journal of another
    // file's past.
    QCOMPARE(UnreadableDatabase::problem(path), QString());
    // Opening and loading would apply a stray journal to the fresh database, so an empty page list
    // is the proof that none was left.
    CDatabaseProject db(path);
    QVERIFY(db.loadScenes().isEmpty());
    QVERIFY(!QFile::exists(journal));
}

void TestHostileDatabases::storedIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("expected");
    QTest::newRow("0, the layout page") << "0" << true << 0;
    // The largest id is one below INT_MAX, so a counter that stands on it can still be raised by
    // one without overflow.
    QTest::newRow("2^31-2, the largest") << "2147483646" << true << 2147483646;
    QTest::newRow("2^31-1") << "2147483647" << false << 0;
    // 4294967301 is 4294967296 + 5. Keeping the low 32 bits would turn it into 5, an id that
    // another row may rightly own, so the row is refused.
    QTest::newRow("2^32+5, would be cut to 5") << "4294967301" << false << 0;
    QTest::newRow("2^63-1") << "9223372036854775807" << false << 0;
    QTest::newRow("-1") << "-1" << false << 0;
    QTest::newRow("text") << "'abc'" << false << 0;
    // What counts is the value and not the form it is stored in: '12' and 7.0 are whole numbers
    // and load, while 1.5 is refused and not rounded.
    QTest::newRow("number as text") << "'12'" << true << 12;
    QTest::newRow("fraction") << "1.5" << false << 0;
    QTest::newRow("whole real") << "7.0" << true << 7;
    QTest::newRow("NULL") << "NULL" << false << 0;
}

void TestHostileDatabases::storedIds()
{
    QFETCH(QString, id);
    QFETCH(bool, loads);
    QFETCH(int, expected);
    const QString path = m_root + "ids.db";
    {
        // Creates the tables and closes the file again before the raw statements below write to
        // it.
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    // Scene 3 holds a name-screen text with the id under test (a column
    // without a key, so any stored value reaches the loader) and one with a
    // plain id; the page with the id under test holds nothing.
    QVERIFY(KelTest::execOnFile(path, {QStringLiteral("INSERT INTO CArrangeScene VALUES (%1, 'odd', 0, 0, 150, '0', '', 0, 1)").arg(id),
                           "INSERT INTO CArrangeScene VALUES (3, 'plain', 0, 0, 150, '0', '', 0, 1)",
                           QStringLiteral("INSERT INTO CArrangeText (TEXT_ID, TEXT_X, TEXT_Y, TEXT_Box, TEXT_SCENEID) "
                                          "VALUES (%1, 1, 2, 1, 3)")
                               .arg(id),
                           "INSERT INTO CArrangeText (TEXT_ID, TEXT_X, TEXT_Y, TEXT_Box, TEXT_SCENEID) "
                           "VALUES (8, 1, 2, 1, 3)"}));
    // The counters start low, so a high value found after loading can come only from the rows in
    // this file.
    g_sceneIdCounter = 1;
    g_itemIdCounter = 1;
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), loads ? 2 : 1);
    // The row under test was inserted first, so the plain page is last in the list whether one
    // page or two were loaded.
    CArrangeScene* plain = views.last()->arrangeScene();
    QCOMPARE(plain->m_nSceneId, 3);
    if (loads)
        QCOMPARE(views.first()->arrangeScene()->m_nSceneId, expected);
    // loadScenes() yields the pages without their items; the items of a page come with this call.
    db.loadSceneItems(plain);
    QList<int> ids;
    for (QGraphicsItem* gi : plain->items()) {
        // Keeps the project's own items and passes over other graphics items in the scene.
        if (auto* item = dynamic_cast<CArrangeItem*>(gi))
            ids.append(item->m_nItemId);
    }
    // The scene gives its items in stacking order, which says nothing about ids, so both lists are
    // sorted before they are compared. For the id 2147483646 the wanted list is 8, 2147483646; for
    // 0 it is 0, 8.
    std::sort(ids.begin(), ids.end());
    QList<int> want{8};
    if (loads) {
        want.append(expected);
        std::sort(want.begin(), want.end());
    }
    QCOMPARE(ids, want);
    // Whatever was loaded, the next ids stay within the bound.
    auto* rect = new CArrangeRect;
    // The hard case is the row that loads 2147483646: the counter is then at its end, and one step
    // more would leave the range.
    QVERIFY(rect->m_nItemId > 0 && rect->m_nItemId <= StoredValues::kMaxId);
    auto* scene = new CArrangeScene;
    QVERIFY(scene->m_nSceneId > 0 && scene->m_nSceneId <= StoredValues::kMaxId);
    // Neither the scene nor the rectangle was handed to an owner, so both are deleted here by
    // hand.
    delete scene;
    delete rect;
    qDeleteAll(views);
}

void TestHostileDatabases::countersNeverOverflow()
{
    // One step below the bound: the first rectangle takes the last free id, 2147483646, and the
    // second gets the same one again. At the end of the range ids repeat instead of wrapping to
    // negative numbers.
    g_itemIdCounter = StoredValues::kMaxId - 1;
    auto* a = new CArrangeRect;
    auto* b = new CArrangeRect;
    QCOMPARE(a->m_nItemId, 2147483646);
    QCOMPARE(b->m_nItemId, 2147483646);
    delete a;
    delete b;
    g_sceneIdCounter = INT_MAX; // set by hand beyond any loaded id
    auto* s = new CArrangeScene;
    // Adding 1 to INT_MAX would be signed overflow, so a counter already past the bound keeps its
    // value.
    QCOMPARE(s->m_nSceneId, INT_MAX);
    delete s;
    // The counters are global; left at their ends they would give new items in later tests the
    // same id.
    g_itemIdCounter = 1;
    g_sceneIdCounter = 1;
}

// Each kind of stored value at and past its bounds, in the forms a file may
// hold it: numbers of every width, numbers as text, text, NULL.
void TestHostileDatabases::storedValueBounds_data()
{
    QTest::addColumn<QString>("kind");
    // Held as a QVariant because the type matters as much as the number: SQLite hands back
    // whatever type a row holds, and each type takes its own path through the conversion.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("read"); // for ids: -1 when refused
    using namespace StoredValues;
    const double nan = qQNaN();
    QTest::newRow("coordinate inside") << "coordinate" << QVariant(-12.5) << -12.5;
    QTest::newRow("coordinate as text") << "coordinate" << QVariant(QStringLiteral("34.25")) << 34.25;
    QTest::newRow("coordinate too far left") << "coordinate" << QVariant(-1e300) << -1e6;
    QTest::newRow("coordinate too far right") << "coordinate" << QVariant(1e300) << 1e6;
    // NaN fails every comparison with a bound, so limits alone would let it through; it needs a
    // case of its own.
    QTest::newRow("coordinate not a number") << "coordinate" << QVariant(nan) << 0.0;
    QTest::newRow("coordinate as words") << "coordinate" << QVariant(QStringLiteral("left")) << 0.0;
    QTest::newRow("coordinate NULL") << "coordinate" << QVariant() << 0.0;
    QTest::newRow("length negative") << "length" << QVariant(-5) << 0.0;
    // 2^40 is about 1.1e12 and is cut to the longest length, 1e6.
    QTest::newRow("length too long") << "length" << QVariant(qint64(1) << 40) << 1e6;
    QTest::newRow("length infinite text") << "length" << QVariant(QStringLiteral("inf")) << 1e6;
    QTest::newRow("border at its top") << "border" << QVariant(1000) << 1000.0;
    QTest::newRow("border too wide") << "border" << QVariant(1001) << 1000.0;
    // The low 32 bits of 2^40 are all zero. Narrowing to int before applying the limit would
    // therefore give a border of 0 and not 1000.
    QTest::newRow("border 2^40 does not wrap") << "border" << QVariant(qint64(1) << 40) << 1000.0;
    QTest::newRow("border fraction is cut") << "border" << QVariant(7.9) << 7.0;
    QTest::newRow("font size 0") << "font" << QVariant(0) << 1.0;
    QTest::newRow("font size not a number") << "font" << QVariant(nan) << 1.0;
    QTest::newRow("font size too large") << "font" << QVariant(100000) << 1000.0;
    // Zoom runs from -350 to 650; the next two rows step one past either end.
    QTest::newRow("zoom smallest") << "zoom" << QVariant(-350) << -350.0;
    QTest::newRow("zoom too small") << "zoom" << QVariant(-351) << -350.0;
    QTest::newRow("zoom too large") << "zoom" << QVariant(651) << 650.0;
    QTest::newRow("id largest, unsigned") << "id" << QVariant(quint64(2147483646)) << 2147483646.0;
    // 2147483647 would fit an int, yet it is one past the largest id and is refused. Ids are not
    // pulled to the bound as the other values are, since that would make different rows share one
    // id.
    QTest::newRow("id past the largest, unsigned") << "id" << QVariant(quint64(2147483647)) << -1.0;
    // Read as a signed number this would be -1, and so would the 32-bit value in the next row;
    // both have to be judged as the large numbers they are.
    QTest::newRow("id 2^64-1") << "id" << QVariant(~quint64(0)) << -1.0;
    QTest::newRow("id 4294967295 unsigned int") << "id" << QVariant(4294967295u) << -1.0;
    QTest::newRow("id whole real") << "id" << QVariant(12.0) << 12.0;
    QTest::newRow("id negative real") << "id" << QVariant(-3.0) << -1.0;
    QTest::newRow("id real past the largest") << "id" << QVariant(2147483647.0) << -1.0;
    QTest::newRow("id not a number") << "id" << QVariant(nan) << -1.0;
    QTest::newRow("id text with blanks") << "id" << QVariant(QStringLiteral(" 12 ")) << 12.0;
    QTest::newRow("id text with more") << "id" << QVariant(QStringLiteral("12abc")) << -1.0;
    QTest::newRow("id negative") << "id" << QVariant(-1) << -1.0;
    QTest::newRow("id NULL") << "id" << QVariant() << -1.0;
}

void TestHostileDatabases::storedValueBounds()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, stored);
    QFETCH(double, read);
    // The results are widened to double so that one comparison serves all kinds; an int fits a
    // double exactly.
    double got = 0;
    if (kind == "coordinate")
        got = StoredValues::coordinate(stored);
    else if (kind == "length")
        got = StoredValues::length(stored);
    else if (kind == "border")
        got = StoredValues::borderSize(stored);
    else if (kind == "font")
        got = StoredValues::fontSize(stored);
    else if (kind == "zoom")
        got = StoredValues::zoom(stored);
    else {
        // -7 is neither an id that could be read nor the -1 that marks a refusal, so a write to it
        // by a refused read would show.
        int id = -7;
        got = StoredValues::readId(stored, &id) ? id : -1;
        if (got < 0)
            QCOMPARE(id, -7); // a refused id leaves the caller's value alone
    }
    QCOMPARE(got, read);
}

void TestHostileDatabases::extremeGeometryIsClamped()
{
    const QString path = m_root + "geometry.db";
    {
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    // Each row carries values past different bounds: the page its centre and zoom, item 11 its
    // place, width and a negative height, item 12 a border too wide, item 13 a negative border,
    // and item 14 a font size of 2^63-1.
    QVERIFY(KelTest::execOnFile(path, {"INSERT INTO CArrangeScene VALUES (5, 'p', 1e308, -1e308, 2147483647, '0', '', 0, 1)",
                           "INSERT INTO CArrangePDF VALUES (11, 1e308, -1e308, 1e308, -5, 0, 5)",
                           "INSERT INTO CArrangeEllipse VALUES (12, 0, 0, 1e308, 60, 0, 1, 255, 2147483647, 0, 255, 5)",
                           "INSERT INTO CArrangeRect VALUES (13, 0, 0, 50, 60, 0, 1, 255, -2147483648, 0, 255, 5)",
                           "INSERT INTO CArrangeStaticText VALUES (14, 0, 0, 50, 60, 0, 255, 'x', 'Sans', "
                           "9223372036854775807, 0, 0, 0, 5)"}));
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    CArrangeView* view = views.first();
    QCOMPARE(view->m_nZoom, 650);
    // The clamping is done while loading, so the limits already hold before the view is told to
    // apply them.
    QCOMPARE(view->m_centerPoint, QPointF(1e6, -1e6));
    view->applyZoomAndCenter();
    CArrangeScene* scene = view->arrangeScene();
    db.loadSceneItems(scene);
    QHash<int, CArrangeItem*> byId;
    for (QGraphicsItem* gi : scene->items()) {
        if (auto* item = dynamic_cast<CArrangeItem*>(gi))
            byId.insert(item->m_nItemId, item);
    }
    // Items with extreme values are kept and not dropped. The check also guards the lookups below,
    // because operator[] on a missing id would insert a null pointer.
    QCOMPARE(byId.size(), 4);
    QCOMPARE(byId[11]->width(), 1e6);
    QCOMPARE(byId[11]->height(), 0.0);
    QCOMPARE(byId[11]->pos(), QPointF(1e6, -1e6));
    // The cast relies on the ids given in the SQL above, where 12 is the ellipse and 13 the
    // rectangle.
    auto* ellipse = static_cast<CArrangeEllipse*>(byId[12]);
    QCOMPARE(ellipse->width(), 1e6);
    QCOMPARE(ellipse->m_nBorderSize, 1000);
    QCOMPARE(static_cast<CArrangeShape*>(byId[13])->m_nBorderSize, 0);
    // Painting the clamped items must not overflow.
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    for (CArrangeItem* item : qAsConst(byId))
        item->paint(&painter, &option, nullptr);
    painter.end();
    qDeleteAll(views);
}

// Every item table with a place and a size as far out as a file can hold
// them (1e308, and 1e999, which SQLite keeps as infinity): each item loads
// within 1e6 of the origin and at most 1e6 wide and high. Painting it, also
// at the largest zoom of the mouse wheel, must not overflow.
void TestHostileDatabases::everyItemTableBoundsItsGeometry_data()
{
    // The rows all put id 20 on page 5 at x = 1e308 and y = -1e999. The test looks for just that
    // id and expects the place (1e6, -1e6), so a new row has to use the same values.
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QSizeF>("size");
    const QSizeF bound(1e6, 1e6);
    QTest::newRow("seat") << "INSERT INTO CArrangeSeat (DAS_ItemID, DAS_SeatID, DAS_X, DAS_Y, DAS_Width, DAS_Height, "
                             "DAS_DisplayModel, DAS_SCENEID) VALUES (20, 3, 1e308, -1e999, 1e999, 1e308, 1, 5)"
                          << bound;
    QTest::newRow("rectangle") << "INSERT INTO CArrangeRect (DAR_RectID, DAR_X, DAR_Y, DAR_Width, DAR_Height, "
                                  "DAR_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 5)"
                               << bound;
    QTest::newRow("ellipse") << "INSERT INTO CArrangeEllipse (DAE_EllispeID, DAE_X, DAE_Y, DAE_Width, DAE_Height, "
                                "DAE_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 5)"
                             << bound;
    QTest::newRow("column chart") << "INSERT INTO CArrangeColumn (AC_ColumnID, AC_X, AC_Y, AC_Width, AC_Height, "
                                     "AC_MaxNum, AC_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 10, 5)"
                                  << bound;
    QTest::newRow("pie chart") << "INSERT INTO CArrangePrjPie (APP_PrjPieID, APP_X, APP_Y, APP_Width, APP_Height, "
                                  "APP_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 5)"
                               << bound;
    QTest::newRow("static text") << "INSERT INTO CArrangeStaticText (AST_StaticID, AST_X, AST_Y, AST_Width, "
                                    "AST_Height, AST_Text, AST_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 'x', 5)"
                                 << bound;
    QTest::newRow("dynamic text") << "INSERT INTO CArrangeDynamicText (ADT_DynamicID, ADT_X, ADT_Y, ADT_Width, "
                                     "ADT_Height, ADT_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 5)"
                                  << bound;
    QTest::newRow("picture") << "INSERT INTO CArrangePixmap (AP_PixmapID, AP_X, AP_Y, AP_Width, AP_Height, "
                                "AP_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 5)"
                             << bound;
    QTest::newRow("host icon") << "INSERT INTO CArrangeHost VALUES (20, 1e308, -1e999, 1e999, 1e308, 5)" << bound;
    QTest::newRow("PDF page") << "INSERT INTO CArrangePDF VALUES (20, 1e308, -1e999, 1e999, 1e308, 1, 5)" << bound;
    // A keypad keeps its design size; only its place is stored.
    QTest::newRow("camera keypad") << "INSERT INTO CArrangeKBCamera (ABC_CameraID, ABC_X, ABC_Y, ABC_COM, "
                                      "ABC_SCENEID) VALUES (20, 1e308, -1e999, 0, 5)"
                                   << QSizeF(225, 265);
    QTest::newRow("projector keypad") << "INSERT INTO CArrangeKBProjection (ABP_ProjectionID, ABP_X, ABP_Y, ABP_COM, "
                                         "ABP_SCENEID) VALUES (20, 1e308, -1e999, 0, 5)"
                                      << QSizeF(225, 265);
    QTest::newRow("DVD keypad") << "INSERT INTO CArrangeKBDvd (ABD_DvdID, ABD_X, ABD_Y, ABD_COM, ABD_SCENEID) "
                                   "VALUES (20, 1e308, -1e999, 0, 5)"
                                << QSizeF(226, 354);
    // This button goes past the upper end with its border and font size, the rectangular one below
    // past the lower end.
    QTest::newRow("elliptic design button")
        << "INSERT INTO CArrangeBtnEllipse (BAE_EllipseID, BAE_X, BAE_Y, BAE_Width, BAE_Height, BAE_BorderSize, "
           "BAE_TEXT, BAE_FontSize, BAE_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 1e308, 'go', 1e308, 5)"
        << bound;
    QTest::newRow("rectangular design button")
        << "INSERT INTO CArrangeBtnRect (BAR_RectBtnID, BAR_X, BAR_Y, BAR_Width, BAR_Height, BAR_BorderSize, "
           "BAR_TEXT, BAR_FontSize, BAR_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, -1e308, 'go', -5, 5)"
        << bound;
    // No picture: the raster path took the size straight to whole pixels.
    QTest::newRow("picture design button")
        << "INSERT INTO CArrangeBtnPixmap (BPM_PixmapID, BPM_X, BPM_Y, BPM_Width, BPM_Height, BPM_BorderSize, "
           "BPM_SCENEID) VALUES (20, 1e308, -1e999, 1e308, 1e999, 9223372036854775807, 5)"
        << bound;
    // This row names a picture, so the button is painted with one, unlike in the row before.
    QTest::newRow("picture design button, drawing")
        << "INSERT INTO CArrangeBtnPixmap (BPM_PixmapID, BPM_X, BPM_Y, BPM_Width, BPM_Height, BPM_LoadPicture, "
           "BPM_SCENEID) VALUES (20, 1e308, -1e999, 1e308, 1e999, ':/images/startVote.svg', 5)"
        << bound;
    // A name plate is as wide as its cabinets, and the network settings
    // offer 1 to 99 of them.
    QTest::newRow("name plate") << "INSERT INTO CArrangeText (TEXT_ID, TEXT_X, TEXT_Y, TEXT_Width, TEXT_Height, "
                                   "TEXT_Box, TEXT_SCENEID) VALUES (20, 1e308, -1e999, 1e999, 1e308, 1e12, 5)"
                                << QSizeF(99 * 48, 48);
    // -3 cabinets count as one, which makes the plate 48 wide. In the row above, 1e12 is cut to
    // 99, so the width is 99 x 48 = 4752, and the stored width and height have no say.
    QTest::newRow("name plate, no cabinets") << "INSERT INTO CArrangeText (TEXT_ID, TEXT_X, TEXT_Y, TEXT_Box, "
                                                "TEXT_SCENEID) VALUES (20, 1e308, -1e999, -3, 5)"
                                             << QSizeF(48, 48);
    QTest::newRow("sign-in button") << "INSERT INTO CArrangeSign (SIGN_ID, SIGN_X, SIGN_Y, SIGN_TYPE, SIGN_NUM, "
                                       "SIGN_SCENEID, SIGN_Width, SIGN_Height) VALUES (20, 1e308, -1e999, 0, 0, 5, "
                                       "1e999, 1e308)"
                                    << bound;
    QTest::newRow("vote button") << "INSERT INTO CArrangeVote (VOTE_ID, VOTE_X, VOTE_Y, VOTE_TYPE, VOTE_NUM, "
                                    "VOTE_ITEMTYPE, VOTE_SCENEID, VOTE_Width, VOTE_Height) VALUES (20, 1e308, -1e999, "
                                    "0, 0, 7, 5, 1e999, 1e308)"
                                 << bound;
}

void TestHostileDatabases::everyItemTableBoundsItsGeometry()
{
    QFETCH(QString, insert);
    QFETCH(QSizeF, size);
    const QString path = m_root + "far.db";
    {
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    QVERIFY(KelTest::execOnFile(path, {"INSERT INTO CArrangeScene VALUES (5, 'p', 0, 0, 150, '0', '', 0, 1)", insert}));
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    // Frees the views also when a failed check leaves the test early. Declared after the database,
    // the guard runs before the database is closed.
    const auto dropViews = qScopeGuard([&views] { qDeleteAll(views); });
    CArrangeScene* scene = views.first()->arrangeScene();
    db.loadSceneItems(scene);
    QList<CArrangeItem*> items;
    for (QGraphicsItem* gi : scene->items()) {
        if (auto* item = dynamic_cast<CArrangeItem*>(gi))
            items.append(item);
    }
    QCOMPARE(items.size(), 1);
    CArrangeItem* item = items.first();
    QCOMPARE(item->m_nItemId, 20);
    QCOMPARE(item->pos(), QPointF(1e6, -1e6));
    QCOMPARE(QSizeF(item->width(), item->height()), size);
    // The bounding rectangle has to match the limited size exactly, since the scene works with it
    // and not with the stored values.
    QCOMPARE(item->boundingRect().size(), size);

    // Plainly and selected, as drawn at its place and as a view at the
    // wheel's largest zoom draws it there.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // A view fills this in before it paints; here no view is involved, so the whole item is marked
    // as exposed.
    option.exposedRect = item->boundingRect();
    const double largest = CArrangeView::zoomToScale(CArrangeView::kMaxWheelZoom);
    QCOMPARE(largest, 8.0);
    // The second transform first moves by the item's place and then enlarges by 8: the item's
    // origin goes to (8e6, -8e6), and the right edge of an item 1e6 wide to (1e6 + 1e6) x 8 =
    // 1.6e7.
    const QTransform transforms[] = {QTransform(),
                                     QTransform::fromScale(largest, largest).translate(item->x(), item->y())};
    for (const QTransform& t : transforms) {
        for (const bool selected : {false, true}) {
            option.state = selected ? QStyle::State_Selected : QStyle::State_None;
            // setTransform() replaces the earlier transform instead of adding to it, so the four
            // paintings do not build on one another.
            painter.setTransform(t);
            // The picture is not compared with anything; the check is that painting gets through
            // these coordinates.
            item->paint(&painter, &option, nullptr);
        }
    }
    painter.end();
}

// A device row whose id no counter can hold is skipped with a warning, as
// the rows of every other table are; the rows beside it load.
void TestHostileDatabases::damagedDeviceIdIsSkipped()
{
    const QString path = m_root + "ids.db";
    {
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    // Each of the two tables gets one row with an id that must be refused and one with a small id,
    // so a loader that stopped at the bad row would lose the good one.
    QVERIFY(KelTest::execOnFile(path, {"INSERT INTO CArrangeScene VALUES (5, 'p', 0, 0, 150, '0', '', 0, 1)",
                                       "INSERT INTO CArrangeKBCamera (ABC_CameraID, ABC_X, ABC_Y, ABC_SCENEID) "
                                       "VALUES (4294967301, 0, 0, 5)",
                                       "INSERT INTO CArrangeKBCamera (ABC_CameraID, ABC_X, ABC_Y, ABC_SCENEID) "
                                       "VALUES (6, 0, 0, 5)",
                                       "INSERT INTO CArrangeBtnRect (BAR_RectBtnID, BAR_X, BAR_Y, BAR_SCENEID) "
                                       "VALUES (2147483647, 0, 0, 5)",
                                       "INSERT INTO CArrangeBtnRect (BAR_RectBtnID, BAR_X, BAR_Y, BAR_SCENEID) "
                                       "VALUES (7, 0, 0, 5)",
                                       "INSERT INTO CmdMacroList VALUES (2147483647, 'lost', 0, 0)"}));
    // Set low so that the value checked at the end comes from this load.
    g_itemIdCounter = 1;
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    const auto dropViews = qScopeGuard([&views] { qDeleteAll(views); });
    // Announced before loading, as Qt Test needs; it also fails the test if the warning does not
    // come. The full id in the text shows that it was not cut to 5 before it was reported.
    QTest::ignoreMessage(QtWarningMsg, "skipped a row of CArrangeKBCamera with the id 4294967301");
    QTest::ignoreMessage(QtWarningMsg, "skipped a row of CArrangeBtnRect with the id 2147483647");
    db.loadSceneItems(views.first()->arrangeScene());
    QList<int> ids;
    for (QGraphicsItem* gi : views.first()->arrangeScene()->items()) {
        if (auto* item = dynamic_cast<CArrangeItem*>(gi))
            ids.append(item->m_nItemId);
    }
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<int>({6, 7}));
    // The counter follows the largest id that was loaded, 7. Had the refused 2147483647 raised it,
    // the ids would be used up at once.
    QCOMPARE(g_itemIdCounter, 7);
    g_itemIdCounter = 1;
}

void TestHostileDatabases::longPageNameIsKeptButShownCut()
{
    const QString path = m_root + "long.db";
    // 8,388,608 characters, handed over below as a bound value and not written into the statement.
    const QString name = QString(8 * 1024 * 1024, QLatin1Char('N'));
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec(QStringLiteral("INSERT INTO CArrangeScene VALUES (4, ?, 0, 0, 150, '0', '', 0, 1)"), {name}));
        QVERIFY(db.commit());
    }
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    // The stored name is loaded whole, so saving the project again does not shorten it; the cut is
    // made for display.
    QCOMPARE(views.first()->arrangeScene()->m_strName.size(), name.size());
    const QString shown = displayText(views.first()->arrangeScene()->m_strName);
    // 256 characters of the name and one ellipsis character make 257.
    QCOMPARE(shown.size(), 257);
    QCOMPARE(shown.right(1), QString(QChar(0x2026)));
    qDeleteAll(views);
}

void TestHostileDatabases::longMemberNameIsShownCutOnItsSeat()
{
    // The seat draws its member's name with word wrap on every paint and
    // puts it in its tooltip; neither may see the whole stored text.
    const QString name = QString(8 * 1024 * 1024, QChar(0x4E2D));
    // The member list is shared by the whole program, so it is emptied before the test and again
    // after it, which also lets go of the huge name.
    MeetingTest::clearMembers();
    MeetingTest::addMember(1, name, 7);
    CArrangeScene scene;
    CArrangeSeat* seat = scene.addSeat(QPointF(0, 0));
    // The seat gets the number 7 that was passed with the member above; this is how it finds the
    // name to show.
    scene.setSeatId(7, seat);
    QCOMPARE(seat->displayName(), QString(256, QChar(0x4E2D)) + QChar(0x2026));
    // The shortened name with its markup fits well within 2000 characters, whereas the whole name
    // would exceed that thousands of times over.
    QVERIFY(seat->toolTipHtml().size() < 2000);
    MeetingTest::clearMembers();
}

QTEST_MAIN(TestHostileDatabases)
#include "tst_hostiledatabases.moc"
