/*
 * Checks how CZipFileMgr packs a folder into one package file and brings a package back, down to
 * the bytes on disk. Expected packages are joined from record(), and damaged or odd ones are made
 * by adding raw bytes to such records. Each test gets an empty temporary folder from init(),
 * builds its files there, calls the shared manager, and compares bytes, folder listings and the
 * reports held by ReportCatcher. Later tests also use the program's global folders, the main
 * window and the file and message prompts, whose handlers must be put back afterwards.
 */
#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using KelTest::ReportCatcher;

// The low byte comes first whatever the machine's own order, so le32(10) is 0a 00 00 00. The
// argument is unsigned, which lets tests write fields that would be negative when read as signed.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()));
    return b;
}

// One record as the format defines it, built independently of the writer.
QByteArray record(const QByteArray& name, const QByteArray& data)
{
    // Lengths count bytes, and nothing separates or ends a record: record("a.txt", "a") is 05 00
    // 00 00, five name bytes, 01 00 00 00 and one data byte, 14 bytes in all. Joining several
    // results with + therefore gives a whole package.
    return le32(quint32(name.size())) + name + le32(quint32(data.size())) + data;
}

// Missing parent folders are made first, so a test can name a deep path at once; an existing file
// is replaced. A failed QVERIFY2 marks the test as failed but returns only from this helper, and
// the caller runs on.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(data);
}

// The marker text keeps a file that cannot be opened apart from an empty one; an empty array for
// both would let a missing file pass as an empty one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// Every file below a folder (hidden ones too), "/"-joined and sorted.
QStringList tree(const QString& root)
{
    QStringList out;
    // Without FollowSymlinks a linked folder is not entered, so its content is not listed as if it
    // lay below root. Tests with links look into the folder behind the link by a separate call.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order. The sort compares character codes, so upper case comes
    // before lower case: "Photo/b.jpg" stands before "a.txt" in the expected lists.
    out.sort();
    return out;
}


// Counts what is written and keeps only its first bytes, so a record of
// nearly 2 GB can be written without holding it.
class CountingDevice : public QIODevice
{
public:
    // A QIODevice refuses writes until it is open, so the constructor opens it and the object can
    // be handed over at once.
    CountingDevice() { open(QIODevice::WriteOnly); }
    // 64 bits wide, since the total goes past 2^31 - 1 when a record of the largest size is
    // counted.
    qint64 written = 0;
    QByteArray head;

protected:
    // Nothing can be read back; -1 is how a QIODevice signals that.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // At most 64 bytes are ever kept, enough for the length, name and size fields of a
        // short-named record. With 60 bytes held, a block of 8192 adds only 4 more. The minimum is
        // taken in 64 bits before the cast to int, so a huge block cannot overflow it.
        if (head.size() < 64)
            head.append(data, int(qMin<qint64>(size, 64 - head.size())));
        // The full size is counted and returned even when nothing is kept, so the writer sees each
        // block as accepted and does not take it for a short write.
        written += size;
        return size;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once per row, with init() before
// each run.
class TestZipFileMgr : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        // Done once for the whole run, before the first test. init() does not clear folders such
        // as g_strInstallDir, so a test that depends on what they hold has to write it itself.
        KelTest::initGlobals(m_programDir);
    }
    void init()
    {
        // Replacing the old QTemporaryDir deletes it together with its folder, so no file under
        // m_root lives on into the next test or the next data row.
        m_work.reset(new QTemporaryDir);
        QVERIFY(m_work->isValid());
        // Ends with a slash, so tests append a name directly. It changes with every init(), so a
        // path built from it must not be kept between tests.
        m_root = m_work->path() + QLatin1Char('/');
    }

    void singleFilePackage();
    void utf8NameCountsBytes();
    void recordOrderAndWhatIsCarried();
    void roundTripRestoresFoldersAndBytes();
    void emptyRecordMakesEmptyFile();
    void nothingToPackLeavesOldPackage();
    void failedWriteKeepsOldPackage();
    void largestFileIsPackedWhole();
    void unreadableOrShrinkingFileFailsTheEntry_data();
    void unreadableOrShrinkingFileFailsTheEntry();
    void linkedFolderIsNotPacked();
    void unwritableFileFailsTheUnpack_data();
    void unwritableFileFailsTheUnpack();
    void backslashInFileNameIsNotPacked();
    void unsafeNamesAreSkipped_data();
    void unsafeNamesAreSkipped();
    void linkOutOfTargetIsNotFollowed();
    void truncatedPackage_data();
    void truncatedPackage();
    void hugeNameLengthIsAnError();
    void openPackageReplacesWorkingFolder();
    void openPackageIsAllOrNothing();
    void failedMoveInPutsTheOldFilesBack();
    void openPackageFromInsideTargetIsRefused();
    void openInstallPackageAndTemplate();
    void templateWithoutALayoutIsRefused();
    void packageWithoutItsDatabase_data();
    void packageWithoutItsDatabase();
    void packageThatHoldsNoProjectIsRefusedByTheWindow_data();
    void packageThatHoldsNoProjectIsRefusedByTheWindow();
    void removeFilesKeepsFoldersAndDoesNotFollowLinks();
    void saveAsFilterFollowsMode();
    void saveAsOverwriteQuestion_data();
    void saveAsOverwriteQuestion();

private:
    QTemporaryDir m_programDir;
    QScopedPointer<QTemporaryDir> m_work;
    QString m_root;
    // One manager serves all the tests, so a test also fails if an earlier call left something in
    // it that changes a later result.
    CZipFileMgr m_mgr;
};

void TestZipFileMgr::singleFilePackage()
{
    // The explicit length 16 keeps the zero byte that ends the text; without it the array would
    // stop before that byte. With the 300 bytes behind it the data is 316 bytes long and has a
    // zero in the middle, which a writer treating data as text would cut.
    const QByteArray db = QByteArray("SQLite format 3\0", 16) + QByteArray(300, '\x5a');
    writeFile(m_root + "Project/project.db", db);
    QCOMPARE(m_mgr.pack(m_root + "Project/", m_root + "a.kel"), 1);
    // The name length is spelled out as hex here instead of coming from le32(), so the byte order
    // is checked against a literal: 0a is 10, the length of "project.db".
    const QByteArray expected = QByteArray::fromHex("0a000000") + "project.db" + le32(quint32(db.size())) + db;
    QCOMPARE(readFile(m_root + "a.kel"), expected);
    // 4 bytes of name length, 10 of name and 4 of data size make 18 before the data; with 316 data
    // bytes the package has 334.
    QCOMPARE(expected.size(), 18 + db.size());
    // A folder path without the trailing separator packs the same.
    QCOMPARE(m_mgr.pack(m_root + "Project", m_root + "b.kel"), 1);
    QCOMPARE(readFile(m_root + "b.kel"), expected);
}

void TestZipFileMgr::utf8NameCountsBytes()
{
    // Six characters but ten bytes: each of the two Chinese characters takes three bytes in UTF-8
    // and ".jpg" takes four. A length counted in characters would be 6 and would fail the check
    // below.
    const QString name = QString::fromUtf8("会议.jpg");
    writeFile(m_root + "P/" + name, "xy");
    QCOMPARE(m_mgr.pack(m_root + "P/", m_root + "p.kel"), 1);
    const QByteArray bytes = readFile(m_root + "p.kel");
    QCOMPARE(bytes.left(4), le32(10));
    QCOMPARE(bytes, record(name.toUtf8(), "xy"));
}

void TestZipFileMgr::recordOrderAndWhatIsCarried()
{
    const QString p = m_root + "Project/";
    writeFile(p + "b.txt", "B");
    writeFile(p + "a.db", "A");
    writeFile(p + "Photo/12.jpg", "photo");
    writeFile(p + "Image/x.png", "img");
    writeFile(p + "pdf/17/0001.ppm", "page1");
    writeFile(p + "pdf/17/0002.ppm", "page2");
    writeFile(p + "pdf/9/0001.ppm", "other");
    // These three stay out of the package: a name without a dot, also inside a sub-folder, and a
    // name that begins with one.
    writeFile(p + "noext", "left out");
    writeFile(p + ".hidden.txt", "left out");
    writeFile(p + "Photo/README", "left out");
    // Folders have no record of their own, so empty ones vanish from the package.
    QVERIFY(QDir().mkpath(p + "empty/deeper"));

    QStringList names;
    m_mgr.listFiles(p, names);
    // Sub-folders come before the files beside them, and each level is sorted as text: "Image" and
    // "Photo" before "pdf", because upper case sorts first, and "17" before "9", because "1" is
    // less than "9". Stored names use backslashes although the files were made with slashes.
    const QStringList expected = {"Image\\x.png", "Photo\\12.jpg", "pdf\\17\\0001.ppm", "pdf\\17\\0002.ppm",
                                  "pdf\\9\\0001.ppm", "a.db", "b.txt"};
    QCOMPARE(names, expected);

    QCOMPARE(m_mgr.pack(p, m_root + "o.kel"), 7);
    const QByteArray expectedBytes = record("Image\\x.png", "img") + record("Photo\\12.jpg", "photo")
        + record("pdf\\17\\0001.ppm", "page1") + record("pdf\\17\\0002.ppm", "page2")
        + record("pdf\\9\\0001.ppm", "other") + record("a.db", "A") + record("b.txt", "B");
    QCOMPARE(readFile(m_root + "o.kel"), expectedBytes);

    QStringList none;
    // A folder that does not exist gives an empty list, not an error.
    m_mgr.listFiles(m_root + "missing/", none);
    QVERIFY(none.isEmpty());
}

void TestZipFileMgr::roundTripRestoresFoldersAndBytes()
{
    const QString p = m_root + "src/";
    // Three full blocks and 17 bytes more, so the copy loops on both sides must run several times
    // and also handle a last block that is not full.
    QByteArray big(3 * CZipFileMgr::kBlockSize + 17, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    // The two folder levels exist only as part of the stored name, so unpack() has to make pdf and
    // pdf/17 before it can write the file.
    writeFile(p + "pdf/17/0001.ppm", big);
    writeFile(p + "project.db", "db");
    QCOMPARE(m_mgr.pack(p, m_root + "r.kel"), 2);
    QCOMPARE(m_mgr.unpack(m_root + "r.kel", m_root + "dst"), 2);
    QVERIFY(QFileInfo(m_root + "dst/pdf/17").isDir());
    QCOMPARE(readFile(m_root + "dst/pdf/17/0001.ppm"), big);
    QCOMPARE(readFile(m_root + "dst/project.db"), QByteArray("db"));

    // Unpacking over files of the same names replaces them; others stay.
    writeFile(m_root + "dst/project.db", "changed");
    writeFile(m_root + "dst/keep.txt", "mine");
    QCOMPARE(m_mgr.unpack(m_root + "r.kel", m_root + "dst/"), 3);
    QCOMPARE(readFile(m_root + "dst/project.db"), QByteArray("db"));
    QCOMPARE(readFile(m_root + "dst/keep.txt"), QByteArray("mine"));

    // Forward slashes in stored names are accepted too.
    writeFile(m_root + "fwd.kel", record("Photo/1.jpg", "one"));
    QCOMPARE(m_mgr.unpack(m_root + "fwd.kel", m_root + "fwd"), 1);
    QCOMPARE(readFile(m_root + "fwd/Photo/1.jpg"), QByteArray("one"));
}

void TestZipFileMgr::emptyRecordMakesEmptyFile()
{
    // The second record shows that a data size of 0 takes no bytes from what follows: the read has
    // to go on exactly at the next name length.
    writeFile(m_root + "e.kel", record("empty.txt", "") + record("y.txt", "y"));
    QCOMPARE(m_mgr.unpack(m_root + "e.kel", m_root + "t"), 2);
    QCOMPARE(QFileInfo(m_root + "t/empty.txt").size(), 0);
    QCOMPARE(readFile(m_root + "t/y.txt"), QByteArray("y"));
    // A size field is unsigned: "-3" claims 4 GiB, which no writer makes, so
    // the read ends there instead of taking the bytes behind as records.
    writeFile(m_root + "n.kel", record("empty.txt", "") + le32(5) + "x.txt" + le32(quint32(-3)) + record("y.txt", "y"));
    // The records before the bad size are kept; neither the file with that size nor the one behind
    // it is made.
    QCOMPARE(m_mgr.unpack(m_root + "n.kel", m_root + "n"), -1);
    QCOMPARE(QFileInfo(m_root + "n/empty.txt").size(), 0);
    QVERIFY(!QFile::exists(m_root + "n/x.txt"));
    QVERIFY(!QFile::exists(m_root + "n/y.txt"));
}

void TestZipFileMgr::nothingToPackLeavesOldPackage()
{
    // Neither an empty sub-folder nor a file without a dot in its name gives a record, so this
    // folder counts as having nothing to pack.
    QVERIFY(QDir().mkpath(m_root + "empty/sub"));
    writeFile(m_root + "empty/noext", "x");
    writeFile(m_root + "old.kel", "old package");
    QCOMPARE(m_mgr.pack(m_root + "empty/", m_root + "new.kel"), 0);
    QVERIFY(!QFile::exists(m_root + "new.kel"));
    // pack() answers 0, not -1, and save() takes that as success. The old package must still be
    // there, not replaced by one of 0 bytes.
    QVERIFY(m_mgr.save(m_root + "empty/", m_root + "old.kel"));
    QCOMPARE(readFile(m_root + "old.kel"), QByteArray("old package"));
    // A folder that does not exist is no save at all.
    QVERIFY(m_mgr.save(m_root + "nothere/", m_root + "old.kel"));
    QCOMPARE(readFile(m_root + "old.kel"), QByteArray("old package"));
}

void TestZipFileMgr::failedWriteKeepsOldPackage()
{
    ReportCatcher catcher;
    writeFile(m_root + "P/a.txt", "a");
    // Too large for the format: the size field would not hold it. A sparse
    // file costs no disk space.
    QFile huge(m_root + "P/huge.bin");
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // 2147483648 is 2^31, one byte more than the largest size accepted, so this is the smallest
    // file that must be refused.
    QVERIFY(huge.resize(Q_INT64_C(2147483648)));
    huge.close();
    writeFile(m_root + "old.kel", "old package");
    // a.txt could be packed, but one file that cannot be fails the whole package. The old one
    // keeps its bytes, so the new package must not be written straight over it.
    QCOMPARE(m_mgr.pack(m_root + "P/", m_root + "old.kel"), -1);
    QCOMPARE(readFile(m_root + "old.kel"), QByteArray("old package"));
    QVERIFY(!m_mgr.save(m_root + "P/", m_root + "old.kel"));
    QCOMPARE(readFile(m_root + "old.kel"), QByteArray("old package"));
    // Two calls failed but there is one report: pack() only returns -1, and save() is the one that
    // tells the operator.
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY(catcher.reports.first().contains("huge.bin"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_root).entryList(QDir::Files | QDir::Hidden), QStringList{"old.kel"});

    // A small file makes exactly its record.
    QVERIFY(QFile::remove(m_root + "P/huge.bin"));
    QByteArray out;
    QBuffer buffer(&out);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(m_mgr.writeEntry(m_root + "P", "a.txt", &buffer));
    QCOMPARE(out, record("a.txt", "a"));
}

void TestZipFileMgr::largestFileIsPackedWhole()
{
    // 2^31 - 1 bytes is the largest size the signed field holds: the record
    // is written whole and claims that size. A sparse file costs no disk space.
    QFile big(m_root + "P/big.bin");
    QVERIFY(QDir().mkpath(m_root + "P"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(Q_INT64_C(2147483647)));
    big.close();
    CountingDevice out;
    QString error;
    QVERIFY2(m_mgr.writeEntry(m_root + "P", "big.bin", &out, &error), qPrintable(error));
    // 4 bytes of name length, 7 for "big.bin", 4 of data size and the data: 2147483662 in all,
    // already more than a signed 32-bit count can hold.
    QCOMPARE(out.written, Q_INT64_C(4) + 7 + 4 + Q_INT64_C(2147483647));
    // The first 15 bytes are the fields before the data: 4 + 7 + 4. The size ff ff ff 7f is
    // 0x7fffffff with its low byte first.
    QCOMPARE(out.head.left(15), QByteArray::fromHex("07000000") + "big.bin" + QByteArray::fromHex("ffffff7f"));
}

void TestZipFileMgr::unreadableOrShrinkingFileFailsTheEntry_data()
{
    // Kernel attribute files serve both cases, for any user: "rescan" cannot
    // be opened for reading, and "uevent_seqnum" claims 4096 bytes but gives
    // only a few.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // The folder is left empty and filled in by the test itself: this table is built before init()
    // makes the folder for the row, so m_root would still name an earlier one.
    QTest::newRow("missing") << QString() << "gone.txt" << "Cannot read";
    QTest::newRow("unreadable") << "/sys/bus/pci" << "rescan" << "Cannot read";
    QTest::newRow("shrinking") << "/sys/kernel" << "uevent_seqnum" << "changed while it was being packed";
}

void TestZipFileMgr::unreadableOrShrinkingFileFailsTheEntry()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    if (folder.isEmpty())
        folder = m_root;
    else if (!QFileInfo::exists(folder + "/" + name))
        QSKIP("this machine has no such kernel attribute file");
    QByteArray bytes;
    QBuffer out(&bytes);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QString error;
    // writeEntry() is called directly, since a single file is enough here and the reason comes
    // back in the error text. That text must name the file, so that the operator knows which one
    // stopped the save.
    QVERIFY(!m_mgr.writeEntry(folder, name, &out, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(name), qPrintable(error));
}

void TestZipFileMgr::linkedFolderIsNotPacked()
{
    writeFile(m_root + "P/a.txt", "a");
    writeFile(m_root + "outside/secret.txt", "s");
    // The link is called Photo, a folder name that is packed when the folder is real, and the file
    // behind it has a suffix. Only the link keeps it out of the package.
    QVERIFY(QFile::link(m_root + "outside", m_root + "P/Photo"));
    QVERIFY(QFile::link(m_root + "P", m_root + "P/loop.d")); // a loop back to itself
    // The answer 1 also shows that the walk ends: going into loop.d would lead back to P again and
    // again.
    QCOMPARE(m_mgr.pack(m_root + "P/", m_root + "p.kel"), 1);
    QCOMPARE(readFile(m_root + "p.kel"), record("a.txt", "a"));
}

void TestZipFileMgr::unwritableFileFailsTheUnpack_data()
{
    // Device nodes refuse even a privileged user: one has no driver, the
    // other (the "full" device) takes no byte.
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("major");
    QTest::newRow("cannot be opened") << 0 << 0;
    QTest::newRow("write fails") << 7 << 1;
}

void TestZipFileMgr::unwritableFileFailsTheUnpack()
{
    QFETCH(int, minor);
    QFETCH(int, major);
    const QString target = m_root + "t/";
    QVERIFY(QDir().mkpath(target));
    // Making a device node needs privileges on Linux, so for an ordinary user this test is
    // skipped, not failed.
    if (::mknod(QFile::encodeName(target + "x.txt").constData(), S_IFCHR | 0666, makedev(major, minor)) != 0)
        QSKIP("device nodes cannot be made here");
    // The file that fails stands between two good ones, so the checks can tell that a.txt was
    // written before the failure and that z.txt was not tried after it.
    writeFile(m_root + "p.kel", record("a.txt", "A") + record("x.txt", "XXXX") + record("z.txt", "Z"));
    QString error;
    QCOMPARE(m_mgr.unpack(m_root + "p.kel", target, &error), -1);
    QVERIFY2(error.startsWith("Cannot write") && error.contains("x.txt"), qPrintable(error));
    QCOMPARE(readFile(target + "a.txt"), QByteArray("A"));
    QVERIFY(!QFile::exists(target + "z.txt"));
}

void TestZipFileMgr::backslashInFileNameIsNotPacked()
{
    // On Linux a backslash is an ordinary character in a file name, but in a package it separates
    // folders: stored as it is, this file would come back as name.txt in a folder called odd. It
    // is left out instead.
    writeFile(m_root + "P/odd\\name.txt", "odd");
    writeFile(m_root + "P/fine.txt", "fine");
    QStringList names;
    m_mgr.listFiles(m_root + "P/", names);
    QCOMPARE(names, QStringList{"fine.txt"});
}

void TestZipFileMgr::unsafeNamesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("parent") << QByteArray("..\\evil.txt");
    QTest::newRow("parent, slash") << QByteArray("../evil.txt");
    QTest::newRow("parent inside") << QByteArray("Photo\\..\\..\\evil.txt");
    QTest::newRow("parent at end") << QByteArray("Photo\\..");
    QTest::newRow("dot part") << QByteArray(".\\evil.txt");
    QTest::newRow("leading backslash") << QByteArray("\\evil.txt");
    QTest::newRow("absolute") << QByteArray("@/evil.txt"); // @: the test's own folder
    QTest::newRow("drive") << QByteArray("C:\\evil.txt");
    QTest::newRow("drive relative") << QByteArray("c:evil.txt");
    QTest::newRow("colon") << QByteArray("Photo\\a:b.txt");
    QTest::newRow("empty part") << QByteArray("Photo\\\\evil.txt");
    QTest::newRow("trailing separator") << QByteArray("Photo\\");
    // The length 5 is given so that the bytes after the zero are part of the name; a plain literal
    // would give the same empty name as the first row.
    QTest::newRow("only a zero") << QByteArray("\0rest", 5);
}

void TestZipFileMgr::unsafeNamesAreSkipped()
{
    QFETCH(QByteArray, name);
    name.replace('@', QFile::encodeName(m_work->path()));
    // The name is cut at its first zero byte before it is judged, so "\0rest" is checked as an
    // empty name.
    QVERIFY(!CZipFileMgr::isSafeEntryName(QString::fromUtf8(name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0')))));
    // The target lies three levels below m_root and does not exist yet. A name that climbs one or
    // two levels still ends inside the temporary folder, where the listings below would find it.
    const QString target = m_root + "a/b/target/";
    // The bad record stands between two good ones. Both must land, so a refused name costs only
    // its own record and its data is still stepped over correctly.
    writeFile(m_root + "p.kel", record("first.txt", "1") + record(name, "EVIL") + record("Photo\\last.txt", "2"));
    QCOMPARE(m_mgr.unpack(m_root + "p.kel", target), 2);
    QCOMPARE(tree(m_root + "a"), (QStringList{"b/target/Photo/last.txt", "b/target/first.txt"}));
    QCOMPARE(tree(m_root).filter("evil"), QStringList());
}

void TestZipFileMgr::linkOutOfTargetIsNotFollowed()
{
    const QString target = m_root + "target/";
    QVERIFY(QDir().mkpath(target + "inner"));
    QVERIFY(QDir().mkpath(m_root + "outside"));
    QVERIFY(QFile::link(m_root + "outside", target + "Photo"));
    // The file behind this link does not exist. Opening the link for writing would create it in
    // the outside folder, so a check for existing files alone would not be enough.
    QVERIFY(QFile::link(m_root + "outside/file.txt", target + "file.txt"));
    // A link that stays inside the target is still used: linkin\ok.txt ends up in inner/ok.txt.
    QVERIFY(QFile::link(target + "inner", target + "linkin"));
    // A folder beside the target whose name begins like the target's.
    QVERIFY(QDir().mkpath(m_root + "target2"));
    // "target2" begins with "target", so comparing paths as plain text without the separator
    // behind the folder name would take it for a place inside the target.
    QVERIFY(QFile::link(m_root + "target2", target + "Image"));
    writeFile(m_root + "p.kel", record("Photo\\x.txt", "EVIL") + record("file.txt", "EVIL")
                                    + record("linkin\\ok.txt", "ok") + record("Image\\y.txt", "EVIL"));
    m_mgr.unpack(m_root + "p.kel", target);
    QCOMPARE(tree(m_root + "outside"), QStringList());
    QCOMPARE(tree(m_root + "target2"), QStringList());
    QCOMPARE(readFile(target + "inner/ok.txt"), QByteArray("ok"));
}

void TestZipFileMgr::truncatedPackage_data()
{
    // Each tail stops in a different field: 2 of 4 length bytes, 5 of 9 name bytes, 1 of 4 size
    // bytes, and 15000 of 20000 data bytes. In the last row data may already have been copied when
    // the end is reached.
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("length cut") << QByteArray("\x05\x00", 2);
    QTest::newRow("name cut") << (le32(9) + "cut.t");
    QTest::newRow("size cut") << (le32(7) + "cut.txt" + QByteArray("\x03", 1));
    QTest::newRow("data cut") << (le32(7) + "cut.txt" + le32(20000) + QByteArray(15000, 'c'));
}

void TestZipFileMgr::truncatedPackage()
{
    QFETCH(QByteArray, tail);
    ReportCatcher catcher;
    writeFile(m_root + "t.kel", record("a.txt", "A") + record("Photo\\b.jpg", "B") + tail);
    QString error;
    // Even with two good records the answer is -1, not 2, so a caller cannot mistake a cut package
    // for a short one.
    QCOMPARE(m_mgr.unpack(m_root + "t.kel", m_root + "out", &error), -1);
    QVERIFY(!error.isEmpty());
    // The records before stay; the cut one leaves no partial file.
    QCOMPARE(tree(m_root + "out"), (QStringList{"Photo/b.jpg", "a.txt"}));
}

void TestZipFileMgr::hugeNameLengthIsAnError()
{
    // This record is complete, with all its 10240 name bytes and a data size of 0, so it is the
    // length that is refused and not a missing byte.
    writeFile(m_root + "h.kel", record("a.txt", "A") + le32(10240) + QByteArray(10240, 'n') + le32(0));
    QCOMPARE(m_mgr.unpack(m_root + "h.kel", m_root + "out"), -1);
    // 0x80000001 is negative when read as a signed 32-bit number; it must not slip past a check
    // that only looks for lengths that are too large.
    writeFile(m_root + "s.kel", le32(0x80000001u) + "x");
    QCOMPARE(m_mgr.unpack(m_root + "s.kel", m_root + "out2"), -1);
    // The longest allowed name is read; its folders run deeper than the disk
    // allows, so the record is passed over and the one after it lands.
    QByteArray longName;
    // Each round adds 199 letters and a backslash, so 50 rounds give 10000 bytes, and 239 more
    // make 10239. No single part is longer than 239 bytes, within the usual limit of 255 for one
    // name; it is the path as a whole that is too long.
    while (longName.size() < 10000)
        longName += QByteArray(199, 'd') + '\\';
    longName += QByteArray(10239 - longName.size(), 'f');
    QCOMPARE(longName.size(), 10239);
    QVERIFY(CZipFileMgr::isSafeEntryName(QString::fromUtf8(longName)));
    writeFile(m_root + "l.kel", record("a.txt", "A") + record(longName, "L") + record("after.txt", "B"));
    QString error;
    // Three records, two files: a path the disk refuses is not counted and, unlike a failed write,
    // does not end the unpack.
    QCOMPARE(m_mgr.unpack(m_root + "l.kel", m_root + "out3", &error), 2);
    QCOMPARE(readFile(m_root + "out3/after.txt"), QByteArray("B"));
    // One byte more is the first length that is refused.
    writeFile(m_root + "m.kel", record("a.txt", "A") + record(longName + 'f', "L") + record("after.txt", "B"));
    QCOMPARE(m_mgr.unpack(m_root + "m.kel", m_root + "out4", &error), -1);
    QVERIFY2(error.contains("10240 bytes"), qPrintable(error));
}

void TestZipFileMgr::openPackageReplacesWorkingFolder()
{
    const QString target = m_root + "Project/";
    writeFile(target + "project.db", "old db");
    writeFile(target + "Photo/1.jpg", "old photo");
    writeFile(target + ".keep", "hidden stays");
    // A name without a dot is not packed, yet it is cleared away here: clearing spares hidden
    // files only, so ".keep" is the one old file left.
    writeFile(target + "noext", "goes");
    QVERIFY(QDir().mkpath(target + "pdf"));
    writeFile(m_root + "new.kel",
              record("project.db", "new db") + record("Image\\2.png", "img") + record("Image\\.thumbs", "t"));
    QVERIFY(m_mgr.openPackage(m_root + "new.kel", target));
    // Hidden files of the package arrive like the others.
    QCOMPARE(tree(target), (QStringList{".keep", "Image/.thumbs", "Image/2.png", "project.db"}));
    QCOMPARE(readFile(target + "Image/.thumbs"), QByteArray("t"));
    QCOMPARE(readFile(target + "project.db"), QByteArray("new db"));
    // Folders stay, and no working folder is left behind.
    QVERIFY(QFileInfo(target + "Photo").isDir());
    QVERIFY(QFileInfo(target + "pdf").isDir());
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Project", "new.kel"}));
}

void TestZipFileMgr::openPackageIsAllOrNothing()
{
    ReportCatcher catcher;
    const QString target = m_root + "Project/";
    writeFile(target + "project.db", "old db");
    writeFile(target + "Photo/1.jpg", "old photo");
    const QStringList before = tree(target);
    // The first record is whole and holds a new project.db; the second claims 6 name bytes and has
    // 5. Unpacking straight into the target would have replaced the database before the damage was
    // met.
    writeFile(m_root + "cut.kel", record("project.db", "new db") + le32(6) + "x.txt");
    QVERIFY(!m_mgr.openPackage(m_root + "cut.kel", target));
    QCOMPARE(tree(target), before);
    QCOMPARE(readFile(target + "project.db"), QByteArray("old db"));
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY(!m_mgr.openPackage(m_root + "missing.kel", target));
    QCOMPARE(tree(target), before);
    // A package that is not there is reported as well, with the working folder untouched.
    QCOMPARE(catcher.reports.size(), 2);
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Project", "cut.kel"}));
}

void TestZipFileMgr::failedMoveInPutsTheOldFilesBack()
{
    // The package is read whole, but its file "Photo" cannot take the place
    // of the folder "Photo/": the files already moved in go, the old ones
    // come back byte for byte.
    ReportCatcher catcher;
    const QString target = m_root + "Project/";
    writeFile(target + "project.db", "old db");
    writeFile(target + "Photo/1.jpg", "old photo");
    writeFile(target + "notes.txt", "notes");
    const QStringList before = tree(target);
    // Clearing the target removes files but keeps folders, so Photo/ is still in the way when the
    // file of that name arrives. By then the old files are already out of place, which is why they
    // have to be put back.
    writeFile(m_root + "p.kel", record("Image\\2.png", "img") + record("Photo", "a file") + record("project.db", "new"));
    QVERIFY(!m_mgr.openPackage(m_root + "p.kel", target));
    QCOMPARE(tree(target), before);
    QCOMPARE(readFile(target + "project.db"), QByteArray("old db"));
    QCOMPARE(readFile(target + "Photo/1.jpg"), QByteArray("old photo"));
    QCOMPARE(readFile(target + "notes.txt"), QByteArray("notes"));
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY2(catcher.reports.first().contains("Photo"), qPrintable(catcher.reports.first()));
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Project", "p.kel"}));
}

void TestZipFileMgr::openPackageFromInsideTargetIsRefused()
{
    ReportCatcher catcher;
    const QString target = m_root + "Project/";
    writeFile(target + "project.db", "db");
    // The package is whole and holds a project.db, so only its place speaks against it: clearing
    // the target for the new files would take the package away too.
    writeFile(target + "backup/p.kel", record("project.db", "other"));
    QVERIFY(!m_mgr.openPackage(target + "backup/p.kel", target));
    QCOMPARE(readFile(target + "project.db"), QByteArray("db"));
    QVERIFY(QFile::exists(target + "backup/p.kel"));
    QCOMPARE(catcher.reports.size(), 1);
}

void TestZipFileMgr::openInstallPackageAndTemplate()
{
    // An empty path and a file that does not exist both give false, before the working layout is
    // touched.
    QVERIFY(!m_mgr.openInstallPackage(QString()));
    QVERIFY(!m_mgr.openInstallPackage(m_root + "nothing.Ikel"));
    writeFile(g_strInstallDir + "Install.db", "old");
    // A new project's layout must be a layout database to be opened.
    CDatabaseProject(m_root + "layout.db").commit();
    const QByteArray layout = readFile(m_root + "layout.db");
    QVERIFY(!layout.isEmpty());
    writeFile(m_root + "i.Ikel", record("Install.db", layout) + record("Image\\a.png", "a"));
    QVERIFY(m_mgr.openInstallPackage(m_root + "i.Ikel"));
    QCOMPARE(readFile(g_strInstallDir + "Install.db"), layout);
    QCOMPARE(readFile(g_strInstallDir + "Image/a.png"), QByteArray("a"));

    QVERIFY(!m_mgr.openTemplate(QString()));
    QVERIFY(m_mgr.openTemplate(m_root + "i.Ikel"));
    // openTemplate() brings the same kind of package into the temp folder and not into
    // g_strInstallDir.
    QCOMPARE(readFile(g_strAppDir + "temp/Install.db"), layout);

    // One that is not is refused, the working layout as it was.
    writeFile(m_root + "g.Ikel", record("Install.db", "layout") + record("Image\\b.png", "b"));
    const QStringList before = tree(g_strInstallDir);
    ReportCatcher catcher;
    QVERIFY(!m_mgr.openInstallPackage(m_root + "g.Ikel"));
    QCOMPARE(tree(g_strInstallDir), before);
    QCOMPARE(readFile(g_strInstallDir + "Install.db"), layout);
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY2(catcher.reports.first().contains("Its Install.db cannot be read as a project database"),
             qPrintable(catcher.reports.first()));
}

// A new project's template that holds no scene layout would leave the
// working one without any: refused, told, the layout's files as they were.
void TestZipFileMgr::templateWithoutALayoutIsRefused()
{
    writeFile(g_strInstallDir + "Install.db", "old");
    writeFile(g_strInstallDir + "Image/a.png", "a");
    const QStringList before = tree(g_strInstallDir);
    // The package itself is sound and carries an image; the one thing it lacks is Install.db.
    writeFile(m_root + "t.Ikel", record("Image\\b.png", "b"));
    ReportCatcher catcher;
    QVERIFY(!m_mgr.openInstallPackage(m_root + "t.Ikel"));
    QCOMPARE(tree(g_strInstallDir), before);
    QCOMPARE(readFile(g_strInstallDir + "Install.db"), QByteArray("old"));
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY2(catcher.reports.first().contains("It holds no Install.db."), qPrintable(catcher.reports.first()));
}

void TestZipFileMgr::packageWithoutItsDatabase_data()
{
    QTest::addColumn<QByteArray>("package");
    // The text is also empty for damaged packages: lacksDatabase() speaks only when the database
    // is known to be absent or empty, and leaves a package it cannot read to the end to
    // openPackage().
    QTest::addColumn<QString>("lacks"); // empty: nothing amiss
    const QByteArray db = record("project.db", "DB");
    QTest::newRow("the database and more") << (record("Photo\\a.jpg", "A") + db) << QString();
    QTest::newRow("no bytes at all") << QByteArray() << "The file is empty: it holds no project.db.";
    QTest::newRow("other files only") << (record("Photo\\a.jpg", "A") + record("marker.txt", "m"))
                                      << "It holds no project.db.";
    // The whole stored name has to match; a project.db inside a folder does not count.
    QTest::newRow("the database in a sub-folder") << record("Photo\\project.db", "DB") << "It holds no project.db.";
    QTest::newRow("the database without a byte") << record("project.db", QByteArray()) << "Its project.db is empty.";
    // Damage is the open's to report (it keeps the working folder).
    QTest::newRow("cut inside the database") << db.left(db.size() - 1) << QString();
    QTest::newRow("cut before the database") << record("Photo\\a.jpg", "A").left(9) << QString();
    // 0x90000000 is more than 2^31 - 1, so the size cannot be stepped over and the database behind
    // it is never reached.
    QTest::newRow("a size no package carries") << (le32(1) + "x" + le32(0x90000000u) + db) << QString();
}

// What a package must hold to be opened as a meeting, read without
// unpacking anything: its database, not empty, and every record whole.
void TestZipFileMgr::packageWithoutItsDatabase()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, lacks);
    writeFile(m_root + "p.kel", package);
    const QString said = m_mgr.lacksDatabase(m_root + "p.kel", "project.db");
    // The empty case needs an exact comparison, since contains() is true for an empty text and
    // would accept whatever was said.
    if (lacks.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.contains(lacks), qPrintable(said));
}

void TestZipFileMgr::packageThatHoldsNoProjectIsRefusedByTheWindow_data()
{
    QTest::addColumn<bool>("layout");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("lacks");
    // Three rows for each of the two kinds of package: no bytes, no database, and a database of 0
    // bytes. The row names carry the kind, so a failure shows which of the two open functions it
    // came from.
    for (const bool layout : {false, true}) {
        const QByteArray db = layout ? QByteArray("Install.db") : QByteArray("project.db");
        const char* kind = layout ? "scene layout" : "meeting";
        QTest::addRow("%s, 0 bytes", kind) << layout << QByteArray()
                                            << QString::fromLatin1("The file is empty: it holds no " + db);
        QTest::addRow("%s, without %s", kind, db.constData())
            << layout << record("Image\\a.png", "A") << QString::fromLatin1("It holds no " + db);
        QTest::addRow("%s, with an empty %s", kind, db.constData())
            << layout << (record(db, QByteArray()) + record("Image\\a.png", "A"))
            << QString::fromLatin1("Its " + db + " is empty.");
    }
}

// Opening a package that holds no meeting (or no scene layout) would
// replace the working one with an empty one: it is refused before anything
// is asked or replaced, the operator reads what the package lacks, and the
// working database is byte for byte what it was.
void TestZipFileMgr::packageThatHoldsNoProjectIsRefusedByTheWindow()
{
    QFETCH(bool, layout);
    QFETCH(QByteArray, package);
    QFETCH(QString, lacks);
    MainWindow window;
    g_pMainWindow = &window;
    // Declared after the window, so it runs before the window is destroyed: the global pointer
    // never names a window that is gone, even when a check returns early.
    const auto reset = qScopeGuard([] { g_pMainWindow = nullptr; });
    window.loadInstallProject();
    window.loadMeetingProject();
    // Both projects are saved first, so that the databases lie on disk and can be compared byte
    // for byte after the refusal.
    QVERIFY(window.saveInstallProject());
    window.sl_clickToolEditSave();
    const QString database = layout ? g_strInstallDir + "Install.db" : g_strProjectDir + "project.db";
    const QByteArray before = readFile(database);
    QVERIFY(before.size() > 0);
    const QStringList filesBefore = tree(layout ? g_strInstallDir : g_strProjectDir);
    const QString file = m_root + (layout ? "empty.Ikel" : "empty.kel");
    writeFile(file, package);
    // A known message is set so that the last checks can show that a refused open leaves the
    // status bar alone.
    window.statusBar()->showMessage("Saved before.");

    QStringList asked;
    // Each question is recorded and answered with yes. Had the window asked before refusing, the
    // answer would have let the open go on and the text would show up in the list.
    const auto previous = KelTest::answerBoxes([&asked](const QString&, const QString& text, const QStringList&) {
        asked << text;
        return 0; // yes to every question
    });
    ReportCatcher catcher;
    const bool opened = layout ? window.openInstallPackage(file) : window.openMeetingPackage(file);
    // Put back before the first check, because a failing check returns from the test at once and
    // would leave the handler, which holds a reference to a local list, in place.
    Prompts::setBoxHandler(previous);

    QVERIFY(!opened);
    QCOMPARE(asked, QStringList());
    QCOMPARE(readFile(database), before);
    QCOMPARE(tree(layout ? g_strInstallDir : g_strProjectDir), filesBefore);
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY2(catcher.reports.first().contains(lacks), qPrintable(catcher.reports.first()));
    QVERIFY2(catcher.reports.first().contains(layout ? "the working scene layout was left as it was"
                                                     : "the working meeting was left as it was"),
             qPrintable(catcher.reports.first()));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved before."));
    // The window must not remember the refused package as its current file, or a later save could
    // go to that path.
    QVERIFY((layout ? window.m_strInstallFile : window.m_strProjectFile).isEmpty());
}

void TestZipFileMgr::removeFilesKeepsFoldersAndDoesNotFollowLinks()
{
    const QString f = m_root + "w/";
    writeFile(f + "a.txt", "a");
    // A file without a dot in its name, two folders down: removal goes through all levels and,
    // unlike packing, does not look at the suffix.
    writeFile(f + "sub/deep/b", "b");
    writeFile(f + ".hidden", "h");
    writeFile(m_root + "outside/precious.txt", "p");
    QVERIFY(QFile::link(m_root + "outside", f + "link"));
    // Given a folder, removeFiles() empties it and leaves the folders standing; given a single
    // file, as further below, it removes that file.
    m_mgr.removeFiles(QFileInfo(f));
    QCOMPARE(tree(f), QStringList{".hidden"});
    QVERIFY(QFileInfo(f + "sub/deep").isDir());
    QCOMPARE(readFile(m_root + "outside/precious.txt"), QByteArray("p"));
    writeFile(m_root + "single.txt", "s");
    m_mgr.removeFiles(QFileInfo(m_root + "single.txt"));
    QVERIFY(!QFile::exists(m_root + "single.txt"));
}

void TestZipFileMgr::saveAsFilterFollowsMode()
{
    writeFile(m_root + "P/a.txt", "a");
    QStringList filters;
    const QString target = m_root + "chosen.kel";
    // The handler notes the caption and filter of each call and always chooses the same target.
    // The one it replaces is returned and kept, since the guard below needs it.
    auto previous = KelTest::answerFiles([&](const QString& caption, const QString&, const QString& filter) {
        filters.append(caption + "|" + filter);
        return target;
    });
    const int mode = g_pUserMgr->currentMode();
    // The chooser and the user are shared: they go back even when a check fails.
    const auto restore = qScopeGuard([&] {
        Prompts::setFileHandler(previous);
        g_pUserMgr->m_pCurrentUser = g_pUserMgr->userForMode(mode);
    });
    g_pUserMgr->m_pCurrentUser = g_pUserMgr->userForMode(USER_EDIT);
    QCOMPARE(m_mgr.saveAs(m_root + "P/"), target);
    QCOMPARE(readFile(target), record("a.txt", "a"));
    // Removed after each save, so that the next call does not raise the overwrite question and the
    // next removal shows that the file was written again.
    QVERIFY(QFile::remove(target));
    // Only the edit user saves as *.kel; this user and the project user are both offered *.Ikel,
    // which gives the same filter twice in the list below.
    g_pUserMgr->m_pCurrentUser = g_pUserMgr->userForMode(USER_CONSUMER);
    m_mgr.saveAs(m_root + "P/");
    QVERIFY(QFile::remove(target));
    g_pUserMgr->m_pCurrentUser = g_pUserMgr->userForMode(USER_PROJECT);
    m_mgr.saveAs(m_root + "P/");
    g_pUserMgr->m_pCurrentUser = g_pUserMgr->userForMode(mode);
    QCOMPARE(filters, (QStringList{"Save As|KEL Project(*.kel)", "Save As|KEL Project(*.Ikel)",
                                   "Save As|KEL Project(*.Ikel)"}));
    // A cancelled chooser writes nothing.
    KelTest::answerFiles([](const QString&, const QString&, const QString&) { return QString(); });
    // Clears away the file of the third save, so that a target found after the cancelled chooser
    // could only have come from that call.
    QVERIFY(QFile::remove(target));
    QCOMPARE(m_mgr.saveAs(m_root + "P/"), QString());
    QVERIFY(!QFile::exists(target));
}

void TestZipFileMgr::saveAsOverwriteQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    // The answers are the full button labels, as they are looked up among the button texts of the
    // box.
    QTest::newRow("yes") << "Yes(Y)" << true;
    QTest::newRow("no") << "No(N)" << false;
    QTest::newRow("closed") << QString() << false;
}

void TestZipFileMgr::saveAsOverwriteQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    // The file to be packed and the existing target hold different bytes, so the content alone
    // shows which way the question was answered.
    writeFile(m_root + "P/a.txt", "a");
    const QString target = m_root + "exists.kel";
    writeFile(target, "old");
    auto previous = KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return target; });
    QString seenText;
    auto previousBoxes = Prompts::setBoxHandler([&](const Prompts::Box& box) {
        seenText = box.title + "|" + box.informativeText;
        // An empty answer closes the box without a button.
        return int(KelTest::buttonTexts(box).indexOf(answer));
    });
    const auto restore = qScopeGuard([&] {
        Prompts::setFileHandler(previous);
        Prompts::setBoxHandler(previousBoxes);
    });
    m_mgr.saveAs(m_root + "P/");
    // The comma and the question mark in this text are full-width characters, so the literal has
    // to be read as UTF-8.
    QCOMPARE(seenText, QString::fromUtf8("Tips|File is exist，is recover it？\n"));
    // Only the yes button replaces the file. Closing the box counts as no, and the old bytes stay.
    QCOMPARE(readFile(target), replaced ? record("a.txt", "a") : QByteArray("old"));
}

// The main function made here creates a QApplication when Qt Widgets is linked, which MainWindow
// needs. The .moc file has to be included in this source because the Q_OBJECT class is declared
// here and not in a header.
QTEST_MAIN(TestZipFileMgr)
#include "tst_zipfilemgr.moc"
