// The interface language: what the language ini selects at start-up, the
// language dialog's switch with the real translation files, what reaches the
// ini, and the About box in either language.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CDlgAbout.h"
#include "app/CDlgLanguage.h"
#include "app/CIni_LanguageSetting.h"
#include "app/CMem_OneProject.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/CUserMgr.h"
#include "meeting/CArrangeSign.h"
#include "members/CDlgExcelOut.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QToolBar>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QApplication>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kIni = QStringLiteral("KelSoftConfigure.ini");

QString storedLanguage()
{
    QSettings ini(g_strLanguageDir + kIni, QSettings::IniFormat);
    return ini.value(QStringLiteral("/config/Language")).toString();
}

// What the About box shows.
struct AboutFace {
    QString title;
    QString group;
    QStringList texts;
};

bool hasCjk(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff)
            return true;
    return false;
}

// Every text of the window's menus, actions, bars, docks and tool buttons,
// one line each, in the order the window made them. The window title is
// not among them (it follows the link).
QStringList windowTexts(QMainWindow* window)
{
    QStringList lines;
    const auto add = [&lines](const QString& kind, const QString& text) { lines << kind + QLatin1String(": ") + text; };
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
        const QString here = path + QLatin1Char('/') + menu->title();
        add(QStringLiteral("menu"), here);
        for (QAction* a : menu->actions()) {
            if (a->menu())
                walk(a->menu(), here);
            else if (!a->isSeparator())
                add(QStringLiteral("item"), here + QLatin1Char('/') + a->text() + QLatin1Char('|') + a->statusTip()
                                                + QLatin1Char('|') + a->toolTip());
        }
    };
    for (QMenu* menu : window->findChildren<QMenu*>())
        walk(menu, QString());
    for (QAction* a : window->findChildren<QAction*>())
        add(QStringLiteral("action"), a->text() + QLatin1Char('|') + a->statusTip() + QLatin1Char('|') + a->toolTip());
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        add(QStringLiteral("bar"), bar->windowTitle());
    for (QDockWidget* dock : window->findChildren<QDockWidget*>())
        add(QStringLiteral("dock"), dock->windowTitle());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        add(QStringLiteral("button"), b->text() + QLatin1Char('|') + b->toolTip());
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        add(QStringLiteral("box"), box->toolTip() + QLatin1Char('|') + items.join(QLatin1Char(',')));
    }
    return lines;
}

// A filter's words, without its patterns: "Excel File(*.xlsx)" gives
// "Excel File".
QString filterWords(const QString& filter)
{
    QString words = filter;
    words.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
    words.remove(QRegularExpression(QStringLiteral("\\*\\.[A-Za-z0-9]+")));
    return words;
}

// A meeting page as stored: name, kind and whether it shows its seat ids.
struct StoredPage {
    QString name;
    int kind;
    bool showSeatId;
};

// A "project.db" holding the pages, written through the program's store.
void writeMeetingPages(const QString& path, const QList<StoredPage>& pages)
{
    QFile::remove(path);
    QList<CArrangeView*> views;
    {
        CDatabaseProject db(path);
        for (const StoredPage& p : pages) {
            auto* view = new CArrangeView(nullptr);
            views.append(view);
            view->m_bShowSeatId = p.showSeatId;
            CArrangeScene* scene = view->arrangeScene();
            scene->m_strName = p.name;
            scene->m_nPageKind = p.kind;
            scene->setSeatId(1, scene->addSeat(QPointF(60, 0)));
            QVERIFY(db.saveSceneRow(scene));
            QVERIFY(db.saveSceneItems(scene));
        }
        QVERIFY(db.commit());
    }
    qDeleteAll(views);
}

QList<bool> seatIdDisplay(const MainWindow* window)
{
    QList<bool> shown;
    for (CArrangeView* view : window->meetingProject()->m_pageList)
        shown << view->m_bShowSeatId;
    return shown;
}

// Counts the paint events of the widget it watches.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

    void newWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
    }

    void closeWindow()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    // The translation files the build made, copied into the test's folder.
    void copyBuiltFiles()
    {
        for (const char* name : {"Kel_zh_CN.qm", "Kel_zh_EN.qm"}) {
            const QString target = g_strLanguageDir + QLatin1String(name);
            QFile::remove(target);
            QVERIFY2(QFile::copy(QStringLiteral(KEL_BIN_DIR "/Language/") + QLatin1String(name), target),
                     name);
        }
    }

    // Runs the next modal dialog of the main window through the given hands.
    void answerDialogs(std::function<void(QDialog*)> hands)
    {
        Prompts::setDialogRunner([hands](QDialog* dialog) {
            hands(dialog);
            return int(dialog->result());
        });
    }

    // Opens the language dialog from the window and works it: the clicks
    // ("Chinese", "English"), then "OK", "Cancel" or "close".
    void useLanguageDialog(const QStringList& clicks, const QString& end)
    {
        answerDialogs([clicks, end](QDialog* d) {
            auto* dialog = qobject_cast<CDlgLanguage*>(d);
            QVERIFY(dialog);
            for (const QString& c : clicks)
                (c == QLatin1String("Chinese") ? dialog->m_pRadioBtnChinese : dialog->m_pRadioBtnEnglish)->click();
            if (end == QLatin1String("OK"))
                dialog->m_pBtnOk->click();
            else if (end == QLatin1String("Cancel"))
                dialog->m_pBtnCancel->click();
            else
                dialog->close();
        });
        m_window->sl_clickedMenuChangeLanguage();
        Prompts::setDialogRunner([](QDialog*) { return 0; }); // back to closing at once
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AboutFace openAbout()
    {
        AboutFace face;
        answerDialogs([&face](QDialog* d) {
            auto* about = qobject_cast<CDlgAbout*>(d);
            QVERIFY(about);
            face.title = about->windowTitle();
            face.group = about->m_pGroupBox->title();
            for (QLabel* label : about->m_pGroupBox->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    face.texts.append(label->text());
            about->close();
        });
        m_window->sl_clickedMenuAbout();
        Prompts::setDialogRunner([](QDialog*) { return 0; }); // back to closing at once
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return face;
    }

    QString toolMenuTitle() const { return m_window->m_pToolMenu->title(); }

    // A start in the language with the built files.
    void startIn(int language)
    {
        closeWindow();
        {
            QFile ini(g_strLanguageDir + kIni);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[config]\nLanguage=" + QByteArray::number(language) + "\n");
        }
        loadLanguage();
        QCOMPARE(g_nLanguage, language);
        newWindow();
    }

    void switchTo(int language)
    {
        useLanguageDialog({language == 1 ? "English" : "Chinese"}, "OK");
        QCOMPARE(g_nLanguage, language);
    }

    // What the program's file choosers ask for, in one language.
    QStringList askedFilters()
    {
        QStringList filters;
        KelTest::answerFiles([&filters](const QString&, const QString&, const QString& filter) {
            filters << filter;
            return QString();
        });
        m_window->sl_clickToolInstallOpen();
        m_window->sl_clickToolEditOpen();
        const int mode = g_pUserMgr->currentMode();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_pZipFileMgr->saveAs(g_strInstallDir);
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        g_pZipFileMgr->saveAs(g_strProjectDir);
        g_pUserMgr->m_nCurrentMode = mode;
        {
            CDlgExcelOut out;
            out.sl_Output();
        }
        QList<CMember*> added;
        g_pMemberMgr->importPhotos(added);
        CArrangeScene scene;
        scene.sl_prop_loadpix();
        scene.sl_prop_importPDF();
        KelTest::cancelFileChoosers();
        return filters;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void init()
    {
        closeWindow();
        // A Chinese start: the language stored as 0 (with nothing stored the
        // system's language would decide).
        {
            QFile ini(g_strLanguageDir + kIni);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[config]\nLanguage=0\n");
        }
        copyBuiltFiles();
        QCoreApplication::removeTranslator(g_pTranslator);
        QVERIFY(!g_pTranslator->load(QString())); // empties it
        g_nLanguage = 0;
        applyLanguageFolders(0);
    }

    void cleanup()
    {
        closeWindow();
        Prompts::setDialogRunner([](QDialog*) { return 0; }); // back to closing at once
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The ini at start-up: only "1" means English; anything else stored is
    // Chinese (with nothing stored the system's language decides, see
    // tst_dataplaces). The file of that language is loaded and installed;
    // the window writes the language back when it goes.
    void startupLanguage_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fileMenu"); // "File[&F]" as the installed translation shows it
        QTest::addColumn<QString>("stored");
        QTest::newRow("0") << "0" << 0 << "_CN" << "Kel_zh_CN.qm" << "文件[&F]" << "0";
        QTest::newRow("1") << "1" << 1 << "_EN" << "Kel_zh_EN.qm" << "File[&F]" << "1";
        QTest::newRow("2") << "2" << 0 << "_CN" << "Kel_zh_CN.qm" << "文件[&F]" << "0";
        QTest::newRow("-1") << "-1" << 0 << "_CN" << "Kel_zh_CN.qm" << "文件[&F]" << "0";
        QTest::newRow("abc") << "abc" << 0 << "_CN" << "Kel_zh_CN.qm" << "文件[&F]" << "0";
        QTest::newRow("1.5") << "1.5" << 0 << "_CN" << "Kel_zh_CN.qm" << "文件[&F]" << "0";
    }

    void startupLanguage()
    {
        QFETCH(QString, value);
        QFETCH(int, language);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, fileMenu);
        QFETCH(QString, stored);
        {
            QFile ini(g_strLanguageDir + kIni);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[config]\nLanguage=" + value.toUtf8() + "\n");
        }
        g_nLanguage = 1 - language; // so the test sees it set

        loadLanguage();

        QCOMPARE(g_nLanguage, language);
        QCOMPARE(g_strProjectTempDir, g_strAppDir + "projectTemp/projectTemp" + folder + "/");
        QCOMPARE(g_strSceneTempDir, g_strAppDir + "sceneTemp/sceneTemp" + folder + "/");
        QCOMPARE(QFileInfo(g_pTranslator->filePath()).fileName(), file);
        QCOMPARE(QCoreApplication::translate("MainWindow", "File[&F]"), fileMenu);
        // Reading changes nothing in the file.
        QCOMPARE(storedLanguage(), value);

        newWindow();
        QCOMPARE(m_window->m_pFileMenu->title(), fileMenu);
        closeWindow();
        QCOMPARE(storedLanguage(), stored);
    }

    // Without its translation file the program starts with the source texts
    // and still keeps the language and its folders.
    void startupWithoutTheFile()
    {
        {
            QSettings ini(g_strLanguageDir + kIni, QSettings::IniFormat);
            ini.setValue(QStringLiteral("/config/Language"), 0);
        }
        QVERIFY(QFile::remove(g_strLanguageDir + "Kel_zh_CN.qm"));
        loadLanguage();
        QCOMPARE(g_nLanguage, 0);
        QVERIFY(g_strSceneTempDir.endsWith("sceneTemp/sceneTemp_CN/"));
        QVERIFY(g_pTranslator->isEmpty());
        QCOMPARE(QCoreApplication::translate("MainWindow", "File[&F]"), QStringLiteral("File[&F]"));
    }

    // Only key 0 is the language.
    void writeKeyStoresOnlyTheLanguage()
    {
        QFile::remove(g_strLanguageDir + kIni);
        {
            CIni_LanguageSetting setting(g_strLanguageDir + kIni);
            setting.writeKey(1, 1);
            setting.writeKey(2, QStringLiteral("x"));
        }
        QSettings ini(g_strLanguageDir + kIni, QSettings::IniFormat);
        QVERIFY(ini.allKeys().isEmpty());
        {
            CIni_LanguageSetting setting(g_strLanguageDir + kIni);
            setting.writeKey(0, 1);
        }
        QCOMPARE(storedLanguage(), QStringLiteral("1"));
    }

    // The dialog as it opens: its size, no title, the language in use
    // checked without counting as a choice, its texts in that language.
    void dialogFace_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // group, Chinese, English, OK, Cancel
        QTest::newRow("Chinese") << 0 << QStringList{"语言", "中文", "English", "确定", "取消"};
        QTest::newRow("English") << 1 << QStringList{"Language", "Chinese", "English", "OK", "Cancel"};
    }

    void dialogFace()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        g_nLanguage = language;
        loadTranslator(language);
        newWindow();
        bool seen = false;
        answerDialogs([&](QDialog* d) {
            auto* dialog = qobject_cast<CDlgLanguage*>(d);
            QVERIFY(dialog);
            seen = true;
            QCOMPARE(dialog->size(), QSize(320, 160));
            QCOMPARE(dialog->minimumSize(), QSize(320, 160));
            QCOMPARE(dialog->maximumSize(), QSize(320, 160));
            QVERIFY(dialog->windowTitle().isEmpty());
            QVERIFY(dialog->isModal());
            QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
            QCOMPARE(dialog->parentWidget(), m_window.get());
            QCOMPARE(dialog->m_pRadioBtnChinese->isChecked(), language != 1);
            QCOMPARE(dialog->m_pRadioBtnEnglish->isChecked(), language == 1);
            QCOMPARE(dialog->m_nChoice, -1);
            QCOMPARE(dialog->m_pBtnOk->width(), 80);
            QCOMPARE(dialog->m_pBtnCancel->width(), 80);
            QCOMPARE((QStringList{dialog->m_pGroupBox->title(), dialog->m_pRadioBtnChinese->text(),
                                  dialog->m_pRadioBtnEnglish->text(), dialog->m_pBtnOk->text(),
                                  dialog->m_pBtnCancel->text()}),
                     texts);
            dialog->close();
        });
        m_window->sl_clickedMenuChangeLanguage();
        QVERIFY(seen);
    }

    // The dialog by keys alone: it opens on the language in use, an arrow
    // key picks the other one, Return confirms; Escape keeps the language.
    void dialogByKeys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese, Right, Return") << 0 << int(Qt::Key_Right) << int(Qt::Key_Return) << 1;
        QTest::newRow("English, Left, Return") << 1 << int(Qt::Key_Left) << int(Qt::Key_Return) << 0;
        QTest::newRow("Chinese, Right, Escape") << 0 << int(Qt::Key_Right) << int(Qt::Key_Escape) << 0;
    }

    void dialogByKeys()
    {
        QFETCH(int, start);
        QFETCH(int, arrow);
        QFETCH(int, end);
        QFETCH(int, language);
        g_nLanguage = start;
        loadTranslator(start);
        newWindow();
        QString startFocus;
        answerDialogs([&](QDialog* d) {
            auto* dialog = qobject_cast<CDlgLanguage*>(d);
            QVERIFY(dialog);
            dialog->show();
            QApplication::setActiveWindow(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QWidget* focus = QApplication::focusWidget();
            startFocus = focus == dialog->m_pRadioBtnChinese   ? QStringLiteral("Chinese")
                         : focus == dialog->m_pRadioBtnEnglish ? QStringLiteral("English")
                         : focus                               ? focus->metaObject()->className()
                                                               : "none";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(arrow));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(end));
            if (dialog->isVisible())
                dialog->close();
        });
        m_window->sl_clickedMenuChangeLanguage();
        Prompts::setDialogRunner([](QDialog*) { return 0; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(startFocus, start == 1 ? QStringLiteral("English") : QStringLiteral("Chinese"));
        QCOMPARE(g_nLanguage, language);
    }

    // Ways out of the dialog that change nothing while Chinese is in use:
    // not the language, the translation, the folders, the window's texts or
    // the ini.
    void dialogChangesNothing_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("end");
        QTest::newRow("OK without a click") << QStringList() << "OK";
        QTest::newRow("OK on the language in use") << QStringList{"Chinese"} << "OK";
        QTest::newRow("English then Chinese, OK") << QStringList{"English", "Chinese"} << "OK";
        QTest::newRow("English, Cancel") << QStringList{"English"} << "Cancel";
        QTest::newRow("English, window closed") << QStringList{"English"} << "close";
    }

    void dialogChangesNothing()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, end);
        loadLanguage();
        newWindow();
        const QString projectTemp = g_strProjectTempDir;
        const QString sceneTemp = g_strSceneTempDir;
        // A retranslation would overwrite this title.
        m_window->m_pToolMenu->setTitle(QStringLiteral("untouched"));

        useLanguageDialog(clicks, end);

        QCOMPARE(g_nLanguage, 0);
        QCOMPARE(g_strProjectTempDir, projectTemp);
        QCOMPARE(g_strSceneTempDir, sceneTemp);
        QCOMPARE(QFileInfo(g_pTranslator->filePath()).fileName(), QStringLiteral("Kel_zh_CN.qm"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "File[&F]"), QStringLiteral("文件[&F]"));
        QCOMPARE(toolMenuTitle(), QStringLiteral("untouched"));
        QCOMPARE(storedLanguage(), QStringLiteral("0")); // written only when the window goes
    }

    // A switch with the built files: Chinese menus, then English ones, then Chinese again; the ini learns only
    // the language in use when the window goes.
    void switchBothWays()
    {
        loadLanguage();
        newWindow();
        QCOMPARE(m_window->m_pFileMenu->title(), QStringLiteral("文件[&F]"));
        QCOMPARE(toolMenuTitle(), QStringLiteral("工具[&T]"));
        QCOMPARE(m_window->m_pModeMenu->title(), QStringLiteral("模式切换[&U]"));
        QCOMPARE(m_window->m_pHelpMenu->title(), QStringLiteral("帮助[&H]"));

        useLanguageDialog({"English"}, "OK");
        QCOMPARE(g_nLanguage, 1);
        QCOMPARE(g_strProjectTempDir, g_strAppDir + "projectTemp/projectTemp_EN/");
        QCOMPARE(g_strSceneTempDir, g_strAppDir + "sceneTemp/sceneTemp_EN/");
        QCOMPARE(QFileInfo(g_pTranslator->filePath()).fileName(), QStringLiteral("Kel_zh_EN.qm"));
        QCOMPARE(m_window->m_pFileMenu->title(), QStringLiteral("File[&F]"));
        QCOMPARE(toolMenuTitle(), QStringLiteral("Tool[&T]"));
        QCOMPARE(m_window->m_pModeMenu->title(), QStringLiteral("Modal Switch[&U]"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Untitled[*] - Kel Conference System V3.929.1.7  (Connecting...)"));
        QCOMPARE(storedLanguage(), QStringLiteral("0")); // written only when the window goes

        useLanguageDialog({"Chinese"}, "OK");
        QCOMPARE(g_nLanguage, 0);
        QCOMPARE(g_strSceneTempDir, g_strAppDir + "sceneTemp/sceneTemp_CN/");
        QCOMPARE(QFileInfo(g_pTranslator->filePath()).fileName(), QStringLiteral("Kel_zh_CN.qm"));
        QCOMPARE(toolMenuTitle(), QStringLiteral("工具[&T]"));
        QCOMPARE(m_window->m_pModeMenu->title(), QStringLiteral("模式切换[&U]"));
        QCOMPARE(storedLanguage(), QStringLiteral("0")); // written only when the window goes

        useLanguageDialog({"English"}, "OK");
        closeWindow();
        QCOMPARE(storedLanguage(), QStringLiteral("1"));
    }

    // A switch to a language whose file is missing keeps the new language
    // and folders and shows the source texts.
    void switchWithoutTheFile()
    {
        loadLanguage();
        newWindow();
        QVERIFY(QFile::remove(g_strLanguageDir + "Kel_zh_EN.qm"));
        useLanguageDialog({"English"}, "OK");
        QCOMPARE(g_nLanguage, 1);
        QCOMPARE(g_strSceneTempDir, g_strAppDir + "sceneTemp/sceneTemp_EN/");
        QVERIFY(g_pTranslator->isEmpty());
        QCOMPARE(m_window->m_pFileMenu->title(), QStringLiteral("File[&F]"));
        QCOMPARE(toolMenuTitle(), QStringLiteral("Tool[&T]"));
        closeWindow();
        QCOMPARE(storedLanguage(), QStringLiteral("1"));
    }

    // A window started in a language and one switched into it show the same
    // texts in every menu, action, bar, dock and tool button.
    void sameTextsAtStartAndSwitch_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("into English") << 1;
        QTest::newRow("into Chinese") << 0;
    }

    void sameTextsAtStartAndSwitch()
    {
        QFETCH(int, language);
        startIn(language);
        const QStringList started = windowTexts(m_window.get());
        startIn(1 - language);
        const QStringList before = windowTexts(m_window.get());
        QVERIFY(before != started); // the two languages differ at all
        switchTo(language);
        const QStringList switched = windowTexts(m_window.get());
        QCOMPARE(switched.size(), started.size());
        for (int i = 0; i < started.size(); ++i)
            QCOMPARE(switched.at(i), started.at(i));
    }

    // "Display Name" keeps saying what it will do next across a switch.
    void displayNameActionKeepsItsMeaning()
    {
        g_pMemberMgr->m_bShowName = false;
        startIn(0);
        QCOMPARE(m_window->m_pActDisplayName->text(), MainWindow::tr("Display Name(&D)"));
        m_window->sl_changeNameState(); // names now shown
        switchTo(1);
        QCOMPARE(m_window->m_pActDisplayName->text(), QStringLiteral("Hide Person Name"));
        m_window->sl_changeNameState();
        switchTo(0);
        switchTo(1);
        QCOMPARE(m_window->m_pActDisplayName->text(), QStringLiteral("Display Person Name"));
    }

    // A seat's member card, made in the language of its moment, is made
    // again at the switch; seats without one stay without.
    void seatCardsFollowTheSwitch()
    {
        startIn(0);
        m_window->loadInstallProject();
        CArrangeScene* scene = m_window->sceneTabWidget()->viewAt(0)->arrangeScene();
        auto* carded = new CArrangeSeat;
        auto* bare = new CArrangeSeat;
        scene->addItem(carded);
        scene->addItem(bare);
        carded->updateToolTip(); // as a member change does
        QVERIFY2(carded->toolTip().contains(QStringLiteral("姓名")), qPrintable(carded->toolTip()));
        switchTo(1);
        QVERIFY2(carded->toolTip().contains(QStringLiteral("Name:")), qPrintable(carded->toolTip()));
        QVERIFY(!hasCjk(carded->toolTip()));
        QVERIFY(bare->toolTip().isEmpty());
        switchTo(0);
        QVERIFY2(carded->toolTip().contains(QStringLiteral("姓名")), qPrintable(carded->toolTip()));
    }

    // A sign-in button draws its language's picture: at a switch its page
    // repaints even where no translation file loads (Qt repaints by itself
    // only when one does), also in a window of its own as on the second
    // screen.
    void runButtonsRepaintAtTheSwitch()
    {
        for (const char* name : {"Kel_zh_CN.qm", "Kel_zh_EN.qm"})
            QVERIFY(QFile::remove(g_strLanguageDir + QLatin1String(name)));
        startIn(0);
        m_window->loadInstallProject();
        CArrangeScene* scene = m_window->sceneTabWidget()->viewAt(0)->arrangeScene();
        auto* sign = new CArrangeSign;
        scene->addItem(sign);
        const QRectF area = sign->sceneBoundingRect();
        const auto render = [scene, area] {
            QImage image(area.size().toSize(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
            return image;
        };
        const QImage chinese = render();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QGraphicsView mirror(scene);
        mirror.resize(400, 300);
        mirror.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mirror));
        mirror.centerOn(sign);
        PaintCounter paints;
        mirror.viewport()->installEventFilter(&paints);
        QTest::qWait(100);
        paints.count = 0;
        switchTo(1);
        QTRY_VERIFY(paints.count > 0);
        QVERIFY(render() != chinese);
    }

    // The default page name changes with the language; a name the operator
    // gave stays.
    void defaultPageNameFollowsTheSwitch()
    {
        startIn(0);
        m_window->loadInstallProject();
        CTaskTab* tabs = m_window->sceneTabWidget();
        const QString chinese = MainWindow::tr("Template");
        QVERIFY(chinese != QLatin1String("Template"));
        QCOMPARE(tabs->tabText(0), chinese);
        switchTo(1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Template"));
        QCOMPARE(tabs->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Template"));
        switchTo(0);
        QCOMPARE(tabs->tabText(0), chinese);
        tabs->viewAt(0)->arrangeScene()->m_strName = QStringLiteral("Hall");
        tabs->setTabText(0, QStringLiteral("Hall"));
        switchTo(1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Hall"));
        QCOMPARE(tabs->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Hall"));
    }

    // A switch changes texts only: every page keeps showing or hiding its
    // seat ids as the operator set it, and the next save stores that.
    void switchKeepsTheSeatIdDisplay()
    {
        const QList<StoredPage> stored = {{"Hall", PAGE_MAIN, false},
                                          {"Template", PAGE_MAIN, false},
                                          {"Rostrum", PAGE_MAIN, true},
                                          {"Agenda", PAGE_BLANK, false},
                                          {"Vote", PAGE_VOTE, true}};
        QList<bool> expected;
        for (const StoredPage& p : stored)
            expected << p.showSeatId;
        writeMeetingPages(g_strProjectDir + "project.db", stored);
        startIn(0);
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
        QCOMPARE(seatIdDisplay(m_window.get()), expected);
        switchTo(1);
        QCOMPARE(seatIdDisplay(m_window.get()), expected);
        switchTo(0);
        QCOMPARE(seatIdDisplay(m_window.get()), expected);
        switchTo(1);
        m_window->sl_clickToolEditSave();
        closeWindow();
        newWindow();
        m_window->loadMeetingProject();
        QCOMPARE(seatIdDisplay(m_window.get()), expected);
    }

    // The file choosers' filters speak the language in use: no Chinese in
    // English, and in Chinese no English word left beside the patterns.
    void fileFiltersSpeakTheLanguage()
    {
        startIn(1);
        const QStringList english = askedFilters();
        QVERIFY(english.size() >= 8);
        for (const QString& filter : english)
            QVERIFY2(!hasCjk(filter), qPrintable(filter));
        switchTo(0);
        const QStringList chinese = askedFilters();
        QCOMPARE(chinese.size(), english.size());
        // Each entry that has words besides its patterns says them in Chinese.
        for (const QString& filter : chinese)
            for (const QString& entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
                if (filterWords(entry).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                    QVERIFY2(hasCjk(entry), qPrintable(filter));
    }

    // The About box: fixed size, a close button and no help button, the
    // emblem, and its texts in the language of the moment it opens.
    void aboutBox()
    {
        QVERIFY(!QPixmap(QStringLiteral(":images/about.png")).isNull());
        loadLanguage();
        newWindow();
        bool seen = false;
        answerDialogs([&](QDialog* d) {
            auto* about = qobject_cast<CDlgAbout*>(d);
            QVERIFY(about);
            seen = true;
            QCOMPARE(about->minimumSize(), QSize(300, 160));
            QCOMPARE(about->maximumSize(), QSize(300, 160));
            // Qt adds the title and menu hints a window with a close button needs.
            const Qt::WindowFlags flags = about->windowFlags();
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(about->isModal());
            QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
            QCOMPARE(about->parentWidget(), m_window.get());
            // One way out besides Esc and the title bar: "Close".
            const QList<QPushButton*> buttons = about->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(buttons.first()->text(), CDlgAbout::tr("Close"));
            QLabel* picture = nullptr;
            for (QLabel* label : about->m_pGroupBox->findChildren<QLabel*>())
                if (label->text().isEmpty())
                    picture = label;
            QVERIFY(picture);
            QCOMPARE(picture->styleSheet(), QStringLiteral("QLabel {border-image:url(:images/about.png);}"));
            about->close();
        });
        m_window->sl_clickedMenuAbout();
        QVERIFY(seen);

        AboutFace chinese = openAbout();
        QCOMPARE(chinese.title, QStringLiteral("关于 KEL"));
        QCOMPARE(chinese.group, QStringLiteral("关于"));
        QCOMPARE(chinese.texts, (QStringList{"Kel 会议系统", "V3.929.1.7"}));

        useLanguageDialog({"English"}, "OK");
        AboutFace english = openAbout();
        QCOMPARE(english.title, QStringLiteral("About KEL"));
        QCOMPARE(english.group, QStringLiteral("About"));
        QCOMPARE(english.texts, (QStringList{"Kel Conference System", "V3.929.1.7"}));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
