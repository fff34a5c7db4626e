// The member browser on a large meeting: photos are decoded for the icons
// in view and near it only, off the GUI thread, each set on the icon of its
// own member even when rows go meanwhile, and a dialog closed while photos
// are decoding takes nothing down with it. Scrolled through, it keeps only
// so many photos, those nearest the view.

#include "support/MeetingTestSupport.h"
#include "support/MemberViews.h"

#include "members/CDlgBrowsePhoto.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/MemberGlobals.h"
#include "members/MemberIconLoader.h"
#include "members/MemberIcons.h"
#include "members/MemberListModel.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneGlobals.h"

#include <QImage>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

QColor colourOf(int i)
{
    return QColor::fromHsv((i * 47) % 360, 220, 110 + (i * 13) % 140);
}

bool isPlaceholder(const MemberIconLoader* loader, int row)
{
    return loader->iconAt(row).cacheKey() == MemberIconLoader::placeholder().cacheKey();
}

QColor iconColour(const MemberIconLoader* loader, int row)
{
    return loader->iconAt(row).pixmap(MemberIcons::kIconSize).toImage().pixelColor(45, 60);
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

class TestPhotoBrowser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void onlyPhotosNearTheViewAreDecoded();
    void iconIsThePhotoAtIconSize();
    void photosFindTheirMembersWhenRowsGo();
    void closingWhileDecodingIsSafe();
    void photosKeptStayFewAndNearTheView();

private:
    // Members m0 .. m(n-1), each with a one-colour PNG photo of its own.
    void addMembers(int count);

    QTemporaryDir m_dir;
};

void TestPhotoBrowser::initTestCase()
{
    QVERIFY(m_dir.isValid());
    MeetingTest::initMembers(m_dir);
}

void TestPhotoBrowser::init()
{
    g_pMemberMgr->clear();
}

void TestPhotoBrowser::cleanup()
{
    g_pMemberMgr->clear();
}

void TestPhotoBrowser::addMembers(int count)
{
    for (int i = 0; i < count; ++i) {
        QImage photo(30, 40, QImage::Format_RGB32);
        photo.fill(colourOf(i));
        const QString name = QStringLiteral("m%1.png").arg(i);
        QVERIFY(photo.save(g_strPhotoDir + name));
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = QStringLiteral("M%1").arg(i);
        m->m_strPhotoName = name;
    }
}

void TestPhotoBrowser::onlyPhotosNearTheViewAreDecoded()
{
    addMembers(400);
    CDlgBrowsePhoto browser;
    QListView* list = browser.m_pListWidget;
    MemberIconLoader* loader = browser.m_pIconLoader;
    // Nothing is decoded for a dialog not yet shown.
    QCoreApplication::processEvents();
    QCOMPARE(loader->decodesStarted(), 0);
    QVERIFY(isPlaceholder(loader, 0));

    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTRY_VERIFY(loader->isIdle() && !isPlaceholder(loader, 0));
    // The icons in view and one view height above and below it.
    const QRect view = list->viewport()->rect();
    const QRect ahead = view.adjusted(0, -view.height(), 0, view.height());
    int nearView = 0;
    for (int row = 0; row < MemberViews::rows(list); ++row) {
        const bool wanted = MemberViews::rect(list, row).intersects(ahead);
        nearView += wanted ? 1 : 0;
        QCOMPARE(isPlaceholder(loader, row), !wanted);
        if (wanted)
            QVERIFY(near(iconColour(loader, row), colourOf(row)));
    }
    QVERIFY(nearView > 0 && nearView < 100);
    QCOMPARE(loader->decodesStarted(), nearView);
    QCOMPARE(loader->waitingItems(), 400 - nearView);

    // Scrolled to the end: the last icons come, the first stay as they are.
    list->scrollToBottom();
    QTRY_VERIFY(loader->isIdle() && !isPlaceholder(loader, 399));
    QVERIFY(near(iconColour(loader, 399), colourOf(399)));
    QVERIFY(near(iconColour(loader, 0), colourOf(0)));
    QVERIFY(loader->decodesStarted() < 2 * nearView + 8);
    QVERIFY(isPlaceholder(loader, 200));
}

void TestPhotoBrowser::iconIsThePhotoAtIconSize()
{
    addMembers(3);
    // A JPEG larger than the icon, a member whose photo file is gone, and
    // one without a photo.
    QImage big(600, 500, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QVERIFY(big.save(g_strPhotoDir + "big.jpg"));
    g_pMemberMgr->memberAt(0)->m_strPhotoName = QStringLiteral("big.JPG");
    g_pMemberMgr->memberAt(1)->m_strPhotoName = QStringLiteral("gone.JPG");
    g_pMemberMgr->memberAt(2)->m_strPhotoName.clear();

    CDlgBrowsePhoto browser;
    QListView* list = browser.m_pListWidget;
    MemberIconLoader* loader = browser.m_pIconLoader;
    // Neither a missing nor an absent photo waits for anything.
    QVERIFY(MemberViews::icon(list, 1).isNull());
    QVERIFY(MemberViews::icon(list, 2).isNull());
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTRY_VERIFY(loader->isIdle() && !isPlaceholder(loader, 0));

    // The same picture as the icon made on the spot.
    const QImage expected = MemberIcons::iconOf(g_pMemberMgr->memberAt(0)).pixmap(MemberIcons::kIconSize).toImage();
    const QImage shown = MemberViews::icon(list, 0).pixmap(MemberIcons::kIconSize).toImage();
    QCOMPARE(shown.size(), MemberIcons::kIconSize);
    QCOMPARE(shown, expected);
    QCOMPARE(MemberViews::text(list, 0), QStringLiteral("M0"));
    QVERIFY(MemberViews::icon(list, 1).isNull());
}

void TestPhotoBrowser::photosFindTheirMembersWhenRowsGo()
{
    addMembers(60);
    CDlgBrowsePhoto browser;
    QListView* list = browser.m_pListWidget;
    MemberIconLoader* loader = browser.m_pIconLoader;
    // Every decode waits until the rows have gone (and lets go should a
    // check fail, so the dialog can end).
    auto gate = std::make_shared<QSemaphore>(0);
    const auto open = qScopeGuard([gate] { gate->release(); });
    loader->setDecoder([gate](const QString& path) {
        gate->acquire();
        gate->release();
        return MemberIcons::decodeIcon(path);
    });
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTRY_COMPARE(loader->decodesStarted(), MemberIconLoader::kMaxInFlight);

    // Rows 0, 1 and 5 go while their photos and those of 2, 3 ... decode.
    const QStringList gone{"M0", "M1", "M5"};
    MemberViews::select(list, {0, 1, 5});
    // The deletion is asked about: yes.
    const Prompts::BoxHandler before = Prompts::setBoxHandler([](const Prompts::Box&) { return 0; });
    browser.sl_delete();
    Prompts::setBoxHandler(before);
    QCOMPARE(MemberViews::rows(list), 57);
    gate->release();
    QTRY_VERIFY(loader->isIdle() && !isPlaceholder(loader, 0));
    for (int row = 0; row < MemberViews::rows(list); ++row) {
        const QString text = MemberViews::text(list, row);
        QVERIFY(!gone.contains(text));
        if (isPlaceholder(loader, row))
            continue;
        const int member = text.mid(1).toInt();
        QVERIFY2(near(iconColour(loader, row), colourOf(member)), qPrintable(text));
    }
}

void TestPhotoBrowser::closingWhileDecodingIsSafe()
{
    addMembers(200);
    auto browser = std::make_unique<CDlgBrowsePhoto>();
    MemberIconLoader* loader = browser->m_pIconLoader;
    loader->setDecoder([](const QString& path) {
        QThread::msleep(30);
        return MemberIcons::decodeIcon(path);
    });
    browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser.get()));
    QTRY_VERIFY(loader->decodesStarted() > 0);
    QPointer<QListView> list = browser->m_pListWidget;
    browser.reset();
    QVERIFY(!list);
    // Photos that were on their way are dropped with the dialog.
    QTest::qWait(100);
    // The next browser starts afresh.
    CDlgBrowsePhoto again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QTRY_VERIFY(again.m_pIconLoader->isIdle() && !isPlaceholder(again.m_pIconLoader, 0));
}

void TestPhotoBrowser::photosKeptStayFewAndNearTheView()
{
    addMembers(400);
    CDlgBrowsePhoto browser;
    QListView* list = browser.m_pListWidget;
    MemberIconLoader* loader = browser.m_pIconLoader;
    const int kept = 100;
    loader->setMaxIcons(kept);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    const auto photosShown = [list, loader] {
        int n = 0;
        for (int row = 0; row < MemberViews::rows(list); ++row)
            n += !isPlaceholder(loader, row) && !loader->iconAt(row).isNull() ? 1 : 0;
        return n;
    };
    // Every icon in view shows its own member's photo.
    const auto viewDone = [list, loader] {
        const QRect view = list->viewport()->rect();
        for (int row = 0; row < MemberViews::rows(list); ++row) {
            if (!MemberViews::rect(list, row).intersects(view))
                continue;
            if (isPlaceholder(loader, row) || !near(iconColour(loader, row), colourOf(row)))
                return false;
        }
        return true;
    };
    QScrollBar* bar = list->verticalScrollBar();
    int steps = 0;
    for (int value = 0;; value = qMin(bar->maximum(), value + bar->pageStep())) {
        bar->setValue(value);
        QTRY_VERIFY(loader->isIdle() && viewDone());
        QVERIFY2(photosShown() <= kept, qPrintable(QString::number(photosShown())));
        QCOMPARE(loader->iconsHeld(), photosShown());
        ++steps;
        if (value >= bar->maximum())
            break;
    }
    QVERIFY(steps > 5);
    QVERIFY(loader->decodesStarted() > kept);
    // The first rows went back to waiting; back at the top they come again.
    QVERIFY(isPlaceholder(loader, 0));
    bar->setValue(0);
    QTRY_VERIFY(loader->isIdle() && viewDone());
    QVERIFY(photosShown() <= kept);
}

QTEST_MAIN(TestPhotoBrowser)
#include "tst_photobrowser.moc"
