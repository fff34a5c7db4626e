// "Export Excel" of the member list beside the window: the workbook is made
// and written on a thread of its own while the window goes on answering,
// from the rows as they were when Export was pressed. File choosers and
// boxes are answered through the seams.
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CDlgExcelOut.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/WorkProgress.h"
#include "platform/workbook/Workbook.h"
#include "scene/SceneNotices.h"

#include <QDir>
#include <QProgressDialog>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

QProgressDialog* shownProgress()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// An export held on its thread until the window has answered.
struct HeldExport
{
    QSemaphore release;
    std::atomic_bool started{false};
    std::atomic_bool onWindowThread{false};
    std::atomic_bool left{false};
};

}

class TestMemberExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void writesBesideTheWindow();

private:
    QString path(const QString& name) const { return m_work->filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<KelTest::EditingWindow> m_win;
    QStringList m_errors;
    QString m_saveAnswer;
};

void TestMemberExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_win = std::make_unique<KelTest::EditingWindow>(m_dir);
}

void TestMemberExport::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_errors.clear();
    m_saveAnswer.clear();
    g_pMemberMgr->clear();
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        if (box.icon == QMessageBox::Critical)
            m_errors << box.title + QLatin1Char('|') + box.text;
        return 0;
    });
    Prompts::setFileHandler([this](const Prompts::FileQuestion&) {
        return m_saveAnswer.isEmpty() ? QStringList() : QStringList{m_saveAnswer};
    });
}

void TestMemberExport::cleanup()
{
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
}

// While the export is held on its thread the window's timer goes on
// ticking and the progress dialog shows; the file holds the members as
// they were when Export was pressed, whatever changes them meanwhile.
void TestMemberExport::writesBesideTheWindow()
{
    const int delay = WorkProgress::showDelay();
    const auto restore = qScopeGuard([delay] {
        CDlgExcelOut::setExportHook({});
        WorkProgress::setShowDelay(delay);
    });
    WorkProgress::setShowDelay(10);
    for (const char* name : {"Ann", "Bob", "Cid"})
        g_pMemberMgr->createMember()->m_strName = QString::fromLatin1(name);
    auto hold = std::make_shared<HeldExport>();
    CDlgExcelOut::setExportHook([hold] {
        hold->onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        hold->started = true;
        // Bounded: an export on the window's thread ends the wait and fails
        // the checks below rather than hanging.
        hold->release.tryAcquire(1, 20000);
        hold->left = true;
    });
    int ticksWhileHeld = 0;
    bool answered = false;
    QString progressTitle;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (!hold->started || answered)
            return;
        // A card report renames a member while the file is being made.
        if (++ticksWhileHeld == 1)
            g_pMemberMgr->m_listMembers.first()->m_strName = QStringLiteral("Changed");
        QProgressDialog* progress = shownProgress();
        if (!progress || ticksWhileHeld < 3)
            return;
        answered = true;
        progressTitle = progress->windowTitle();
        hold->release.release();
    });
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    auto* dialog = new CDlgExcelOut(m_win->window());
    m_saveAnswer = path("members.xlsx");
    ticker.start();
    dialog->sl_Output();
    ticker.stop();
    delete dialog;
    QVERIFY(answered);
    QVERIFY(ticksWhileHeld >= 3);
    QVERIFY(!hold->onWindowThread);
    QVERIFY(hold->left);
    QCOMPARE(progressTitle, QStringLiteral("Export Excel"));
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toString(),
             QStringLiteral("Members exported to %1.").arg(QDir::toNativeSeparators(path("members.xlsx"))));
    QString error;
    auto book = Workbook::open(path("members.xlsx"), &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->cellText(0, 1, 0), QStringLiteral("Ann"));
    QCOMPARE(book->cellText(0, 3, 0), QStringLiteral("Cid"));
}

QTEST_MAIN(TestMemberExport)
#include "tst_memberexport.moc"
