// The meeting's load settles the photo folder from its own records before
// anything shows: a journal it must not read whole is set aside and the
// load goes on; a photo set aside that the saved meeting names comes back
// though its journal line was cut; the operator hears of both. A start
// lists the photo folder once, whatever it settles, and a save's syncs of
// the photo journal run beside the window. The journal a killed program
// left is played on a thread of its own while the window answers; a kill
// during that playback (a real child process) leaves the next start every
// photo the saved meeting names.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "app/CMem_OneProject.h"
#include "members/MemberActions.h"
#include "members/PhotoFolder.h"
#include "members/PhotoFolderIndex.h"
#include "platform/prompts/Prompts.h"
#include "scene/CDatabaseProject.h"
#include "scene/UnreadableDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Counts the times a folder itself is opened (each listing opens it), by
// whatever code: the system tells, not the program.
class FolderOpens
{
public:
    explicit FolderOpens(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                          IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE);
    }
    ~FolderOpens()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool watching() const { return m_watch >= 0; }
    int count()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return m_opens;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                // The folder's own events carry no name; those of what is in it do.
                if ((e->mask & IN_OPEN) && e->len == 0)
                    ++m_opens;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int m_fd = -1;
    int m_watch = -1;
    int m_opens = 0;
};

bool writePicture(const QString& path, const QColor& colour)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "JPG");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The members of a hall, "Member k" with the photo "pk.JPG" each, saved to
// the meeting's "project.db" with their photo files (each of its own
// colour); a copy of the photos goes to copies.
bool saveHall(int count, const QString& copies)
{
    g_pMemberMgr->clear();
    bool written = QDir().mkpath(copies);
    for (int k = 1; k <= count; ++k) {
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = QStringLiteral("Member %1").arg(k);
        m->m_strPhotoName = QStringLiteral("p%1.JPG").arg(k);
        const QString file = QStringLiteral("p%1.jpg").arg(k);
        written = writePicture(g_strPhotoDir + file, QColor::fromHsv((k * 37) % 360, 255, 128 + k % 128)) && written;
        written = QFile::copy(g_strPhotoDir + file, copies + file) && written;
    }
    CDatabaseProject db(g_strProjectDir + "project.db");
    written = db.clearTables() && written;
    g_pMemberMgr->saveAll(db.query());
    written = db.commit() && written;
    g_pMemberMgr->clear();
    PhotoFolder::instance().rescan();
    return written;
}

// What is hidden in a folder (what the photo object sets aside or leaves
// to be removed).
QStringList hiddenIn(const QString& folder)
{
    QStringList hidden;
    for (const QString& f : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (f.startsWith(QLatin1Char('.')))
            hidden << f;
    return hidden;
}

const char* const kChildFlag = "--photoload-child";

// The child, in the program folder given: "set-aside" sets every photo of
// the hall aside and places a new one, as unsaved steps do, then is killed;
// "load" loads the meeting as a start does and is killed after the played-th
// entry of the journal's playback.
int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QByteArray what = argv[2];
    createGlobalObjects();
    createDataFolders(QString::fromLocal8Bit(argv[3]));
    KelTest::answerPromptsByDefault();
    if (what == "set-aside") {
        QStringList names;
        for (const QString& f : QDir(g_strPhotoDir).entryList(QDir::Files))
            names << f;
        const QList<PhotoFolder::Ticket> tickets = PhotoFolder::instance().setAside(names);
        const QString picture = g_strProjectDir + "new-picture.jpg";
        QString base = QStringLiteral("spare");
        QString placed;
        if (!writePicture(picture, Qt::black) || !PhotoFolder::instance().placeNew(picture, base, &placed, nullptr))
            return 2;
        const bool all = !tickets.contains(PhotoFolder::Ticket(0));
        std::printf("ASIDE %d %s\n", all ? int(tickets.size()) : -1, qPrintable(placed));
        std::fflush(stdout);
        ::kill(::getpid(), SIGKILL);
        return 3;
    }
    const int killAt = std::atoi(argv[4]);
    PhotoFolder::setPlaybackHook([killAt](int played) {
        if (played == killAt)
            ::kill(::getpid(), SIGKILL);
    });
    MainWindow window;
    g_pMainWindow = &window;
    window.loadMeetingProject();
    // Reached only when the moment never came.
    return 4;
}

// Runs the child; the line it said, empty unless it was killed.
QByteArray runKilledChild(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(kChildFlag)} + arguments);
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return QByteArray();
    }
    if (child.exitStatus() != QProcess::CrashExit)
        return QByteArray();
    return child.readAllStandardOutput().trimmed() + ' ';
}

} // namespace

class TestPhotoLoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initGlobals(m_programDir);
    }
    void cleanup()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        Prompts::setBoxHandler(nullptr);
        KelTest::answerPromptsByDefault();
    }

    void loadSettlesThePhotoFolder_data();
    void loadSettlesThePhotoFolder();
    void aStartListsThePhotoFolderOnce_data();
    void aStartListsThePhotoFolderOnce();
    void aSaveSyncsThePhotoJournalBesideTheWindow();
    void anUnchangedFolderIsNotListedAgain();
    void theWindowAnswersDuringThePlayback();
    void anOpeningPlaysUnsavedStepsBackBesideTheWindow();
    void aKillDuringThePlaybackLeavesTheSavedPhotos_data();
    void aKillDuringThePlaybackLeavesTheSavedPhotos();

private:
    QTemporaryDir m_programDir;
    std::unique_ptr<MainWindow> m_window;
};

void TestPhotoLoad::loadSettlesThePhotoFolder_data()
{
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("failure"); // told as a failure, else as news
    QTest::newRow("a link to /dev/zero") << "zero" << "symbolic link" << true;
    QTest::newRow("a 200 MB journal") << "large" << "larger than" << true;
    QTest::newRow("Ann's line cut") << "cut" << "1 photo(s) that the saved meeting names were put back" << false;
}

void TestPhotoLoad::loadSettlesThePhotoFolder()
{
    QFETCH(QString, journal);
    QFETCH(QString, told);
    QFETCH(bool, failure);
    // The saved meeting: Ann with "ann.JPG", which is set aside.
    g_pMemberMgr->clear();
    CMember* ann = g_pMemberMgr->createMember();
    ann->m_strName = QStringLiteral("Ann");
    ann->m_strPhotoName = QStringLiteral("ann.JPG");
    {
        CDatabaseProject db(g_strProjectDir + "project.db");
        QVERIFY(db.clearTables());
        g_pMemberMgr->saveAll(db.query());
        QVERIFY(db.commit());
    }
    g_pMemberMgr->clear();
    const QString aside = g_strProjectDir + PhotoFolder::asideFolderName() + '/';
    QVERIFY(QDir().mkpath(aside));
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(aside + "3_ann.jpg", "JPG"));
    const QString journalPath = aside + PhotoFolder::journalName();
    if (journal == "zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), journalPath));
    } else {
        QFile f(journalPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("A\t3\tann.jpg\t3_an");
        if (journal == "large")
            QVERIFY(f.resize(200LL * 1024 * 1024)); // sparse
    }

    QStringList news;
    Prompts::setBoxHandler([&news](const Prompts::Box& box) {
        news << box.title + '|' + box.text;
        return 0;
    });
    KelTest::ReportCatcher catcher;
    m_window = std::make_unique<MainWindow>();
    g_pMainWindow = m_window.get();
    m_window->loadMeetingProject();
    PhotoFolder::instance().waitForRemovals();

    // The load finished: Ann is there, with her photo in "Photo".
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 1);
    QVERIFY(QFile::exists(g_strPhotoDir + "ann.jpg"));
    const QStringList& said = failure ? catcher.reports : news;
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(told), qPrintable(said.first()));
    if (failure) {
        QVERIFY(news.isEmpty());
        QVERIFY2(said.first().contains(QDir::toNativeSeparators(UnreadableDatabase::folder())), qPrintable(said.first()));
        QVERIFY(!QFileInfo::exists(aside));
        QDir(UnreadableDatabase::folder()).removeRecursively();
    } else {
        QVERIFY(catcher.reports.isEmpty());
    }
    g_pMemberMgr->clear();
    QFile::remove(g_strPhotoDir + "ann.jpg");
    QFile::remove(g_strProjectDir + "project.db");
    PhotoFolder::instance().rescan();
}

void TestPhotoLoad::aStartListsThePhotoFolderOnce_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("a clean folder") << "";
    QTest::newRow("a copy cut short") << "stage";
    QTest::newRow("a journal a kill left") << "journal";
}

void TestPhotoLoad::aStartListsThePhotoFolderOnce()
{
    QFETCH(QString, left);
    // The saved meeting: Ann with "ann.JPG", Bob with "bob.JPG", among many
    // photos no member names.
    g_pMemberMgr->clear();
    for (const char* name : {"ann", "bob"}) {
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = QString::fromLatin1(name);
        m->m_strPhotoName = QString::fromLatin1(name) + ".JPG";
    }
    {
        CDatabaseProject db(g_strProjectDir + "project.db");
        QVERIFY(db.clearTables());
        g_pMemberMgr->saveAll(db.query());
        QVERIFY(db.commit());
    }
    g_pMemberMgr->clear();
    QVERIFY(writePicture(g_strPhotoDir + "bob.jpg", Qt::red));
    for (int i = 0; i < 40; ++i)
        QVERIFY(writePicture(g_strPhotoDir + QStringLiteral("other%1.jpg").arg(i), Qt::red));
    const QString aside = g_strProjectDir + PhotoFolder::asideFolderName() + '/';
    const QString stage = g_strPhotoDir + ".kel-new-cut";
    if (left == "stage") {
        QVERIFY(QDir().mkpath(stage));
        QVERIFY(writePicture(stage + "/0.jpg", Qt::red));
    } else if (left == "journal") {
        // Ann's photo set aside and a new one placed since the save: both
        // undone.
        QVERIFY(QDir().mkpath(aside));
        QVERIFY(writePicture(aside + "7_ann.jpg", Qt::blue));
        QVERIFY(writePicture(g_strPhotoDir + "new.jpg", Qt::red));
        QFile f(aside + PhotoFolder::journalName());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("A\t7\tann.jpg\t7_ann.jpg\nN\tnew.jpg\n");
    }
    // A start: the photo object has not seen this folder yet.
    const QString photoDir = g_strPhotoDir;
    g_strPhotoDir = m_programDir.path() + "/elsewhere/";
    PhotoFolder::instance().asideFolder();
    g_strPhotoDir = photoDir;

    FolderOpens opens(photoDir);
    QVERIFY(opens.watching());
    std::atomic<int> syncs{0};
    PhotoFolder::setSyncHook([&syncs, photoDir](const QString& path) {
        if (QDir(path) == QDir(photoDir))
            ++syncs;
    });
    m_window = std::make_unique<MainWindow>();
    g_pMainWindow = m_window.get();
    m_window->loadMeetingProject();
    PhotoFolder::instance().waitForRemovals();
    PhotoFolder::setSyncHook(nullptr);

    // One listing; a sync of the folder after the moves opens it too.
    QCOMPARE(opens.count() - syncs, 1);
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 2);
    QVERIFY(!PhotoFolder::instance().find("bob.JPG").isEmpty());
    QVERIFY(!QFileInfo::exists(stage));
    if (left == "journal") {
        QVERIFY(!PhotoFolder::instance().find("ann.JPG").isEmpty());
        QVERIFY(PhotoFolder::instance().find("new.jpg").isEmpty());
        QVERIFY(!QFileInfo::exists(g_strPhotoDir + "new.jpg"));
        QVERIFY(!QFileInfo::exists(aside));
    }
    g_pMemberMgr->clear();
    for (const QString& f : QDir(g_strPhotoDir).entryList(QDir::Files))
        QFile::remove(g_strPhotoDir + f);
    QFile::remove(g_strProjectDir + "project.db");
    PhotoFolder::instance().rescan();
}

void TestPhotoLoad::aSaveSyncsThePhotoJournalBesideTheWindow()
{
    // A meeting whose member's photo an unsaved step set aside.
    g_pMemberMgr->clear();
    QFile::remove(g_strProjectDir + "project.db");
    m_window = std::make_unique<MainWindow>();
    g_pMainWindow = m_window.get();
    m_window->loadMeetingProject();
    // Cy's step was dropped, Dee's may still bring hers back: the journal
    // starts again after the save.
    QVERIFY(writePicture(g_strPhotoDir + "cy.jpg", Qt::red));
    QVERIFY(writePicture(g_strPhotoDir + "dee.jpg", Qt::red));
    PhotoFolder::instance().rescan();
    const QList<PhotoFolder::Ticket> tickets = PhotoFolder::instance().setAside({"cy.jpg", "dee.jpg"});
    QVERIFY(tickets.value(0) != 0 && tickets.value(1) != 0);
    PhotoFolder::instance().release({tickets.at(0)});
    const QString journal = PhotoFolder::instance().asideFolder() + PhotoFolder::journalName();

    QList<QThread*> threads;
    int journalSyncs = 0;
    QMutex lock;
    PhotoFolder::setSyncHook([&](const QString& path) {
        QMutexLocker hold(&lock);
        threads << QThread::currentThread();
        journalSyncs += path == journal ? 1 : 0;
    });
    QVERIFY(m_window->meetingProject()->save());
    PhotoFolder::instance().readyToCommit();
    PhotoFolder::instance().waitForRemovals();
    PhotoFolder::setSyncHook(nullptr);

    // The journal's entry before the commit and the journal started again
    // were synced, beside the window.
    QCOMPARE(journalSyncs, 2);
    for (QThread* t : qAsConst(threads))
        QVERIFY(t != QThread::currentThread());
    QCOMPARE(QFileInfo(journal).size(), 0);
    QVERIFY(!QFileInfo::exists(g_strPhotoDir + "cy.jpg"));
    QVERIFY(PhotoFolder::instance().putBack(tickets.at(1)));
    QVERIFY(QFileInfo::exists(g_strPhotoDir + "dee.jpg"));
    PhotoFolder::instance().release({});
    QVERIFY(m_window->meetingProject()->save());
    PhotoFolder::instance().waitForRemovals();
    QFile::remove(g_strPhotoDir + "dee.jpg");
    QFile::remove(g_strProjectDir + "project.db");
}

void TestPhotoLoad::anUnchangedFolderIsNotListedAgain()
{
    QVERIFY(writePicture(g_strPhotoDir + "eve.jpg", Qt::red));
    // The folder last changed an hour ago, and was listed since.
    const timeval hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    QCOMPARE(::utimes(QFile::encodeName(g_strPhotoDir).constData(), hourAgo), 0);
    PhotoFolder::instance().rescan();

    FolderOpens opens(g_strPhotoDir);
    QVERIFY(opens.watching());
    PhotoFolder::instance().recover();
    QCOMPARE(opens.count(), 0);
    QVERIFY(!PhotoFolder::instance().find("eve.JPG").isEmpty());

    // A file copied in by hand changes the folder: it is listed again.
    QVERIFY(writePicture(g_strPhotoDir + "fay.jpg", Qt::red));
    QFile::remove(g_strPhotoDir + "eve.jpg");
    PhotoFolder::instance().recover();
    QCOMPARE(opens.count(), 1);
    QVERIFY(PhotoFolder::instance().find("eve.JPG").isEmpty());
    QFile::remove(g_strPhotoDir + "fay.jpg");
    PhotoFolder::instance().rescan();
}

// A journal of 100 photos set aside: the playback, held after its 50th
// entry, runs off the window's thread; the window turns meanwhile, shows
// the progress, refuses an opening and a close, and its lookups answer as
// the folder is (the photos played back found, the others not yet),
// without waiting.
void TestPhotoLoad::theWindowAnswersDuringThePlayback()
{
    constexpr int kHall = 100;
    const QString copies = m_programDir.path() + "/copies/";
    QVERIFY(saveHall(kHall, copies));
    QStringList names;
    for (int k = 1; k <= kHall; ++k)
        names << QStringLiteral("p%1.jpg").arg(k);
    const QList<PhotoFolder::Ticket> tickets = PhotoFolder::instance().setAside(names);
    QCOMPARE(tickets.count(PhotoFolder::Ticket(0)), 0);

    m_window = std::make_unique<MainWindow>();
    g_pMainWindow = m_window.get();
    const QThread* window = QThread::currentThread();
    std::atomic<const QThread*> playedOn{nullptr};
    std::atomic_bool held{false};
    QSemaphore answered;
    std::atomic_bool timedOut{false};
    PhotoFolder::setPlaybackHook([&](int played) {
        playedOn = QThread::currentThread();
        if (played != kHall / 2)
            return;
        held = true;
        // Bounded: a window that never turns fails the test, not hangs it.
        timedOut = !answered.tryAcquire(1, 20000);
    });
    m_window->show();
    QString label;
    bool closeRefused = false;
    bool closeTried = false;
    QString lastBack, firstBack;
    bool refused = false;
    bool playing = false;
    // Looked at once, while the playback is held: after the answer it goes
    // on, and a later look would see more photos back.
    bool looked = false;
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (!held || looked || timedOut)
            return;
        if (!closeTried) {
            // Closed by the window system at once (a close saves the
            // meeting, which is not loaded yet).
            closeTried = true;
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                m_window->windowHandle());
            closeRefused = m_window->isVisible();
        }
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        label = progress ? progress->labelText() : QString();
        if (!label.contains(QStringLiteral("of %1").arg(kHall)))
            return; // the dialog reads the count on its next tick
        // The journal plays last entries first.
        lastBack = PhotoFolder::instance().findName(QStringLiteral("p%1.JPG").arg(kHall));
        firstBack = PhotoFolder::instance().findName(QStringLiteral("p1.JPG"));
        refused = m_window->openingPending();
        playing = PhotoFolder::instance().playingBack();
        looked = true;
        answered.release();
    });
    turns.start();
    m_window->loadMeetingProject();
    turns.stop();
    PhotoFolder::setPlaybackHook(nullptr);
    PhotoFolder::instance().waitForRemovals();

    QVERIFY(closeTried);
    QVERIFY2(closeRefused, "the window closed while the journal played");
    QVERIFY2(!timedOut, "the window did not answer while the journal played");
    QVERIFY(playedOn.load() != nullptr);
    QVERIFY(playedOn.load() != window);
    QVERIFY2(label.startsWith(PhotoFolder::tr("Putting the photos back...")), qPrintable(label));
    QCOMPARE(lastBack, QStringLiteral("p%1.jpg").arg(kHall));
    QCOMPARE(firstBack, QString());
    QVERIFY(refused);
    QVERIFY(playing);
    QVERIFY(!PhotoFolder::instance().playingBack());
    QVERIFY(!m_window->openingPending());
    // Afterwards every member finds the photo it had.
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), kHall);
    for (const CMember* m : g_pMemberMgr->m_listMembers) {
        const QString file = PhotoFolder::instance().findName(m->m_strPhotoName);
        QVERIFY2(!file.isEmpty() && readAll(g_strPhotoDir + file) == readAll(copies + file),
                 qPrintable(m->m_strPhotoName));
    }
    QCOMPARE(hiddenIn(g_strProjectDir), QStringList());
    g_pMemberMgr->clear();
    for (const QString& f : QDir(g_strPhotoDir).entryList(QDir::Files))
        QFile::remove(g_strPhotoDir + f);
    QFile::remove(g_strProjectDir + "project.db");
    QDir(copies).removeRecursively();
    PhotoFolder::instance().rescan();
}

// A package opened over unsaved steps first puts back what they set aside:
// as many files as a load after a kill, so beside the window too.
void TestPhotoLoad::anOpeningPlaysUnsavedStepsBackBesideTheWindow()
{
    constexpr int kHall = 40;
    const QString copies = m_programDir.path() + "/copies/";
    QDir(copies).removeRecursively();
    QVERIFY(saveHall(kHall, copies));
    QStringList names;
    for (int k = 1; k <= kHall; ++k)
        names << QStringLiteral("p%1.jpg").arg(k);
    QCOMPARE(PhotoFolder::instance().setAside(names).count(PhotoFolder::Ticket(0)), 0);
    QCOMPARE(PhotoFolder::instance().findName(QStringLiteral("p1.JPG")), QString());

    const QThread* window = QThread::currentThread();
    std::atomic<const QThread*> playedOn{nullptr};
    std::atomic_int played{0};
    PhotoFolder::setPlaybackHook([&](int) {
        playedOn = QThread::currentThread();
        ++played;
    });
    MemberActions::clearMembersForPackage();
    PhotoFolder::setPlaybackHook(nullptr);
    PhotoFolder::instance().waitForRemovals();

    QCOMPARE(played.load(), kHall);
    QVERIFY(playedOn.load() != nullptr);
    QVERIFY2(playedOn.load() != window, "the opening put the photos back on the window's thread");
    QVERIFY(!PhotoFolder::instance().playingBack());
    for (int k = 1; k <= kHall; ++k) {
        const QString file = QStringLiteral("p%1.jpg").arg(k);
        QCOMPARE(PhotoFolder::instance().findName(QStringLiteral("p%1.JPG").arg(k)), file);
        QCOMPARE(readAll(g_strPhotoDir + file), readAll(copies + file));
    }
    QCOMPARE(hiddenIn(g_strProjectDir), QStringList());
    for (const QString& f : QDir(g_strPhotoDir).entryList(QDir::Files))
        QFile::remove(g_strPhotoDir + f);
    QFile::remove(g_strProjectDir + "project.db");
    QDir(copies).removeRecursively();
    PhotoFolder::instance().rescan();
}

void TestPhotoLoad::aKillDuringThePlaybackLeavesTheSavedPhotos_data()
{
    // The entries played before each kill, one load after the other; the
    // journal holds 62 (61 photos set aside, then a new one placed).
    QTest::addColumn<QList<int>>("kills");
    QTest::newRow("killed after the first entry") << QList<int>{1};
    QTest::newRow("killed halfway") << QList<int>{31};
    QTest::newRow("killed after the last entry") << QList<int>{62};
    QTest::newRow("killed twice") << QList<int>{20, 40};
}

// A program killed with its hall's photos and a photo no member names set
// aside, and a new one placed under the name of that one;
// its next start killed while it plays the journal back (once or twice);
// the start after that has every photo the saved folder held in "Photo",
// byte for byte and found by its member, the new one gone, nothing hidden
// left.
void TestPhotoLoad::aKillDuringThePlaybackLeavesTheSavedPhotos()
{
    QFETCH(QList<int>, kills);
    constexpr int kHall = 60;
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.path();
    const QString copies = program + "/copies/";
    const auto restore = qScopeGuard([this] {
        g_pMainWindow = nullptr;
        m_window.reset();
        g_pMemberMgr->clear();
        createDataFolders(m_programDir.path());
        PhotoFolder::instance().rescan();
    });
    createDataFolders(program);
    QVERIFY(saveHall(kHall, copies));
    // A photo no member names, in the folder all the same.
    QVERIFY(writePicture(g_strPhotoDir + "spare.jpg", Qt::darkCyan));
    QVERIFY(QFile::copy(g_strPhotoDir + "spare.jpg", copies + "spare.jpg"));
    createDataFolders(m_programDir.path());

    const QByteArray aside = runKilledChild({"set-aside", program});
    QVERIFY2(aside.startsWith("ASIDE 61 "), aside.constData());
    const QString placed = QString::fromLocal8Bit(aside.mid(9).trimmed());
    const QString photos = program + "/Project/Photo/";
    QVERIFY(QFileInfo::exists(photos + placed));
    for (int killAt : qAsConst(kills)) {
        QVERIFY2(!runKilledChild({"load", program, QString::number(killAt)}).isEmpty(),
                 "the playback did not reach the entry");
    }
    // The kill came where it was meant to: the journal plays last entries
    // first, the new photo taken out, then one photo back per entry.
    QCOMPARE(int(QDir(photos).entryList(QDir::Files).size()), kills.last() - 1);

    // The next start.
    createDataFolders(program);
    m_window = std::make_unique<MainWindow>();
    g_pMainWindow = m_window.get();
    m_window->loadMeetingProject();
    PhotoFolder::instance().waitForRemovals();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), kHall);
    for (const CMember* m : g_pMemberMgr->m_listMembers) {
        const QString file = PhotoFolder::instance().findName(m->m_strPhotoName);
        QVERIFY2(!file.isEmpty(), qPrintable(m->m_strName + " names " + m->m_strPhotoName));
        QVERIFY2(readAll(g_strPhotoDir + file) == readAll(copies + file), qPrintable(file + " is not the saved photo"));
    }
    // The new photo took the name of the spare one set aside: the saved
    // one is back under it, and nothing else is there.
    QCOMPARE(placed, QStringLiteral("spare.jpg"));
    QVERIFY(readAll(g_strPhotoDir + placed) == readAll(copies + placed));
    QCOMPARE(QDir(g_strPhotoDir).entryList(QDir::Files).size(), kHall + 1);
    QCOMPARE(hiddenIn(g_strProjectDir), QStringList());
    QCOMPARE(hiddenIn(g_strPhotoDir), QStringList());
}

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], kChildFlag) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestPhotoLoad test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_photoload.moc"
