/*
 * Presses, holds and clicks the skinned tool-bar buttons with simulated mouse events and checks
 * what their popups, the tool manager and the undo history do as a result. One editing window and
 * one shown holder widget serve the whole run; each test puts its buttons into the holder, opens a
 * popup by holding a button down, and chooses a row by a click or by calling the popup's slot.
 * Results are read from the current tool and its kind, from the layout commands gathered by a
 * recorder, or from a text log written by fake undo steps. Popups go away through deferred
 * deletion, and that teardown clicks the button they belong to, so the tests flush deletions
 * before they check and release the mouse afterwards. The other tests compare the buttons' drawing
 * with style sheet rules and look up the picture files.
 */
#include "support/ViewDriver.h"

#include "app/CComboBox.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "scene/CArrangeScene.h"
#include "scene/IActionBase.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolBtnAligning.h"
#include "tools/CToolBtnArc.h"
#include "tools/CToolBtnCustomBtn.h"
#include "tools/CToolBtnEquipment.h"
#include "tools/CToolBtnKB.h"
#include "tools/CToolBtnSeat.h"
#include "tools/CToolBtnSpacing.h"
#include "tools/CToolBtnWndAligning.h"
#include "tools/CToolBtnWndArc.h"
#include "tools/CToolBtnWndKB.h"
#include "tools/CToolBtnWndSeat.h"
#include "tools/CToolBtnWndSpacing.h"
#include "tools/CToolButton.h"
#include "tools/CToolCustomBtnWnd.h"
#include "tools/CToolCustomizeBtn.h"
#include "tools/CToolElectScreen.h"
#include "tools/CToolKeyBoard.h"
#include "tools/CToolMgr.h"
#include "tools/CToolRedoBtn.h"
#include "tools/CToolRedoWnd.h"
#include "tools/CToolSeat.h"
#include "tools/CToolUndoBtn.h"
#include "tools/CToolUndoWnd.h"
#include "tools/SkinPicture.h"
#include "tools/ToolHoldDelay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QListView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoView>
#include <QtTest>

using namespace KelTest;

namespace {

// The hold delay of the buttons here; the real one is read by one test.
const int kHoldMs = 30;

// An undo step that only writes down what was done to it.
class LoggedStep : public IActionBase
{
public:
    // The step keeps a bare pointer to the log and does not own it, so the list must outlive each
    // step pushed with it.
    LoggedStep(QStringList* log, const QString& text)
        : m_pLog(log)
    {
        // The text lives in the base class because the undo and redo popups show it as the row's
        // label. The tests rely on this when they expect a row to read "step 1".
        m_strText = text;
    }
    // An entry reads like "undo step 3", so comparing the whole list checks direction and order as
    // well as the number of steps.
    void undo() override { m_pLog->append(QStringLiteral("undo ") + m_strText); }
    void redo() override { m_pLog->append(QStringLiteral("redo ") + m_strText); }

private:
    QStringList* m_pLog;
};

// Matches by qobject_cast, so asking for a base class such as CToolPopupWnd also finds popups of
// the derived classes. Hidden windows are skipped, which leaves out a popup that has closed but is
// not yet deleted.
template <class Popup>
QList<Popup*> openPopups()
{
    QList<Popup*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Popup*>(w))
            if (p->isVisible())
                found.append(p);
    return found;
}

// Gives null both for no popup and for two or more. A press that opened a second popup therefore
// fails the caller just as one that opened none.
template <class Popup>
Popup* onlyPopup()
{
    const QList<Popup*> popups = openPopups<Popup>();
    return popups.size() == 1 ? popups.first() : nullptr;
}

// Lets deleted popups go, so their teardown has run.
void flushDeletes()
{
    // processEvents() by itself does not reliably run deletions posted with deleteLater() from the
    // same loop level, so they are sent by name first. The pass after it handles what the
    // destructors posted in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Clicks the centre of the row in viewport coordinates, the way a user would. The rectangle is
// invalid when the row does not exist. A failed check leaves just this helper, not the test that
// called it, but the test is still marked as failed.
void clickRow(QListView* list, int row)
{
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QVERIFY2(r.isValid(), "row is not shown");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// The three files of one skin, for example Undo.png at rest, Undo-pressed.png and Undo-D.png under
// the mouse.
QStringList skinFiles(const QString& base)
{
    return {base + QStringLiteral(".png"), base + QStringLiteral("-pressed.png"), base + QStringLiteral("-D.png")};
}

// The skin as image rules of a style sheet: the look the pictures must keep.
QString skinRules(const QString& n)
{
    // A single arg() fills in the three %1 places at once. The open and hover rules are equally
    // specific, so the later one wins: a button that matches both shows the -D picture, which is
    // the precedence the skinned buttons are measured against.
    return QStringLiteral("QToolButton{image:url(%1.png);}QToolButton:open{image:url(%1-pressed.png);}"
                          "QToolButton:hover{image:url(%1-D.png);}")
        .arg(n);
}

// Marks every text it is asked for with the context it was asked in.
class ContextMarker : public QTranslator
{
public:
    // A QTranslator with no file loaded calls itself empty, and installTranslator() does not count
    // an empty one as installed. Answering false makes this one count although it has loaded
    // nothing.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Asking for "PDF Tool" in the context CToolCustomBtnWnd gives "CToolCustomBtnWnd|PDF
        // Tool". A row looked up under another class name, or not translated at all, is then plain
        // to see in its text.
        return QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
};

// Every picture a style sheet names.
QStringList urlsOf(const QString& styleSheet)
{
    // Captures what stands between "url(" and the next closing bracket, so "border-image:
    // url(:images/skin/SpacingBg.png);" gives ":images/skin/SpacingBg.png". A sheet without
    // pictures gives an empty list.
    QStringList urls;
    static const QRegularExpression re(QStringLiteral("url\\(([^)]*)\\)"));
    auto it = re.globalMatch(styleSheet);
    while (it.hasNext())
        urls.append(it.next().captured(1));
    return urls;
}

}

// QtTest runs the private slots in the order they are declared, with init() and cleanup() around
// each one and around each data row. A slot ending in _data supplies the rows for the slot of the
// same name, and its columns are fetched there by name and type.
class TestToolBarButtons : public QObject
{
    Q_OBJECT

    // A popup keeps its drawn size, or grows where its rows need more room
    // (tst_dialogfit checks that every row shows whole).
    static bool atLeastDrawn(const QSize& shown, const QSize& drawn)
    {
        return shown.width() >= drawn.width() && shown.height() >= drawn.height();
    }
private:
    // Declared before the window that is built on it, so that it would also be destroyed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;
    // A shown holder for the buttons, so mouse events reach them.
    QWidget* m_holder = nullptr;
    // Filled by the recorder set in initTestCase(), in the order the rows were chosen. The entries
    // are pointers to members of the central widget, so they can be compared directly with the
    // expected slots.
    QList<CToolPopupWnd::CentralCommand> m_commands;
    // The steps pushed by pushSteps() write into this list through a pointer. The history is
    // emptied in cleanup() so that no step is left behind after its test.
    QStringList m_log;
    // The delay found at the start of the run. It is checked by one test and put back at the end.
    int m_nRealHoldMs = 0;

    // Adding the button to the layout makes the holder its parent, which is how cleanup() finds
    // and deletes it. The events are processed so that the layout has placed the button before a
    // test works out the popup's position from its geometry.
    template <class Button>
    Button* addButton(const QString& iconName)
    {
        auto* b = new Button(iconName, 30, 30);
        m_holder->layout()->addWidget(b);
        b->show();
        QApplication::processEvents();
        return b;
    }

    // Presses the button and keeps it down until its popup shows.
    template <class Popup>
    Popup* hold(QAbstractButton* button)
    {
        // The press has no matching release here. The caller has to send the release once it is
        // done with the popup, or the button keeps its pressed state into the next step.
        QTest::mousePress(button, Qt::LeftButton);
        Popup* popup = nullptr;
        // qWaitFor() runs the event loop while it polls, which lets the button's hold timer fire.
        // The lambda stores what it finds in popup, and after 5 seconds without exactly one popup
        // the result is null.
        const bool shown = QTest::qWaitFor([&] { return (popup = onlyPopup<Popup>()) != nullptr; }, 5000);
        return shown ? popup : nullptr;
    }

    static QPoint expectedPlace(const QWidget* button)
    {
        // Right of the button's right edge taken in its parent, level with its top.
        const QPoint origin = button->mapToGlobal(QPoint(0, 0));
        // x() + width() - 1 is the last pixel column of the button in its parent, and 2 more give
        // the gap. A button 30 wide at x 10 expects its popup 10 + 30 - 1 + 2 = 41 pixels right of
        // its own left edge on the screen.
        return origin + QPoint(button->x() + button->width() - 1 + 2, 0);
    }

    template <class Popup>
    void closeAll()
    {
        // The loop walks a list collected beforehand, so popups that disappear while it runs do
        // not disturb it. The base class as the argument closes the derived popups too.
        for (Popup* p : openPopups<Popup>())
            p->close();
        flushDeletes();
    }

    CArrangeScene* scene() const { return m_win->scene(); }

    // Pushes "step 1" to "step n", so the highest number is the newest. Pushing leaves the log
    // empty, as the tests expect: an entry appears only when a step is later undone or redone.
    void pushSteps(int n)
    {
        for (int i = 1; i <= n; ++i)
            scene()->m_history.push(new LoggedStep(&m_log, QStringLiteral("step %1").arg(i)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The real delay has to be read before the short one replaces it, since
        // realHoldDelayHoldsThePopupBack() checks it.
        m_nRealHoldMs = ToolHoldDelay::holdMs();
        ToolHoldDelay::setHoldMs(kHoldMs);
        m_win = std::make_unique<EditingWindow>(m_dir);
        m_holder = new QWidget;
        m_holder->setLayout(new QHBoxLayout);
        m_holder->move(40, 60);
        m_holder->resize(600, 60);
        m_holder->show();
        // Simulated mouse events and screen positions need a window that is really on the screen,
        // so the run stops here if the holder does not appear.
        QVERIFY(QTest::qWaitForWindowExposed(m_holder));
        // While this recorder is set, a chosen layout row adds its command to m_commands and the
        // window's central widget is left alone.
        CToolPopupWnd::setCommandRunner([this](CToolPopupWnd::CentralCommand c) { m_commands.append(c); });
    }

    void cleanupTestCase()
    {
        // An empty runner drops the lambda, which holds a pointer to this object.
        CToolPopupWnd::setCommandRunner({});
        ToolHoldDelay::setHoldMs(m_nRealHoldMs);
        delete m_holder;
        m_win.reset();
    }

    void init()
    {
        // The window and its tools are shared by the whole run, so what one test leaves behind has
        // to be undone before the next one starts.
        resetEditingState();
        m_commands.clear();
        m_log.clear();
        scene()->m_history.clear();
        // Choosing the second row of the seat popup leaves the seat tool at SEATTOOL_TEXT. Each
        // test starts from SEATTOOL_SEAT again, whatever ran before it.
        qobject_cast<CToolSeat*>(g_pToolMgr->getTool(TOOL_SEAT))->m_nKind = SEATTOOL_SEAT;
    }

    void cleanup()
    {
        // The popups must go before the buttons, because the teardown of a popup clicks the button
        // it belongs to. This also covers a test that failed early with its popup still open.
        closeAll<CToolPopupWnd>();
        closeAll<CHistoryStepWnd>();
        // Deletes at once rather than later, so the next test starts with an empty layout and its
        // buttons are placed from the left again.
        qDeleteAll(m_holder->findChildren<QAbstractButton*>());
        scene()->m_history.clear();
    }

    // --- skinned widgets ---

    void skinnedButtonLooks()
    {
        // The picture is painted from the skin name and is not set as the button's icon, which is
        // why icon() stays null although the button shows something.
        CToolButton b(QStringLiteral(":/images/skin/output"), 30, 30);
        QCOMPARE(b.size(), QSize(30, 30));
        QVERIFY(b.text().isEmpty());
        QVERIFY(b.icon().isNull());
        QCOMPARE(SkinPicture::nameOf(&b), QStringLiteral(":/images/skin/output"));
        QCOMPARE(SkinPicture::shownFile(&b), QStringLiteral(":/images/skin/output.png"));
        QVERIFY(!b.isCheckable());

        // The cast selects the constructor that takes a parent. Such a button has no skin name,
        // and at the same size it serves as the blank to compare with.
        CToolButton plain(static_cast<QWidget*>(nullptr));
        QVERIFY(SkinPicture::nameOf(&plain).isEmpty());
        plain.setFixedSize(30, 30);
        QVERIFY(b.grab().toImage() != plain.grab().toImage());

        // A second name replaces the first look whole.
        b.setIconName(QStringLiteral(":/images/skin/closeOutput"));
        // A button made with the second name from the start. Equal pixels show that nothing of the
        // first picture is left after the change.
        CToolButton other(QStringLiteral(":/images/skin/closeOutput"), 30, 30);
        QCOMPARE(SkinPicture::shownFile(&b), QStringLiteral(":/images/skin/closeOutput.png"));
        QCOMPARE(b.grab().toImage(), other.grab().toImage());
    }

    // Each kind of skinned button, in each state it can show, looks as the
    // same button given its pictures as image rules of a style sheet, inside
    // the window's sheet as the tool bars have it.
    void skinnedButtonDrawsAsImageRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("enabled");
        for (const char* kind : {"plain", "placing", "layout", "history"}) {
            // Starts a row and fills in the kind, then hands the row back so that the caller adds
            // checked, down, hovered and enabled in the order of the columns. Four kinds with
            // seven states make 28 rows.
            const auto row = [kind](const char* state) -> QTestData& {
                QTestData& data = QTest::addRow("%s, %s", kind, state);
                data << QString::fromLatin1(kind);
                return data;
            };
            row("at rest") << false << false << false << true;
            row("checked") << true << false << false << true;
            row("held down") << false << true << false << true;
            row("hovered") << false << false << true << true;
            row("hovered and checked") << true << false << true << true;
            row("disabled under the mouse") << false << false << true << false;
            row("disabled and checked") << true << false << false << false;
        }
    }

    // Puts the skinned button and a plain QToolButton carrying the image rules side by side,
    // brings both into the same state and compares them pixel by pixel.
    void skinnedButtonDrawsAsImageRules()
    {
        QFETCH(QString, kind);
        QFETCH(bool, checked);
        QFETCH(bool, down);
        QFETCH(bool, hovered);
        QFETCH(bool, enabled);
        QFile file(QStringLiteral(":/images/myStyleSheet.qss"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QWidget window;
        window.setStyleSheet(QString::fromUtf8(file.readAll()));
        auto* bar = new QToolBar(&window);
        // Both buttons sit in a bar of this name, so a rule of the window's sheet that selects the
        // bar reaches them alike and cannot be the cause of a difference.
        bar->setObjectName(QStringLiteral("BorderTool"));

        const QString name = kind == QLatin1String("placing") ? QStringLiteral(":/images/skin/TB-SeatCell")
            : kind == QLatin1String("layout")                 ? QStringLiteral(":/images/skin/Top_Align")
            : kind == QLatin1String("history")                ? QStringLiteral(":/images/skin/Undo")
                                                              : QStringLiteral(":/images/skin/output");
        // The branches create unrelated button types, so the casts give the conditional expression
        // one common pointer type.
        QAbstractButton* skinned = kind == QLatin1String("placing")
            ? static_cast<QAbstractButton*>(new CToolBtnSeat(name, 30, 30))
            : kind == QLatin1String("layout")  ? static_cast<QAbstractButton*>(new CToolBtnAligning(name, 30, 30))
            : kind == QLatin1String("history") ? static_cast<QAbstractButton*>(new CToolUndoBtn(name, 30, 30))
                                               : new CToolButton(name, 30, 30);
        auto* ruled = new QToolButton;
        ruled->setFixedSize(30, 30);
        ruled->setStyleSheet(skinRules(name));
        bar->addWidget(skinned);
        bar->addWidget(ruled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (QAbstractButton* b : {skinned, static_cast<QAbstractButton*>(ruled)}) {
            // setChecked() does nothing on a button that is not checkable, so this has to come
            // first. Hovering is set through the attribute the style reads, which keeps the result
            // independent of where the real cursor is.
            b->setCheckable(true);
            b->setChecked(checked);
            b->setDown(down);
            b->setAttribute(Qt::WA_UnderMouse, hovered);
            b->setEnabled(enabled);
        }
        const QImage drawn = skinned->grab().toImage();
        QCOMPARE(drawn, ruled->grab().toImage());
        // The rules drew a picture: the comparison is not of two blanks.
        ruled->setStyleSheet(QString());
        QVERIFY(drawn != ruled->grab().toImage());
    }

    void skinnedButtonCheckStates_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("startsChecked");
        QTest::newRow("checkable and checked") << true << true << true;
        QTest::newRow("checkable") << true << false << false;
        // A button that cannot be checked never starts checked.
        QTest::newRow("not checkable, asked checked") << false << true << false;
    }

    void skinnedButtonCheckStates()
    {
        // For a row that is not checkable but asks for checked, the constructor has to end up
        // unchecked, as setChecked() does on such a button.
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(bool, startsChecked);
        CToolButton b(QStringLiteral(":/images/skin/CursorArrow"), checkable, checked, 30, 30);
        QCOMPARE(b.isCheckable(), checkable);
        QCOMPARE(b.isChecked(), startsChecked);
        QCOMPARE(b.size(), QSize(30, 30));
        // The constructor without the checked argument must start unchecked even when the button
        // is checkable.
        CToolButton c(QStringLiteral(":/images/skin/CursorArrow"), checkable, 30, 30);
        QCOMPARE(c.isCheckable(), checkable);
        QVERIFY(!c.isChecked());
    }

    void comboBoxKeepsItsSize()
    {
        CComboBox box(QStringLiteral(":/images/skin/ComboBox"), 95, 27);
        box.addItems({QStringLiteral("50%"), QStringLiteral("a very long entry that would not fit at all"),
                      QStringLiteral("200%")});
        // A longer minimum contents length and adjustSize() would both widen an ordinary combo
        // box. Equal minimum and maximum sizes keep this one at 95 by 27 whatever its entries are.
        box.setMinimumContentsLength(10);
        box.adjustSize();
        QCOMPARE(box.size(), QSize(95, 27));
        QCOMPARE(box.minimumSize(), QSize(95, 27));
        QCOMPARE(box.maximumSize(), QSize(95, 27));
    }

    // --- pictures ---

    void skinNamesHaveTheirPictures_data()
    {
        QTest::addColumn<QString>("base");
        // The main window's tool bars and the names the popups give their buttons.
        const char* names[] = {
            "New", "Open", "Save", "Undo", "Redo", "member", "output", "closeOutput", "refresh", "AllScene",
            "EqualWidth", "EqualHeight", "ComboBox", "CursorArrow", "IDPlus", "TB-SeatCell", "DVD", "TB_ImageBtn",
            "Top_Align", "SpacingV_Align", "Top_Arc", "CursorHand", "LED-N", "TB_SignBtn", "TB_VoteBtn",
            "TB_ElectBtn", "TB_RateBtn", "ZoomIn", "LED", "Projector", "Camera", "TP_Circle", "TP_Rectangle",
            "TP_Column", "TP_Pie", "TP_Image", "TP_StaticText", "TP_DynamicText", "TP_PDF", "TB_CircleBtn",
            "TB_RectangleBtn"};
        // Each name becomes a row of its own, so a missing picture is reported under the name it
        // belongs to.
        for (const char* n : names)
            QTest::newRow(n) << QStringLiteral(":/images/skin/") + QLatin1String(n);
    }

    void skinNamesHaveTheirPictures()
    {
        QFETCH(QString, base);
        // The file check alone would accept a file that cannot be decoded, so the picture is also
        // loaded: QImage is null when the data is not a readable image.
        for (const QString& f : skinFiles(base)) {
            QVERIFY2(QFile::exists(f), qPrintable(f));
            QVERIFY2(!QImage(f).isNull(), qPrintable(f));
        }
    }

    void rowIconsAndBackgroundsExist()
    {
        // These pictures have no pressed or hover variants to look for, so just the .png of each
        // is loaded. "ComboBox-D" is therefore written out as a name of its own.
        QStringList names = {"popupSeatBg", "SpacingBg", "popupAlignBg", "popupArcBg", "CentreV_Align",
                             "Bottom_Align", "Left_Align", "CentreH_Align", "Right_Align", "AddV_Align",
                             "LessV_Align", "EqualV_Align", "AddH_Align", "LessH_Align", "EqualH_Align",
                             "SpacingH_Align", "ComboBox-D"};
        // Builds the 16 arc pictures, from Top1_Arc to Bottom4_Arc.
        for (const char* side : {"Top", "Left", "Right", "Bottom"})
            for (int k = 1; k <= 4; ++k)
                names.append(QStringLiteral("%1%2_Arc").arg(QLatin1String(side)).arg(k));
        for (const QString& n : names) {
            const QString f = QStringLiteral(":/images/skin/") + n + QStringLiteral(".png");
            QVERIFY2(!QImage(f).isNull(), qPrintable(f));
        }
    }

    // What the buttons and popups themselves name, read back from them.
    void namedPicturesResolve()
    {
        // The order of this list matters: nine buttons first, then six popups in the same order as
        // the backgrounds list below, because a popup finds its background by position.
        QList<QWidget*> widgets;
        widgets << new CToolBtnSeat(QStringLiteral(":/images/skin/TB-SeatCell"), 30, 30)
                << new CToolBtnKB(QStringLiteral(":/images/skin/DVD"), 30, 30)
                << new CToolBtnCustomBtn(QStringLiteral(":/images/skin/TB_ImageBtn"), 30, 30)
                << new CToolBtnEquipment(QStringLiteral(":/images/skin/LED-N"), 30, 30)
                << new CToolBtnAligning(QStringLiteral(":/images/skin/Top_Align"), 30, 30)
                << new CToolBtnSpacing(QStringLiteral(":/images/skin/SpacingV_Align"), 30, 30)
                << new CToolBtnArc(QStringLiteral(":/images/skin/Top_Arc"), 30, 30)
                << new CToolUndoBtn(QStringLiteral(":/images/skin/Undo"), 30, 30)
                << new CToolRedoBtn(QStringLiteral(":/images/skin/Redo"), 30, 30);
        g_pUserMgr->m_nCurrentMode = USER_EDIT; // the custom popup's longest list
        widgets << new CToolBtnWndSeat(nullptr) << new CToolBtnWndKB(nullptr) << new CToolCustomBtnWnd(nullptr)
                << new CToolBtnWndAligning(nullptr) << new CToolBtnWndSpacing(nullptr) << new CToolBtnWndArc(nullptr);
        const QStringList backgrounds = {CToolBtnWndSeat::kBackground, CToolBtnWndKB::kBackground,
                                         CToolCustomBtnWnd::kBackground, CToolBtnWndAligning::kBackground,
                                         CToolBtnWndSpacing::kBackground, CToolBtnWndArc::kBackground};
        int pictures = 0;
        for (QWidget* w : widgets) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            QStringList urls = button ? skinFiles(SkinPicture::nameOf(button)) : urlsOf(w->styleSheet());
            if (auto* popup = qobject_cast<CToolPopupWnd*>(w)) {
                // The nine buttons are subtracted from the index, so the seat popup at 9 takes
                // background 0 and the arc popup at 14 takes background 5. Adding a button above
                // means changing this number and the total at the end.
                urls = urlsOf(backgrounds.at(widgets.indexOf(w) - 9));
                // An icon made from a file that could not be loaded has no sizes, so this catches
                // a wrong name in the popup's row table.
                for (int r = 0; r < popup->model()->rowCount(); ++r)
                    QVERIFY2(!popup->model()->item(r)->icon().availableSizes().isEmpty(),
                             qPrintable(QStringLiteral("%1 row %2").arg(w->metaObject()->className()).arg(r)));
            }
            QVERIFY(!urls.isEmpty());
            for (QString u : urls) {
                // The popups name their pictures as ":images/...", while QFile needs
                // ":/images/...". Replacing the first character with ":/" turns one into the
                // other.
                if (!u.startsWith(QStringLiteral(":/")))
                    u.replace(0, 1, QStringLiteral(":/"));
                QVERIFY2(QFile::exists(u), qPrintable(u));
                ++pictures;
            }
        }
        // Nine buttons with three pictures each and six popup backgrounds make 33. The count fails
        // if a widget was skipped or named fewer pictures than expected.
        QCOMPARE(pictures, 9 * 3 + 6);
        qDeleteAll(widgets);
    }

    void rowsAreTranslatedInTheirPopupsContext()
    {
        ContextMarker marker;
        // Installed before the popups are built, because they fetch their row texts while they are
        // constructed.
        QCoreApplication::installTranslator(&marker);
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        CToolBtnWndSeat seat(nullptr);
        CToolBtnWndKB keypad(nullptr);
        CToolCustomBtnWnd custom(nullptr);
        CToolBtnWndAligning align(nullptr);
        CToolBtnWndSpacing spacing(nullptr);
        CToolBtnWndArc arc(nullptr);
        // The undo popup lists what can be undone, so it needs at least one step to have a row to
        // check.
        pushSteps(1);
        CToolUndoWnd undo(nullptr);
        // The rows keep the texts they were built with, so the marker can go before the checks. A
        // check that fails then leaves no marked texts behind for later tests.
        QCoreApplication::removeTranslator(&marker);

        QCOMPARE(seat.model()->item(0)->text(), QStringLiteral("CToolBtnWndSeat|Microphone Control Tool"));
        // Where a row has a display text, that is what it shows.
        QCOMPARE(keypad.model()->item(1)->text(), QStringLiteral("CToolBtnWndKB|Camera recorder Control Tools"));
        QCOMPARE(custom.model()->item(3)->text(), QStringLiteral("CToolCustomBtnWnd|PDF Tool"));
        QCOMPARE(align.model()->item(5)->text(), QStringLiteral("CToolBtnWndAligning|HRight Alignment"));
        QCOMPARE(spacing.model()->item(7)->text(), QStringLiteral("CToolBtnWndSpacing|HSpacing Alignment"));
        QCOMPARE(arc.model()->item(12)->text(), QStringLiteral("CToolBtnWndArc|Bottom Radian 45'"));
        // The steps show the commands' own texts.
        QCOMPARE(undo.model()->item(0)->text(), QStringLiteral("step 1"));
    }

    // --- tool buttons ---

    // A held tool button and a held undo button open their popups 300 ms
    // after the press, not before (a coarse timer may fire 5% early).
    void realHoldDelayHoldsThePopupBack()
    {
        QCOMPARE(m_nRealHoldMs, 300);
        ToolHoldDelay::setHoldMs(m_nRealHoldMs);
        // A failed check returns from the test at once, so the short delay is restored by a guard
        // and not by a last statement. Otherwise the tests that follow would run with the 300 ms
        // delay.
        const auto restore = qScopeGuard([] { ToolHoldDelay::setHoldMs(kHoldMs); });
        pushSteps(1);
        auto* seat = addButton<CToolBtnSeat>(QStringLiteral(":/images/skin/TB-SeatCell"));
        auto* undo = addButton<CToolUndoBtn>(QStringLiteral(":/images/skin/Undo"));
        QElapsedTimer sincePress;
        // Started before the press, so the measured time can be slightly longer than the hold but
        // not shorter. The limit of 285 is 300 less 5 percent.
        sincePress.start();
        QVERIFY(hold<CToolBtnWndSeat>(seat));
        const qint64 seatTook = sincePress.elapsed();
        QVERIFY2(seatTook >= 285, qPrintable(QString::number(seatTook)));
        closeAll<CToolPopupWnd>();
        QTest::mouseRelease(seat, Qt::LeftButton);
        // Starts again from zero for the undo button, so its time does not include that of the
        // seat button.
        sincePress.restart();
        QVERIFY(hold<CToolUndoWnd>(undo));
        const qint64 undoTook = sincePress.elapsed();
        QVERIFY2(undoTook >= 285, qPrintable(QString::number(undoTook)));
        closeAll<CHistoryStepWnd>();
        QTest::mouseRelease(undo, Qt::LeftButton);
    }

    void shortClickOpensNoPopup()
    {
        auto* b = addButton<CToolBtnSeat>(QStringLiteral(":/images/skin/TB-SeatCell"));
        QSignalSpy selected(g_pToolMgr, &CToolMgr::si_setTool);
        QTest::mouseClick(b, Qt::LeftButton);
        // Selected on the press and again on the click.
        QCOMPARE(selected.size(), 2);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QVERIFY(b->isChecked());
        // Waits until the hold time has passed. Looking for a popup before that would prove
        // nothing, since it could still open.
        QTRY_VERIFY(!b->m_pressTimer.isActive());
        QVERIFY(openPopups<CToolBtnWndSeat>().isEmpty());
    }

    void holdOpensBesideAndRowChoosesKind()
    {
        auto* b = addButton<CToolBtnSeat>(QStringLiteral(":/images/skin/TB-SeatCell"));
        // The mouse stays down from here until the release below, so the row is chosen while the
        // button still counts as held.
        auto* popup = hold<CToolBtnWndSeat>(b);
        QVERIFY(popup);
        QCOMPARE(popup->geometry().topLeft(), expectedPlace(b));
        QVERIFY(atLeastDrawn(popup->size(), QSize(201, 41)));
        QCOMPARE(popup->styleSheet(), QStringLiteral("border-image: url(:images/skin/popupSeatBg.png);"));
        QCOMPARE(popup->model()->rowCount(), 2);
        QCOMPARE(popup->model()->item(1)->text(), QStringLiteral("Electronical Meeting Tool"));

        clickRow(popup->listView(), 1);
        // The popup passes its choice on while it is taken down, so the icon and the current tool
        // are checked after the deletion has run.
        flushDeletes();
        QVERIFY(openPopups<CToolBtnWndSeat>().isEmpty());
        QCOMPARE(qobject_cast<CToolSeat*>(g_pToolMgr->getTool(TOOL_SEAT))->m_nKind, int(SEATTOOL_TEXT));
        QCOMPARE(b->m_strIconName, QStringLiteral(":/images/skin/LED"));
        QCOMPARE(SkinPicture::nameOf(b), QStringLiteral(":/images/skin/LED"));
        // The teardown's click selected the tool.
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QTest::mouseRelease(b, Qt::LeftButton);

        // Later clicks keep the kind.
        g_pToolMgr->setTool(TOOL_SELECT);
        // Lets a hold timer that is still running finish, so that the next click is a short one of
        // its own.
        QTRY_VERIFY(!b->m_pressTimer.isActive());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QCOMPARE(qobject_cast<CToolSeat*>(g_pToolMgr->getTool(TOOL_SEAT))->m_nKind, int(SEATTOOL_TEXT));
    }

    void dismissingKeepsKindAndSelectsTool()
    {
        auto* b = addButton<CToolBtnKB>(QStringLiteral(":/images/skin/DVD"));
        auto* popup = hold<CToolBtnWndKB>(b);
        QVERIFY(popup);
        // Moves the current tool away while the popup is open. If the keypad tool is current
        // afterwards, the teardown's click must have selected it.
        g_pToolMgr->setTool(TOOL_SELECT);
        // Created after the hold, so it counts just the click that comes from closing the popup.
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        popup->close(); // as a click outside it does
        flushDeletes();
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_KEYBOARD));
        QCOMPARE(b->m_nItemKind, int(ITEMTOOL_KBDVD));
        QCOMPARE(qobject_cast<CToolKeyBoard*>(g_pToolMgr->getTool(TOOL_KEYBOARD))->m_nKind, int(ITEMTOOL_KBDVD));
        QCOMPARE(SkinPicture::nameOf(b), QStringLiteral(":/images/skin/DVD"));
        QTest::mouseRelease(b, Qt::LeftButton);
    }

    void keypadButtonsKeepTheirOwnKinds()
    {
        auto* a = addButton<CToolBtnKB>(QStringLiteral(":/images/skin/DVD"));
        auto* b = addButton<CToolBtnKB>(QStringLiteral(":/images/skin/DVD"));
        auto* tool = qobject_cast<CToolKeyBoard*>(g_pToolMgr->getTool(TOOL_KEYBOARD));
        // The two buttons share one keypad tool, and each hands it its own kind when clicked.
        // Starting from 0, which is no row's kind, shows that the click really wrote a value.
        tool->m_nKind = 0;
        QTest::mouseClick(a, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_KEYBOARD));
        QCOMPARE(tool->m_nKind, int(ITEMTOOL_KBDVD));

        auto* popup = hold<CToolBtnWndKB>(a);
        QVERIFY(popup);
        QVERIFY(atLeastDrawn(popup->size(), QSize(231, 61)));
        QCOMPARE(popup->model()->item(0)->text(), QStringLiteral("Projector Control Tools"));
        clickRow(popup->listView(), 0);
        flushDeletes();
        QTest::mouseRelease(a, Qt::LeftButton);
        QCOMPARE(a->m_nItemKind, int(ITEMTOOL_KBPROJECTION));
        QCOMPARE(a->m_strIconName, QStringLiteral(":/images/skin/Projector"));
        QTRY_VERIFY(!a->m_pressTimer.isActive());

        // Goes back and forth twice, so a kind that leaked from one button to the other would show
        // in the second round.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(tool->m_nKind, int(ITEMTOOL_KBDVD));
            QTest::mouseClick(a, Qt::LeftButton);
            QCOMPARE(tool->m_nKind, int(ITEMTOOL_KBPROJECTION));
        }
        QCOMPARE(b->m_strIconName, QStringLiteral(":/images/skin/DVD"));
    }

    void keypadRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("picture");
        // The kinds are written as numbers, so renumbering the constants fails here. Their order
        // is not that of the rows: row 1 gives 18 and row 2 gives 17.
        QTest::newRow("projector") << 0 << 16 << ":/images/skin/Projector";
        QTest::newRow("camera") << 1 << 18 << ":/images/skin/Camera";
        QTest::newRow("DVD") << 2 << 17 << ":/images/skin/DVD";
    }

    void keypadRows()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(QString, picture);
        auto* b = addButton<CToolBtnKB>(QStringLiteral(":/images/skin/DVD"));
        // 0 is not the kind of a row, so the comparison below cannot pass on the button's starting
        // value, which for DVD would already be right.
        b->m_nItemKind = 0;
        auto* popup = new CToolBtnWndKB(nullptr);
        // The popup is made by hand here and not by a hold, so it must be told which button to
        // update before a row is chosen.
        popup->m_pOwner = b;
        popup->show();
        popup->sl_ClickBtn(popup->model()->index(row, 0));
        flushDeletes();
        QCOMPARE(b->m_nItemKind, kind);
        QCOMPARE(qobject_cast<CToolKeyBoard*>(g_pToolMgr->getTool(TOOL_KEYBOARD))->m_nKind, kind);
        QCOMPARE(b->m_strIconName, picture);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_KEYBOARD));
    }

    void customButtonFirstClick()
    {
        auto* b = addButton<CToolBtnCustomBtn>(QStringLiteral(":/images/skin/TB_ImageBtn"));
        auto* tool = qobject_cast<CToolCustomizeBtn*>(g_pToolMgr->getTool(TOOL_CUSTOMIZEBTN));
        // Cleared so that the check after the click shows the button's starting kind being passed
        // to the tool.
        tool->m_nKind = 0;
        QSignalSpy selected(g_pToolMgr, &CToolMgr::si_setTool);
        QTest::mouseClick(b, Qt::LeftButton);
        // The press alone selects nothing; the click selects tool 13 once.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_CUSTOMIZEBTN));
        QCOMPARE(tool->m_nKind, int(ITEMTOOL_PIXMAP));
    }

    void customRows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shown");
        // The same row number means different tools in the two modes: row 3 is static text, kind
        // 8, among the 7 rows of mode 1, but PDF, kind 22, among the 11 rows of mode 2. The rows
        // expected are therefore part of the data.
        QTest::newRow("layout row 3: static text") << 1 << 7 << 3 << 8 << ":/images/skin/TP_StaticText"
                                                   << "Static Text Tool";
        QTest::newRow("layout row 2: picture") << 1 << 7 << 2 << 4 << ":/images/skin/TP_Image"
                                               << "Static Picture Tool";
        QTest::newRow("layout row 6: picture button") << 1 << 7 << 6 << 24 << ":/images/skin/TB_ImageBtn"
                                                      << "Picture Button Tool";
        QTest::newRow("edit row 3: PDF") << 2 << 11 << 3 << 22 << ":/images/skin/TP_PDF" << "PDF Tool";
        QTest::newRow("edit row 5: dynamic text") << 2 << 11 << 5 << 9 << ":/images/skin/TP_DynamicText"
                                                  << "Dynamic Text Tool";
        QTest::newRow("edit row 6: pie") << 2 << 11 << 6 << 6 << ":/images/skin/TP_Pie" << "Pie Graph Tool";
        QTest::newRow("edit row 7: column") << 2 << 11 << 7 << 7 << ":/images/skin/TP_Column"
                                            << "Column Graph Tool";
        QTest::newRow("edit row 8: round button") << 2 << 11 << 8 << 25 << ":/images/skin/TB_CircleBtn"
                                                  << "Round Button Tool";
        QTest::newRow("edit row 9: rectangle button") << 2 << 11 << 9 << 23 << ":/images/skin/TB_RectangleBtn"
                                                      << "Rectangle Button Tool";
        QTest::newRow("edit row 0: circle") << 2 << 11 << 0 << 5 << ":/images/skin/TP_Circle" << "Circle Tool";
        QTest::newRow("edit row 1: rectangle") << 2 << 11 << 1 << 3 << ":/images/skin/TP_Rectangle"
                                               << "Rectangle Tool";
    }

    void customRows()
    {
        QFETCH(int, mode);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(QString, picture);
        QFETCH(QString, shown);
        // The popup chooses its rows by the mode, so the mode has to be set before the hold
        // creates it.
        g_pUserMgr->m_nCurrentMode = mode;
        auto* b = addButton<CToolBtnCustomBtn>(QStringLiteral(":/images/skin/TB_ImageBtn"));
        auto* popup = hold<CToolCustomBtnWnd>(b);
        QVERIFY(popup);
        QCOMPARE(popup->geometry().topLeft(), expectedPlace(b));
        QCOMPARE(popup->model()->rowCount(), rows);
        QVERIFY(atLeastDrawn(popup->size(), mode == 1 ? QSize(171, 136) : QSize(191, 221)));
        QCOMPARE(popup->model()->item(row)->text(), shown);
        clickRow(popup->listView(), row);
        flushDeletes();
        QTest::mouseRelease(b, Qt::LeftButton);
        QVERIFY(openPopups<CToolCustomBtnWnd>().isEmpty());
        QCOMPARE(b->m_nItemKind, kind);
        QCOMPARE(qobject_cast<CToolCustomizeBtn*>(g_pToolMgr->getTool(TOOL_CUSTOMIZEBTN))->m_nKind, kind);
        QCOMPARE(b->m_strIconName, picture);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_CUSTOMIZEBTN));
    }

    void customPopupEmptyInMeetingControl()
    {
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        CToolCustomBtnWnd popup(nullptr);
        QCOMPARE(popup.model()->rowCount(), 0);
        // A row outside the table changes nothing.
        auto* tool = qobject_cast<CToolCustomizeBtn*>(g_pToolMgr->getTool(TOOL_CUSTOMIZEBTN));
        // A known kind that an ignored click must leave as it is. The default QModelIndex has row
        // -1 and so lies outside both tables.
        tool->m_nKind = ITEMTOOL_RECT;
        popup.sl_ClickEditBtn(QModelIndex());
        popup.sl_ClickProjectBtn(QModelIndex());
        QCOMPARE(tool->m_nKind, int(ITEMTOOL_RECT));
    }

    void equipmentButtonNeverOpens()
    {
        auto* b = addButton<CToolBtnEquipment>(QStringLiteral(":/images/skin/LED-N"));
        auto* tool = qobject_cast<CToolElectScreen*>(g_pToolMgr->getTool(TOOL_ELECTSCREEN));
        // The kind is written by the time the button is released, and 0 lets that show.
        tool->m_nKind = 0;
        QTest::mousePress(b, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_ELECTSCREEN));
        // Five times 30 is 150 ms. qWait() keeps the event loop running, so a hold timer would
        // have had its chance to fire.
        QTest::qWait(5 * kHoldMs); // longer than the hold delay of the other buttons
        QVERIFY(openPopups<CToolPopupWnd>().isEmpty());
        QTest::mouseRelease(b, Qt::LeftButton);
        QCOMPARE(tool->m_nKind, int(SEATTOOL_TEXT));
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_ELECTSCREEN));
        QVERIFY(b->isChecked());
    }

    // --- layout buttons ---

    void layoutButtonReleasedBeforeTheLoopOpensNothing()
    {
        auto* b = addButton<CToolBtnAligning>(QStringLiteral(":/images/skin/Top_Align"));
        // Press and release are sent together, so the button is already up when the timer runs out
        // and no popup follows.
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_VERIFY(!b->m_pressTimer.isActive());
        QVERIFY(openPopups<CToolBtnWndAligning>().isEmpty());
        QVERIFY(!b->isCheckable());
    }

    void alignRowsRunTheirCommands()
    {
        auto* b = addButton<CToolBtnAligning>(QStringLiteral(":/images/skin/Top_Align"));
        auto* popup = hold<CToolBtnWndAligning>(b);
        QVERIFY(popup);
        // The button is put back up as its popup opens, although the simulated mouse is still
        // down.
        QVERIFY(!b->isDown());
        QCOMPARE(popup->geometry().topLeft(), expectedPlace(b));
        QVERIFY(atLeastDrawn(popup->size(), QSize(171, 121)));
        QCOMPARE(popup->model()->rowCount(), 6);
        const QStringList shown = {"VTop Alignment",  "VCenter Alignment", "VBottom Alignment",
                                   "HLeft Alignment", "HCenter Alignment", "HRight Alignment"};
        for (int r = 0; r < 6; ++r)
            QCOMPARE(popup->model()->item(r)->text(), shown.at(r));
        QTest::mouseRelease(b, Qt::LeftButton);
        // Each chosen row runs its command and closes the popup; the next
        // row is chosen from a new opening.
        for (int r : {2, 0, 5, 4, 3, 1}) {
            // The first pass uses the popup opened above. The rows come in a mixed order, so
            // commands recorded in plain table order would not match the expected list.
            if (!popup)
                popup = hold<CToolBtnWndAligning>(b);
            QVERIFY(popup);
            clickRow(popup->listView(), r);
            flushDeletes();
            QVERIFY2(openPopups<CToolBtnWndAligning>().isEmpty(), qPrintable(QString::number(r)));
            QTest::mouseRelease(b, Qt::LeftButton);
            popup = nullptr;
        }
        // Listed in the order the rows were chosen, not in table order: row 2 comes first and runs
        // sl_buttomAlign.
        const QList<CToolPopupWnd::CentralCommand> expected = {
            &CCentralWidget::sl_buttomAlign, &CCentralWidget::sl_topAlign,           &CCentralWidget::sl_rightAlign,
            &CCentralWidget::sl_horizontallyCenter, &CCentralWidget::sl_leftAlign, &CCentralWidget::sl_verticalCenter};
        QCOMPARE(m_commands.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(m_commands.at(i) == expected.at(i), qPrintable(QString::number(i)));
    }

    void spacingRowsRunTheirCommands()
    {
        auto* b = addButton<CToolBtnSpacing>(QStringLiteral(":/images/skin/SpacingV_Align"));
        auto* popup = hold<CToolBtnWndSpacing>(b);
        QVERIFY(popup);
        QVERIFY(!b->isDown());
        QVERIFY(atLeastDrawn(popup->size(), QSize(171, 161)));
        QCOMPARE(popup->styleSheet(), QStringLiteral("border-image: url(:images/skin/SpacingBg.png);"));
        QCOMPARE(popup->model()->rowCount(), 8);
        QCOMPARE(popup->model()->item(6)->text(), QStringLiteral("VSpacing Alignment"));
        // Calls the slot directly instead of clicking. The popup stays visible that way, so the
        // eight rows can be run from a single opening.
        for (int r = 0; r < 8; ++r)
            popup->sl_ClickBtn(popup->model()->index(r, 0));
        // The model has rows 0 to 7, so index(8, 0) is an invalid index. The count of recorded
        // commands below would be 9 if it ran anything.
        popup->sl_ClickBtn(popup->model()->index(8, 0)); // outside the table: nothing
        QVERIFY(popup->isVisible());
        const QList<CToolPopupWnd::CentralCommand> expected = {
            &CCentralWidget::sl_VSpacingIncreases, &CCentralWidget::sl_VSpacingReduce,
            &CCentralWidget::sl_VEqual,            &CCentralWidget::sl_HSpacingIncreases,
            &CCentralWidget::sl_HSpacingReduce,    &CCentralWidget::sl_HEqual,
            &CCentralWidget::sl_VRemoveSpacing,    &CCentralWidget::sl_HRemoveSpacing};
        QCOMPARE(m_commands.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(m_commands.at(i) == expected.at(i), qPrintable(QString::number(i)));
        QTest::mouseRelease(b, Qt::LeftButton);
    }

    void layoutRowsReachTheRealCentralWidget()
    {
        // Without a recorder the rows call the main window's central widget.
        CToolPopupWnd::setCommandRunner({});
        CToolBtnWndAligning align(nullptr);
        CToolBtnWndSpacing spacing(nullptr);
        for (int r = 0; r < 6; ++r)
            align.sl_ClickBtn(align.model()->index(r, 0));
        for (int r = 0; r < 8; ++r)
            spacing.sl_ClickBtn(spacing.model()->index(r, 0));
        // The recorder is put back before the check, because a failed check would leave the test
        // and the later ones would run without it.
        CToolPopupWnd::setCommandRunner([this](CToolPopupWnd::CentralCommand c) { m_commands.append(c); });
        QVERIFY(m_commands.isEmpty());
    }

    void arcRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("side");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("shown");
        // QCOMPARE accepts only a tiny relative difference between doubles, so these must be the
        // digits the popup sends. An exact quarter of pi, 0.78539816..., would already fail
        // against 0.78539815.
        const double a[] = {0.78539815, 1.5707963, 2.35619445, 3.1415926};
        const char* names[] = {"Top", "Left", "Right", "Bottom"};
        const bool horizontal[] = {true, false, false, true};
        const bool side[] = {true, true, false, false};
        const int degrees[] = {45, 90, 135, 180};
        // Four sides with four angles give the row as s * 4 + k. For s = 1 and k = 1 that is row
        // 5, "Left Radian 90'", which belongs to the vertical signal with side true and the angle
        // 1.5707963.
        for (int s = 0; s < 4; ++s)
            for (int k = 0; k < 4; ++k)
                QTest::addRow("row %d", s * 4 + k)
                    << s * 4 + k << horizontal[s] << side[s] << a[k]
                    << QStringLiteral("%1 Radian %2'").arg(QLatin1String(names[s])).arg(degrees[k]);
    }

    void arcRows()
    {
        QFETCH(int, row);
        QFETCH(bool, horizontal);
        QFETCH(bool, side);
        QFETCH(double, angle);
        QFETCH(QString, shown);
        CToolBtnWndArc popup(nullptr);
        QVERIFY(atLeastDrawn(popup.size(), QSize(171, 306)));
        QCOMPARE(popup.model()->rowCount(), 16);
        QCOMPARE(popup.model()->item(row)->text(), shown);
        QSignalSpy h(&popup, &CToolBtnWndArc::si_setArcH);
        QSignalSpy v(&popup, &CToolBtnWndArc::si_setArcV);
        popup.sl_ClickBtn(popup.model()->index(row, 0));
        // Top and bottom rows use si_setArcH, left and right rows si_setArcV. Both signals are
        // watched, so a row that sent the right values through the wrong one, or through both,
        // fails.
        QSignalSpy& fired = horizontal ? h : v;
        QCOMPARE(fired.size(), 1);
        QCOMPARE((horizontal ? v : h).size(), 0);
        QCOMPARE(fired.at(0).at(0).toBool(), side);
        QCOMPARE(fired.at(0).at(1).toDouble(), angle);
    }

    void arcButtonOpensAtOnceAndStaysOpen()
    {
        auto* b = addButton<CToolBtnArc>(QStringLiteral(":/images/skin/Top_Arc"));
        auto* popup = hold<CToolBtnWndArc>(b);
        QVERIFY(popup);
        QVERIFY(!b->isDown());
        QCOMPARE(popup->geometry().topLeft(), expectedPlace(b));
        QSignalSpy h(popup, &CToolBtnWndArc::si_setArcH);
        QSignalSpy v(popup, &CToolBtnWndArc::si_setArcV);
        // Rows 5, 15 and 0 are left 90, bottom 180 and top 45 degrees. That makes one vertical and
        // two horizontal signals from the same popup, which a chosen row does not close.
        clickRow(popup->listView(), 5);
        clickRow(popup->listView(), 15);
        clickRow(popup->listView(), 0);
        flushDeletes();
        // Checked after the deletions have run, so a popup that was merely waiting to be deleted
        // would not pass.
        QCOMPARE(onlyPopup<CToolBtnWndArc>(), popup);
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.at(0).at(0).toBool(), true);
        QCOMPARE(v.at(0).at(1).toDouble(), 1.5707963);
        QCOMPARE(h.size(), 2);
        QCOMPARE(h.at(0).at(0).toBool(), false);
        QCOMPARE(h.at(0).at(1).toDouble(), 3.1415926);
        QCOMPARE(h.at(1).at(1).toDouble(), 0.78539815);
        QTest::mouseRelease(b, Qt::LeftButton);
    }

    // --- undo and redo ---

    void undoListNewestFirstAndRowTwoUndoesThree()
    {
        pushSteps(5);
        auto* b = addButton<CToolUndoBtn>(QStringLiteral(":/images/skin/Undo"));
        auto* popup = hold<CToolUndoWnd>(b);
        QVERIFY(popup);
        QCOMPARE(b->m_pPopup, popup);
        // The flag is off while the popup opened by the hold is up. It keeps the click sent by the
        // popup's teardown from undoing one more step.
        QVERIFY(!b->m_bStep);
        // Unlike the tool popups, which may grow, this one has to be exactly 150 by 300.
        QCOMPARE(popup->geometry(), QRect(expectedPlace(b), QSize(150, 300)));
        QCOMPARE(popup->model()->rowCount(), 5);
        QCOMPARE(popup->model()->columnCount(), 1);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(popup->model()->item(r)->text(), QStringLiteral("step %1").arg(5 - r));
        QVERIFY(m_log.isEmpty()); // the hold performed nothing

        // Becomes null when the popup is destroyed, which tells a real deletion from a window that
        // was merely hidden.
        QPointer<CToolUndoWnd> guard(popup);
        clickRow(popup->listView(), 2);
        // Only the teardown, no pass of the loop: the hold timer it restarted
        // must not have fired before the click below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(b->m_pPopup, nullptr);
        // Choosing a row undoes everything from the top down to and including it. Row 2 of five
        // takes back steps 5, 4 and 3, which moves the history index from 5 to 2.
        QCOMPARE(m_log, QStringList({"undo step 5", "undo step 4", "undo step 3"}));
        QCOMPARE(scene()->m_history.index(), 2);

        // The teardown's click performed no step, nor does one right after it.
        QVERIFY(!b->m_bStep);
        QVERIFY(b->m_pressTimer.isActive());
        // The hold timer is still running and the flag is still off, so this click must leave the
        // log at three entries.
        b->click();
        QCOMPARE(m_log.size(), 3);
        QTest::mouseRelease(b, Qt::LeftButton);
        // Once the hold timer has passed with the button up, a click steps once.
        QTRY_VERIFY(b->m_bStep);
        // The timer fired with the button up and set the flag again, so this click undoes the next
        // step, number 2.
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(m_log.size(), 4);
        QCOMPARE(m_log.last(), QStringLiteral("undo step 2"));
    }

    void redoListNextStepFirst()
    {
        pushSteps(4);
        // Takes all four steps back so that there is something to redo. The log is cleared
        // afterwards because these undos were written to it as well.
        for (int i = 0; i < 4; ++i)
            scene()->m_history.undo();
        m_log.clear();
        auto* b = addButton<CToolRedoBtn>(QStringLiteral(":/images/skin/Redo"));
        auto* popup = hold<CToolRedoWnd>(b);
        QVERIFY(popup);
        QCOMPARE(popup->model()->rowCount(), 4);
        // The order is the reverse of the undo list: the oldest undone step stands first, so row r
        // shows step r + 1.
        for (int r = 0; r < 4; ++r)
            QCOMPARE(popup->model()->item(r)->text(), QStringLiteral("step %1").arg(r + 1));
        clickRow(popup->listView(), 0);
        flushDeletes();
        QTest::mouseRelease(b, Qt::LeftButton);
        // Row 0 redoes a single step. As in the undo list, a row stands for itself and those above
        // it.
        QCOMPARE(m_log, QStringList({"redo step 1"}));

        // Row 0 is the step a click performs.
        QTRY_VERIFY(b->m_bStep);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(m_log, QStringList({"redo step 1", "redo step 2"}));
    }

    void clickStepsOnlyOutsideMeetingControl_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("undone");
        // In modes 1 and 2 a click on undo takes back one step; in mode 0 it takes back none.
        QTest::newRow("scene layout") << 1 << 1;
        QTest::newRow("meeting edit") << 2 << 1;
        QTest::newRow("meeting control") << 0 << 0;
    }

    void clickStepsOnlyOutsideMeetingControl()
    {
        QFETCH(int, mode);
        QFETCH(int, undone);
        pushSteps(3);
        g_pUserMgr->m_nCurrentMode = mode;
        auto* undo = addButton<CToolUndoBtn>(QStringLiteral(":/images/skin/Undo"));
        auto* redo = addButton<CToolRedoBtn>(QStringLiteral(":/images/skin/Redo"));
        QTest::mouseClick(undo, Qt::LeftButton);
        // In mode 1 the index goes from 3 to 2 and the redo click brings it back to 3, with two
        // log entries. In mode 0 it stays at 3 throughout and the log stays empty.
        QCOMPARE(scene()->m_history.index(), 3 - undone);
        QTest::mouseClick(redo, Qt::LeftButton);
        QCOMPARE(scene()->m_history.index(), 3);
        QCOMPARE(m_log.size(), 2 * undone);
    }

    void stepsPastTheEndsChangeNothing()
    {
        pushSteps(1);
        auto* undo = addButton<CToolUndoBtn>(QStringLiteral(":/images/skin/Undo"));
        auto* redo = addButton<CToolRedoBtn>(QStringLiteral(":/images/skin/Redo"));
        // With the single step already done there is nothing to redo. The first undo click then
        // takes it back, and the second finds nothing left, so the log holds one entry after three
        // clicks.
        QTest::mouseClick(redo, Qt::LeftButton);
        QTest::mouseClick(undo, Qt::LeftButton);
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(scene()->m_history.index(), 0);
        QCOMPARE(m_log, QStringList({"undo step 1"}));
        // An empty list: nothing to show, and a row click performs nothing.
        auto* popup = new CToolUndoWnd(nullptr);
        QCOMPARE(popup->model()->rowCount(), 0);
        // The invalid index stands for a click that hits no row. The log must still have its one
        // entry afterwards.
        popup->sl_clickItem(QModelIndex());
        flushDeletes();
        QCOMPARE(m_log.size(), 1);
    }
};

QTEST_MAIN(TestToolBarButtons)
#include "tst_toolbarbuttons.moc"
