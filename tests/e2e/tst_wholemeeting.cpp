// A whole meeting as an operator runs it, against a simulated hall of 3999
// units on loopback: the hall laid out, the members imported from a workbook
// another program wrote, a sign-in and a vote started from their pages'
// buttons and a second vote started by the host, the program killed after
// that vote stopped and started again, the statistics printed to PDF and
// exported to a workbook, the language switched and the meeting saved,
// closed and opened again. Every figure of every run (due, signed or voted,
// each key) must be the same on the page, in the stored record, in the PDF,
// in the workbook as our reader and as openpyxl read it, and in the hall's
// own count of what it sent.
//
// The program up to the kill runs in a child process (this test program in
// its child role) so that the kill is a real one; the parent plays the hall
// and starts the program again in its own process.

#include "peers/CHallSimulation.h"
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/MemberViews.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CDlgAddTab.h"
#include "app/CDlgLanguage.h"
#include "app/CDlgNewPrj.h"
#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CDlgRecordStatistics.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunRecordStore.h"
#include "members/CDlgAlterMember.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CDlgExcelIn.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "platform/cardreader/CardReader.h"
#include "platform/workbook/Workbook.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolBtnAligning.h"
#include "tools/CToolBtnSeat.h"
#include "tools/CToolBtnWndAligning.h"
#include "tools/CToolButton.h"
#include "tools/CToolCusor.h"
#include "tools/CToolMgr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProcess>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const char* const kChildFlag = "--meeting-child";

constexpr int kMembers = 3999;     // one member for every unit of the hall
constexpr int kTemplateSeats = 54; // the classroom hall's seats, numbered 1..54
constexpr int kRowSeats = 10;      // the row added at its back: 55..64
// The members of the placed seats sit on the page; the rest on no seat.
constexpr int kSeatsPlaced = kTemplateSeats + kRowSeats;
constexpr int kPhotos = 3;         // the first members bring photos
constexpr quint64 kSeed = 35;
constexpr int kOverMs = 1500;      // a run's reports are spread over this time

// Every write and send confirms; false lists the steps that do not, for a
// program that does not confirm them all yet.
constexpr bool kRequireConfirmations = true;

enum RunKind { SignRun, VoteRun };

// One run's figures as one place gives them; -1 for a figure not found.
struct Figures {
    int due = -1;
    int done = -1;          // signed in, or voted
    QList<int> keys;        // votes: the count of keys 1..3
    // Counted at seats without a member, so not listed by name; kNotShown
    // where the place does not say.
    int unlisted = kNotShown;
    static constexpr int kNotShown = -2;
};

QString describe(const Figures& f)
{
    QStringList keys;
    for (int k : f.keys)
        keys << QString::number(k);
    return QStringLiteral("due %1, done %2, keys [%3], not listed %4")
        .arg(f.due)
        .arg(f.done)
        .arg(keys.join(','))
        .arg(f.unlisted);
}

// The first difference between what a place shows and what the hall sent,
// named by step, run and figure; empty when they agree.
QString firstDifference(const QString& step, int run, const QString& place, const Figures& got,
                        const Figures& hall)
{
    auto differs = [&](const QString& figure, int value, int expected) {
        return QStringLiteral("step %1, run %2: %3 in %4 is %5, the hall's count is %6 (%4: %7; hall: %8)")
            .arg(step)
            .arg(run)
            .arg(figure, place)
            .arg(value)
            .arg(expected)
            .arg(describe(got), describe(hall));
    };
    if (got.due != hall.due)
        return differs(QStringLiteral("due"), got.due, hall.due);
    if (got.done != hall.done)
        return differs(QStringLiteral("signed or voted"), got.done, hall.done);
    for (int k = 0; k < hall.keys.size(); ++k) {
        const int value = got.keys.value(k, -1);
        if (value != hall.keys[k])
            return differs(QStringLiteral("key %1").arg(k + 1), value, hall.keys[k]);
    }
    if (got.unlisted != Figures::kNotShown && got.unlisted != hall.unlisted)
        return differs(QStringLiteral("not listed by name"), got.unlisted, hall.unlisted);
    return QString();
}

// The figures a report or an export prints, read from its text: the due
// and done lines of its kind, then the key lines in key order.
Figures figuresInText(RunKind kind, const QString& text)
{
    Figures f;
    auto number = [&text](const QString& pattern) {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    // No such line: every one counted is listed.
    f.unlisted = qMax(0, number(QStringLiteral("without a member \\(not listed by name\\): (\\d+)")));
    if (kind == SignRun) {
        f.due = number(QStringLiteral("Due: (\\d+) per"));
        f.done = number(QStringLiteral("(?<![\\w-])Arrival: (\\d+) per"));
        return f;
    }
    f.due = number(QStringLiteral("(?:Due vote|All Vote): (\\d+) per"));
    f.done = number(QStringLiteral("(?<![\\w-])(?i:voted): (\\d+) per"));
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral(": (\\d+) tickets")).globalMatch(text);
    while (it.hasNext() && f.keys.size() < 3)
        f.keys << it.next().captured(1).toInt();
    return f;
}

// The system's Python, which has openpyxl from the distribution.
QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Every cell of the first sheet, row by row, as our reader reads it.
QString workbookTextOurs(const QString& path)
{
    QString error;
    const std::unique_ptr<Workbook> book = Workbook::open(path, &error);
    if (!book)
        return QStringLiteral("(not read: %1)").arg(error);
    const Workbook::Range used = book->usedRange(0);
    QStringList cells;
    for (int r = used.row; r < used.row + used.rowCount; ++r) {
        for (int c = used.column; c < used.column + used.columnCount; ++c) {
            const QString t = book->cellText(0, r, c);
            if (!t.isEmpty())
                cells << t;
        }
    }
    return cells.join(QLatin1Char(' '));
}

// The same as openpyxl reads it.
QString workbookTextOpenpyxl(const QString& path)
{
    QProcess p;
    p.start(python(),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, openpyxl\n"
                            "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                            "print(' '.join(str(c.value) for row in ws.iter_rows() for c in row "
                            "if c.value is not None))\n"),
             path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("(not read: %1)").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The member workbook, written by openpyxl as another program would write
// it: a name, a position, a seat number and, for the first few, a photo.
bool writeMemberWorkbook(const QString& path, const QString& photoFolder)
{
    for (int i = 1; i <= kPhotos; ++i) {
        QImage photo(48, 64, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(i * 90, 200, 200));
        if (!photo.save(QStringLiteral("%1/photo%2.%3").arg(photoFolder).arg(i).arg(i % 2 ? "png" : "jpg")))
            return false;
    }
    QProcess p;
    p.start(python(),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, openpyxl\n"
                            "wb = openpyxl.Workbook()\n"
                            "ws = wb.active\n"
                            "ws.title = 'Members'\n"
                            "ws.append(['Name', 'Position', 'Seat Number', 'Picture'])\n"
                            "n, photos = int(sys.argv[2]), int(sys.argv[3])\n"
                            "for i in range(1, n + 1):\n"
                            "    pic = 'photo%d.%s' % (i, 'png' if i % 2 else 'jpg') if i <= photos else None\n"
                            "    ws.append(['Member %04d' % i, 'Delegate', i, pic])\n"
                            "wb.save(sys.argv[1])\n"),
             path, QString::number(kMembers), QString::number(kPhotos)});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// ---------------------------------------------------------------------------
// What both roles share: the confirmations each writing or sending step
// must show, read from the status line and from the prompts the seam saw.

class Confirmations
{
public:
    void sawPrompt(const QString& text) { m_prompts << text; }
    // The status line and every prompt since the last check.
    bool check(const QString& step, const QRegularExpression& expected, MainWindow* window)
    {
        QStringList seen = m_prompts;
        m_prompts.clear();
        if (window)
            seen << window->statusBar()->currentMessage();
        for (const QString& text : seen) {
            if (expected.match(text).hasMatch())
                return true;
        }
        m_missing << step;
        return !kRequireConfirmations;
    }
    QStringList missing() const { return m_missing; }

private:
    QStringList m_prompts;
    QStringList m_missing;
};

Confirmations& confirmations()
{
    static Confirmations c;
    return c;
}

#define EXPECT_CONFIRMATION(step, pattern, window)                                                            \
    QVERIFY2(confirmations().check(QStringLiteral(step), QRegularExpression(QStringLiteral(pattern),        \
                                                                            QRegularExpression::CaseInsensitiveOption), \
                                   window),                                                                 \
             "step " step ": no confirmation matching " pattern)

// The same inside a dialog runner, which answers the dialog's result.
#define EXPECT_CONFIRMATION_OR_RETURN(step, pattern)                                                          \
    if (!confirmations().check(QStringLiteral(step),                                                          \
                               QRegularExpression(QStringLiteral(pattern), QRegularExpression::CaseInsensitiveOption), \
                               g_pMainWindow))                                                                 \
        return int(QDialog::Rejected);

// Questions get their escape answer (the one that changes nothing), a box
// with one button that button; what each box said is kept.
void answerPromptsAsACarefulOperator()
{
    Prompts::setBoxHandler([](const Prompts::Box& box) {
        confirmations().sawPrompt(box.title + QLatin1Char('|') + box.text + QLatin1Char('|') + box.informativeText);
        if (box.buttons.size() <= 1)
            return box.buttons.isEmpty() ? -1 : 0;
        return box.escapeButton >= 0 ? box.escapeButton : int(box.buttons.size()) - 1;
    });
}

// Where the operator means it: every box gets its first button (the
// yes-role one of a question). Returns the previous handler.
Prompts::BoxHandler answerPromptsWithTheFirstButton()
{
    return Prompts::setBoxHandler([](const Prompts::Box& box) {
        confirmations().sawPrompt(box.title + QLatin1Char('|') + box.text + QLatin1Char('|') + box.informativeText);
        return 0;
    });
}

// Opens the menu bar's menus along the path of entry texts and triggers the
// last entry, as an operator does; says why not when an entry is missing
// from its menu, hidden or disabled.
QString chooseFromMenu(MainWindow* window, const QStringList& path)
{
    QList<QAction*> entries = window->menuBar()->actions();
    QStringList walked;
    for (const QString& text : path) {
        walked << text;
        const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                        [&text](const QAction* a) { return a->text() == text; });
        const QString where = walked.join(QStringLiteral(" > "));
        if (found == entries.cend())
            return QStringLiteral("no menu entry \"%1\"").arg(where);
        QAction* entry = *found;
        if (!entry->isVisible() || !entry->isEnabled())
            return QStringLiteral("the menu entry \"%1\" is hidden or disabled").arg(where);
        if (walked.size() == path.size()) {
            entry->trigger();
            return QString();
        }
        if (!entry->menu())
            return QStringLiteral("\"%1\" opens no menu").arg(where);
        emit entry->menu()->aboutToShow();
        entries = entry->menu()->actions();
    }
    return QStringLiteral("an empty menu path");
}

#define CHOOSE_FROM_MENU(window, ...)                                                                        \
    do {                                                                                                     \
        const QString why = chooseFromMenu(window, {__VA_ARGS__});                                           \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                            \
    } while (false)

// The menus and their entries as the window names them now.
QString fileMenu() { return MainWindow::tr("File[&F]"); }
QString toolMenu() { return MainWindow::tr("Tool[&T]"); }
QString modeMenu() { return MainWindow::tr("Modal Switch[&U]"); }
QString helpMenu() { return MainWindow::tr("Help[&H]"); }

// The shown button of the window's tool bars with that tool tip.
QAbstractButton* toolBarButton(MainWindow* window, const QString& toolTip)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->toolTip() == toolTip && b->isVisible())
            return b;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The child: the program from an empty meeting to the stop of the
// host's vote, told by the parent on its input when the hall is done.

class MeetingChild : public QObject
{
    Q_OBJECT
public:
    MeetingChild(const QString& program, const QString& workbook, const QString& photos)
        : m_program(program)
        , m_workbook(workbook)
        , m_photos(photos)
    {
    }

private:
    QString m_program, m_workbook, m_photos;
    std::unique_ptr<MainWindow> m_window;
    QSocketNotifier* m_input = nullptr;
    QByteArray m_inputBuffer;
    QStringList m_lines;
    CArrangeSign* m_signButton = nullptr;
    CArrangeVote* m_voteButton = nullptr;
    bool m_failed = false;

    static void say(const QString& line)
    {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }

    bool waitForLine(const QString& line, int ms)
    {
        const bool got = QTest::qWaitFor([&] { return m_lines.contains(line); }, ms);
        m_lines.removeAll(line);
        return got;
    }

    void readInput()
    {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof(chunk));
        if (n <= 0) {
            m_input->setEnabled(false);
            return;
        }
        m_inputBuffer.append(chunk, int(n));
        int at;
        while ((at = m_inputBuffer.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_inputBuffer.left(at)).trimmed();
            m_inputBuffer.remove(0, at + 1);
        }
    }

    // The figures the run's page shows in its live lines ("label: figure"),
    // by the statistic each line stands for.
    void sayFigures(int run, RunKind kind)
    {
        CArrangeItem* button = kind == SignRun ? static_cast<CArrangeItem*>(m_signButton) : m_voteButton;
        QMap<int, QString> shown;
        for (QGraphicsItem* item : button->scene()->items()) {
            if (auto* line = dynamic_cast<CArrangeDynamicText*>(item))
                shown.insert(line->m_nDynamicType, line->composeLine().section(QStringLiteral(": "), -1));
        }
        // Sign-in: due, signed in; vote: due, voted, the three keys.
        const QList<int> kinds = kind == SignRun ? QList<int>{1, 2} : QList<int>{4, 5, 7, 8, 9};
        QStringList f;
        for (int k : kinds)
            f << shown.value(k, QStringLiteral("-1"));
        say(QStringLiteral("FIG %1 %2").arg(run).arg(f.join(' ')));
    }

    CArrangeScene* mainPage() const { return m_window->mainSeatPage()->arrangeScene(); }

    static QList<CArrangeSeat*> seats(CArrangeScene* scene)
    {
        QList<CArrangeSeat*> found;
        for (QGraphicsItem* item : scene->items()) {
            if (auto* seat = dynamic_cast<CArrangeSeat*>(item))
                found << seat;
        }
        return found;
    }

    // A left click on the page at a scene point, scrolled into sight first.
    static void clickOnPage(CArrangeView* view, const QPointF& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        view->ensureVisible(QRectF(at - QPointF(40, 40), QSizeF(80, 80)));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->mapFromScene(at));
    }

    static QList<int> seatIds(CArrangeScene* scene)
    {
        QList<int> ids;
        for (QGraphicsItem* item : scene->items()) {
            if (auto* seat = dynamic_cast<CArrangeSeat*>(item))
                ids << seat->m_nSeatId;
        }
        return ids;
    }

    static QModelIndex rowNamed(const QStandardItemModel* model, const QString& name)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Qt::ToolTipRole).toString() == name)
                return index;
        }
        return QModelIndex();
    }

    // A template picker shown, its row of that name clicked; the result the
    // click gave the picker.
    static int chooseTemplate(QDialog* picker, QListView* list, const QStandardItemModel* model, const QString& name)
    {
        picker->show();
        if (!QTest::qWaitForWindowExposed(picker))
            return int(QDialog::Rejected);
        const QModelIndex row = rowNamed(model, name);
        list->scrollTo(row);
        const QRect shown = list->visualRect(row);
        if (!shown.isValid())
            return int(QDialog::Rejected);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
        return picker->result();
    }

    // A run from its page's button: started, played by the hall, stopped.
    void runFromButton(int run, RunKind kind, CArrangeItem* button)
    {
        KelTest::click(button);
        QTRY_VERIFY_WITH_TIMEOUT(kind == SignRun ? g_pSignOpt->running : g_pVoteOpt->running, 10000);
        say(QStringLiteral("RUNNING %1").arg(run));
        QVERIFY2(waitForLine(QStringLiteral("stop"), 60000), "the hall did not finish its run");
        KelTest::click(button);
        QTRY_VERIFY_WITH_TIMEOUT(kind == SignRun ? !g_pSignOpt->running && !g_pSignResults->current
                                                 : !g_pVoteOpt->running && !g_pVoteResults->current,
                                 10000);
        sayFigures(run, kind);
        EXPECT_CONFIRMATION("3 run stopped and stored", "sign|vote|record", m_window.get());
    }

private Q_SLOTS:
    // Each step builds on the one before: after a failure the rest is
    // skipped, and the parent hears of it at once, instead of the program
    // going on to later steps on a half-made meeting while the parent only
    // waits for the lines it expects.
    void init()
    {
        if (m_failed)
            QSKIP("an earlier step failed");
    }
    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            m_failed = true;
            say(QStringLiteral("FAILED %1").arg(QString::fromLatin1(QTest::currentTestFunction())));
        }
    }

    void initTestCase()
    {
        createGlobalObjects();
        createDataFolders(m_program);
        // The template set the build made.
        g_strProjectTempDir = QStringLiteral(KEL_BIN_DIR "/projectTemp/projectTemp_EN/");
        g_strSceneTempDir = QStringLiteral(KEL_BIN_DIR "/sceneTemp/sceneTemp_EN/");
        answerPromptsAsACarefulOperator();
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
        g_pHost->loadSettings();
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
        g_pHost->connectHost();
    }

    // A new layout from the classroom hall template, a row of seats added
    // at its back, numbered on from the template's last and aligned; saved.
    void step1_hallLayout()
    {
        CHOOSE_FROM_MENU(m_window.get(), modeMenu(), MainWindow::tr("&Scene Layout"));
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_PROJECT));
        const Prompts::DialogRunner runner = Prompts::setDialogRunner([](QDialog* dialog) {
            auto* picker = qobject_cast<CDlgNewPrj*>(dialog);
            if (!picker)
                return int(QDialog::Rejected);
            return chooseTemplate(picker, picker->list, picker->model, QStringLiteral("Classroom Hall"));
        });
        CHOOSE_FROM_MENU(m_window.get(), fileMenu(), MainWindow::tr("New(&N)"));
        Prompts::setDialogRunner(runner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CArrangeScene* layout = m_window->sceneTabWidget()->viewAt(0)->arrangeScene();
        QCOMPARE(seatIds(layout).size(), kTemplateSeats);

        // Placed by hand, so a little uneven: the seat tool made to stay by a
        // double click on its button, one click on the page for each seat.
        CArrangeView* view = m_window->sceneTabWidget()->viewAt(0);
        QTest::mouseDClick(m_window->m_pLayoutSeat, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QList<CArrangeSeat*> row;
        for (int i = 0; i < kRowSeats; ++i) {
            const QList<CArrangeSeat*> before = seats(layout);
            clickOnPage(view, QPointF(-405 + i * 80, 330 + (i % 3) * 7));
            for (CArrangeSeat* seat : seats(layout)) {
                if (!before.contains(seat))
                    row << seat;
            }
            QVERIFY2(row.size() == i + 1, qPrintable(QStringLiteral("step 1: click %1 placed %2 seats in all")
                                                         .arg(i + 1)
                                                         .arg(row.size())));
        }
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));

        // Numbered on from the template's last with "Assign ID", which asks
        // for the first number, then one click on each seat.
        int offered = -1;
        const CToolCusor::StartNumberAsker asker =
            CToolCusor::setStartNumberAsker([&offered](QWidget*, int current, int) {
                offered = current;
                return std::optional<int>(kTemplateSeats + 1);
            });
        QTest::mouseClick(m_window->m_pLayoutAssignId, Qt::LeftButton);
        CToolCusor::setStartNumberAsker(asker);
        QVERIFY2(offered > 0, "step 1: Assign ID did not ask for the first number");
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_CUSOR));
        for (CArrangeSeat* seat : row)
            clickOnPage(view, seat->sceneBoundingRect().center());
        for (int i = 0; i < kRowSeats; ++i)
            QCOMPARE(row[i]->m_nSeatId, kTemplateSeats + 1 + i);

        // Selected with the pointer, Ctrl held after the first; aligned to
        // their top through the align button's popup.
        QTest::mouseClick(m_window->m_pLayoutSelect, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SELECT));
        for (CArrangeSeat* seat : row)
            clickOnPage(view, seat->sceneBoundingRect().center(),
                        seat == row.first() ? Qt::NoModifier : Qt::ControlModifier);
        QCOMPARE(layout->selectedItems().size(), kRowSeats);
        // The row was placed uneven: top alignment brings every seat up to
        // the highest one, where bottom alignment would take them down.
        qreal highest = row.first()->sceneBoundingRect().top();
        qreal lowest = highest;
        for (CArrangeSeat* seat : row) {
            highest = qMin(highest, seat->sceneBoundingRect().top());
            lowest = qMax(lowest, seat->sceneBoundingRect().top());
        }
        QVERIFY2(lowest > highest, "step 1: the row was placed even, so no alignment could be seen");
        QTest::mousePress(m_window->m_pLayoutAlign, Qt::LeftButton);
        CToolBtnWndAligning* aligning = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* popup = qobject_cast<CToolBtnWndAligning*>(w); popup && popup->isVisible())
                    aligning = popup;
            }
            return aligning != nullptr;
        }, 5000);
        QTest::mouseRelease(m_window->m_pLayoutAlign, Qt::LeftButton);
        QVERIFY2(aligning, "step 1: the Align Tool button opened no popup");
        const QList<QStandardItem*> top =
            aligning->model()->findItems(CToolBtnWndAligning::tr("VTop Alignment"));
        QVERIFY2(top.size() == 1, "step 1: the align popup offers no \"VTop Alignment\"");
        const QRect shown = aligning->listView()->visualRect(top.first()->index());
        QVERIFY2(shown.isValid(), "step 1: \"VTop Alignment\" is not shown");
        QTest::mouseClick(aligning->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
        aligning->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSet<qreal> tops;
        for (int i = 0; i < kRowSeats; ++i)
            tops.insert(layout->seatById(kTemplateSeats + 1 + i)->sceneBoundingRect().top());
        QCOMPARE(tops.size(), 1);
        QCOMPARE(*tops.begin(), highest);
        QCOMPARE(seatIds(layout).size(), kSeatsPlaced);
        CHOOSE_FROM_MENU(m_window.get(), fileMenu(), MainWindow::tr("Save(&S)"));
        EXPECT_CONFIRMATION("1 save", "sav", m_window.get());
    }

    // Meeting edit takes the layout as its main seat page; a sign-in page
    // and a vote page from the page templates; the members imported through
    // "Import Excel" with their photos.
    void step2_meetingEdit()
    {
        // The meeting is empty: "Yes" to the question of taking the layout.
        const Prompts::BoxHandler careful = answerPromptsWithTheFirstButton();
        CHOOSE_FROM_MENU(m_window.get(), modeMenu(), MainWindow::tr("&Meeting edit"));
        Prompts::setBoxHandler(careful);
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_EDIT));
        QCOMPARE(seatIds(mainPage()).size(), kSeatsPlaced);

        for (const QString& name : {QStringLiteral("8 Sign-in(Pie)"), QStringLiteral("3 Vote(Pie)")}) {
            const Prompts::DialogRunner runner = Prompts::setDialogRunner([name](QDialog* dialog) {
                auto* picker = qobject_cast<CDlgAddTab*>(dialog);
                if (!picker)
                    return int(QDialog::Rejected);
                return chooseTemplate(picker, picker->list, picker->model, name);
            });
            CHOOSE_FROM_MENU(m_window.get(), fileMenu(), MainWindow::tr("New(&N)"));
            Prompts::setDialogRunner(runner);
        }
        for (CArrangeView* view : m_window->meetingProject()->m_pageList) {
            for (QGraphicsItem* item : view->arrangeScene()->items()) {
                if (auto* sign = dynamic_cast<CArrangeSign*>(item))
                    m_signButton = sign;
                else if (auto* vote = dynamic_cast<CArrangeVote*>(item))
                    m_voteButton = vote;
            }
        }
        QVERIFY2(m_signButton && m_voteButton, "the page templates brought no run buttons");

        const Prompts::FileHandler chooser = KelTest::answerFiles(
            [this](const QString&, const QString&, const QString&) { return m_workbook; });
        const Prompts::DialogRunner runner = Prompts::setDialogRunner([this](QDialog* dialog) {
            auto* import = qobject_cast<CDlgExcelIn*>(dialog);
            if (!import)
                return int(QDialog::Rejected);
            import->m_pFolderEdit->setText(m_photos);
            import->m_pSeatEdit->setText(QStringLiteral("Seat Number"));
            import->m_pPictureEdit->setText(QStringLiteral("Picture"));
            import->m_pAddButton->click();
            // The read may end later than the click.
            (void)QTest::qWaitFor([] { return g_pMemberMgr->m_listMembers.size() == kMembers; }, 60000);
            import->reject();
            return int(QDialog::Accepted);
        });
        CHOOSE_FROM_MENU(m_window.get(), toolMenu(), MainWindow::tr("Import Excel"));
        QTRY_COMPARE_WITH_TIMEOUT(int(g_pMemberMgr->m_listMembers.size()), kMembers, 60000);
        Prompts::setDialogRunner(runner);
        Prompts::setFileHandler(chooser);
        EXPECT_CONFIRMATION("2 import", "3999 member", m_window.get());

        // The members of the placed seats sit there at once, the added row's
        // too; the others sit nowhere.
        for (int id : {1, kSeatsPlaced}) {
            CArrangeSeat* seat = mainPage()->seatById(id);
            QVERIFY(seat);
            seat->updateToolTip();
            QVERIFY2(seat->toolTip().contains(QStringLiteral("Member %1").arg(id, 4, 10, QLatin1Char('0'))),
                     qPrintable(seat->toolTip()));
        }

        // One member's card written and read back through the member browser
        // of the tool bar, the reader played by a blank card image.
        {
            QSettings ini(cardReaderIniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("config/ImageFile"), QStringLiteral("card.img"));
            ini.sync();
            QFile card(g_strAppDir + QStringLiteral("card.img"));
            QVERIFY(card.open(QIODevice::WriteOnly | QIODevice::Truncate));
            card.write(QByteArray(kCardSize, char(0xFF)));
        }
        QAbstractButton* browse = toolBarButton(m_window.get(), MainWindow::tr("Browse Attendance"));
        QVERIFY2(browse, "no Browse Attendance button on the tool bar");
        QString written, readBack;
        const Prompts::DialogRunner browser = Prompts::setDialogRunner([&](QDialog* dialog) {
            if (auto* card = qobject_cast<CDlgAlterMember*>(dialog)) {
                readBack = card->m_pNameEdit->text();
                return int(QDialog::Rejected);
            }
            auto* photos = qobject_cast<CDlgBrowsePhoto*>(dialog);
            if (!photos || MemberViews::rows(photos->m_pListWidget) == 0)
                return int(QDialog::Rejected);
            written = MemberViews::text(photos->m_pListWidget, kSeatsPlaced - 1);
            photos->m_pListWidget->clearSelection();
            MemberViews::select(photos->m_pListWidget, {kSeatsPlaced - 1});
            photos->m_pBtnWriteCard->click();
            EXPECT_CONFIRMATION_OR_RETURN("2 card written", "card|writ");
            photos->m_pBtnReadCard->click();
            return int(QDialog::Rejected);
        });
        browse->click();
        Prompts::setDialogRunner(browser);
        QVERIFY2(!written.isEmpty(), "the member browser listed no members");
        QVERIFY2(written.contains(readBack) && !readBack.isEmpty(),
                 qPrintable(QStringLiteral("card written for \"%1\", read back as \"%2\"").arg(written, readBack)));

        CHOOSE_FROM_MENU(m_window.get(), fileMenu(), MainWindow::tr("Save(&S)"));
        EXPECT_CONFIRMATION("2 save", "sav", m_window.get());
    }

    // The sign-in and the vote from their buttons, then a vote the host
    // starts and stops; the parent kills the program once it is stored.
    void step3_meetingControl()
    {
        CHOOSE_FROM_MENU(m_window.get(), modeMenu(), MainWindow::tr("M&eeting control"));
        QTRY_VERIFY_WITH_TIMEOUT(g_pHost->m_socket.state() == QAbstractSocket::ConnectedState, 20000);
        runFromButton(1, SignRun, m_signButton);
        if (QTest::currentTestFailed())
            return;
        runFromButton(2, VoteRun, m_voteButton);
        if (QTest::currentTestFailed())
            return;
        // Saved between the motions. Meeting control offers no way to save
        // (no File menu, no file tool bar, so Ctrl+S finds no entry either),
        // so the window's own save action runs, as it did in meeting edit.
        m_window->m_pActSave->trigger();
        EXPECT_CONFIRMATION("3 save", "sav", m_window.get());

        const int before = int(g_pVoteResults->records.size());
        say(QStringLiteral("HOST 3"));
        QTRY_VERIFY_WITH_TIMEOUT(g_pVoteResults->records.size() == before + 1 && !g_pVoteResults->current
                                     && !g_pVoteOpt->running,
                                 60000);
        sayFigures(3, VoteRun);
        EXPECT_CONFIRMATION("3 host vote stored", "vote|record", m_window.get());
        for (const QString& step : confirmations().missing())
            say(QStringLiteral("MISSING %1").arg(step));
        say(QStringLiteral("STOPPED"));
        // Until the kill.
        QTest::qWait(120000);
        QFAIL("not killed");
    }
};

} // namespace

// ---------------------------------------------------------------------------
// The parent: the hall, the kill, and the program's second life.

class TestWholeMeeting : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_address;
    QString m_program;
    QString m_workbook;
    QString m_photos;
    QString m_childLog;
    CTestHost m_host;
    CHallSimulation* m_hall = nullptr;
    QProcess m_child;
    QByteArray m_childOut;
    QMap<int, Figures> m_page;   // by run, from the child's page
    QStringList m_missing;       // confirmations the child did not see
    std::unique_ptr<MainWindow> m_window;
    bool m_meetingRan = false;

    QString projectDb() const { return m_program + QStringLiteral("/Project/project.db"); }

    static RunKind kindOf(int run) { return run == 1 ? SignRun : VoteRun; }

    // What the hall sent in the run; the due count is the members the
    // workbook brought.
    Figures hallFigures(int run) const
    {
        const CHallSimulation::RunCount sent = m_hall->runs().value(run - 1);
        Figures f;
        f.due = kMembers;
        f.done = sent.pressed();
        // Member i holds unit i, whether or not a page shows its seat, so
        // only units past the members have none.
        const QList<int> units = kindOf(run) == VoteRun ? sent.keyOfUnit.keys() : sent.signedIn;
        f.unlisted = int(std::count_if(units.cbegin(), units.cend(), [](int unit) { return unit > kMembers; }));
        if (kindOf(run) == VoteRun) {
            for (int k = 1; k <= 3; ++k)
                f.keys << sent.keyCounts[k];
        }
        return f;
    }

    // The run's figures as stored in the working database, runs in order.
    Figures recordFigures(int run) const
    {
        Figures f;
        if (kindOf(run) == SignRun) {
            const QVariantList row = KelTest::rowsOfFile(
                projectDb(), QStringLiteral("SELECT CSR_AllSign, CSR_Signed FROM CSignResult ORDER BY rowid")).value(0);
            f.due = row.value(0, -1).toInt();
            f.done = row.value(1, -1).toInt();
        } else {
            const QVariantList row = KelTest::rowsOfFile(
                projectDb(), QStringLiteral("SELECT CVR_AllVote, CVR_Voted, CVR_Key1, CVR_Key2, CVR_Key3 "
                                            "FROM CVoteResult ORDER BY rowid")).value(run - 2);
            f.due = row.value(0, -1).toInt();
            f.done = row.value(1, -1).toInt();
            for (int k = 2; k <= 4; ++k)
                f.keys << row.value(k, -1).toInt();
        }
        return f;
    }

    // The one assertion of this test: every place agrees with the hall.
    QString compareRun(const QString& step, int run, const QMap<QString, Figures>& places) const
    {
        const Figures hall = hallFigures(run);
        for (auto it = places.cbegin(); it != places.cend(); ++it) {
            const QString d = firstDifference(step, run, it.key(), it.value(), hall);
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }

    // The main window as the program's start makes it.
    void startWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        m_window->show();
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
    }

    void send(const QByteArray& hex) { QVERIFY(m_host.send(QByteArray::fromHex(hex))); }

    // The reports are on the wire; the answer to a query sent after them
    // shows they have all been handled.
    bool deliverAll()
    {
        const QByteArray answer = QByteArray::fromHex("000600000E00FCFC");
        const int before = m_host.countFrames(answer);
        m_host.send(CTestHost::onlineQuery());
        return QTest::qWaitFor([&] { return m_host.countFrames(answer) > before; }, 10000);
    }

    QString childLog() const
    {
        QFile log(m_childLog);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The next line the child says, or empty when it ended or fell silent.
    QString childSays(int ms)
    {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                m_childOut += m_child.readAllStandardOutput();
                const int at = m_childOut.indexOf('\n');
                if (at >= 0) {
                    line = QString::fromUtf8(m_childOut.left(at)).trimmed();
                    m_childOut.remove(0, at + 1);
                    return true;
                }
                return m_child.state() == QProcess::NotRunning;
            },
            ms);
        return line;
    }

    void tellChild(const char* line)
    {
        m_child.write(line);
        m_child.write("\n");
        m_child.waitForBytesWritten(5000);
    }

    // "Output PDF" of the chosen record: the file named when it is asked for.
    static void outputPdf(CDlgRecordStatistics* dialog, const QString& path)
    {
        const Prompts::FileHandler chooser =
            KelTest::answerFiles([path](const QString&, const QString&, const QString&) { return path; });
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == CDlgRecordStatistics::tr("Output PDF"))
                b->click();
        }
        Prompts::setFileHandler(chooser);
    }

    static void outputExcel(CDlgRecordStatistics* dialog, const QString& path)
    {
        const Prompts::FileHandler chooser =
            KelTest::answerFiles([path](const QString&, const QString&, const QString&) { return path; });
        CDlgRecordStatistics::setFileOpener([](const QString&) {});
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == CDlgRecordStatistics::tr("Output Excel"))
                b->click();
        }
        Prompts::setFileHandler(chooser);
    }

    template <class Dialog>
    Dialog* openStatistics(const QString& entry, QString* why)
    {
        *why = chooseFromMenu(m_window.get(), {toolMenu(), entry});
        if (!why->isEmpty())
            return nullptr;
        Dialog* dialog = nullptr;
        (void)QTest::qWaitFor([&] { return (dialog = m_window->findChild<Dialog*>()) != nullptr; }, 5000);
        return dialog;
    }

    // The PDF and the workbook of each record, read back, against the
    // hall; the page's figures and the stored ones with them.
    void checkEveryRun(const QString& step, bool withPage)
    {
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        for (int run = 1; run <= 3; ++run) {
            QString why;
            CDlgRecordStatistics* dialog =
                run == 1 ? static_cast<CDlgRecordStatistics*>(
                               openStatistics<CDlgSignStatistics>(MainWindow::tr("Sign Print(&Q)"), &why))
                         : openStatistics<CDlgVoteStatistics>(MainWindow::tr("Vote Print(&P)"), &why);
            QVERIFY2(dialog, qPrintable(QStringLiteral("step %1: no statistics dialog for run %2 %3").arg(step).arg(run).arg(why)));
            QCOMPARE(dialog->timeCombo()->count(), run == 1 ? 1 : 2);
            dialog->timeCombo()->setCurrentIndex(run == 1 ? 0 : run - 2);
            const QString base = m_dir.filePath(QStringLiteral("%1-run%2").arg(step.left(1)).arg(run));
            // What the dialog itself shows for the record.
            Figures shown;
            if (run == 1) {
                const QRegularExpression number(QStringLiteral("(\\d+)"));
                shown.done = number.match(dialog->firstLabel()->text()).captured(1).toInt();
                shown.due = shown.done + number.match(dialog->secondLabel()->text()).captured(1).toInt();
                shown.unlisted = figuresInText(SignRun, dialog->figuresLabel()->text()).unlisted;
            } else {
                shown = figuresInText(VoteRun, dialog->figuresLabel()->text());
            }
            outputPdf(dialog, base + QStringLiteral(".pdf"));
            EXPECT_CONFIRMATION("4 Output PDF", "pdf", m_window.get());
            outputExcel(dialog, base + QStringLiteral(".xlsx"));
            EXPECT_CONFIRMATION("4 Output Excel", "xlsx|excel", m_window.get());
            dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            QMap<QString, Figures> places;
            if (withPage)
                places.insert(QStringLiteral("the page"), m_page.value(run));
            places.insert(QStringLiteral("the stored record"), recordFigures(run));
            places.insert(QStringLiteral("the statistics dialog"), shown);
            places.insert(QStringLiteral("the PDF"), figuresInText(kindOf(run), pdfText(base + ".pdf")));
            places.insert(QStringLiteral("the workbook (our reader)"),
                          figuresInText(kindOf(run), workbookTextOurs(base + ".xlsx")));
            places.insert(QStringLiteral("the workbook (openpyxl)"),
                          figuresInText(kindOf(run), workbookTextOpenpyxl(base + ".xlsx")));
            const QString difference = compareRun(step, run, places);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_address = KelTest::loopbackAddress(235);
        m_program = m_dir.filePath(QStringLiteral("program"));
        m_photos = m_dir.filePath(QStringLiteral("photos"));
        m_workbook = m_dir.filePath(QStringLiteral("members.xlsx"));
        m_childLog = m_dir.filePath(QStringLiteral("child.txt"));
        QVERIFY(QDir().mkpath(m_program + QStringLiteral("/Project")));
        QVERIFY(QDir().mkpath(m_photos));
        QVERIFY2(writeMemberWorkbook(m_workbook, m_photos), "openpyxl did not write the member workbook");
        KelTest::writeLoopbackHostIni(m_program, m_address);
        QSettings ini(m_program + QStringLiteral("/HostInfor.ini"), QSettings::IniFormat);
        // Every member is due; the keys are counted openly.
        ini.setValue(QStringLiteral("/config/SignInType"), 0);
        ini.setValue(QStringLiteral("/config/VoteType"), 0);
        ini.setValue(QStringLiteral("/config/SceretVote"), false);
        ini.setValue(QStringLiteral("/config/VoteMode"), 0);
        ini.sync();

        QVERIFY(m_host.listen(m_address));
        m_host.setLifetime(0);
        m_host.setOnlineQueryPeriod(0);
        m_host.setSimulateUnits(true);
        CHallSimulation::Plan plan;
        plan.units = kMembers;
        plan.overMs = kOverMs;
        plan.seed = kSeed;
        plan.voteShares = {55, 25, 12};
        m_hall = new CHallSimulation(&m_host, plan, this);
    }

    void cleanupTestCase()
    {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.kill();
            m_child.waitForFinished(10000);
        }
        CDlgRecordStatistics::setFileOpener(nullptr);
        g_pMainWindow = nullptr;
        m_window.reset();
        if (!m_missing.isEmpty())
            qInfo("confirmations still missing: %s", qPrintable(m_missing.join(QStringLiteral("; "))));
    }

    // Steps 1 to 3 in the child, the hall playing each run; the child is
    // killed the moment the host's vote is stored (step 5's kill).
    void steps1to3_meetingUntilTheKill()
    {
        m_child.setProgram(QCoreApplication::applicationFilePath());
        m_child.setArguments({QString::fromLatin1(kChildFlag), m_program, m_workbook, m_photos, m_childLog});
        m_child.setProcessChannelMode(QProcess::SeparateChannels);
        m_child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        m_child.start();
        QVERIFY(m_child.waitForStarted(10000));
        for (;;) {
            const QString line = childSays(120000);
            if (line.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(childLog()));
            QVERIFY2(!line.isEmpty(), QStringLiteral("the meeting child ended or fell silent (%1)\n--- its log:\n%2")
                                          .arg(m_child.state() == QProcess::NotRunning
                                                   ? QStringLiteral("ended: %1, exit code %2")
                                                         .arg(m_child.exitStatus() == QProcess::CrashExit
                                                                  ? QStringLiteral("crashed")
                                                                  : QStringLiteral("normally"))
                                                         .arg(m_child.exitCode())
                                                   : QStringLiteral("still running"))
                                          .arg(childLog() + QString::fromLocal8Bit(m_child.readAllStandardError()))
                                          .toLocal8Bit()
                                          .constData());
            const QStringList words = line.split(QLatin1Char(' '));
            if (words[0] == QLatin1String("RUNNING")) {
                const int run = words.value(1).toInt();
                QTRY_VERIFY_WITH_TIMEOUT(m_hall->runs().size() == run, 10000);
                // The host confirms the run again half-way through, as hosts do.
                QTest::qWait(kOverMs / 2);
                send(run == 1 ? "FE030200FC" : "FE020200FC");
                QTRY_VERIFY_WITH_TIMEOUT(m_hall->runs().last().complete, 30000);
                QVERIFY(deliverAll());
                tellChild("stop");
            } else if (words[0] == QLatin1String("HOST")) {
                // Another motion: the hall votes otherwise, and some press no key.
                m_hall->setVoteShares({30, 45, 20});
                m_hall->hostStartsRun(CHallSimulation::RunCount::Vote);
                QTRY_VERIFY_WITH_TIMEOUT(m_hall->runs().last().complete, 30000);
                QVERIFY(deliverAll());
                m_hall->hostStopsRun(CHallSimulation::RunCount::Vote);
            } else if (words[0] == QLatin1String("FIG")) {
                Figures f;
                f.due = words.value(2).toInt();
                f.done = words.value(3).toInt();
                for (int k = 4; k < words.size(); ++k)
                    f.keys << words[k].toInt();
                m_page.insert(words.value(1).toInt(), f);
            } else if (words[0] == QLatin1String("MISSING")) {
                m_missing << line.mid(8);
            } else if (words[0] == QLatin1String("FAILED")) {
                // Its log is written out when it ends, once the later steps are skipped.
                m_child.waitForFinished(30000);
                QFAIL(qPrintable(QStringLiteral("the meeting child failed in %1\n--- its log:\n%2")
                                     .arg(words.value(1), childLog())));
            } else if (words[0] == QLatin1String("STOPPED")) {
                break;
            }
        }
        // Without warning: nothing of the program's own shut-down runs.
        m_child.kill();
        QVERIFY(m_child.waitForFinished(10000));
        m_meetingRan = true;
        QCOMPARE(m_hall->runs().size(), 3);
        for (int run = 1; run <= 3; ++run) {
            qInfo("run %d, the hall: %s (%s)", run, qPrintable(describe(hallFigures(run))),
                  qPrintable(CHallSimulation::describe(m_hall->runs().at(run - 1))));
            QMap<QString, Figures> places{{QStringLiteral("the page"), m_page.value(run)},
                                          {QStringLiteral("the stored record"), recordFigures(run)}};
            const QString difference = compareRun(QStringLiteral("3"), run, places);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    // Started again after the kill: every record is there, one per run.
    void step5_startedAgain()
    {
        QVERIFY2(m_meetingRan, "steps 1 to 3 did not end in the kill");
        createGlobalObjects();
        createDataFolders(m_program);
        answerPromptsAsACarefulOperator();
        g_pHost->loadSettings();
        startWindow();
        QCOMPARE(g_pSignResults->records.size(), 1);
        QCOMPARE(g_pVoteResults->records.size(), 2);
        QCOMPARE(int(g_pMemberMgr->m_listMembers.size()), kMembers);
        CHOOSE_FROM_MENU(m_window.get(), modeMenu(), MainWindow::tr("M&eeting control"));
    }

    // Both statistics dialogs: each record to PDF and to a workbook.
    void step4_statistics()
    {
        QVERIFY2(m_window, "the program was not started again");
        checkEveryRun(QStringLiteral("4"), true);
    }

    // Chinese and back, saved as a package, closed, opened again: the
    // records print the same.
    void step6_languageSaveReopen()
    {
        QVERIFY2(m_window, "the program was not started again");
        for (bool chinese : {true, false}) {
            const Prompts::DialogRunner runner = Prompts::setDialogRunner([chinese](QDialog* dialog) {
                auto* language = qobject_cast<CDlgLanguage*>(dialog);
                if (!language)
                    return int(QDialog::Rejected);
                (chinese ? language->m_pRadioBtnChinese : language->m_pRadioBtnEnglish)->click();
                language->m_pBtnOk->click();
                return int(QDialog::Accepted);
            });
            CHOOSE_FROM_MENU(m_window.get(), helpMenu(), MainWindow::tr("&Language"));
            Prompts::setDialogRunner(runner);
            QCOMPARE(g_nLanguage, chinese ? 0 : 1);
        }
        CHOOSE_FROM_MENU(m_window.get(), modeMenu(), MainWindow::tr("&Meeting edit"));
        const QString package = m_dir.filePath(QStringLiteral("meeting.kel"));
        const Prompts::FileHandler chooser =
            KelTest::answerFiles([package](const QString&, const QString&, const QString&) { return package; });
        CHOOSE_FROM_MENU(m_window.get(), fileMenu(), MainWindow::tr("Save As(&A)"));
        QVERIFY2(QFileInfo(package).size() > 0, "Save As wrote no package");
        EXPECT_CONFIRMATION("6 save as", "sav|package written", m_window.get());


        // Closed: what the program held goes with it, and so does the
        // working folder, so that only the package brings the meeting back.
        g_pMainWindow = nullptr;
        m_window.reset();
        RunRecordStore::instance().projectReplaced();
        MeetingTest::resetMeetingState();
        QVERIFY(QDir(g_strProjectDir).removeRecursively());
        QVERIFY(QDir().mkpath(g_strProjectDir));
        startWindow();
        QCOMPARE(g_pVoteResults->records.size(), 0);
        CHOOSE_FROM_MENU(m_window.get(), modeMenu(), MainWindow::tr("&Meeting edit"));
        // "OK" to replacing the (empty) meeting with the package.
        const Prompts::BoxHandler careful = answerPromptsWithTheFirstButton();
        CHOOSE_FROM_MENU(m_window.get(), fileMenu(), MainWindow::tr("Open(&O)"));
        Prompts::setBoxHandler(careful);
        Prompts::setFileHandler(chooser);
        QCOMPARE(g_pSignResults->records.size(), 1);
        QCOMPARE(g_pVoteResults->records.size(), 2);
        QCOMPARE(int(g_pMemberMgr->m_listMembers.size()), kMembers);
        CHOOSE_FROM_MENU(m_window.get(), modeMenu(), MainWindow::tr("M&eeting control"));
        checkEveryRun(QStringLiteral("6"), false);
        m_missing << confirmations().missing();
        m_missing.removeDuplicates();
    }
};

int main(int argc, char** argv)
{
    if (argc >= 6 && qstrcmp(argv[1], kChildFlag) == 0) {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        MeetingChild child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
        const QByteArray log = QByteArray(argv[5]) + ",txt";
        char* args[] = {argv[0], const_cast<char*>("-o"), const_cast<char*>(log.constData())};
        return QTest::qExec(&child, 3, args);
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWholeMeeting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wholemeeting.moc"
