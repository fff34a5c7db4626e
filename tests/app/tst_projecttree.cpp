// The meeting project's page tree: page items and their icons, opening,
// moving, deleting and renaming pages, background and seat-number edits,
// and the grey icon of a page whose run ended.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/ViewEvents.h"

#include "app/CMem_OneProject.h"
#include "app/CTree_Project.h"
#include "app/CTree_ProjectReName.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/IActionBase.h"
#include "scene/CTaskTab.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Renders at a fixed size and pixel format so that two pictures can be compared with ==. QIcon
// shrinks a larger picture to fit but does not enlarge a smaller one, so a match with fileImage(),
// which keeps the file's own size, needs pictures that fit in 32 by 32.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An unreadable path gives a null image, and converting a null image leaves it null.
// fixedItemsAndKindIcons() uses this to prove that each picture is there.
QImage fileImage(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Runs f on the next modal dialog of class T (and on each one after).
template <class T>
void whenModal(std::function<void(T*)> f)
{
    // f has to close the dialog itself, by clicking a button or calling reject(). A dialog of
    // another class is left alone, and its result() is still 0, the same as Rejected, if nothing
    // finished it.
    Prompts::setDialogRunner([f](QDialog* d) {
        if (auto* w = qobject_cast<T*>(d))
            f(w);
        return d->result();
    });
}

// Answers the next box (and each one after) through f, which returns the
// index of the button pressed.
void whenAsked(std::function<int(const Prompts::Box&)> f)
{
    Prompts::setBoxHandler(f);
}

// Gives -1 when no button carries exactly this text, so the text must match the label letter for
// letter.
int boxButton(const Prompts::Box& box, const QString& text)
{
    return int(KelTest::buttonTexts(box).indexOf(text));
}

// Holds copies of what an action shows, because menuOf() destroys the menu before its caller looks
// at the entries.
struct MenuEntry {
    QString text;
    bool enabled;
    bool operator==(const MenuEntry& o) const { return text == o.text && enabled == o.enabled; }
};

} // namespace

// Lets a list of bools be a data column for menuEnabledRules(). The macro has to stand outside any
// namespace, and before the first use of the type.
Q_DECLARE_METATYPE(QList<bool>)

class TestProjectTree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One window serves the whole run. The globals are set up before it is built, and a failed
    // check here makes QtTest skip the tests.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        m_window.reset(new MainWindow);
        g_pMainWindow = m_window.data();
        m_window->show();
        // Later tests send keys and mouse clicks to the tree, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
        m_window->enterMode(USER_EDIT);
    }

    void cleanupTestCase()
    {
        // Cleared before the window is destroyed, so that code running during its destruction does
        // not reach a half-destroyed window through the global.
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    // Gives each test the same project: m_pageList holds Template, Sign-in, Vote and Blank at 0 to
    // 3, while the tree has the last three under the meeting page item at 0 to 2. Tests depend on
    // this offset of one between tree and list.
    void init()
    {
        // Drops what an earlier test saved, as movedOrderSurvivesSaveAndReload() does; otherwise
        // its pages would be loaded beside the ones added below. If there is no file, remove()
        // just returns false.
        QFile::remove(g_strProjectDir + QStringLiteral("project.db"));
        m_window->meetingTabWidget()->clear();
        m_window->loadMeetingProject();
        m_project = m_window->meetingProject();
        m_tree = m_window->projectTree();
        // value() gives a null pointer for an empty list, where at() would assert, so a failed
        // load ends in the check below instead of a crash.
        m_main = m_project->m_pageList.value(0);
        QVERIFY(m_main);
        addPage(QStringLiteral("Sign-in"), PAGE_SIGN);
        addPage(QStringLiteral("Vote"), PAGE_VOTE);
        addPage(QStringLiteral("Blank"), PAGE_BLANK);
    }

    // QtTest runs this after a failed test as well. That matters because several handlers capture
    // locals of their test by reference, and those are gone once the test returns.
    void cleanup()
    {
        KelTest::cancelFileChoosers();
        KelTest::answerPromptsByDefault();
    }

    void fixedItemsAndKindIcons();
    void menuEnabledRules_data();
    void menuEnabledRules();
    void movesSwapTreeAndListNotTabs();
    void movedOrderSurvivesSaveAndReload();
    void deleteAsksAndDeletesOnlyPages();
    void deleteQuestionKeysKeepThePages_data();
    void deleteQuestionKeysKeepThePages();
    void duplicateRenameKeepsTheDialogOpen();
    void renameNamesPageAndTab();
    void renameOfAFixedItemChangesOnlyItsText();
    void hideIdRecordsTheStep_data();
    void hideIdRecordsTheStep();
    void runEndGreysThePageItem();
    void doubleClickAndArrowsOpenPages();
    void backgroundEditsReachTheTabBar();

private:
    // Relies on newPage() appending to m_pageList, so that the last entry is the new page. No tab
    // is opened for it; tests that need one add it or open the page.
    CArrangeView* addPage(const QString& name, int kind)
    {
        m_project->newPage(name, kind);
        return m_project->m_pageList.last();
    }
    // Entry i here is entry i + 1 of m_pageList, since the template sits under the scene page
    // item. An index out of range gives a null pointer.
    QTreeWidgetItem* pageItem(int i) const { return m_tree->m_pMeetingPageItem->child(i); }
    QStringList pageItemTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_tree->m_pMeetingPageItem->childCount(); ++i)
            texts << pageItem(i)->text(0);
        return texts;
    }
    // Reads the names from the scenes in list order, not from the tree, so a test can compare it
    // with pageItemTexts() and see that both orders changed together.
    QStringList listNames() const
    {
        QStringList names;
        for (CArrangeView* v : m_project->m_pageList)
            names << v->arrangeScene()->m_strName;
        return names;
    }
    // Leaves item as the tree's current item, so a caller that goes on to call a slot must first
    // set the current item it wants. item must not be null: without a current item
    // createContextMenu() returns no menu to read.
    QList<MenuEntry> menuOf(QTreeWidgetItem* item)
    {
        m_tree->setCurrentItem(item);
        QScopedPointer<QMenu> menu(m_tree->createContextMenu());
        QList<MenuEntry> entries;
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator())
                entries.append({a->text(), a->isEnabled()});
        }
        return entries;
    }

    // Declared before m_window so that the directory outlives the window, which works on files in
    // it.
    QTemporaryDir m_dir;
    QScopedPointer<MainWindow> m_window;
    // This pointer and the two below are borrowed from the window. They are fetched again in
    // init(), because each load may replace the pages they lead to.
    CMem_OneProject* m_project = nullptr;
    CTree_Project* m_tree = nullptr;
    CArrangeView* m_main = nullptr;
};

void TestProjectTree::fixedItemsAndKindIcons()
{
    QCOMPARE(m_tree->m_pRootItem->text(0), QStringLiteral("Meeting"));
    QCOMPARE(m_tree->m_pScenePageItem->text(0), QStringLiteral("Scene Page"));
    QCOMPARE(m_tree->m_pMeetingPageItem->text(0), QStringLiteral("Meeting Page"));
    QCOMPARE(m_tree->m_pTemplateItem->parent(), m_tree->m_pScenePageItem);
    QCOMPARE(m_project->treeItemOfView(m_main), m_tree->m_pTemplateItem);
    QCOMPARE(iconImage(m_tree->m_pTemplateItem->icon(0)), fileImage(":/images/project/template.png"));
    QCOMPARE(pageItemTexts(), QStringList({"Sign-in", "Vote", "Blank"}));
    QCOMPARE(iconImage(pageItem(0)->icon(0)), fileImage(":/images/project/sign.png"));
    QCOMPARE(iconImage(pageItem(1)->icon(0)), fileImage(":/images/project/vote.png"));
    QCOMPARE(iconImage(pageItem(2)->icon(0)), fileImage(":/images/project/empty.png"));

    // Indexed by kind minus PAGE_BLANK, so the order must follow the page kinds, which have to be
    // consecutive from PAGE_BLANK to PAGE_VOTESTAT. PAGE_BLANK itself gives index 0, "empty".
    const char* icons[] = {"empty", "sign", "vote", "select", "grade", "vote statistics"};
    for (int kind = PAGE_BLANK; kind <= PAGE_VOTESTAT; ++kind) {
        const QString base = QStringLiteral(":/images/project/") + QLatin1String(icons[kind - PAGE_BLANK]);
        QVERIFY2(!fileImage(base + ".png").isNull(), qPrintable(base));
        QVERIFY2(!fileImage(base + "_gray.png").isNull(), qPrintable(base));
        // If the two pictures were equal, runEndGreysThePageItem() would pass even when no icon
        // had changed.
        QVERIFY(fileImage(base + ".png") != fileImage(base + "_gray.png"));
    }
    // Kinds outside the known range are refused with a null result, and the child count below
    // shows that no item was left behind.
    QVERIFY(!m_tree->addPageItem(QStringLiteral("odd"), m_main, 8));
    QVERIFY(!m_tree->addPageItem(QStringLiteral("odd"), m_main, 0));
    QCOMPARE(m_tree->m_pMeetingPageItem->childCount(), 3);

    // A name from a stored file may be huge; the item shows a cut form.
    CArrangeView* big = addPage(QString(200000, QLatin1Char('n')), PAGE_BLANK);
    QVERIFY(m_project->treeItemOfView(big)->text(0).size() <= 257);
}

void TestProjectTree::menuEnabledRules_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<bool>>("enabled");
    // Up, Down, Rename, Delete, Set color, Clean color, set picture,
    // Delete color, Hide ID.
    QTest::newRow("root") << 0 << QList<bool>{false, false, true, false, false, false, false, false, false};
    QTest::newRow("scene page") << 1 << QList<bool>{false, false, true, false, false, false, false, false, false};
    QTest::newRow("meeting page") << 2 << QList<bool>{false, false, true, false, false, false, false, false, false};
    // The template is a fixed item, so it cannot be moved or deleted, but it does have a page, so
    // the background entries work. It is the one row where the seat-number entry is enabled.
    QTest::newRow("template") << 3 << QList<bool>{false, false, true, false, true, true, true, true, true};
    // The item used is the middle one of three pages, so a move is possible in both directions.
    QTest::newRow("page") << 4 << QList<bool>{true, true, true, true, true, true, true, true, false};
}

void TestProjectTree::menuEnabledRules()
{
    QFETCH(int, which);
    QFETCH(QList<bool>, enabled);
    // The order has to match the "which" numbers of the data rows, 0 for the root up to 4 for a
    // page.
    QTreeWidgetItem* items[] = {m_tree->m_pRootItem, m_tree->m_pScenePageItem, m_tree->m_pMeetingPageItem,
                                m_tree->m_pTemplateItem, pageItem(1)};
    const QList<MenuEntry> entries = menuOf(items[which]);
    const QStringList texts{"Up move", "Down move", "Rename", "Delete", "Set color",
                            "Clean color", "set picture", "Delete color", "Show ID"}; // a new page hides its numbers
    // Checked before the loop, which reads both lists by the same index.
    QCOMPARE(entries.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(entries.at(i).text, texts.at(i));
        QCOMPARE(entries.at(i).enabled, enabled.at(i));
    }
    m_tree->setCurrentItem(nullptr);
    QVERIFY(!m_tree->createContextMenu());
}

void TestProjectTree::movesSwapTreeAndListNotTabs()
{
    CTaskTab* tabs = m_window->meetingTabWidget();
    // The tabs are added by hand because init() leaves the tab bar empty. They are put in list
    // order, so any later difference would come from the moves.
    for (CArrangeView* v : m_project->m_pageList)
        tabs->addTab(v, v->arrangeScene()->m_strName);
    const QStringList tabOrder{"Template", "Sign-in", "Vote", "Blank"};

    m_tree->setCurrentItem(pageItem(0));
    m_tree->sl_UpMove(); // already first
    QCOMPARE(pageItemTexts(), QStringList({"Sign-in", "Vote", "Blank"}));
    // Swaps Sign-in with Vote. The moved item stays current, which lets the next calls go on
    // moving the same page.
    m_tree->sl_DownMove();
    QCOMPARE(pageItemTexts(), QStringList({"Vote", "Sign-in", "Blank"}));
    QCOMPARE(m_tree->currentItem()->text(0), QStringLiteral("Sign-in"));
    QCOMPARE(listNames(), QStringList({"Template", "Vote", "Sign-in", "Blank"}));
    // From Vote, Sign-in, Blank the first call gives Vote, Blank, Sign-in. The second finds the
    // item at the end and changes nothing.
    m_tree->sl_DownMove();
    m_tree->sl_DownMove(); // already last
    QCOMPARE(pageItemTexts(), QStringList({"Vote", "Blank", "Sign-in"}));
    QCOMPARE(listNames(), QStringList({"Template", "Vote", "Blank", "Sign-in"}));
    // Blank is now at position 1, so moving it up swaps it with Vote. In the list the same swap
    // happens at 1 and 2, behind the template at 0.
    m_tree->setCurrentItem(pageItem(1));
    m_tree->sl_UpMove();
    QCOMPARE(pageItemTexts(), QStringList({"Blank", "Vote", "Sign-in"}));
    QCOMPARE(listNames(), QStringList({"Template", "Blank", "Vote", "Sign-in"}));

    QStringList tabTexts;
    for (int i = 0; i < tabs->count(); ++i)
        tabTexts << tabs->tabText(i);
    QCOMPARE(tabTexts, tabOrder);

    // The template item is not a page of the list of moves.
    m_tree->setCurrentItem(m_tree->m_pTemplateItem);
    m_tree->sl_DownMove();
    QCOMPARE(listNames(), QStringList({"Template", "Blank", "Vote", "Sign-in"}));
}

void TestProjectTree::movedOrderSurvivesSaveAndReload()
{
    // Blank starts at position 2, and two moves up bring it to 0, past both other pages.
    m_tree->setCurrentItem(pageItem(2));
    m_tree->sl_UpMove();
    m_tree->sl_UpMove();
    QCOMPARE(pageItemTexts(), QStringList({"Blank", "Sign-in", "Vote"}));
    QVERIFY(m_project->save());

    m_window->meetingTabWidget()->clear();
    m_window->loadMeetingProject();
    m_project = m_window->meetingProject();
    // The tree pointer is still the one from init(), so this also relies on the window keeping the
    // same tree widget when it loads a project again.
    QCOMPARE(pageItemTexts(), QStringList({"Blank", "Sign-in", "Vote"}));
    QCOMPARE(listNames(), QStringList({"Template", "Blank", "Sign-in", "Vote"}));
    CTaskTab* tabs = m_window->meetingTabWidget();
    QStringList tabTexts;
    for (int i = 0; i < tabs->count(); ++i)
        tabTexts << tabs->tabText(i);
    // Loading a stored project opens a tab for each page, in list order, whereas the tab bar was
    // empty after init().
    QCOMPARE(tabTexts, QStringList({"Template", "Blank", "Sign-in", "Vote"}));
    // The kind must travel with its page, so the item that moved to the front leads to the blank
    // page and not just to a page with its name.
    QCOMPARE(m_project->viewOfTreeItem(pageItem(0))->arrangeScene()->m_nPageKind, int(PAGE_BLANK));
}

void TestProjectTree::deleteAsksAndDeletesOnlyPages()
{
    CTaskTab* tabs = m_window->meetingTabWidget();
    CArrangeView* vote = m_project->m_pageList.at(2);
    tabs->addTab(vote, QStringLiteral("Vote"));
    // A QPointer turns null when its object is destroyed, so the end of the test can tell a
    // deleted page from one merely taken out of the list.
    QPointer<CArrangeView> voteGuard(vote);
    QPointer<CArrangeView> mainGuard(m_main);

    // The Delete key asks; Cancel leaves everything.
    QString question;
    whenAsked([&question](const Prompts::Box& box) {
        question = box.title + QLatin1Char('|') + box.informativeText;
        return boxButton(box, QStringLiteral("Cancel"));
    });
    // Making the item current also selects it, and the selection is what deletion works on.
    m_tree->setCurrentItem(pageItem(1));
    m_tree->setFocus();
    QTest::keyClick(m_tree, Qt::Key_Delete);
    QCOMPARE(question, QStringLiteral("Warning|Users will not be able to restore deleted pages, please be sure to delete?\n"));
    QCOMPARE(m_tree->m_pMeetingPageItem->childCount(), 3);

    // Only fixed items: the question comes, nothing goes.
    m_tree->clearSelection();
    // The selection was emptied, but Vote is still the current item. That no page goes after OK
    // shows that the selection decides, not the current item.
    m_tree->m_pTemplateItem->setSelected(true);
    m_tree->m_pMeetingPageItem->setSelected(true);
    bool asked = false;
    whenAsked([&asked](const Prompts::Box& box) {
        asked = true;
        return boxButton(box, QStringLiteral("OK"));
    });
    m_tree->sl_DelItem();
    QVERIFY(asked);
    QCOMPARE(m_tree->m_pMeetingPageItem->childCount(), 3);
    QCOMPARE(m_project->m_pageList.size(), 4);

    // The template with two pages: the two pages go, from tree, list and tabs.
    m_tree->clearSelection();
    m_tree->m_pTemplateItem->setSelected(true);
    pageItem(0)->setSelected(true);
    pageItem(1)->setSelected(true);
    whenAsked([](const Prompts::Box& box) { return boxButton(box, QStringLiteral("OK")); });
    m_tree->sl_DelItem();
    QCOMPARE(pageItemTexts(), QStringList({"Blank"}));
    QCOMPARE(listNames(), QStringList({"Template", "Blank"}));
    // The view must be gone by the time sl_DelItem() returns. A deletion left to the event loop
    // would fail here, since no events are processed in between.
    QVERIFY(!voteGuard);
    QVERIFY(mainGuard);
    // Only Vote had a tab, so the count falls from 1 to 0 when its page goes.
    QCOMPARE(tabs->count(), 0);
}

// Deleted pages cannot be brought back: on the real question, Return and
// Escape keep them, and only "OK" deletes.
void TestProjectTree::deleteQuestionKeysKeepThePages_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space on the button with the focus") << int(Qt::Key_Space);
}

void TestProjectTree::deleteQuestionKeysKeepThePages()
{
    QFETCH(int, key);
    const Prompts::BoxHandler previous = Prompts::setBoxHandler(nullptr); // the real message box
    // Puts the handler back even when a check fails, since a failed QCOMPARE returns from the test
    // at once.
    const auto restore = qScopeGuard([&previous] { Prompts::setBoxHandler(previous); });
    QString defaultText;
    QString escapeText;
    // Set up before sl_DelItem(), because the real box blocks that call until it is answered.
    const auto seen = KelTest::answerNextMessageBox([&](QMessageBox* box) {
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
        QPointer<QMessageBox> open(box);
        QWidget* focus = box->focusWidget();
        // The key goes to the focused widget inside the box, as it would for a user. This matters
        // for Space, which presses the button with the focus; if nothing in the box has the focus,
        // the box itself gets the key.
        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key(key));
        // A key that left the box open must not hang the test.
        if (open && open->isVisible())
            open->reject();
    });
    m_tree->clearSelection();
    pageItem(1)->setSelected(true);
    m_tree->setCurrentItem(pageItem(1));
    m_tree->sl_DelItem();
    // Without this, the page counts below would also hold if the question had not come up.
    QVERIFY(*seen);
    QCOMPARE(defaultText, QStringLiteral("Cancel"));
    QCOMPARE(escapeText, QStringLiteral("Cancel"));
    QCOMPARE(m_tree->m_pMeetingPageItem->childCount(), 3);
    QCOMPARE(m_project->m_pageList.size(), 4);
}

void TestProjectTree::duplicateRenameKeepsTheDialogOpen()
{
    // Opened with show() and not exec(), so a click returns to the test and the dialog's
    // visibility can be read straight after it.
    CTree_ProjectReName dialog(pageItem(0), m_window.data());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename"));
    QCOMPARE(dialog.m_pLineEdit->text(), QStringLiteral("Sign-in"));
    QCOMPARE(dialog.m_pOkButton->text(), QStringLiteral("OK"));
    dialog.show();

    // "Vote" is a page that is not shown as a tab.
    dialog.m_pLineEdit->setText(QStringLiteral("Vote"));
    QString warning;
    whenAsked([&warning](const Prompts::Box& box) {
        warning = box.title + QLatin1Char('|') + box.text;
        return 0;
    });
    dialog.m_pOkButton->click();
    // The box has an empty title, so the joined text starts with the separator.
    QCOMPARE(warning, QStringLiteral("|Appear duplicate name or illegal character,please check again!"));
    QVERIFY(dialog.isVisible());
    // The name is filled in only when the dialog accepts it, so a refused one leaves it empty.
    QCOMPARE(dialog.m_strName, QString());

    // The same rule is case-sensitive, and an empty text does nothing.
    dialog.m_pLineEdit->clear();
    dialog.m_pOkButton->click();
    QVERIFY(dialog.isVisible());

    // The page's own name is accepted.
    dialog.m_pLineEdit->setText(QStringLiteral("Sign-in"));
    // The check for duplicates has to leave out the item being renamed, or confirming an unchanged
    // name would be refused.
    dialog.m_pOkButton->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.m_strName, QStringLiteral("Sign-in"));

    CTree_ProjectReName second(pageItem(0), m_window.data());
    second.show();
    // Differs from the page "Vote" only in case, and is accepted where "Vote" was refused.
    second.m_pLineEdit->setText(QStringLiteral("vote"));
    second.m_pOkButton->click();
    QVERIFY(!second.isVisible());
    QCOMPARE(second.m_strName, QStringLiteral("vote"));
}

void TestProjectTree::renameNamesPageAndTab()
{
    CTaskTab* tabs = m_window->meetingTabWidget();
    CArrangeView* sign = m_project->m_pageList.at(1);
    CArrangeView* vote = m_project->m_pageList.at(2);
    tabs->addTab(m_main, QStringLiteral("Template"));
    tabs->addTab(sign, QStringLiteral("Sign-in"));
    // Starts on the template's tab, so that index 1 further down shows that renaming brought the
    // renamed page to the front.
    tabs->setCurrentIndex(0);

    m_tree->setCurrentItem(pageItem(0));
    // Has to be in place before sl_ReName(), which runs the dialog and returns only when it is
    // closed.
    whenModal<CTree_ProjectReName>([](CTree_ProjectReName* d) {
        d->m_pLineEdit->setText(QStringLiteral("Roll call"));
        d->m_pOkButton->click();
    });
    m_tree->sl_ReName();
    QCOMPARE(pageItem(0)->text(0), QStringLiteral("Roll call"));
    QCOMPARE(sign->arrangeScene()->m_strName, QStringLiteral("Roll call"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Roll call"));
    QCOMPARE(tabs->currentIndex(), 1);

    // A page without a tab gets only its name.
    m_tree->setCurrentItem(pageItem(1));
    whenModal<CTree_ProjectReName>([](CTree_ProjectReName* d) {
        d->m_pLineEdit->setText(QStringLiteral("Ballot"));
        d->m_pOkButton->click();
    });
    m_tree->sl_ReName();
    QCOMPARE(vote->arrangeScene()->m_strName, QStringLiteral("Ballot"));
    // Still the two tabs added above: renaming a page that is not open does not open it.
    QCOMPARE(tabs->count(), 2);

    // Closing the dialog changes nothing.
    whenModal<CTree_ProjectReName>([](CTree_ProjectReName* d) { d->reject(); });
    m_tree->sl_ReName();
    QCOMPARE(vote->arrangeScene()->m_strName, QStringLiteral("Ballot"));
}

void TestProjectTree::renameOfAFixedItemChangesOnlyItsText()
{
    m_tree->setCurrentItem(m_tree->m_pMeetingPageItem);
    whenModal<CTree_ProjectReName>([](CTree_ProjectReName* d) {
        d->m_pLineEdit->setText(QStringLiteral("Pages"));
        d->m_pOkButton->click();
    });
    m_tree->sl_ReName();
    QCOMPARE(m_tree->m_pMeetingPageItem->text(0), QStringLiteral("Pages"));
    QCOMPARE(listNames(), QStringList({"Template", "Sign-in", "Vote", "Blank"}));
    // Sets the fixed items' texts again, so a name given to one of them lasts only until the next
    // call.
    m_tree->retranslate();
    QCOMPARE(m_tree->m_pMeetingPageItem->text(0), QStringLiteral("Meeting Page"));
}

void TestProjectTree::hideIdRecordsTheStep_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("entryBefore");
    QTest::addColumn<QString>("entryAfter");
    // A new page hides its numbers; a stored page may show them.
    QTest::newRow("hidden") << false << "Show ID" << "Hide ID";
    QTest::newRow("shown") << true << "Hide ID" << "Show ID";
}

void TestProjectTree::hideIdRecordsTheStep()
{
    QFETCH(bool, shownBefore);
    QFETCH(QString, entryBefore);
    QFETCH(QString, entryAfter);
    m_tree->setCurrentItem(m_tree->m_pTemplateItem);
    // Opens the page of the current item, which makes it the current view.
    m_tree->openPage();
    QCOMPARE(currentView(), m_main);
    // Set directly rather than through the slot, so no step is recorded. With the history cleared
    // as well, the counts below start from 0.
    m_main->m_bShowSeatId = shownBefore;
    CActionHistory& history = m_main->arrangeScene()->m_history;
    history.clear();

    QCOMPARE(menuOf(m_tree->m_pTemplateItem).last().text, entryBefore);
    // Disabled elsewhere, but naming the same state.
    QCOMPARE(menuOf(pageItem(0)).last().text, entryBefore);
    // menuOf() left a page item current, and the entry is enabled only for the template.
    m_tree->setCurrentItem(m_tree->m_pTemplateItem);
    m_tree->sl_HideSeatId();
    QCOMPARE(m_main->m_bShowSeatId, !shownBefore);
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.actions().front()->m_strText, QStringLiteral("Set Seat ID Display State"));
    QCOMPARE(menuOf(m_tree->m_pTemplateItem).last().text, entryAfter);
    history.undo();
    QCOMPARE(m_main->m_bShowSeatId, shownBefore);
    history.redo();
    QCOMPARE(m_main->m_bShowSeatId, !shownBefore);
    // Toggles back and adds a second step. A count of 2 also shows that undo and redo recorded
    // nothing of their own.
    m_tree->sl_HideSeatId();
    QCOMPARE(m_main->m_bShowSeatId, shownBefore);
    QCOMPARE(history.count(), 2);
}

void TestProjectTree::runEndGreysThePageItem()
{
    CArrangeView* sign = m_project->m_pageList.at(1);
    CArrangeView* vote = m_project->m_pageList.at(2);
    // Emitted by hand, so the icon can be tested without a real run. The icon is compared straight
    // away, so the tree has to react during the emit.
    emit g_pSignOpt->si_notifyUpdateTreeItem(sign);
    QCOMPARE(iconImage(pageItem(0)->icon(0)), fileImage(":/images/project/sign_gray.png"));
    emit g_pVoteOpt->si_notifyUpdateTreeItem(vote);
    QCOMPARE(iconImage(pageItem(1)->icon(0)), fileImage(":/images/project/vote_gray.png"));
    QCOMPARE(iconImage(pageItem(2)->icon(0)), fileImage(":/images/project/empty.png"));
    // The template keeps its own picture when the same notice names its page.
    emit g_pSignOpt->si_notifyUpdateTreeItem(m_main);
    QCOMPARE(iconImage(m_tree->m_pTemplateItem->icon(0)), fileImage(":/images/project/template.png"));
    // Nothing is checked afterwards; a null view only has to be survived.
    emit g_pSignOpt->si_notifyUpdateTreeItem(nullptr);
}

void TestProjectTree::doubleClickAndArrowsOpenPages()
{
    CTaskTab* tabs = m_window->meetingTabWidget();
    auto doubleClick = [this](QTreeWidgetItem* item) {
        // Near the start of the text: a wide column may reach past the
        // dock's edge, so the item's centre can lie outside the viewport.
        const QRect r = m_tree->visualItemRect(item);
        QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 8, r.center().y()));
    };
    // Items under a collapsed parent have no visible rectangle, so doubleClick() could not aim at
    // them.
    m_tree->expandAll();
    // This item has no page behind it, so the tab bar stays empty.
    doubleClick(m_tree->m_pMeetingPageItem);
    QCOMPARE(tabs->count(), 0);
    doubleClick(m_tree->m_pTemplateItem);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->currentWidget(), m_main);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Template"));

    m_tree->setFocus();
    m_tree->setCurrentItem(pageItem(0));
    // Moving the current item by key opens the page it lands on: tree position 1 is Vote, entry 2
    // of the list.
    QTest::keyClick(m_tree, Qt::Key_Down);
    QCOMPARE(m_tree->currentItem(), pageItem(1));
    QCOMPARE(tabs->currentWidget(), m_project->m_pageList.at(2));
    QTest::keyClick(m_tree, Qt::Key_Up);
    QCOMPARE(tabs->currentWidget(), m_project->m_pageList.at(1));
    // Template, Vote and Sign-in, each opened once.
    QCOMPARE(tabs->count(), 3);
    // Opening a page that already has a tab adds none.
    m_tree->setCurrentItem(m_tree->m_pTemplateItem);
    doubleClick(m_tree->m_pTemplateItem);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestProjectTree::backgroundEditsReachTheTabBar()
{
    CArrangeView* vote = m_project->m_pageList.at(2);
    m_tree->setCurrentItem(pageItem(1));
    // Only the path is compared, so no such picture has to exist.
    KelTest::answerFiles([](const QString&, const QString&, const QString&) {
        return QStringLiteral("/pictures/hall.png");
    });
    // Vote has no open tab here, so the slot has to find the page through the current tree item.
    m_tree->sl_SetBackGroundPic();
    QCOMPARE(vote->m_strBackgroundPicture, QStringLiteral("/pictures/hall.png"));
    m_tree->sl_DelBackGroundPic();
    QCOMPARE(vote->m_strBackgroundPicture, QString());
    vote->arrangeScene()->setBackgroundBrush(Qt::blue);
    m_tree->sl_ClearBackGroundColor();
    // Clearing the colour means a white brush, not an empty one.
    QCOMPARE(vote->arrangeScene()->backgroundBrush().color(), QColor(Qt::white));

    // A fixed item has no page: nothing happens.
    m_tree->setCurrentItem(m_tree->m_pMeetingPageItem);
    vote->arrangeScene()->setBackgroundBrush(Qt::blue);
    m_tree->sl_ClearBackGroundColor();
    QCOMPARE(vote->arrangeScene()->backgroundBrush().color(), QColor(Qt::blue));
}

QTEST_MAIN(TestProjectTree)
#include "tst_projecttree.moc"
