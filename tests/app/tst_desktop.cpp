// The main window on the operator's desktop: readable under a dark palette
// as under a light one, its tool pictures seen on either, the file opened
// from the file manager shown in the
// mode that works on it and named in the title (also after a restart),
// the list of recent projects, and the zoom box telling the page's zoom.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CComboBox.h"
#include "app/CIni_LanguageSetting.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/MyProxyStyle.h"
#include "app/RecentProjects.h"
#include "host/CUnitDataOpt.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CCentralWidget.h"
#include "tools/SkinPicture.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QPainter>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them (WCAG 2).
double luminance(const QColor& c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of each colour a rectangle of a picture has.
QHash<QRgb, int> colourCounts(const QImage& picture, const QRect& rect)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect area = rect.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}

QColor mostCommonColour(const QHash<QRgb, int>& counts)
{
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor(most);
}

// The contrast of the text drawn in a rectangle of a picture: its
// background is the colour most of its pixels have, its ink the pixel
// farthest from that in luminance (the full colour of a glyph's stem).
double textContrast(const QImage& picture, const QRect& rect, QColor* background = nullptr)
{
    const QHash<QRgb, int> counts = colourCounts(picture, rect);
    const QColor back = mostCommonColour(counts);
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(back, QColor(it.key())));
    if (background)
        *background = back;
    return best;
}

// How much of a picture's outline is seen on a ground: the share of the
// edge pixels of what it draws (opaque, with a clear pixel beside them)
// that lie within two pixels of one standing out from the ground at 3:1,
// the contrast the accessibility guidelines ask of the parts of a graphic
// that carry its meaning, once the picture is drawn there.
double outlineSeen(const QImage& picture, const QColor& ground)
{
    const QImage pic = picture.convertToFormat(QImage::Format_ARGB32);
    QImage onGround(pic.size(), QImage::Format_RGB32);
    onGround.fill(ground);
    {
        QPainter p(&onGround);
        p.drawImage(0, 0, pic);
    }
    const QRect area = pic.rect();
    auto opaque = [&](int x, int y) { return area.contains(x, y) && qAlpha(pic.pixel(x, y)) >= 128; };
    auto standsOut = [&](int x, int y) {
        return area.contains(x, y) && contrast(QColor(onGround.pixel(x, y)), ground) >= 3.0;
    };
    int edges = 0;
    int seen = 0;
    for (int y = 0; y < pic.height(); ++y) {
        for (int x = 0; x < pic.width(); ++x) {
            if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                continue;
            ++edges;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = standsOut(x + dx, y + dy);
            seen += near ? 1 : 0;
        }
    }
    return edges ? double(seen) / edges : 1.0;
}

// The picture a skinned tool button shows at rest.
QString restingPicture(const QToolButton* button)
{
    const QString name = SkinPicture::nameOf(button);
    return name.isEmpty() ? QString() : name + QStringLiteral(".png");
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor text(220, 220, 220);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(127, 127, 127));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    QPalette m_lightPalette;

    MainWindow* window() { return m_window.get(); }

    void newWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        window()->loadInstallProject();
        window()->loadMeetingProject();
    }

    void dropWindow()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every text of the menu bar, of the visible zoom box and of the page
    // tabs, with what it reads against.
    void checkReadable(const QString& where)
    {
        QMenuBar* bar = window()->menuBar();
        const QImage menus = bar->grab().toImage();
        QVERIFY(!bar->actions().isEmpty());
        for (QAction* menu : bar->actions()) {
            QColor back;
            const double ratio = textContrast(menus, bar->actionGeometry(menu), &back);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: menu %2 at %3:1 on %4")
                                                   .arg(where, menu->text())
                                                   .arg(ratio, 0, 'f', 2)
                                                   .arg(back.name())));
        }
        const bool control = g_pUserMgr->currentMode() == USER_CONSUMER;
        QComboBox* zoom = control ? static_cast<QComboBox*>(window()->m_pViewScaleBox) : window()->m_pScaleBox;
        QVERIFY(zoom->isVisibleTo(window()));
        const double zoomRatio = textContrast(zoom->grab().toImage(), zoom->lineEdit()->geometry());
        QVERIFY2(zoomRatio >= 4.5,
                 qPrintable(QStringLiteral("%1: zoom box text at %2:1").arg(where).arg(zoomRatio, 0, 'f', 2)));
        CTaskTab* tabs = control || g_pUserMgr->currentMode() == USER_EDIT ? window()->meetingTabWidget()
                                                                           : window()->sceneTabWidget();
        QTabBar* tabBar = tabs->tabBar();
        const QImage tabPicture = tabBar->grab().toImage();
        for (int i = 0; i < tabBar->count(); ++i) {
            const double ratio = textContrast(tabPicture, tabBar->tabRect(i).adjusted(2, 2, -2, -2));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: tab %2 at %3:1")
                                                   .arg(where, tabBar->tabText(i))
                                                   .arg(ratio, 0, 'f', 2)));
        }
    }

    // The window agrees with the desktop's message boxes: its menu bar is
    // dark on a dark desktop and light on a light one.
    void checkAgreesWithTheDesktop(bool dark)
    {
        const QImage menus = window()->menuBar()->grab().toImage();
        const QColor back = menus.pixelColor(menus.width() - 2, menus.height() / 2);
        QCOMPARE(luminance(back) < 0.2, dark);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QApplication::setStyle(new MyProxyStyle);
        m_lightPalette = QApplication::palette();
        KelTest::initGlobals(m_dir);
    }

    void init()
    {
        dropWindow();
        QApplication::setPalette(m_lightPalette);
        QFile::remove(MainWindow::windowStateFile());
        QFile::remove(RecentProjects::defaultFile());
        QFile::remove(g_strProjectDir + "project.db");
        QFile::remove(g_strInstallDir + "Install.db");
        g_pUnitDataOpt->clear();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_nLanguage = 1;
        KelTest::answerPromptsByDefault();
    }

    void cleanup()
    {
        dropWindow();
        QApplication::setPalette(m_lightPalette);
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        KelTest::answerPromptsByDefault();
    }

    // The menu bar's texts, the zoom box's and the page tabs' read at the
    // contrast the accessibility guidelines ask of text (4.5:1), under a
    // light and a dark desktop, in each mode.
    void readableUnderEachPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("mode");
        for (bool dark : {false, true}) {
            const char* palette = dark ? "dark" : "light";
            QTest::addRow("%s, scene layout", palette) << dark << int(USER_PROJECT);
            QTest::addRow("%s, meeting edit", palette) << dark << int(USER_EDIT);
            QTest::addRow("%s, meeting control", palette) << dark << int(USER_CONSUMER);
        }
    }

    void readableUnderEachPalette()
    {
        QFETCH(bool, dark);
        QFETCH(int, mode);
        if (dark)
            QApplication::setPalette(darkPalette());
        newWindow();
        window()->resize(1280, 800);
        window()->show();
        g_pUserMgr->switchMode(mode);
        QCoreApplication::processEvents();
        checkReadable(QString::fromLatin1(QTest::currentDataTag()));
        checkAgreesWithTheDesktop(dark);
    }

    // The desktop turned dark, then light again, while the program runs.
    void followsAPaletteChangedWhileRunning()
    {
        newWindow();
        window()->show();
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        checkReadable(QStringLiteral("turned dark"));
        checkAgreesWithTheDesktop(true);
        QApplication::setPalette(m_lightPalette);
        QCoreApplication::processEvents();
        checkReadable(QStringLiteral("turned light"));
        checkAgreesWithTheDesktop(false);
    }

    // The grounds the tool pictures lie on under a palette: each tool bar
    // of the three modes, as grabbed from the window, and the lists of the
    // tool-bar popups, which take the palette's base. Notes the pictures the
    // buttons show at rest.
    QMap<QString, QColor> toolGrounds(const QPalette& palette, QSet<QString>* onButtons)
    {
        QApplication::setPalette(palette);
        newWindow();
        window()->resize(1280, 800);
        window()->show();
        QMap<QString, QColor> grounds; // where, and its colour
        const char* modes[] = {"meeting control", "scene layout", "meeting edit"};
        for (int mode : {int(USER_PROJECT), int(USER_EDIT), int(USER_CONSUMER)}) {
            g_pUserMgr->switchMode(mode);
            QCoreApplication::processEvents();
            for (QToolBar* bar : window()->findChildren<QToolBar*>()) {
                if (!bar->isVisible())
                    continue;
                const QImage picture = bar->grab().toImage();
                grounds.insert(QStringLiteral("%1 tool bar %2").arg(QLatin1String(modes[mode]), bar->objectName()),
                               mostCommonColour(colourCounts(picture, picture.rect())));
                for (QToolButton* button : bar->findChildren<QToolButton*>()) {
                    const QString name = restingPicture(button);
                    if (button->isVisible() && !name.isEmpty())
                        onButtons->insert(name);
                }
            }
        }
        grounds.insert(QStringLiteral("popup list"), palette.color(QPalette::Base));
        dropWindow();
        QApplication::setPalette(m_lightPalette);
        return grounds;
    }

    // Every tool picture keeps its outline under a dark palette: on every
    // tool bar of the three modes and on the popups' lists. The pictures
    // counted are all a button can show at rest (the popups put their rows'
    // pictures on the buttons) and the rows' own, not the hovered and open
    // looks, which lie on light plates of their own.
    void toolPicturesShowUnderADarkPalette()
    {
        QSet<QString> onButtons;
        const QMap<QString, QColor> grounds = toolGrounds(darkPalette(), &onButtons);
        for (auto g = grounds.cbegin(); g != grounds.cend(); ++g)
            QVERIFY2(luminance(g.value()) < 0.2, qPrintable(g.key() + " " + g.value().name()));
        QVERIFY(grounds.contains(QStringLiteral("scene layout tool bar BorderTool")));

        QStringList pictures;
        QDirIterator it(QStringLiteral(":/images/skin"), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QFileInfo(path).completeBaseName();
            // The zoom boxes' arrows are pictures of their own, not looks.
            const bool look = (name.endsWith(QLatin1String("-D")) || name.endsWith(QLatin1String("-pressed")))
                && !name.startsWith(QLatin1String("ComboBox"));
            // The backgrounds of the popups, and the picture item's stand-in
            // drawn on the page.
            const bool notATool = name.endsWith(QLatin1String("Bg")) || name == QLatin1String("TP_Image-N");
            if (!look && !notATool)
                pictures.append(path);
        }
        pictures.sort();
        for (const QString& name : onButtons)
            QVERIFY2(pictures.contains(name), qPrintable(name));
        QVERIFY(onButtons.contains(":/images/skin/IDPlus.png"));
        QVERIFY(onButtons.contains(":/images/skin/Top_Arc.png"));

        QStringList unseen;
        for (const QString& path : pictures) {
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(path));
            for (auto g = grounds.cbegin(); g != grounds.cend(); ++g) {
                const double seen = outlineSeen(picture, g.value());
                if (seen < 0.9)
                    unseen.append(QStringLiteral("%1 on the %2 (%3): %4% of its outline seen")
                                      .arg(path, g.key(), g.value().name())
                                      .arg(qRound(seen * 100)));
            }
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QLatin1Char('\n'))));
    }

    // "kel meeting.kel" and a double click in the file manager: the meeting
    // is shown in meeting edit, without the question whether to load the
    // scene layout into it, and the title names the file; so does the next
    // start. Scene layout's title names no file until one is opened or
    // saved there.
    void meetingOpenedFromOutsideShowsInMeetingEdit()
    {
        newWindow();
        window()->sl_clickToolEditSave();
        const QString package = m_dir.filePath("meeting.kel");
        QFile::remove(package);
        QVERIFY(g_pZipFileMgr->save(g_strProjectDir, package));
        dropWindow();
        newWindow();
        QVERIFY2(window()->windowTitle().startsWith("Untitled[*] - "), qPrintable(window()->windowTitle()));

        QStringList asked;
        KelTest::answerBoxes([&](const QString&, const QString& text, const QStringList& buttons) {
            asked << text;
            return buttons.indexOf(QStringLiteral("OK")) >= 0 ? int(buttons.indexOf(QStringLiteral("OK"))) : 1;
        });
        window()->openPackageFile(package);
        QCOMPARE(asked.size(), 1); // only whether to replace the meeting
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_EDIT));
        QVERIFY(window()->meetingTabWidget()->isVisible() || !window()->isVisible());
        QVERIFY2(window()->windowTitle().startsWith("meeting.kel[*] - "), qPrintable(window()->windowTitle()));

        KelTest::answerPromptsByDefault();
        dropWindow();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        newWindow();
        QVERIFY2(window()->windowTitle().startsWith("Untitled[*] - "), qPrintable(window()->windowTitle()));
        g_pUserMgr->switchMode(USER_EDIT);
        QVERIFY2(window()->windowTitle().startsWith("meeting.kel[*] - "), qPrintable(window()->windowTitle()));
    }

    // A scene layout opened from outside is shown in scene layout; one that
    // cannot be opened changes neither the mode nor the title. Meeting
    // control keeps its mode (a run may be under way).
    void layoutOpenedFromOutside()
    {
        newWindow();
        window()->saveInstallProject();
        const QString package = m_dir.filePath("hall.Ikel");
        QFile::remove(package);
        QVERIFY(g_pZipFileMgr->save(g_strInstallDir, package));
        g_pUserMgr->switchMode(USER_CONSUMER);
        window()->openPackageFile(package);
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_CONSUMER));
        g_pUserMgr->switchMode(USER_EDIT);
        window()->openPackageFile(package);
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_PROJECT));
        QVERIFY2(window()->windowTitle().startsWith("hall.Ikel[*] - "), qPrintable(window()->windowTitle()));

        const QString broken = m_dir.filePath("broken.kel");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a package");
        file.close();
        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 0; });
        window()->openPackageFile(broken);
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_PROJECT));
        QVERIFY2(window()->windowTitle().startsWith("hall.Ikel[*] - "), qPrintable(window()->windowTitle()));
    }

    // Save As: the title names the file written, in the mode it was written
    // from; the other mode keeps its own.
    void titleNamesTheFileSavedAs_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("written");
        QTest::newRow("scene layout") << int(USER_PROJECT) << "saved hall.Ikel";
        QTest::newRow("meeting edit") << int(USER_EDIT) << "saved meeting.kel";
    }

    void titleNamesTheFileSavedAs()
    {
        QFETCH(int, mode);
        QFETCH(QString, written);
        newWindow();
        g_pUserMgr->switchMode(mode);
        const QString target = m_dir.filePath(written);
        QFile::remove(target);
        KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return target; });
        window()->sl_clickToolASave();
        QVERIFY(QFile::exists(target));
        QVERIFY2(window()->windowTitle().startsWith(written + "[*] - "), qPrintable(window()->windowTitle()));
        g_pUserMgr->switchMode(mode == USER_PROJECT ? int(USER_EDIT) : int(USER_PROJECT));
        QVERIFY2(window()->windowTitle().startsWith("Untitled[*] - "), qPrintable(window()->windowTitle()));
        QCOMPARE(RecentProjects::files().value(0), target);
    }

    // File > "Recent Projects": the packages opened or saved, newest first,
    // at most eight, kept for the next start; one gone since is shown but
    // cannot be chosen; choosing one opens it as "Open" would.
    void recentProjects()
    {
        newWindow();
        window()->saveInstallProject();
        QStringList packages;
        for (int i = 1; i <= 9; ++i) {
            packages << m_dir.filePath(QStringLiteral("hall%1.Ikel").arg(i));
            QFile::remove(packages.constLast());
            QVERIFY(g_pZipFileMgr->save(g_strInstallDir, packages.constLast()));
        }
        for (const QString& package : packages)
            window()->openPackageFile(package);
        window()->openPackageFile(packages.at(3)); // again: to the head, once
        dropWindow();
        newWindow();

        QMenu* recent = window()->m_pRecentMenu;
        QVERIFY(window()->m_pFileMenu->actions().contains(recent->menuAction()));
        QCOMPARE(recent->title(), QStringLiteral("Recent Projects"));
        QFile::remove(packages.at(8));
        emit recent->aboutToShow();
        QStringList listed;
        QList<bool> enabled;
        for (QAction* action : recent->actions()) {
            listed << action->data().toString();
            enabled << action->isEnabled();
        }
        QCOMPARE(listed, (QStringList{packages.at(3), packages.at(8), packages.at(7), packages.at(6), packages.at(5),
                                      packages.at(4), packages.at(2), packages.at(1)}));
        QCOMPARE(enabled, (QList<bool>{true, false, true, true, true, true, true, true}));
        QVERIFY(recent->actions().at(0)->text().contains(QDir::toNativeSeparators(packages.at(3))));

        recent->actions().at(2)->trigger();
        QVERIFY2(window()->windowTitle().startsWith("hall8.Ikel[*] - "), qPrintable(window()->windowTitle()));
        QCOMPARE(window()->m_strInstallFile, packages.at(7));
    }

    // The zoom boxes tell the zoom the current page is drawn at: the one
    // kept with the page at start, after a zoom, and after another page is
    // brought to the front; in the text's own colour.
    void zoomBoxTellsThePagesZoom()
    {
        newWindow();
        window()->sceneTabWidget()->viewAt(0)->m_nZoom = 200; // 200 %
        QVERIFY(window()->saveInstallProject());
        dropWindow();

        const QList<CArrangeView*> pages = MainWindow::readInstallPages();
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        bool opened = false;
        window()->openAtStart(pages, [&opened] { opened = true; });
        QTRY_VERIFY_WITH_TIMEOUT(opened, 20000);
        QLineEdit* shown = window()->m_pScaleBox->lineEdit();
        QCOMPARE(shown->text(), QStringLiteral("200%"));
        QVERIFY(shown->isEnabled());
        // The operator may type a zoom into it.
        QVERIFY(!shown->isReadOnly());

        CArrangeView* view = window()->sceneTabWidget()->viewAt(0);
        view->m_nZoom = 100; // 50 %
        view->applyZoomAndCenter();
        QCOMPARE(shown->text(), QStringLiteral("50%"));

        // Meeting control shows its own box; two pages drawn at different zooms.
        g_pUserMgr->switchMode(USER_CONSUMER);
        CTaskTab* meeting = window()->meetingTabWidget();
        meeting->addScene(QStringLiteral("First"));
        meeting->addScene(QStringLiteral("Second"));
        const int first = meeting->count() - 2;
        QVERIFY(first >= 0);
        meeting->setCurrentIndex(first);
        meeting->viewAt(first + 1)->m_nZoom = 250; // 400 %
        meeting->viewAt(first + 1)->applyZoomAndCenter();
        QLineEdit* control = window()->m_pViewScaleBox->lineEdit();
        QCOMPARE(control->text(), QStringLiteral("100%")); // the page in front is unchanged
        meeting->setCurrentIndex(first + 1);
        QCOMPARE(control->text(), QStringLiteral("400%"));
        g_pUserMgr->switchMode(USER_PROJECT);
        QCOMPARE(shown->text(), QStringLiteral("50%"));
    }

    // Each chooser of the window starts where the last one of its kind was
    // answered: the layout's "Open" and the meeting's "Open" apart.
    void choosersStartInTheirLastFolder()
    {
        newWindow();
        const QString layouts = m_dir.filePath("layouts");
        QVERIFY(QDir().mkpath(layouts));
        QStringList starts;
        QString answer = layouts + "/none.Ikel"; // not there: nothing is opened
        KelTest::answerFiles([&](const QString&, const QString& dir, const QString&) {
            starts << dir;
            return answer;
        });
        window()->sl_clickToolOpen();
        window()->sl_clickToolOpen();
        g_pUserMgr->switchMode(USER_EDIT);
        window()->sl_clickToolOpen();
        QCOMPARE(starts, (QStringList{KelTest::documentsFolder(), layouts, KelTest::documentsFolder()}));
    }

    // Qt's own texts (the choosers', the edit boxes' menus) follow the
    // interface language.
    void qtsOwnTextsFollowTheLanguage()
    {
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm"))
            QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
        QDir().mkpath(g_strSharedDir + "Language");
        for (const char* file : {"Kel_zh_CN.qm", "Kel_zh_EN.qm"})
            QFile::copy(QStringLiteral(KEL_BIN_DIR "/Language/") + file, g_strSharedDir + "Language/" + file);
        QVERIFY(loadTranslator(0));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("撤消(&U)"));
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
        // The program's own translation stays in front of Qt's.
        QCOMPARE(QCoreApplication::translate("MainWindow", "File[&F]"), QStringLiteral("文件[&F]"));
        loadTranslator(1);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
