// The workbook read on a thread of its own keeps its two promises: Cancel
// stops the read on its thread, not only the wait for it; and in the first
// moments of a read, before its progress dialog shows, clicks and keys wait
// while the window goes on painting. The keys and clicks come the way the
// window system hands them over (queued, delivered by the event loop), so
// the loop that waits must hold them back itself.

#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookOpening.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <memory>

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + QLatin1String(name);
}

// A read held on its thread until the test lets it go; what the thread saw
// at the end of the read.
struct HeldRead
{
    QSemaphore release;
    std::atomic_bool started{ false };
    std::atomic_bool onWindowThread{ true };
    std::atomic_bool ended{ false };
    QMutex mutex;
    QString endError;
};

std::shared_ptr<HeldRead> holdReads()
{
    auto hold = std::make_shared<HeldRead>();
    WorkbookOpening::setReadHook([hold] {
        hold->onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        hold->started = true;
        // Bounded: a test that fails to let go does not hang the suite.
        hold->release.tryAcquire(1, 20000);
    });
    WorkbookOpening::setReadEndHook([hold](const QString& error) {
        QMutexLocker lock(&hold->mutex);
        hold->endError = error;
        hold->ended = true;
    });
    return hold;
}

QProgressDialog* shownProgress()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    }
    return nullptr;
}

} // namespace

class TestWorkbookOpening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        WorkbookOpening::setReadHook({});
        WorkbookOpening::setReadEndHook({});
        WorkbookOpening::setShowDelay(400);
    }

    // Cancel in the progress dialog: the caller gets nothing at once, and
    // the read on its thread, let go only after that, gives up as cancelled
    // instead of reading the workbook to its end.
    void cancelStopsTheReadOnItsThread()
    {
        QCOMPARE(WorkbookOpening::showDelay(), 400);
        WorkbookOpening::setShowDelay(0);
        auto hold = holdReads();
        bool cancelled = false;
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (QProgressDialog* progress = shownProgress(); progress && hold->started && !cancelled) {
                // The operator's click on the dialog's Cancel button.
                QPushButton* cancel = progress->findChild<QPushButton*>();
                QVERIFY(cancel);
                cancelled = true;
                cancel->click();
            }
        });
        ticker.start();
        QString error;
        bool wasCancelled = false;
        const std::unique_ptr<Workbook> book =
            WorkbookOpening::open(nullptr, fixture("libreoffice-4000.xls"), &error, &wasCancelled);
        ticker.stop();
        QVERIFY(cancelled);
        QVERIFY(!book);
        QVERIFY(wasCancelled);
        QCOMPARE(error, WorkbookFormats::cancelledText());
        QVERIFY(!hold->onWindowThread);
        QVERIFY(!hold->ended);

        hold->release.release();
        QTRY_VERIFY_WITH_TIMEOUT(hold->ended, 20000);
        QMutexLocker lock(&hold->mutex);
        QCOMPARE(hold->endError, WorkbookFormats::cancelledText());
    }

    // The same read let go without a cancel reads to the end: the check
    // above is of the cancel, not of a read that could not finish.
    void uncancelledReadEndsWithTheWorkbook()
    {
        WorkbookOpening::setShowDelay(0);
        auto hold = holdReads();
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (shownProgress() && hold->started)
                hold->release.release();
        });
        ticker.start();
        QString error;
        const std::unique_ptr<Workbook> book = WorkbookOpening::open(nullptr, fixture("libreoffice-4000.xls"), &error);
        ticker.stop();
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->cellText(0, 3, 0), QStringLiteral("M4"));
        QVERIFY(hold->ended);
        QMutexLocker lock(&hold->mutex);
        QCOMPARE(hold->endError, QString());
    }

    // Before the dialog shows, a key typed into the window and a click on
    // its button stay in the queue while the window's timers run on; the
    // same key and click, with no read going on, arrive at once.
    void inputWaitsWhileTheReadBegins()
    {
        // The dialog would show after a minute: the whole test runs in the
        // moments before it.
        WorkbookOpening::setShowDelay(60000);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* button = new QPushButton(QStringLiteral("Import"), &window);
        layout->addWidget(edit);
        layout->addWidget(button);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

        QWindow* handle = window.windowHandle();
        auto typeAndClick = [&](const QString& text) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                handle, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                handle, QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, text);
            const QPointF centre = button->mapTo(&window, QPointF(button->rect().center()));
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                handle, centre, handle->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                handle, centre, handle->mapToGlobal(centre), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        };

        // No read: the queued key and click arrive with the next turn.
        typeAndClick(QStringLiteral("x"));
        QTRY_COMPARE(edit->text(), QStringLiteral("x"));
        QTRY_COMPARE(clicks, 1);
        edit->clear();
        clicks = 0;

        auto hold = holdReads();
        int ticks = 0;
        int ticksAfterInput = 0;
        bool sent = false;
        bool arrivedDuringRead = false;
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (!hold->started)
                return;
            ++ticks;
            if (!sent) {
                sent = true;
                typeAndClick(QStringLiteral("y"));
                return;
            }
            if (!edit->text().isEmpty() || clicks > 0)
                arrivedDuringRead = true;
            // Enough turns of the loop for the queued input to have been
            // handed out, were it handed out.
            if (++ticksAfterInput == 20)
                hold->release.release();
        });
        ticker.start();
        QString error;
        const std::unique_ptr<Workbook> book = WorkbookOpening::open(&window, fixture("libreoffice-plain.xls"), &error);
        ticker.stop();
        QVERIFY2(book, qPrintable(error));
        QVERIFY(!hold->onWindowThread);
        QVERIFY(ticksAfterInput >= 20);
        QVERIFY(ticks > 20);
        QVERIFY2(!arrivedDuringRead, qPrintable(QStringLiteral("text \"%1\", %2 clicks").arg(edit->text()).arg(clicks)));
        QCOMPARE(edit->text(), QString());
        QCOMPARE(clicks, 0);
        QVERIFY(!shownProgress());
    }
};

QTEST_MAIN(TestWorkbookOpening)
#include "tst_workbookopening.moc"
