// The photo folder's names and its own records, as the members library
// keeps them: a photo import beside files copied in by hand that the folder's
// index never saw, and the start's recovery of the folder from what its
// journal and the saved "project.db" say, when the records are links, too
// large, or cut short.

#include "support/MemberWork.h"
#include "support/PromptAnswers.h"
#include "support/SceneTestSupport.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotoImport.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolder.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneGlobals.h"
#include "scene/UnreadableDatabase.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Blue or red, as the pictures of these tests are.
QString colourOf(const QString& path)
{
    const QImage image(path);
    if (image.isNull())
        return QStringLiteral("no picture");
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    if (c.blue() > 180 && c.red() < 80)
        return QStringLiteral("blue");
    if (c.red() > 180 && c.blue() < 80)
        return QStringLiteral("red");
    return c.name();
}

// Every entry below a folder with its bytes (a link as its target's path).
QMap<QString, QByteArray> contents(const QString& root)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(it.filePath());
        if (info.isSymLink())
            found.insert(name, "-> " + info.symLinkTarget().toUtf8());
        else if (info.isFile())
            found.insert(name, readAll(it.filePath()));
        else
            found.insert(name, "folder");
    }
    return found;
}

QString asidePath()
{
    return g_strProjectDir + PhotoFolder::asideFolderName();
}

QString journalPath()
{
    return asidePath() + QLatin1Char('/') + PhotoFolder::journalName();
}


void removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isFile())
        QFile::remove(path);
    else if (info.isDir())
        QDir(path).removeRecursively();
}

// What the unreadable folder holds that a recovery moved there.
QStringList setAside()
{
    return QDir(UnreadableDatabase::folder())
        .entryList({QStringLiteral("photos-aside-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// The saved meeting: Ann, whose photo is "ann.JPG".
bool saveAnn()
{
    g_pMemberMgr->clear();
    CMember* ann = g_pMemberMgr->createMember();
    ann->m_strName = QStringLiteral("Ann");
    ann->m_strPhotoName = QStringLiteral("ann.JPG");
    CDatabaseProject db(MemberTest::databasePath());
    const bool cleared = db.clearTables();
    g_pMemberMgr->saveAll(db.query());
    return db.commit() && cleared;
}

} // namespace

class TestPhotoFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void anImportTakesTheNextNameBesideAHandCopy_data();
    void anImportTakesTheNextNameBesideAHandCopy();
    void nothingMovesAcrossALinkedAsideFolder_data();
    void nothingMovesAcrossALinkedAsideFolder();
    void aLinkInPlaceOfAPhotoSetAsideStaysOut();
    void aJournalThatMustNotBePlayedIsSetAside_data();
    void aJournalThatMustNotBePlayedIsSetAside();
    void aSetAsidePhotoTheSavedMeetingNamesComesBack_data();
    void aSetAsidePhotoTheSavedMeetingNamesComesBack();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KelTest::PageDesk> m_desk;
};

void TestPhotoFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initScene(m_dir);
    if (!g_pMemberMgr)
        g_pMemberMgr = new CMemberMgr;
    if (!g_pUnitDataOpt)
        g_pUnitDataOpt = new CUnitDataOpt;
    m_desk = std::make_unique<KelTest::PageDesk>();
}

void TestPhotoFolder::init()
{
    // A folder as a start leaves it: nothing set aside, nothing of the last
    // case's records.
    PhotoFolder::instance().recover(MemberTest::databasePath());
    PhotoFolder::instance().waitForRemovals();
    g_pMemberMgr->clear();
    removeEntry(asidePath());
    QDir(UnreadableDatabase::folder()).removeRecursively();
    QDir(g_strPhotoDir).removeRecursively();
    QVERIFY(QDir().mkpath(g_strPhotoDir));
    QFile::remove(MemberTest::databasePath());
    PhotoFolder::instance().rescan();
}

void TestPhotoFolder::cleanup()
{
    m_desk->scene()->m_history.clear();
    g_pMemberMgr->clear();
    removeEntry(asidePath());
    KelTest::answerPromptsByDefault();
}

void TestPhotoFolder::anImportTakesTheNextNameBesideAHandCopy_data()
{
    QTest::addColumn<QStringList>("handCopies");
    QTest::addColumn<QString>("expected"); // the photo file the import writes
    QTest::newRow("the name written") << QStringList{"Bob.jpg"} << "Bob(1).jpg";
    QTest::newRow("the name recorded, in another case") << QStringList{"Bob.JPG"} << "Bob(1).jpg";
    QTest::newRow("both, one numbered") << QStringList{"Bob.jpg", "Bob(1).JPG"} << "Bob(2).jpg";
}

// Files copied into "Photo" by hand after the folder's index was read, under
// the name the import will write or the one Bob will record: the import
// takes the next free name, never fails, Bob shows the picture imported
// (also after a restart, when the folder is listed anew), and the hand
// copies stay as they were.
void TestPhotoFolder::anImportTakesTheNextNameBesideAHandCopy()
{
    QFETCH(QStringList, handCopies);
    QFETCH(QString, expected);
    CMember* bob = g_pMemberMgr->createMember();
    bob->m_strName = QStringLiteral("Bob");
    // The index is read before the hand copies come.
    QVERIFY(MemberPhotos::findPhotoFile(QStringLiteral("Bob.JPG")).isEmpty());
    for (const QString& name : handCopies)
        QVERIFY(writePicture(g_strPhotoDir + name, Qt::red, "JPG"));
    const QString picture = m_dir.filePath(QStringLiteral("Bob.png"));
    QVERIFY(writePicture(picture, Qt::blue, "PNG"));

    MemberPhotoCopies copies;
    QHash<QString, int> copyOf;
    copyOf.insert(picture, copies.add(picture));
    QVERIFY(copies.run(nullptr, QString()));
    const MemberPhotoImport::Plan plan = MemberPhotoImport::plan({picture}, g_pMemberMgr->m_listMembers);
    QCOMPARE(plan.matched.size(), 1);
    const MemberPhotoImport::Outcome out =
        MemberPhotoImport::apply(plan, false, QStringLiteral("Add Member Photo"), copies, copyOf);
    QVERIFY2(out.unwritten.isEmpty(), qPrintable(out.writeError));
    QCOMPARE(out.attached.size(), 1);

    QCOMPARE(bob->m_strPhotoName, PhotoFolder::recordedName(expected));
    QCOMPARE(MemberPhotos::findPhotoFile(bob->m_strPhotoName), g_strPhotoDir + expected);
    QCOMPARE(colourOf(g_strPhotoDir + expected), QStringLiteral("blue"));
    for (const QString& name : handCopies)
        QCOMPARE(colourOf(g_strPhotoDir + name), QStringLiteral("red"));
    // The next start lists the folder anew.
    PhotoFolder::instance().rescan();
    QCOMPARE(MemberPhotos::findPhotoFile(bob->m_strPhotoName), g_strPhotoDir + expected);
}

void TestPhotoFolder::nothingMovesAcrossALinkedAsideFolder_data()
{
    QTest::addColumn<QString>("journal"); // in the outside folder; empty: none
    QTest::addColumn<bool>("atStart");    // the start's recovery, or a deletion setting the photo aside
    QTest::newRow("an entry that brings a file in") << "A\t1\tcy.jpg\t1_cy.jpg\n" << true;
    QTest::newRow("an entry that takes a photo out") << "N\tann.jpg\n" << true;
    QTest::newRow("no journal") << "" << true;
    QTest::newRow("a photo set aside") << "" << false;
}

// The folder for photos set aside is a link to a folder outside the
// program's: nothing moves across it, the outside folder keeps every file
// as it was, and the start sets the link itself aside and says so.
void TestPhotoFolder::nothingMovesAcrossALinkedAsideFolder()
{
    QFETCH(QString, journal);
    QFETCH(bool, atStart);
    QTemporaryDir outsideDir;
    QVERIFY(outsideDir.isValid());
    const QString outside = outsideDir.path() + QLatin1Char('/');
    QVERIFY(writePicture(outside + "1_cy.jpg", Qt::blue, "JPG"));
    QVERIFY(writeFile(outside + "keep.txt", "the operator's own file"));
    if (!journal.isEmpty())
        QVERIFY(writeFile(outside + PhotoFolder::journalName(), journal.toUtf8()));
    QVERIFY(writePicture(g_strPhotoDir + "ann.jpg", Qt::red, "JPG"));
    PhotoFolder::instance().rescan();
    QVERIFY(QFile::link(outsideDir.path(), asidePath()));
    const QMap<QString, QByteArray> outsideBefore = contents(outside);
    const QMap<QString, QByteArray> photosBefore = contents(g_strPhotoDir);

    KelTest::SceneReportCatcher catcher;
    if (atStart) {
        PhotoFolder::instance().recover(MemberTest::databasePath(), PhotoFolder::Telling::TellOperator);
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("symbolic link")), qPrintable(catcher.reports.first()));
        // The link itself went aside, pointing where it pointed.
        QVERIFY(!QFileInfo(asidePath()).isSymLink());
        QCOMPARE(setAside().size(), 1);
        QCOMPARE(QFileInfo(UnreadableDatabase::folder() + setAside().first()).symLinkTarget(),
                 QFileInfo(outsideDir.path()).canonicalFilePath());
    } else {
        QCOMPARE(PhotoFolder::instance().setAside(QStringLiteral("ann.jpg")), PhotoFolder::Ticket(0));
    }
    PhotoFolder::instance().waitForRemovals();
    QCOMPARE(contents(outside), outsideBefore);
    QCOMPARE(contents(g_strPhotoDir), photosBefore);
}

// The journal names a photo set aside, and a link to a file outside stands
// in its place: the link is not brought into "Photo" (a package would carry
// what it points at), and the file it points at stays as it was.
void TestPhotoFolder::aLinkInPlaceOfAPhotoSetAsideStaysOut()
{
    QTemporaryDir outsideDir;
    QVERIFY(outsideDir.isValid());
    const QString secret = outsideDir.filePath(QStringLiteral("secret.jpg"));
    QVERIFY(writePicture(secret, Qt::blue, "JPG"));
    const QByteArray secretBytes = readAll(secret);
    QVERIFY(QDir().mkpath(asidePath()));
    QVERIFY(QFile::link(secret, asidePath() + "/1_cy.jpg"));
    QVERIFY(writeFile(journalPath(), "A\t1\tcy.jpg\t1_cy.jpg\n"));

    PhotoFolder::instance().recover(MemberTest::databasePath(), PhotoFolder::Telling::TellOperator);
    PhotoFolder::instance().waitForRemovals();
    const QFileInfo cy(g_strPhotoDir + "cy.jpg");
    QVERIFY(!cy.exists() && !cy.isSymLink());
    QCOMPARE(readAll(secret), secretBytes);
}

void TestPhotoFolder::aJournalThatMustNotBePlayedIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told"); // in the operator's line
    QTest::newRow("a link to /dev/zero") << "zero" << "symbolic link";
    QTest::newRow("a 200 MB journal") << "large" << "larger than 64 MB";
    QTest::newRow("a journal naming a file outside") << "outside" << "outside the photo folders";
}

// A journal the start must not play: read within its bound or not at all,
// the start finishes, the journal goes aside with the folder (renamed, not
// deleted, what it holds kept) and the operator is told where.
void TestPhotoFolder::aJournalThatMustNotBePlayedIsSetAside()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QVERIFY(QDir().mkpath(asidePath()));
    QVERIFY(writePicture(asidePath() + "/4_dee.jpg", Qt::blue, "JPG"));
    QVERIFY(writePicture(g_strPhotoDir + "ann.jpg", Qt::red, "JPG"));
    if (kind == "zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), journalPath()));
    } else if (kind == "large") {
        QFile journal(journalPath());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("A\t4\tdee.jpg\t4_dee.jpg\n");
        // Sparse: the disk holds almost nothing of it.
        QVERIFY(journal.resize(200LL * 1024 * 1024));
    } else {
        QVERIFY(writeFile(journalPath(), "A\t4\t..%2Fdee.jpg\t4_dee.jpg\nN\tann.jpg\n"));
    }
    const qint64 size = QFileInfo(journalPath()).size();
    const QMap<QString, QByteArray> photosBefore = contents(g_strPhotoDir);

    KelTest::SceneReportCatcher catcher;
    PhotoFolder::instance().recover(MemberTest::databasePath(), PhotoFolder::Telling::TellOperator);
    PhotoFolder::instance().waitForRemovals();
    QCOMPARE(catcher.reports.size(), 1);
    const QString report = catcher.reports.first();
    QVERIFY2(report.contains(told), qPrintable(report));
    QCOMPARE(setAside().size(), 1);
    const QString movedTo = UnreadableDatabase::folder() + setAside().first() + QLatin1Char('/');
    QVERIFY2(report.contains(QDir::toNativeSeparators(QDir::cleanPath(movedTo))), qPrintable(report));
    // Nothing it names moved; it and the folder's files are kept.
    QCOMPARE(contents(g_strPhotoDir), photosBefore);
    QVERIFY(!QFileInfo::exists(asidePath()));
    QCOMPARE(colourOf(movedTo + "4_dee.jpg"), QStringLiteral("blue"));
    if (kind == "zero")
        QCOMPARE(QFileInfo(movedTo + PhotoFolder::journalName()).symLinkTarget(), QStringLiteral("/dev/zero"));
    else
        QCOMPARE(QFileInfo(movedTo + PhotoFolder::journalName()).size(), size);
    // The folder takes changes again.
    const PhotoFolder::Ticket ticket = PhotoFolder::instance().setAside(QStringLiteral("ann.jpg"));
    QVERIFY(ticket != 0);
    QVERIFY(PhotoFolder::instance().putBack(ticket));
}

void TestPhotoFolder::aSetAsidePhotoTheSavedMeetingNamesComesBack_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("hasJournal");
    QTest::newRow("its line cut") << QByteArray("A\t3\tann.jpg\t3_an") << true;
    QTest::newRow("the journal empty") << QByteArray() << true;
    QTest::newRow("no journal") << QByteArray() << false;
}

// Ann's photo is set aside (an undo step held it) and the program ended
// before the journal told of it whole. The saved meeting names it and
// "Photo" lacks it: the start puts it back, says so in one line, and
// leaves nothing set aside behind.
void TestPhotoFolder::aSetAsidePhotoTheSavedMeetingNamesComesBack()
{
    QFETCH(QByteArray, journal);
    QFETCH(bool, hasJournal);
    QVERIFY(saveAnn());
    QVERIFY(QDir().mkpath(asidePath()));
    QVERIFY(writePicture(asidePath() + "/3_ann.jpg", Qt::blue, "JPG"));
    // A photo the meeting does not name goes as before.
    QVERIFY(writePicture(asidePath() + "/5_old.jpg", Qt::red, "JPG"));
    const QByteArray annsPhoto = readAll(asidePath() + "/3_ann.jpg");
    if (hasJournal)
        QVERIFY(writeFile(journalPath(), journal));

    KelTest::SceneReportCatcher catcher;
    PhotoFolder::instance().recover(MemberTest::databasePath(), PhotoFolder::Telling::TellOperator);
    PhotoFolder::instance().waitForRemovals();
    QCOMPARE(readAll(g_strPhotoDir + "ann.jpg"), annsPhoto);
    QCOMPARE(MemberPhotos::findPhotoFile(QStringLiteral("ann.JPG")), g_strPhotoDir + "ann.jpg");
    QVERIFY(!QFileInfo::exists(g_strPhotoDir + "old.jpg"));
    QVERIFY(!QFileInfo::exists(asidePath()));
    QCOMPARE(catcher.reports, QStringList());
    QCOMPARE(catcher.news.size(), 1);
    const QString line = catcher.news.first();
    QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("1 photo(s)")) && line.contains(QStringLiteral("put back"))
                 && line.contains(QDir::toNativeSeparators(QDir::cleanPath(g_strPhotoDir))),
             qPrintable(line));
}

QTEST_MAIN(TestPhotoFolder)
#include "tst_photofolder.moc"
