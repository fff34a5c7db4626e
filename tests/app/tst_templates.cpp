// The template pickers: the listing of a template folder, opening a layout
// template, adding a page from a page template and its default page name,
// New from the main window, and the template set the build ships.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CDlgAddTab.h"
#include "app/CDlgNewPrj.h"
#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so comparing two
// results says something only when the file is known to exist.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folder first, since QFile does not create folders. Truncate replaces what was
// there, so the same call can also shorten an existing package. The default single byte is no real
// picture: listing tests that use it depend on file names alone.
void touch(const QString& path, const QByteArray& bytes = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Writes a picture that can really be decoded. The format is named in the call, so it does not
// depend on the suffix of the path.
void writeIcon(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::darkCyan);
    icon.save(path, "PNG");
}

// Objects passed to deleteLater wait for the event loop, which a test slot does not return to
// while it runs. Sending the DeferredDelete events by hand, with a null receiver meaning all
// objects, makes such deletions happen at a known point.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the names in row order, so callers check the sorting as well. A row whose two texts
// differ turns the whole result into one message, which matches no expected list and so shows up
// in the failed comparison.
QStringList listed(const QStandardItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // What is shown under the icon is also the tool tip the click reads.
        if (index.data(Qt::DisplayRole) != index.data(Qt::ToolTipRole))
            return {QStringLiteral("display and tool tip differ in row %1").arg(row)};
        names.append(index.data(Qt::ToolTipRole).toString());
    }
    return names;
}

// Null when the dialog has no button box or the box lacks that button, so callers verify the
// pointer before they click.
QPushButton* pickerButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

// Compares the tool tip exactly, with case. No match gives an invalid index, which is then what a
// caller hands to the click.
QModelIndex rowNamed(const QStandardItemModel* model, const QString& name)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::ToolTipRole).toString() == name)
            return index;
    }
    return QModelIndex();
}

// One page to be written into a template package. The seats are numbered from 1 up to the count,
// and zoom is a percentage: 200 shows later as a view scale of 2.0.
struct TemplateScene {
    QString name;
    int kind;
    int seats;
    int zoom;
};

// A template package of the given scenes (or of empty tables) written
// through the program's own database and package code, with its icon.
void writeTemplate(const QString& folder, const QString& name, const QString& suffix, const QString& dbName,
                   const QList<TemplateScene>& scenes)
{
    QTemporaryDir work;
    {
        // The inner block ends the life of the database object before the folder is packed, so the
        // package is made from a file this function no longer holds open.
        CDatabaseProject db(work.filePath(dbName));
        QList<CArrangeView*> views;
        for (const TemplateScene& page : scenes) {
            // Created without a parent, so this function owns the views. They are kept in a list
            // and freed together once the commit is done, because the saving calls work on their
            // scenes.
            auto* view = new CArrangeView(nullptr);
            views.append(view);
            CArrangeScene* scene = view->arrangeScene();
            scene->m_strName = page.name;
            scene->m_nPageKind = page.kind;
            view->m_nZoom = page.zoom;
            // Ids start at 1 and seat i stands at x = i * 60, so two seats lie at 60 and 120 with
            // ids 1 and 2.
            for (int i = 1; i <= page.seats; ++i)
                scene->setSeatId(i, scene->addSeat(QPointF(i * 60, 0)));
            db.saveSceneRow(scene);
            db.saveSceneItems(scene);
        }
        QVERIFY(db.commit());
        qDeleteAll(views);
    }
    // The folder is joined to the name without a separator, so it must end in a slash, as the
    // paths from freshFolder do.
    QDir().mkpath(folder);
    // QVERIFY returns only from the function it stands in. A failure here marks the test as
    // failed, but the calling test goes on with its next line.
    QVERIFY(g_pZipFileMgr->pack(work.path(), folder + name + suffix) > 0);
    writeIcon(folder + name + QStringLiteral(".png"));
}

// The scene's item list can hold graphics items that are not CArrangeItem; the cast drops those
// and the type then picks out the seats.
int seatCount(CArrangeScene* scene)
{
    int n = 0;
    for (QGraphicsItem* gi : scene->items()) {
        if (auto* item = dynamic_cast<CArrangeItem*>(gi); item && item->m_nType == ITEM_SEAT)
            ++n;
    }
    return n;
}

// The shipped Chinese translation: the Chinese template folders must be
// named exactly as it words the picker texts, or a click on a Chinese
// template would find no row of the page table.
class ChineseTexts : public QTranslator
{
public:
    // A failed load only prints a warning. Constructing the object does not put it to use either:
    // a test must install it, and does so for the Chinese rows alone.
    ChineseTexts()
    {
        const bool loaded = load(QStringLiteral(KEL_BIN_DIR "/Language/Kel_zh_CN.qm"));
        if (!loaded)
            qWarning("the built Chinese translation cannot be loaded");
    }
};

// Statistic kinds a page of each kind may show: sign-in figures on sign-in
// pages, vote figures and their keys on vote pages, and so on.
QSet<int> kindsOfPage(int pageKind)
{
    // The caller asks whether this set contains the whole set found on a page. A vote page showing
    // 4 and 5 passes, while one showing 0 fails. The empty default fails for any statistic at all,
    // so blank pages have to be handled before the question is asked.
    switch (pageKind) {
    case PAGE_SIGN:
        return {0, 1, 2, 3};
    case PAGE_VOTE:
    case PAGE_VOTESTAT:
        return {4, 5, 6, 7, 8, 9};
    case PAGE_ELECT:
        return {4, 5, 6, 10, 11, 12, 13, 14};
    case PAGE_RATE:
        return {4, 5, 6, 15, 16, 17, 18, 19};
    default:
        return {};
    }
}

// The full list is walked for each shipped page so that a run button of the wrong kind is caught,
// not just the absence of the right one.
const QList<int> kRunButtonTypes = {ITEM_SIGN, ITEM_VOTE, ITEM_ELECT, ITEM_RATE};

} // namespace

// Each test starts from emptied data folders and no window. It writes templates into a folder,
// points the matching folder global at it, calls newWindow, builds a picker and calls its click
// slot directly instead of running the dialog. Error reports land in m_errors and file prompts are
// answered from m_openAnswer, so a test sets the answer before the action that asks for it.
class TestTemplates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the templates and packages the tests write, apart from m_dir, which is the data root
    // given to the program's globals.
    QTemporaryDir m_files;
    // Owns the window. g_pMainWindow is a plain copy of this pointer, so the two are set and
    // cleared together.
    std::unique_ptr<MainWindow> m_window;
    // Reports collected as "title|text". Tests of a successful path end by checking that the list
    // is empty.
    QStringList m_errors;
    QString m_openAnswer;

    MainWindow* window() { return m_window.get(); }

    // The global is set before the two projects load, so code reached from the loading already
    // finds this window.
    void newWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
    }

    // Keeps the order of the page list. Tests compare it with the earlier list plus one name,
    // which also proves that a new page goes to the end.
    QStringList pageNames()
    {
        QStringList names;
        for (CArrangeView* view : window()->meetingProject()->m_pageList)
            names.append(view->arrangeScene()->m_strName);
        return names;
    }

    // Points a template folder global at a fresh folder of its own.
    QString freshFolder(const QString& name)
    {
        // The slash belongs to the path because file names are appended to it directly. The folder
        // is emptied first since the rows of a data-driven test reuse the same name and would
        // otherwise list each other's files.
        const QString folder = m_files.filePath(name) + QLatin1Char('/');
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in this slot makes Qt Test skip the test functions, so nothing runs without
        // its two temporary folders.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_files.isValid());
        KelTest::initGlobals(m_dir);
        setErrorReportHandler([this](const QString& title, const QString& text) {
            m_errors.append(title + QLatin1Char('|') + text);
        });
        // The lambda reads m_openAnswer when a prompt comes up, not now, so a test can choose the
        // path later.
        KelTest::answerFiles([this](const QString&, const QString&, const QString&) { return m_openAnswer; });
    }

    void init()
    {
        // The global is cleared before the window is destroyed, so code running during destruction
        // does not reach a half-destroyed window through it. Pending deletions run next, before
        // the folders are removed.
        g_pMainWindow = nullptr;
        m_window.reset();
        flushDeletes();
        // newWindow loads from these folders, so a project or layout left by the test before would
        // change the tab counts and page names that are compared.
        for (const QString& folder : {g_strProjectDir, g_strInstallDir}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        createDataFolders(m_dir.path());
        // Meeting edit is the starting mode; tests that open layouts switch to USER_PROJECT
        // themselves before they click.
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        g_nLanguage = 0;
        // Cleared after the old window is gone, so a report made while it closes down is not
        // counted against the next test.
        m_errors.clear();
        m_openAnswer.clear();
    }

    void cleanup()
    {
        // Some tests install a runner that clicks inside the picker. It is replaced by one that
        // returns 0, the value of a rejected dialog, so that it does not act in a later test.
        Prompts::setDialogRunner([](QDialog*) { return 0; });
        g_pMainWindow = nullptr;
        m_window.reset();
        flushDeletes();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    }

    // The icons listed: pictures ending in "png" (compared with case),
    // named by the text before the last ".", sorted without regard to case,
    // the blank template first.
    void listing_data()
    {
        // Each row gives the files to create and the names both pickers must show, in order. A
        // package or text file adds no name of its own.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("packages and a text file")
            << QStringList{"1 Blank Scene.png", "1 Blank Scene.kel", "2 Vote(Column).png", "2 Vote(Column).kel",
                           "readme.txt"}
            << QStringList{"1 Blank Scene", "2 Vote(Column)"};
        QTest::newRow("capital PNG is not listed") << QStringList{"x.PNG", "y.png"} << QStringList{"y"};
        QTest::newRow("name up to the last dot") << QStringList{"a.b.png"} << QStringList{"a.b"};
        QTest::newRow("blank first") << QStringList{"Aaa.png", "Blank.png", "Zed.png"}
                                     << QStringList{"Blank", "Aaa", "Zed"};
        // "0" sorts before "B", so plain sorting would put "0 first" on top. The row shows that
        // the blank template is moved to the front and does not just happen to sort there.
        QTest::newRow("blank first when alone last") << QStringList{"0 first.png", "Blank.png"}
                                                     << QStringList{"Blank", "0 first"};
        // A sort by character code would give A, C, b, because capitals come before small letters.
        QTest::newRow("case does not sort") << QStringList{"b.png", "A.png", "C.png"}
                                            << QStringList{"A", "b", "C"};
        // "(" and "-" have lower codes than ".", so these names sort ahead of the "." and ".."
        // entries of a folder. Code that dropped the first two entries by position would lose
        // them.
        QTest::newRow("names before the dot entries") << QStringList{"(Hall).png", "-x.png", "a.png"}
                                                      << QStringList{"(Hall)", "-x", "a"};
        // The blank template is recognised with case: "blank" gets no special place and sorts
        // after "a".
        QTest::newRow("Blank spelled otherwise") << QStringList{"blank.png", "a.png"}
                                                 << QStringList{"a", "blank"};
        QTest::newRow("empty folder") << QStringList{} << QStringList{};
    }

    void listing()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, names);
        const QString folder = freshFolder(QStringLiteral("listing"));
        for (const QString& f : files)
            touch(folder + f);
        // Both globals point at the same folder, so the two pickers must agree. They are set
        // before the pickers are built, as the models are read straight after construction.
        g_strProjectTempDir = folder;
        g_strSceneTempDir = folder;
        // This picker has the delete-on-close attribute, so it must live on the heap. The QPointer
        // turns null if the dialog deletes itself, and deleting null is harmless. The page picker
        // lacks the attribute and can stand on the stack.
        QPointer<CDlgNewPrj> layouts = new CDlgNewPrj;
        CDlgAddTab pages;
        QCOMPARE(listed(layouts->model), names);
        QCOMPARE(listed(pages.model), names);
        delete layouts;
    }

    // A folder that does not exist must behave like an empty one and give a model without rows.
    void missingFolderListsNothing()
    {
        g_strProjectTempDir = m_files.filePath(QStringLiteral("nowhere/"));
        g_strSceneTempDir = g_strProjectTempDir;
        QPointer<CDlgNewPrj> layouts = new CDlgNewPrj;
        CDlgAddTab pages;
        QCOMPARE(layouts->model->rowCount(), 0);
        QCOMPARE(pages.model->rowCount(), 0);
        delete layouts;
    }

    // Both pickers: an icon list of fixed size, a close button only, and
    // only the new-project picker deletes itself.
    void pickerShapes()
    {
        g_strProjectTempDir = freshFolder(QStringLiteral("shapes"));
        g_strSceneTempDir = g_strProjectTempDir;
        QPointer<CDlgNewPrj> layouts = new CDlgNewPrj;
        CDlgAddTab pages;
        struct Shape {
            QDialog* dialog;
            QListView* list;
            QString title;
            QSize size;
            bool deleteOnClose;
        };
        for (const Shape& s : {Shape{layouts, layouts->list, "New", QSize(480, 500), true},
                               Shape{&pages, pages.list, "Scene Template", QSize(640, 500), false}}) {
            QCOMPARE(s.dialog->windowTitle(), s.title);
            // Equal minimum and maximum sizes are what fixes the size of the list.
            QCOMPARE(s.list->minimumSize(), s.size);
            QCOMPARE(s.list->maximumSize(), s.size);
            QCOMPARE(s.list->viewMode(), QListView::IconMode);
            QCOMPARE(s.list->iconSize(), QSize(180, 180));
            QCOMPARE(s.list->spacing(), 20);
            QCOMPARE(s.list->dragDropMode(), QAbstractItemView::NoDragDrop);
            const Qt::WindowFlags flags = s.dialog->windowFlags();
            // Window types share bits, Qt::Dialog including the bit of Qt::Window, so the masked
            // value is compared whole. A plain bit test would also accept other types.
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            // The hints are joined first, so the check fails if even one of the help, minimize or
            // maximize buttons is set.
            QVERIFY(!(flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
            QCOMPARE(s.dialog->testAttribute(Qt::WA_DeleteOnClose), s.deleteOnClose);
        }
        // The dialog was never closed, so its delete-on-close attribute has not acted and it is
        // deleted by hand.
        delete layouts;
    }

    // The default page name is free whatever order the pages are in, and
    // follows the kind.
    void newPageName_data()
    {
        // Each row gives the pages already there, in list order, then the kind asked for and the
        // name expected.
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("none yet") << QStringList{} << int(PAGE_VOTE) << "Vote Template 1";
        QTest::newRow("1 and 2") << QStringList{"Vote Template 1", "Vote Template 2"} << int(PAGE_VOTE)
                                 << "Vote Template 3";
        QTest::newRow("2 and 1") << QStringList{"Vote Template 2", "Vote Template 1"} << int(PAGE_VOTE)
                                 << "Vote Template 3";
        // The lowest free number wins. With 3 and 1 taken, counting the pages and adding one would
        // give 3, which is in use; the answer must be 2.
        QTest::newRow("gap at 2") << QStringList{"Vote Template 3", "Vote Template 1"} << int(PAGE_VOTE)
                                  << "Vote Template 2";
        // One page exists, so count plus one would give the taken 2. The search has to start at 1.
        QTest::newRow("only 2 taken") << QStringList{"Vote Template 2"} << int(PAGE_VOTE) << "Vote Template 1";
        // Numbers are counted per wording: a taken "Vote Template 1" leaves "Sign-in Template 1"
        // free.
        QTest::newRow("other kinds' names") << QStringList{"Vote Template 1"} << int(PAGE_SIGN)
                                            << "Sign-in Template 1";
        QTest::newRow("election") << QStringList{"Select Template 1"} << int(PAGE_ELECT) << "Select Template 2";
        QTest::newRow("rating") << QStringList{} << int(PAGE_RATE) << "Rate Template 1";
        QTest::newRow("vote statistics") << QStringList{"Vote Statistics Template 1"} << int(PAGE_VOTESTAT)
                                         << "Vote Statistics Template 2";
        // The spelling is part of the expected text, and an existing page spelled this way must be
        // found for the number to move on to 2.
        QTest::newRow("blank, spelled so") << QStringList{"Blank Tempalte 1"} << int(PAGE_BLANK)
                                           << "Blank Tempalte 2";
        // A kind without a default wording gives an empty name rather than a bare number.
        QTest::newRow("main page kind") << QStringList{} << int(PAGE_MAIN) << "";
        QTest::newRow("unknown kind") << QStringList{} << 8 << "";
    }

    void newPageName()
    {
        QFETCH(QStringList, pages);
        QFETCH(int, kind);
        QFETCH(QString, name);
        newWindow();
        // The pages are all made as vote pages whatever they are called, so the numbering is shown
        // to go by name and not by kind: "Select Template 1" on a vote page still pushes the
        // election name to 2.
        for (const QString& page : pages)
            QVERIFY(window()->meetingProject()->newPage(page, PAGE_VOTE));
        CDlgAddTab dialog(window());
        QCOMPARE(dialog.newPageName(kind), name);
    }

    void newPageNameWithoutProject()
    {
        // No parent window is passed, and init has cleared the global one, so the dialog has no
        // project to look at. It must return an empty name and not fail.
        CDlgAddTab dialog;
        QCOMPARE(dialog.newPageName(PAGE_VOTE), QString());
    }

    // A page from a template: only its first scene, copied into a new page
    // that becomes the current tab at the template's zoom; the kind and name
    // come from the template's name, a name of no row giving a blank page.
    void addPage_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("vote") << "3 Vote(Pie)" << int(PAGE_VOTE) << "Vote Template 1";
        QTest::newRow("election") << "4 Election(Pie)" << int(PAGE_ELECT) << "Select Template 1";
        QTest::newRow("rating") << "5 Evaluation(Column)" << int(PAGE_RATE) << "Rate Template 1";
        QTest::newRow("sign-in") << "8 Sign-in(Pie)" << int(PAGE_SIGN) << "Sign-in Template 1";
        QTest::newRow("blank") << "1 Blank Scene" << int(PAGE_BLANK) << "Blank Tempalte 1";
        QTest::newRow("no row") << "Seminar" << int(PAGE_BLANK) << "Blank Tempalte 1";
    }

    void addPage()
    {
        QFETCH(QString, templateName);
        QFETCH(int, kind);
        QFETCH(QString, pageName);
        const QString folder = freshFolder(QStringLiteral("pages"));
        // The two scenes differ in seats and zoom, so taking the second or both would show in the
        // counts. Both are stored as PAGE_MAIN, so the kind expected below can only come from the
        // template's name.
        writeTemplate(folder, templateName, ".kel", "project.db",
                      {{"First", PAGE_MAIN, 2, 200}, {"Second", PAGE_MAIN, 5, 150}});
        g_strSceneTempDir = folder;
        newWindow();
        CTaskTab* tabs = window()->meetingTabWidget();
        const int tabsBefore = tabs->count();
        const QStringList pagesBefore = pageNames();

        CDlgAddTab dialog(window());
        dialog.sl_ClickBtn(rowNamed(dialog.model, templateName));
        // Runs deletions queued by the click before anything is counted. The dialog itself stays
        // valid, being on the stack and without delete-on-close.
        flushDeletes();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(pageNames(), pagesBefore + QStringList{pageName});
        QCOMPARE(tabs->count(), tabsBefore + 1);
        CArrangeView* view = window()->meetingProject()->m_pageList.last();
        QCOMPARE(tabs->currentWidget(), view);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), pageName);
        QCOMPARE(view->arrangeScene()->m_nPageKind, kind);
        QCOMPARE(seatCount(view->arrangeScene()), 2);
        // Checks the lookup by id, not just the number of items: the seat ids have to be copied
        // along with the seats.
        QVERIFY(view->arrangeScene()->seatById(2));
        QCOMPARE(view->m_nZoom, 200);
        // The stored percentage must reach the view as well: 200 gives a scale factor of 2.0.
        QCOMPARE(view->transform().m11(), 2.0);

        // The same template again gets the next free name.
        CDlgAddTab again(window());
        again.sl_ClickBtn(rowNamed(again.model, templateName));
        flushDeletes();
        // The first page holds number 1, so the second must get 2. The space in the pattern ties
        // the replacement to the number at the end of the name.
        QCOMPARE(pageNames().last(), QString(pageName).replace(" 1", " 2"));
        QVERIFY(m_errors.isEmpty());
    }

    // What adds no page: a listed template without its package or one that
    // cannot be read closes the picker; a template without a scene leaves it
    // open for another click.
    void addNothing_data()
    {
        // The package column names the state to set up: empty text removes the file, "cut"
        // shortens it and "empty" writes a database without scenes.
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("closes");
        QTest::newRow("package missing") << "" << true;
        QTest::newRow("package cut short") << "cut" << true;
        QTest::newRow("no scene in it") << "empty" << false;
    }

    void addNothing()
    {
        QFETCH(QString, package);
        QFETCH(bool, closes);
        const QString folder = freshFolder(QStringLiteral("nothing"));
        const QString name = QStringLiteral("2 Vote(Column)");
        if (package == "empty") {
            writeTemplate(folder, name, ".kel", "project.db", {});
        } else {
            // A complete template is written first and its package spoiled afterwards, so the icon
            // remains and the picker still lists it. For "cut", the bytes are read as an argument
            // before touch truncates the file, leaving the first 40.
            writeTemplate(folder, name, ".kel", "project.db", {{"Vote", PAGE_VOTE, 3, 150}});
            if (package == "cut")
                touch(folder + name + ".kel", fileBytes(folder + name + ".kel").left(40));
            else
                QFile::remove(folder + name + ".kel");
        }
        g_strSceneTempDir = folder;
        newWindow();
        const QStringList pagesBefore = pageNames();
        const int tabsBefore = window()->meetingTabWidget()->count();

        CDlgAddTab dialog(window());
        dialog.sl_ClickBtn(rowNamed(dialog.model, name));
        flushDeletes();

        // A picker left open still has its initial result of 0. One that closes reports Accepted
        // even though no page was added, so the page list and tab count are compared separately.
        QCOMPARE(dialog.result() == QDialog::Accepted, closes);
        QCOMPARE(pageNames(), pagesBefore);
        QCOMPARE(window()->meetingTabWidget()->count(), tabsBefore);
    }

    // A template chosen with the keys (or a first click) opens with OK, as
    // a click on it would; OK waits for a choice and Cancel adds nothing.
    void pickersOpenTheChosenTemplateWithOk()
    {
        const QString folder = freshFolder(QStringLiteral("pages"));
        writeTemplate(folder, "3 Vote(Pie)", ".kel", "project.db", {{"First", PAGE_MAIN, 2, 200}});
        g_strSceneTempDir = folder;
        newWindow();
        const QStringList pagesBefore = pageNames();
        {
            CDlgAddTab cancelled(window());
            QPushButton* cancel = pickerButton(&cancelled, QDialogButtonBox::Cancel);
            QVERIFY(cancel);
            cancel->click();
            QCOMPARE(cancelled.result(), int(QDialog::Rejected));
            QCOMPARE(pageNames(), pagesBefore);
        }
        CDlgAddTab dialog(window());
        QPushButton* ok = pickerButton(&dialog, QDialogButtonBox::Ok);
        QVERIFY(ok);
        // With nothing selected the button is disabled, and click() on a disabled button does
        // nothing. That is why the enabled state is checked again after the choice below.
        QVERIFY(!ok->isEnabled());
        // Sets the current row as the arrow keys would, without a click, so the page must not be
        // added until OK is pressed.
        dialog.list->setCurrentIndex(rowNamed(dialog.model, "3 Vote(Pie)"));
        QVERIFY(ok->isEnabled());
        ok->click();
        flushDeletes();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(pageNames(), pagesBefore + QStringList{"Vote Template 1"});

        const QString layouts = freshFolder(QStringLiteral("layouts"));
        // Layout templates use the ".Ikel" suffix with Install.db inside, page templates ".kel"
        // with project.db.
        writeTemplate(layouts, "Hall", ".Ikel", "Install.db", {{"Hall", PAGE_MAIN, 6, 150}});
        g_strProjectTempDir = layouts;
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        QPointer<CDlgNewPrj> picker = new CDlgNewPrj(window());
        QPushButton* open = pickerButton(picker, QDialogButtonBox::Ok);
        QVERIFY(open);
        picker->list->setCurrentIndex(rowNamed(picker->model, "Hall"));
        open->click();
        // The result is read before flushDeletes, because the accepted picker deletes itself there
        // and the pointer becomes null.
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        flushDeletes();
        QCOMPARE(window()->sceneTabWidget()->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Hall"));
        QVERIFY(m_errors.isEmpty());
    }

    // A layout template replaces the working layout; a listed one whose
    // package is missing changes nothing and leaves the picker open.
    void openLayout()
    {
        const QString folder = freshFolder(QStringLiteral("layouts"));
        writeTemplate(folder, "Hall", ".Ikel", "Install.db", {{"Hall", PAGE_MAIN, 6, 150}});
        // An icon alone is enough to be listed, which gives a row whose package is missing.
        writeIcon(folder + "Lost.png");
        g_strProjectTempDir = folder;
        newWindow();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        CTaskTab* tabs = window()->sceneTabWidget();
        QCOMPARE(tabs->count(), 1);
        // Saving first makes sure Install.db exists, so the comparison below is between real
        // contents and not two empty arrays.
        QVERIFY(window()->saveInstallProject());
        const QByteArray before = fileBytes(g_strInstallDir + "Install.db");

        QPointer<CDlgNewPrj> dialog = new CDlgNewPrj(window());
        dialog->sl_ClickBtn(rowNamed(dialog->model, "Lost"));
        // The QPointer still being set shows that the picker has not deleted itself; the same
        // object then takes the second click.
        QVERIFY(dialog);
        QCOMPARE(dialog->result(), 0);
        QCOMPARE(fileBytes(g_strInstallDir + "Install.db"), before);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(seatCount(tabs->viewAt(0)->arrangeScene()), 0);

        dialog->sl_ClickBtn(rowNamed(dialog->model, "Hall"));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        flushDeletes();
        // Delete-on-close has freed the picker, so there is no delete at the end of this test.
        QVERIFY(!dialog);
        // Still one tab: the layout was replaced, not added beside the old one. The seat count
        // going from 0 to 6 shows that the content changed.
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Hall"));
        QCOMPARE(seatCount(tabs->viewAt(0)->arrangeScene()), 6);
        QVERIFY(m_errors.isEmpty());
    }

    // New after opening "A.Ikel": the template's layout is saved into the
    // working folder when the window closes, never into "A.Ikel".
    void newLeavesOpenedPackageAlone()
    {
        const QString source = m_files.filePath("A.src/");
        writeTemplate(source, "A", ".Ikel", "Install.db", {{"Hall A", PAGE_MAIN, 3, 150}});
        const QString package = m_files.filePath("A.Ikel");
        // The package is built in a folder of its own and then moved. QFile::rename does not
        // overwrite, so the target name must not be in use by another test.
        QVERIFY(QFile::rename(source + "A.Ikel", package));
        const QByteArray packageBytes = fileBytes(package);
        const QString folder = freshFolder(QStringLiteral("new"));
        writeTemplate(folder, "Round", ".Ikel", "Install.db", {{"Round", PAGE_MAIN, 9, 150}});
        g_strProjectTempDir = folder;

        newWindow();
        window()->show();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        // Set before the open command, whose file prompt is answered with this path.
        m_openAnswer = package;
        window()->sl_clickToolInstallOpen();
        QCOMPARE(window()->sceneTabWidget()->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Hall A"));

        // Stands in for running the dialog: it clicks the template and hands back the result.
        // Reading the result after the click works because a self-deleting dialog waits for its
        // deferred delete. Other dialogs pass through untouched.
        Prompts::setDialogRunner([](QDialog* d) {
            auto* picker = qobject_cast<CDlgNewPrj*>(d);
            if (picker)
                picker->sl_ClickBtn(rowNamed(picker->model, "Round"));
            return d->result();
        });
        window()->sl_clickToolNew();
        flushDeletes();
        QCOMPARE(window()->sceneTabWidget()->count(), 1);
        QCOMPARE(window()->sceneTabWidget()->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Round"));

        QVERIFY(window()->close());
        QCOMPARE(fileBytes(package), packageBytes);
        // The close did save the layout, into the working folder.
        CDatabaseProject db(g_strInstallDir + "Install.db");
        // The views loaded from the database belong to the caller and are freed below.
        const QList<CArrangeView*> views = db.loadScenes();
        QCOMPARE(views.size(), 1);
        QCOMPARE(views.first()->arrangeScene()->m_strName, QStringLiteral("Round"));
        qDeleteAll(views);
        QVERIFY(m_errors.isEmpty());
    }

    // New in meeting edit runs the page picker; the page it adds is shown.
    void newInMeetingEditAddsPage()
    {
        const QString folder = freshFolder(QStringLiteral("editnew"));
        writeTemplate(folder, "7 Sign-in(Column)", ".kel", "project.db", {{"Sign", PAGE_SIGN, 1, 150}});
        g_strSceneTempDir = folder;
        newWindow();
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        Prompts::setDialogRunner([](QDialog* d) {
            // The folder holds a single template, so the first row is the one wanted.
            if (auto* picker = qobject_cast<CDlgAddTab*>(d))
                picker->sl_ClickBtn(picker->model->index(0, 0));
            return d->result();
        });
        window()->sl_clickToolNew();
        flushDeletes();
        QCOMPARE(pageNames().last(), QStringLiteral("Sign-in Template 1"));
        QCOMPARE(window()->meetingTabWidget()->currentWidget(), window()->meetingProject()->m_pageList.last());

        // In meeting control New does nothing.
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        // The runner that clicks the picker is still installed. If New opened the picker in this
        // mode, a page would be added and the comparison would fail.
        const QStringList pages = pageNames();
        window()->sl_clickToolNew();
        QCOMPARE(pageNames(), pages);
    }

    // Every template the build ships opens in its language: a layout gives
    // one scene-layout tab, a page the kind and name of its row, with the
    // charts, figures and run button of that kind.
    void shippedPageTemplates_data()
    {
        // Language 1 is English and 0 Chinese. The chart and run button columns hold item types,
        // with 0 where the page has none.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("runButton");
        struct Row {
            const char* en;
            const char* cn;
            int kind;
            const char* pageEn;
            const char* pageCn;
            int chart;
            int runButton;
        };
        const Row rows[] = {
            {"1 Blank Scene", "1 空白场景", PAGE_BLANK, "Blank Tempalte 1", "空白模板 1", 0, 0},
            {"2 Vote(Column)", "2 表决(柱状图)", PAGE_VOTE, "Vote Template 1", "表决模板 1", ITEM_COLUMN, ITEM_VOTE},
            {"3 Vote(Pie)", "3 表决(饼图)", PAGE_VOTE, "Vote Template 1", "表决模板 1", ITEM_PIE, ITEM_VOTE},
            {"4 Election(Pie)", "4 选举(饼图)", PAGE_ELECT, "Select Template 1", "选举模板 1", ITEM_PIE, ITEM_ELECT},
            {"5 Evaluation(Column)", "5 评议(柱状图)", PAGE_RATE, "Rate Template 1", "评议模板 1", ITEM_COLUMN,
             ITEM_RATE},
            {"6 Voting statistics(Pie)", "6 表决统计(饼图)", PAGE_VOTESTAT, "Vote Statistics Template 1",
             "表决统计模板 1", ITEM_PIE, 0},
            {"7 Sign-in(Column)", "7 签到(柱状图)", PAGE_SIGN, "Sign-in Template 1", "签到模板 1", ITEM_COLUMN,
             ITEM_SIGN},
            {"8 Sign-in(Pie)", "8 签到(饼图)", PAGE_SIGN, "Sign-in Template 1", "签到模板 1", ITEM_PIE, ITEM_SIGN},
        };
        // Every entry gives two test rows, one per language, so eight templates make sixteen. Both
        // are labelled with the English name, which keeps the row labels in plain ASCII.
        for (const Row& r : rows) {
            QTest::addRow("EN %s", r.en) << 1 << QString::fromUtf8(r.en) << r.kind << QString::fromUtf8(r.pageEn)
                                         << r.chart << r.runButton;
            QTest::addRow("CN %s", r.en) << 0 << QString::fromUtf8(r.cn) << r.kind << QString::fromUtf8(r.pageCn)
                                         << r.chart << r.runButton;
        }
    }

    void shippedPageTemplates()
    {
        QFETCH(int, language);
        QFETCH(QString, templateName);
        QFETCH(int, kind);
        QFETCH(QString, pageName);
        QFETCH(int, chart);
        QFETCH(int, runButton);
        // Installed before the window and picker exist, so their texts are already translated. If
        // a check fails and returns early, the destructor of the translator takes it out of the
        // application again.
        ChineseTexts chinese;
        if (language == 0)
            QVERIFY(QCoreApplication::installTranslator(&chinese));
        g_strSceneTempDir = QStringLiteral(KEL_BIN_DIR "/sceneTemp/sceneTemp%1/").arg(language == 1 ? "_EN" : "_CN");
        newWindow();

        CDlgAddTab dialog(window());
        QCOMPARE(dialog.model->rowCount(), 8);
        const QModelIndex row = rowNamed(dialog.model, templateName);
        QVERIFY2(row.isValid(), qPrintable(templateName + " is not shipped"));
        // A missing or unreadable picture loads as a null image of size 0 by 0, so this one check
        // covers the presence of the icon too.
        QCOMPARE(QImage(g_strSceneTempDir + templateName + ".png").size(), QSize(180, 180));
        dialog.sl_ClickBtn(row);
        flushDeletes();
        // Removed only after the click, since the template's name is looked up and the page named
        // through the translated texts. For English it was never installed and the call has no
        // effect.
        QCoreApplication::removeTranslator(&chinese);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        CArrangeScene* scene = window()->meetingProject()->m_pageList.last()->arrangeScene();
        QCOMPARE(scene->m_strName, pageName);
        QCOMPARE(scene->m_nPageKind, kind);

        // Gathers the type of each item and, from column bars, pie slices and figures alike, the
        // statistic numbers they show. The checks below then work on these two collections.
        QList<int> types;
        QSet<int> statistics;
        for (QGraphicsItem* gi : scene->items()) {
            auto* item = dynamic_cast<CArrangeItem*>(gi);
            if (!item)
                continue;
            types.append(item->m_nType);
            if (auto* column = dynamic_cast<CArrangeColumn*>(item)) {
                for (const CColumnBarData& bar : column->m_barList)
                    statistics.insert(bar.m_nType);
            } else if (auto* pie = dynamic_cast<CArrangePrjPie*>(item)) {
                for (const CPieSliceData& slice : pie->m_sliceList)
                    statistics.insert(slice.m_nType);
            } else if (auto* figure = dynamic_cast<CArrangeDynamicText*>(item)) {
                statistics.insert(figure->m_nDynamicType);
            }
        }
        // A blank page has no chart or statistic, so the checks after this would fail for it.
        if (kind == PAGE_BLANK) {
            QVERIFY(types.isEmpty());
            return;
        }
        QVERIFY(scene->sceneRect().contains(scene->itemsBoundingRect()));
        QCOMPARE(types.count(chart), 1);
        QVERIFY(types.contains(ITEM_DYNAMICTEXT));
        for (int button : kRunButtonTypes)
            QCOMPARE(types.count(button), button == runButton ? 1 : 0);
        // Checked first because an empty set is contained in every set, and the next check would
        // pass on a page that shows no statistics.
        QVERIFY(!statistics.isEmpty());
        QVERIFY2(kindsOfPage(kind).contains(statistics), "a figure of another kind of page");
        // The page's live items repaint with the figures.
        QCOMPARE(scene->liveItems().size(), types.count(ITEM_DYNAMICTEXT) + 1);
    }

    void shippedLayoutTemplates_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 0;
        QTest::newRow("English") << 1;
    }

    void shippedLayoutTemplates()
    {
        QFETCH(int, language);
        ChineseTexts chinese;
        if (language == 0)
            QVERIFY(QCoreApplication::installTranslator(&chinese));
        g_strProjectTempDir =
            QStringLiteral(KEL_BIN_DIR "/projectTemp/projectTemp%1/").arg(language == 1 ? "_EN" : "_CN");
        newWindow();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        // Opened just to read the names while the translation is installed, then deleted by hand
        // because it is never closed.
        QPointer<CDlgNewPrj> first = new CDlgNewPrj(window());
        const QStringList names = listed(first->model);
        delete first;
        QCoreApplication::removeTranslator(&chinese);
        // An error text from listed would be a list of one, so this also catches a row whose two
        // texts differ.
        QCOMPARE(names.size(), 3);
        QCOMPARE(names.first(), language == 1 ? QStringLiteral("Blank") : QStringLiteral("空白"));

        // The templates are opened one after another in the same window, so from the second on
        // each replaces a layout that came from a template.
        for (const QString& name : names) {
            QCOMPARE(QImage(g_strProjectTempDir + name + ".png").size(), QSize(180, 180));
            QPointer<CDlgNewPrj> dialog = new CDlgNewPrj(window());
            dialog->sl_ClickBtn(rowNamed(dialog->model, name));
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            flushDeletes();
            CTaskTab* tabs = window()->sceneTabWidget();
            QCOMPARE(tabs->count(), 1);
            CArrangeScene* scene = tabs->viewAt(0)->arrangeScene();
            QCOMPARE(scene->m_nPageKind, int(PAGE_MAIN));
            const int seats = seatCount(scene);
            // The blank layout has no items, so the checks of bounds and seats do not apply to it.
            if (name == names.first()) {
                QCOMPARE(scene->items().size(), 0);
                continue;
            }
            // Every item lies where the page can be scrolled to, and the
            // layout opens looking at it.
            QVERIFY(scene->sceneRect().contains(scene->itemsBoundingRect()));
            QVERIFY(scene->itemsBoundingRect().contains(tabs->viewAt(0)->m_centerPoint));
            // Seats numbered 1..n, each in the seat table.
            QVERIFY(seats >= 10);
            // The count comes from the items and the ids from the seat table. With 12 seats the
            // ids 1 to 12 must all be found; a gap at 5 with the last seat numbered 13 would fail.
            for (int id = 1; id <= seats; ++id)
                QVERIFY2(scene->seatById(id), qPrintable(QStringLiteral("%1: no seat %2").arg(name).arg(id)));
        }
        QVERIFY(m_errors.isEmpty());
    }
};

// The test class is declared in a source file, so the output of moc has to be included after it
// for its slots to be found and linked.
QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
