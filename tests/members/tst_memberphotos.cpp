// Member photos brought in by "Import Excel", "Bind Person" and "Import
// Personal Picture". The pictures are read and written on threads of their
// own: the window's timer goes on ticking while they are held there, the
// progress dialog counts them, and its Cancel leaves the member list, the
// seats, the units' texts, the photo folder and the undo history as they
// were. The photo files go through the checked writer: on a disk that
// fills up, each photo in the folder is whole or not there, no member names
// a photo that is not whole, and the operator reads the system's reason.
// New photos take their name's first free number.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/SmallDisk.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CUnitDataOpt.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgExcelIn.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolder.h"
#include "members/PhotoFolderIndex.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/WorkProgress.h"
#include "platform/workbook/Workbook.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneNotices.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// A picture of noise: its JPEG is larger than a file writer's buffer.
QString writeNoise(const QString& path, int seed)
{
    QImage image(240, 320, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image.save(path, "PNG") ? path : QString();
}

// What the JPEG encoder makes of a picture at its default quality.
QByteArray jpegOf(const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.read().save(&buffer, "JPG");
    return bytes;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QProgressDialog* shownProgress()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// Everything below the photo folder, hidden entries and folders too.
QMap<QString, QByteArray> photoFolder()
{
    QMap<QString, QByteArray> out;
    QDirIterator it(g_strPhotoDir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(g_strPhotoDir).relativeFilePath(path), QFileInfo(path).isDir() ? "<folder>" : readAll(path));
    }
    return out;
}

// The work an import could change.
struct Work
{
    QStringList members; // name|photo|seat in list order
    QStringList seats;   // seat:member for the seats 1 to 3
    QStringList units;   // the units' names for the seats 1 to 3
    QMap<QString, QByteArray> photos;
    int steps = 0;

    bool operator==(const Work& o) const
    {
        return members == o.members && seats == o.seats && units == o.units && photos == o.photos
            && steps == o.steps;
    }
    QString describe() const
    {
        return members.join(", ") + " / " + seats.join(", ") + " / " + units.join(", ") + " / "
            + QStringList(photos.keys()).join(", ") + QStringLiteral(" / %1 steps").arg(steps);
    }
};

// A piece of work held on its thread until the test lets it go.
struct Held
{
    QSemaphore release;
    std::atomic_bool started{false};
    std::atomic_bool onWindowThread{false};
};

// A member sheet as "Import Excel" reads it: a name, a seat and a picture
// file on each row, the rows' seats numbered from 1.
bool writeMemberSheet(const QString& file, const QStringList& names, const QStringList& pictures, QString* error)
{
    auto book = Workbook::create(Workbook::Xlsx);
    const QStringList header{"Name", "Position", "Seat Number", "Picture Name"};
    for (int c = 0; c < header.size(); ++c)
        book->setText(0, 0, c, header.at(c));
    for (int r = 0; r < pictures.size(); ++r) {
        book->setText(0, r + 1, 0, names.at(r));
        book->setNumber(0, r + 1, 2, r + 1);
        book->setText(0, r + 1, 3, QFileInfo(pictures.at(r)).fileName());
    }
    return book->save(file, error);
}

} // namespace

class TestMemberPhotos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void photosAreCopiedBesideTheWindow_data();
    void photosAreCopiedBesideTheWindow();
    void namesTakeTheFirstFreeNumber_data();
    void namesTakeTheFirstFreeNumber();
    void aFullDiskLeavesNoCutPhoto_data();
    void aFullDiskLeavesNoCutPhoto();
    void aHallIsAddedBetweenTheWindowsEvents_data();
    void aHallIsAddedBetweenTheWindowsEvents();

private:
    Work work() const;
    // Runs one of the three steps with pictures of the given paths for Ann,
    // Bob and Cy (a "Recover Import", a binding of the seats 1 to 3, or the
    // pictures given to their members).
    void runStep(const QString& step, const QStringList& pictures);

    QTemporaryDir m_dir;
    QTemporaryDir m_work;
    std::unique_ptr<MainWindow> m_window;
    CArrangeScene* m_main = nullptr;
    QStringList m_boxes;
    QStringList m_files;
};

void TestMemberPhotos::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_work.isValid());
    KelTest::initGlobals(m_dir);
}

void TestMemberPhotos::init()
{
    QFile::remove(g_strProjectDir + "project.db");
    MeetingTest::resetMeetingState();
    MeetingTest::emptyPhotoFolder();
    KelTest::answerPromptsByDefault();
    // A meeting page of seats 1, 2, 3, shown in meeting edit.
    m_main = MeetingTest::openMeetingEditWithSeats(m_window, {1, 2, 3});
    QVERIFY(m_main);

    // Old sits on seat 2 with a photo of its own.
    CMember* old = g_pMemberMgr->createMember();
    old->m_strName = QStringLiteral("Old");
    QVERIFY(!writeNoise(g_strPhotoDir + "old.jpg", 99).isEmpty());
    old->m_strPhotoName = QStringLiteral("old.JPG");
    g_pMemberMgr->linkMember(2, old);
    g_pUnitDataOpt->setName(2, QStringLiteral("Old"));

    m_boxes.clear();
    m_files.clear();
    // Every box gets its first button: "Recover Import" replaces, pictures
    // that match nobody become members, closing messages are taken.
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        m_boxes << KelTest::boxText(box) + "\n" + box.informativeText;
        return 0;
    });
    Prompts::setFileHandler([this](const Prompts::FileQuestion&) { return m_files; });
}

void TestMemberPhotos::cleanup()
{
    WorkProgress::setWorkHook({});
    WorkProgress::setShowDelay(400);
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
    g_pMainWindow = nullptr;
    m_window.reset();
    m_main = nullptr;
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    MeetingTest::resetMeetingState();
}

Work TestMemberPhotos::work() const
{
    Work w;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        w.members << QStringLiteral("%1|%2|%3").arg(m->m_strName, m->m_strPhotoName).arg(m->m_nSeatId);
    for (int id = 1; id <= 3; ++id) {
        const CMember* m = g_pMemberMgr->memberBySeat(id);
        w.seats << QStringLiteral("%1:%2").arg(id).arg(m ? m->m_strName : QString());
        w.units << g_pUnitDataOpt->name(id);
    }
    w.photos = photoFolder();
    w.steps = m_main->m_history.count();
    return w;
}

void TestMemberPhotos::runStep(const QString& step, const QStringList& pictures)
{
    if (step == "Import Excel") {
        const QString file = m_work.filePath("members.xlsx");
        QString error;
        QVERIFY2(writeMemberSheet(file, {"Ann", "Bob", "Cy"}, pictures, &error), qPrintable(error));
        m_files = QStringList{file};
        QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_window.get());
        dialog->m_pFolderEdit->setText(QFileInfo(pictures.first()).absolutePath());
        dialog->m_pRecoverButton->click();
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    } else if (step == "Bind Person") {
        CDlgBindSeatPerson dialog(m_window.get());
        dialog.m_pTable->loadSeats(CTwtPersonInfo::meetingPages());
        QCOMPARE(dialog.m_pTable->rowCount(), 3);
        const QStringList names{"Ann", "Bob", "Cy"};
        for (int r = 0; r < pictures.size(); ++r) {
            dialog.m_pTable->item(r, 2)->setText(names.at(r));
            dialog.m_pTable->item(r, 6)->setText(pictures.at(r));
        }
        dialog.m_pBtnBind->click();
    } else {
        m_files = pictures;
        QList<CMember*> added;
        QCOMPARE(g_pMemberMgr->importPhotos(added), int(pictures.size()));
    }
}

void TestMemberPhotos::photosAreCopiedBesideTheWindow_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("cancel");
    for (const char* step : {"Import Excel", "Bind Person", "Import Personal Picture"}) {
        QTest::addRow("%s, to the end", step) << step << false;
        QTest::addRow("%s, cancelled", step) << step << true;
    }
}

void TestMemberPhotos::photosAreCopiedBesideTheWindow()
{
    QFETCH(QString, step);
    QFETCH(bool, cancel);
    QDir().mkpath(m_work.filePath("pics"));
    QStringList pictures;
    // The third picture is Old's for the picture import: a photo replaced.
    for (const char* name : {"ann.png", "bob.png", "Old.png"})
        pictures << writeNoise(m_work.filePath(QStringLiteral("pics/") + name), pictures.size());

    WorkProgress::setShowDelay(10);
    auto hold = std::make_shared<Held>();
    WorkProgress::setWorkHook([hold] {
        hold->onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        hold->started = true;
        // Bounded: work held on the window's thread fails the checks below
        // rather than hanging.
        hold->release.tryAcquire(1, 20000);
    });
    int ticksWhileHeld = 0;
    bool answered = false;
    QString label;
    int boxesBefore = 0;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (!hold->started || answered)
            return;
        ++ticksWhileHeld;
        QProgressDialog* progress = shownProgress();
        if (!progress || ticksWhileHeld < 3)
            return;
        answered = true;
        label = progress->labelText();
        boxesBefore = int(m_boxes.size());
        if (cancel)
            progress->cancel();
        hold->release.release();
    });

    // Every sync of the photo folder's names, by thread. (Work this small
    // runs on the window's thread: the journal's entries written ahead of
    // a move are synced where the move is made.)
    std::atomic<int> syncs{0};
    std::atomic<int> syncsOnWindow{0};
    const QString photoDir = g_strPhotoDir;
    PhotoFolder::setSyncHook([&](const QString& path) {
        if (QDir(path) != QDir(photoDir))
            return;
        ++syncs;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++syncsOnWindow;
    });
    const Work before = work();
    ticker.start();
    runStep(step, pictures);
    ticker.stop();
    PhotoFolder::instance().readyToCommit();
    PhotoFolder::setSyncHook(nullptr);

    QCOMPARE(int(syncsOnWindow), 0);
    QVERIFY(cancel || syncs > 0);
    QVERIFY(answered);
    QVERIFY(ticksWhileHeld >= 3);
    QVERIFY(!hold->onWindowThread);
    QVERIFY2(label.endsWith(QStringLiteral("0 of 3")), qPrintable(label));
    const Work after = work();
    const QString status = m_window->statusBar()->currentMessage();
    if (cancel) {
        QVERIFY2(after == before, qPrintable(after.describe() + "\n" + before.describe()));
        QVERIFY2(status.contains(QStringLiteral("cancelled")), qPrintable(status));
        // Nothing was asked or told after the cancel.
        QCOMPARE(m_boxes.size(), boxesBefore);
    } else {
        QVERIFY2(!(after == before), qPrintable(after.describe()));
        QCOMPARE(after.steps, before.steps + 1);
        // The three pictures are photos of the folder now, each as the
        // encoder makes it.
        for (const QString& picture : pictures) {
            const QString base = QFileInfo(picture).completeBaseName();
            const QString photo = PhotoFolderIndex::read(g_strPhotoDir).find(base + ".jpg");
            QVERIFY2(!photo.isEmpty(), qPrintable(base));
            QCOMPARE(readAll(g_strPhotoDir + photo), jpegOf(picture));
        }
        QVERIFY(!status.contains(QStringLiteral("cancelled")));
    }
    // No hidden folder or file is left behind either way.
    for (const QString& entry : after.photos.keys())
        QVERIFY2(!entry.startsWith('.'), qPrintable(entry));
}

// The name of a new photo: its base while that is free in any case, else
// the first free "(n)" from 1 up, also after names went and others came.
void TestMemberPhotos::namesTakeTheFirstFreeNumber_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("steps"); // "+base" takes a name, "-name" removes a file
    QTest::addColumn<QStringList>("names");
    QTest::newRow("free, then numbered") << QStringList() << QStringList{"+ab", "+ab", "+AB"}
                                         << QStringList{"ab.jpg", "ab(1).jpg", "AB(2).jpg"};
    QTest::newRow("a gap is filled first") << QStringList{"ab.jpg", "ab(1).jpg", "ab(3).jpg"}
                                           << QStringList{"+ab", "+ab"}
                                           << QStringList{"ab(2).jpg", "ab(4).jpg"};
    QTest::newRow("a name that went is free again")
        << QStringList{"ab.jpg"} << QStringList{"+ab", "+ab", "-ab(1).jpg", "+ab", "-ab.jpg", "+ab"}
        << QStringList{"ab(1).jpg", "ab(2).jpg", "ab(1).jpg", "ab.jpg"};
    QTest::newRow("another ending is no clash") << QStringList{"ab.png", "AB.JPEG"} << QStringList{"+ab"}
                                                << QStringList{"ab.jpg"};
    QTest::newRow("a numbered base of its own")
        << QStringList{"ab(1).jpg"} << QStringList{"+ab(1)", "+ab"} << QStringList{"ab(1)(1).jpg", "ab.jpg"};
}

void TestMemberPhotos::namesTakeTheFirstFreeNumber()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    for (const QString& name : present)
        QVERIFY(!writeNoise(g_strPhotoDir + name, 1).isEmpty());
    PhotoFolderIndex index = PhotoFolderIndex::read(g_strPhotoDir);
    QStringList given;
    for (const QString& step : steps) {
        if (step.startsWith('-')) {
            index.remove(step.mid(1));
            continue;
        }
        QString base = step.mid(1);
        const QString name = index.takeFreeName(base);
        QCOMPARE(name, base + ".jpg");
        given << name;
    }
    QCOMPARE(given, names);
}

void TestMemberPhotos::aFullDiskLeavesNoCutPhoto_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("room"); // free room in photos' worth
    for (const char* step : {"Import Excel", "Bind Person", "Import Personal Picture"})
        for (double room : {0.0, 0.5, 1.5, 2.5, 4.0})
            QTest::addRow("%s, room for %.1f photos", step, room) << step << room;
}

void TestMemberPhotos::aFullDiskLeavesNoCutPhoto()
{
    QFETCH(QString, step);
    QFETCH(double, room);
    KelTest::SmallDisk disk(4 * 1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    // Nobody is listed: the pictures make members of their own.
    g_pMemberMgr->clear();
    g_pUnitDataOpt->clear();
    const QString roomy = g_strPhotoDir;
    g_strPhotoDir = disk.path() + "/Photo/";
    const auto restore = qScopeGuard([roomy] { g_strPhotoDir = roomy; });
    QVERIFY(QDir().mkpath(g_strPhotoDir));

    QDir().mkpath(m_work.filePath("big"));
    QStringList pictures;
    qint64 largest = 0;
    for (const char* name : {"ann.png", "bob.png", "cy.png"}) {
        pictures << writeNoise(m_work.filePath(QStringLiteral("big/") + name), 10 + int(pictures.size()));
        largest = qMax<qint64>(largest, jpegOf(pictures.last()).size());
    }
    QVERIFY2(largest > 16 * 1024, "a photo larger than a writer's buffer");
    QVERIFY(disk.leaveFree(qint64(room * double(largest))));

    QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
    runStep(step, pictures);
    QStringList told = m_boxes;
    for (const QList<QVariant>& n : qAsConst(notices))
        told << n.first().toString();
    const QString all = told.join('\n');

    // Each photo the folder holds is whole: the bytes the encoder made.
    QMap<QString, QByteArray> expected;
    for (const QString& picture : pictures)
        expected.insert(QFileInfo(picture).completeBaseName(), jpegOf(picture));
    const QMap<QString, QByteArray> folder = photoFolder();
    for (auto it = folder.cbegin(); it != folder.cend(); ++it) {
        QVERIFY2(!it.key().startsWith('.'), qPrintable(it.key() + " left behind"));
        const QString base = QFileInfo(it.key()).completeBaseName();
        QVERIFY2(expected.contains(base), qPrintable(it.key()));
        QVERIFY2(it.value() == expected.value(base), qPrintable(it.key() + " is cut"));
    }
    // Every member names a whole photo, or none (the default picture after
    // "Import Excel", no photo after "Bind Person"); the picture import
    // makes no member of a picture not written.
    int photosNamed = 0;
    for (const CMember* m : g_pMemberMgr->m_listMembers) {
        if (m->m_strPhotoName == CDlgExcelIn::defaultPicture() || m->m_strPhotoName.isEmpty()) {
            QVERIFY2(step != "Import Personal Picture", qPrintable(m->m_strName));
            continue;
        }
        const QString file = PhotoFolderIndex::read(g_strPhotoDir).find(m->m_strPhotoName);
        QVERIFY2(!file.isEmpty(), qPrintable(m->m_strName + " names " + m->m_strPhotoName));
        QCOMPARE(folder.value(file), expected.value(QFileInfo(file).completeBaseName()));
        ++photosNamed;
    }
    QCOMPARE(photosNamed, int(folder.size()));
    QCOMPARE(int(g_pMemberMgr->m_listMembers.size()), step == "Import Personal Picture" ? photosNamed : 3);
    // The operator reads why the others are missing, and only then.
    const bool allWritten = folder.size() == pictures.size();
    QVERIFY2(all.contains(QStringLiteral("No space left on device")) == !allWritten, qPrintable(all));
    // As many as the room takes: those that did not fit are not kept from
    // those that would.
    QCOMPARE(int(folder.size()), qMin(int(room), int(pictures.size())));
    g_pMemberMgr->clear();
}

void TestMemberPhotos::aHallIsAddedBetweenTheWindowsEvents_data()
{
    QTest::addColumn<QString>("step");
    for (const char* step : {"Import Excel", "Bind Person", "Import Personal Picture"})
        QTest::newRow(step) << step;
}

// A hall of members: the members are given their photos and seats in small
// slices, and the window's loop turns between them with the list half done,
// under a modal dialog that offers no Cancel. What comes of it is what the
// rows say, as one undo step that brings back all that was before.
void TestMemberPhotos::aHallIsAddedBetweenTheWindowsEvents()
{
    QFETCH(QString, step);
    constexpr int kRows = 150;
    // The page's seats 1 to 3 and as many more.
    for (int id = 4; id <= kRows; ++id)
        m_main->setSeatId(id, m_main->addSeat(QPointF(60.0 * (id % 20), 60.0 * (id / 20 + 1))));
    WorkProgress::setSliceItems(10);
    const auto restore = qScopeGuard([] { WorkProgress::setSliceItems(0); });

    QDir().mkpath(m_work.filePath("hall"));
    QStringList names;
    QStringList pictures;
    for (int i = 1; i <= kRows; ++i) {
        names << QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        QImage image(16, 20, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 2, 200, 50 + i));
        pictures << m_work.filePath("hall/" + names.last() + ".png");
        QVERIFY(image.save(pictures.last(), "PNG"));
    }
    if (step == "Import Personal Picture")
        for (const QString& name : qAsConst(names))
            g_pMemberMgr->createMember()->m_strName = name;
    // How far the step has come: the hall's seats taken by its members, or
    // for the picture import the members given their photo.
    auto come = [&step, &names] {
        int n = 0;
        if (step == "Import Personal Picture") {
            for (const CMember* m : g_pMemberMgr->m_listMembers)
                n += names.contains(m->m_strName) && m->m_strPhotoName.endsWith(".JPG");
        } else {
            for (int id = 1; id <= kRows; ++id) {
                const CMember* m = g_pMemberMgr->memberBySeat(id);
                n += m && names.contains(m->m_strName);
            }
        }
        return n;
    };
    const Work before = work();
    const int comeBefore = come();

    int midway = 0;
    bool cancelOffered = false;
    bool unguarded = false;
    QTimer turns;
    turns.setInterval(0);
    connect(&turns, &QTimer::timeout, this, [&] {
        const int n = come();
        if (n == comeBefore || n == kRows)
            return;
        ++midway;
        QProgressDialog* progress = shownProgress();
        if (!progress || QApplication::activeModalWidget() != progress)
            unguarded = true;
        else if (progress->findChild<QPushButton*>())
            cancelOffered = true;
    });
    turns.start();
    if (step == "Import Excel") {
        const QString file = m_work.filePath("hall.xlsx");
        QString error;
        QVERIFY2(writeMemberSheet(file, names, pictures, &error), qPrintable(error));
        m_files = QStringList{file};
        QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_window.get());
        dialog->m_pFolderEdit->setText(m_work.filePath("hall"));
        dialog->m_pAddButton->click();
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    } else if (step == "Bind Person") {
        CDlgBindSeatPerson dialog(m_window.get());
        dialog.m_pTable->loadSeats(CTwtPersonInfo::meetingPages());
        QCOMPARE(dialog.m_pTable->rowCount(), kRows);
        for (int r = 0; r < kRows; ++r) {
            QCOMPARE(dialog.m_pTable->item(r, 0)->text(), QString::number(r + 1));
            dialog.m_pTable->item(r, 2)->setText(names.at(r));
            dialog.m_pTable->item(r, 6)->setText(pictures.at(r));
        }
        dialog.m_pBtnBind->click();
    } else {
        m_files = pictures;
        QList<CMember*> added;
        QCOMPARE(g_pMemberMgr->importPhotos(added), kRows);
    }
    turns.stop();

    // Slices of ten: the loop turned between most of them.
    QVERIFY2(midway >= kRows / 10 / 2, qPrintable(QString::number(midway)));
    QVERIFY(!unguarded);
    QVERIFY(!cancelOffered);
    QVERIFY(!shownProgress());

    QCOMPARE(come(), kRows);
    const Work after = work();
    QCOMPARE(after.steps, before.steps + 1);
    QStringList listed;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        if (names.contains(m->m_strName))
            listed << m->m_strName;
    // Bound in the order of the page's seat items, added in row order.
    if (step == "Bind Person")
        listed.sort();
    QCOMPARE(listed, names);
    const PhotoFolderIndex folder = PhotoFolderIndex::read(g_strPhotoDir);
    for (int i = 0; i < kRows; ++i) {
        CMember* m = nullptr;
        for (CMember* candidate : g_pMemberMgr->m_listMembers)
            if (candidate->m_strName == names.at(i))
                m = candidate;
        QVERIFY(m);
        if (step != "Import Personal Picture")
            QCOMPARE(g_pMemberMgr->memberBySeat(i + 1), m);
        const QString photo = folder.find(m->m_strPhotoName);
        QVERIFY2(!photo.isEmpty(), qPrintable(m->m_strPhotoName));
        QCOMPARE(readAll(g_strPhotoDir + photo), jpegOf(pictures.at(i)));
    }
    // The seats of the page name their members.
    if (step != "Import Personal Picture")
        QVERIFY(m_main->seatById(kRows)->toolTip().contains(names.last()));

    QTest::keyClick(m_window->meetingProject()->m_pageList.at(0), Qt::Key_Z, Qt::ControlModifier);
    Work undone = work();
    undone.steps = before.steps;
    QVERIFY2(undone == before, qPrintable(undone.describe() + "\n" + before.describe()));
    QCOMPARE(come(), comeBefore);
}

QTEST_MAIN(TestMemberPhotos)
#include "tst_memberphotos.moc"
