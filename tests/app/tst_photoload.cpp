// The meeting's load settles the photo folder from its own records before
// anything shows: a journal it must not read whole is set aside and the
// load goes on; a photo set aside that the saved meeting names comes back
// though its journal line was cut; the operator hears of both.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/PhotoFolder.h"
#include "platform/prompts/Prompts.h"
#include "scene/CDatabaseProject.h"
#include "scene/UnreadableDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

QTEST_MAIN(TestPhotoLoad)
#include "tst_photoload.moc"
