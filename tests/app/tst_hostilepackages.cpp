/*
 * Builds package files byte by byte, opens or unpacks them through CZipFileMgr in temporary
 * folders, and checks what is left on disk and what is reported. Each test runs once per row of
 * the table that its partner ending in _data fills. Small helpers encode the records and turn a
 * folder tree into a sorted list of strings, so a before and after comparison is a plain list
 * comparison. The tests that call openPackage swap in their own error report handler for the call
 * and put the former one back before checking anything.
 */
#include "support/KelTestSupport.h"

#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "scene/CDatabaseProject.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Packages as an attacker or a damaged disk would make them, each opened
// over a working folder whose files must survive every failure.
namespace {

// Gives four bytes, lowest first, whatever the byte order of the host: 7 becomes 07 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()));
    return b;
}

// Lays out one record as name length, name, data length, data, with no padding or terminator, so
// records joined with + already form a package. record("a.txt", "A") takes 4 + 5 + 4 + 1 = 14
// bytes. Tests that need a false size spell the record out with le32 instead.
QByteArray record(const QByteArray& name, const QByteArray& data)
{
    return le32(quint32(name.size())) + name + le32(quint32(data.size())) + data;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed check returns from this helper only; the failure is recorded, but the calling test
    // goes on to its next line.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(data);
}

// Every entry below a folder without following links: "name=bytes" for
// files, "name->target" for links.
QStringList snapshot(const QString& root)
{
    QStringList out;
    // Hidden is needed for the names starting with a dot, which many rows are about, and System
    // lets links with a missing target be listed. Without FollowSymlinks the iterator does not
    // descend into linked folders.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = QDir(root).relativeFilePath(path);
        // Links are tested first because isFile() looks through a link at its target. Folders add
        // no line of their own, so an empty folder does not show in a snapshot.
        if (info.isSymLink()) {
            out.append(rel + "->" + info.symLinkTarget());
        } else if (info.isFile()) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            // Latin-1 maps each byte to one character, so contents that differ in a single byte
            // give different strings, even for binary data.
            out.append(rel + "=" + QString::fromLatin1(f.readAll()));
        }
    }
    // The iterator promises no order, and the lists are compared element by element.
    out.sort();
    return out;
}

// What the working folder holds, beyond its database and photo, before the package is opened. It
// travels through the test table as an int and is cast back in the test.
enum Setup { NoLink, HiddenLink, VisibleLink, DeepLink, HiddenFile };

} // namespace

class TestHostilePackages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot once, before the first test.
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initGlobals(m_programDir);
    }
    void hostilePackageOverSentinel_data();
    void hostilePackageOverSentinel();
    void nameTooLongForTheDisk_data();
    void nameTooLongForTheDisk();
    void databaseCheckedWhileStaged_data();
    void databaseCheckedWhileStaged();
    void sizeFieldIsReadUnsigned_data();
    void sizeFieldIsReadUnsigned();

private:
    // Lives as long as the test object, so the folder given to initGlobals stays on disk until the
    // last test is done.
    QTemporaryDir m_programDir;
};

// A row with opens false expects the whole package to be refused and the folder unchanged; one
// with opens true and a message expects the bad entries to be skipped, the rest to land, and one
// report. An empty message leaves the reports unchecked.
void TestHostilePackages::hostilePackageOverSentinel_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");

    // "NEW-DB" is no real database, which does not matter here: this test calls openPackage
    // without naming a database record to check.
    const QByteArray db = record("project.db", "NEW-DB");
    QTest::newRow("hidden link to a folder outside")
        << int(HiddenLink) << (db + record(".lnk\\x", "EVIL")) << false << "is a link";
    // A visible link is an old file: it is moved aside with the others, and
    // the entry then makes a real folder in its place.
    QTest::newRow("visible link to a folder outside")
        << int(VisibleLink) << (db + record("lnk\\x", "NEW-X")) << true << QString();
    QTest::newRow("link one level deeper")
        << int(DeepLink) << (db + record(".cfg\\sub\\x", "EVIL")) << false << "is a link";
    QTest::newRow("hidden file where a folder must be")
        << int(HiddenFile) << (db + record(".f\\x", "EVIL")) << false << "is not a folder";
    // 0xC0000000 is 3221225472 unsigned but -1073741824 as a signed 32-bit number, so the expected
    // text also shows which reading was used. The 7 is the length of "big.bin".
    QTest::newRow("size of 3 GiB")
        << int(NoLink) << (db + le32(7) + "big.bin" + le32(0xC0000000u) + record("../x", "EVIL")) << false
        << "3221225472 bytes";
    QTest::newRow("size of 0xFFFFFFFF")
        << int(NoLink) << (db + le32(7) + "big.bin" + le32(0xFFFFFFFFu) + record("x", "EVIL")) << false
        << "4294967295 bytes";
    // One bad name climbs out with "..", the other carries a drive letter. The first stands ahead
    // of project.db, so skipping it must not end the reading.
    QTest::newRow("two unsafe entries among good ones")
        << int(NoLink) << (record("..\\evil", "EVIL") + db + record("C:\\evil", "EVIL") + record("Photo\\p.jpg", "P"))
        << true << "2 entries skipped";
    // The working folder's own records, taken from a package, would be
    // played or settled as the program's: the photo folder's aside journal
    // would delete the package's own photo at load.
    const QByteArray photo = record("Photo\\p.jpg", "P");
    const char* own = "the program keeps for its own records";
    QTest::newRow("the photo folder's aside journal")
        << int(NoLink) << (db + record("Photo\\.kel-photos-aside\\journal", "EVIL") + photo) << true << own;
    QTest::newRow("a photo set aside")
        << int(NoLink) << (db + photo + record("Photo\\.kel-photos-aside\\p.jpg", "EVIL")) << true << own;
    QTest::newRow("an opening's record")
        << int(NoLink) << (record(".kel-open-ab.journal", "EVIL") + db) << true << own;
    QTest::newRow("an opening's backup") << int(NoLink) << (db + record(".kel-old-ab\\a.jpg", "EVIL")) << true << own;
    QTest::newRow("a photo import's stage")
        << int(NoLink) << (db + record("Photo\\.kel-new-Ab12Cd\\1.jpg", "EVIL")) << true << own;
    QTest::newRow("a write in progress")
        << int(NoLink) << (db + record(".project.db.kel-part-Ab3dE6fG", "EVIL")) << true << own;
}

void TestHostilePackages::hostilePackageOverSentinel()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, package);
    QFETCH(bool, opens);
    QFETCH(QString, message);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString root = work.path() + '/';
    const QString target = root + "Project/";
    const QString outside = root + "outside/";
    QVERIFY(QDir().mkpath(outside));
    writeFile(outside + "keep.txt", "OUTSIDE");
    writeFile(target + "project.db", "OLD-DB");
    writeFile(target + "Photo/a.jpg", "OLD-A");
    switch (Setup(setup)) {
    case HiddenLink: QVERIFY(QFile::link(outside, target + ".lnk")); break;
    case VisibleLink: QVERIFY(QFile::link(outside, target + "lnk")); break;
    case DeepLink:
        QVERIFY(QDir().mkpath(target + ".cfg"));
        // The link sits inside a real folder, so looking only at the first part of the entry's
        // path would not find it.
        QVERIFY(QFile::link(outside, target + ".cfg/sub"));
        break;
    case HiddenFile: writeFile(target + ".f", "HIDDEN"); break;
    case NoLink: break;
    }
    // The package lies beside the target folder, not in it, and so stays out of the snapshots.
    writeFile(root + "p.kel", package);
    const QStringList before = snapshot(target);
    const QStringList outsideBefore = snapshot(outside);

    QStringList reports;
    const ErrorReportHandler previous = setErrorReportHandler(
        [&](const QString& title, const QString& text) { reports.append(title + '|' + text); });
    const bool ok = CZipFileMgr().openPackage(root + "p.kel", target);
    // Restored before the first check, because a failing check returns at once and would leave a
    // handler installed that refers to the local list.
    setErrorReportHandler(previous);

    QCOMPARE(ok, opens);
    // Checked ahead of the split on opens, so it holds for refused and opened packages alike.
    QCOMPARE(snapshot(outside), outsideBefore);
    if (!message.isEmpty()) {
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(message), qPrintable(reports.first()));
    }
    if (!opens) {
        QCOMPARE(snapshot(target), before);
        return;
    }
    const QStringList after = snapshot(target);
    QVERIFY2(after.contains("project.db=NEW-DB"), qPrintable(after.join(", ")));
    // Opening replaces the working folder's contents and does not merge them: the old photo must
    // be gone, though no entry has its name.
    QVERIFY(!after.contains("Photo/a.jpg=OLD-A"));
    // The filter matches any part of a line, case-sensitively, so it finds the marker bytes under
    // whatever name they might have landed.
    QVERIFY(after.filter("EVIL").isEmpty());
    if (Setup(setup) == VisibleLink) {
        // The entry's path appears in the snapshot only if lnk is now a real folder, since the
        // snapshot does not look behind links.
        QVERIFY(!QFileInfo(target + "lnk").isSymLink());
        QVERIFY(after.contains("lnk/x=NEW-X"));
    }
}

// A folder the disk cannot make stays inside the folder: its entry is
// skipped as too long or too deep, never as leading outside, and the
// records after it land.
void TestHostilePackages::nameTooLongForTheDisk_data()
{
    QTest::addColumn<QByteArray>("name");
    QByteArray deep;
    // Each name is one letter; only the sum is too long, 4000 times 2 = 8000 bytes before the file
    // name.
    for (int i = 0; i < 4000; ++i)
        deep += "a\\";
    QTest::newRow("4000 folders deep") << (deep + "x.jpg");
    QTest::newRow("a folder name of 300 bytes") << (QByteArray(300, 'f') + "\\x.jpg");
    QByteArray wide;
    // Runs from 'a' to 'u'. Each name of 200 bytes is acceptable by itself, but 21 of them with
    // separators make 4221 bytes, so here the whole path is at fault and not one part.
    for (char c = 'a'; c < 'a' + 21; ++c)
        wide += QByteArray(200, c) + "\\";
    QTest::newRow("21 folders of 200 bytes, past the longest path") << (wide + "x.jpg");
}

void TestHostilePackages::nameTooLongForTheDisk()
{
    QFETCH(QByteArray, name);
    QTemporaryDir work;
    const QString root = work.path() + '/';
    const QString target = root + "Project/";
    writeFile(target + "project.db", "OLD-DB");
    writeFile(root + "p.kel", record("project.db", "NEW-DB") + record(name, "LONG") + record("Photo\\after.jpg", "B"));
    QStringList reports;
    const ErrorReportHandler previous = setErrorReportHandler(
        [&](const QString& title, const QString& text) { reports.append(title + '|' + text); });
    const bool ok = CZipFileMgr().openPackage(root + "p.kel", target);
    setErrorReportHandler(previous);
    QVERIFY(ok);
    // Compares the whole list, so neither the old database nor a stray file can remain. Capital P
    // sorts before small p, and the extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    QCOMPARE(snapshot(target), (QStringList{"Photo/after.jpg=B", "project.db=NEW-DB"}));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains("1 entries skipped, their names are too long or too deep for the disk"),
             qPrintable(reports.first()));
    QVERIFY2(!reports.first().contains("outside"), qPrintable(reports.first()));
}

// What replaces a working meeting must be a meeting's database: one that
// is not, is damaged, or comes twice is refused while staged, the working
// folder byte for byte as it was, and the operator reads what is wrong.
void TestHostilePackages::databaseCheckedWhileStaged_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("told"); // empty: the package opens

    QTemporaryDir made;
    const QString good = made.filePath("good.db");
    // The temporary project object is destroyed at the end of this statement, before the file is
    // read back.
    CDatabaseProject(good).commit();
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    const QByteArray database = goodFile.readAll();
    // The next damage covers bytes 4096 to 8191, which must lie within the file so that the length
    // stays the same.
    QVERIFY(database.size() > 8192);
    const QByteArray photo = record("Photo\\new.jpg", "NEW");
    QByteArray scribbled = database;
    // The first 4096 bytes, with SQLite's 100-byte header, stay intact, so the file still looks
    // like a database until later pages are read.
    scribbled.replace(4096, 4096, QByteArray(4096, '\xff'));
    // The 15 letters and the zero byte are SQLite's 16-byte signature; with 4080 more the file is
    // 4096 bytes. The zero is appended separately because construction from a literal stops at it.
    const QByteArray garbage = QByteArray("SQLite format 3").append('\0').append(QByteArray(4080, 'x'));
    QByteArray foreign;
    {
        const QString path = made.filePath("foreign.db");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("CREATE TABLE Other(x TEXT)"));
        db.close();
    }
    // The handle and query must be gone before the connection is removed, which is why they live
    // in the block above.
    QSqlDatabase::removeDatabase("foreign");
    QFile foreignFile(made.filePath("foreign.db"));
    QVERIFY(foreignFile.open(QIODevice::ReadOnly));
    foreign = foreignFile.readAll();

    QTest::newRow("a meeting's database") << (record("project.db", database) + photo) << QString();
    QTest::newRow("garbage") << (record("project.db", "this is no database at all") + photo)
                             << "Its project.db cannot be read as a project database";
    QTest::newRow("garbage behind a database's header")
        << (record("project.db", garbage) + photo) << "Its project.db cannot be read as a project database";
    QTest::newRow("a database with scribbled pages")
        << (record("project.db", scribbled) + photo) << "Its project.db cannot be read as a project database";
    QTest::newRow("a good then a garbage project.db")
        << (record("project.db", database) + photo + record("project.db", garbage)) << "two records named project.db";
    // One name uses a backslash and the other a slash; both lead to the same file and count as a
    // duplicate.
    QTest::newRow("two photos of one name")
        << (record("project.db", database) + photo + record("Photo/new.jpg", "OTHER")) << "two records named";
    // This file is sound SQLite, so it passes as readable and is refused for its tables alone.
    QTest::newRow("a database of something else") << (record("project.db", foreign) + photo)
                                                  << "holds none of a project's tables";
    QTest::newRow("no database") << photo << "It holds no project.db";
    QTest::newRow("an empty database") << (record("project.db", QByteArray()) + photo) << "Its project.db is empty";
}

void TestHostilePackages::databaseCheckedWhileStaged()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, told);
    QTemporaryDir work;
    const QString root = work.path() + '/';
    const QString target = root + "Project/";
    writeFile(target + "project.db", "OLD-DB");
    writeFile(target + "Photo/old.jpg", "OLD");
    writeFile(root + "p.kel", package);
    const QStringList before = snapshot(target);
    QStringList reports;
    const ErrorReportHandler previous = setErrorReportHandler(
        [&](const QString& title, const QString& text) { reports.append(title + '|' + text); });
    // The third argument names the record that must be a project database; the other tests leave
    // it out and get by with placeholder bytes.
    const bool ok = CZipFileMgr().openPackage(root + "p.kel", target, "project.db");
    setErrorReportHandler(previous);
    // The expected text doubles as the expected result: empty means the package opens, and then
    // without any report.
    QCOMPARE(ok, told.isEmpty());
    if (ok) {
        QCOMPARE(reports, QStringList());
        QVERIFY(snapshot(target).contains("Photo/new.jpg=NEW"));
        return;
    }
    QCOMPARE(snapshot(target), before);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains(told), qPrintable(reports.first()));
    QVERIFY2(reports.first().contains("the project was left as it was"), qPrintable(reports.first()));
    // Nothing of the opening is left beside the folder.
    QCOMPARE(QDir(root).entryList({".kel-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// Every row must fail; readable only selects which error is expected. The rows lie on both sides
// of 0x7FFFFFFF, the largest value that is still positive as a signed 32-bit number.
void TestHostilePackages::sizeFieldIsReadUnsigned_data()
{
    QTest::addColumn<quint32>("size");
    QTest::addColumn<bool>("readable");
    QTest::newRow("2 GiB - 1 (largest the writer makes), cut short") << 0x7FFFFFFFu << true;
    QTest::newRow("2 GiB") << 0x80000000u << false;
    QTest::newRow("3 GiB") << 0xC0000000u << false;
    QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu << false;
}

void TestHostilePackages::sizeFieldIsReadUnsigned()
{
    QFETCH(quint32, size);
    QFETCH(bool, readable);
    QTemporaryDir work;
    const QString root = work.path() + '/';
    // The bytes behind the size look like a record of their own; they must
    // never be taken as one.
    writeFile(root + "s.kel", record("a.txt", "A") + le32(7) + "big.bin" + le32(size) + record("b.txt", "B"));
    QString error;
    QCOMPARE(CZipFileMgr().unpack(root + "s.kel", root + "out", &error), -1);
    QVERIFY(!QFile::exists(root + "out/b.txt"));
    QVERIFY(!QFile::exists(root + "out/big.bin"));
    // unpack() keeps what it wrote before the failure, so a.txt is there although the call
    // returned -1.
    QCOMPARE(QFile::exists(root + "out/a.txt"), true);
    // A size the format allows is read as data and found cut; a larger one
    // is refused before any of its bytes are read.
    QVERIFY2(error.contains(readable ? "ends inside a record" : "more than a package can carry"), qPrintable(error));
}

// Supplies main(). The moc output has to be included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(TestHostilePackages)
#include "tst_hostilepackages.moc"
