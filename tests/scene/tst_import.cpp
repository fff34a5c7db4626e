// Pictures and PDF documents brought into the selected items: the copy in
// the mode's image folder with a free name, one undo step, and the real PDF
// converter filling every selected PDF item's page folder.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestPdf.h"
#include "support/ViewDriver.h"

#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/IActionBase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

namespace {

// Returns bare file names sorted by name, so the zero-padded pages come in page order and compare
// directly with a literal list. A folder that does not exist gives an empty list.
QStringList pagesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.ppm")}, QDir::Files, QDir::Name);
}

} // namespace

// Each test selects items, puts a path in m_chosen and calls the scene's import slot; the chooser
// answer installed in init hands that path over. The outcome is read from the items, the image or
// page folders, the undo history and the collected reports.
class TestImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_win = std::make_unique<EditingWindow>(m_dir);
        writePdfConverterConfig();
        // The converter is set through a static call, not per scene, so a test that swaps it has
        // to put this one back.
        CArrangeScene::setPdfConverter(converterProgram());
        // A failure in initTestCase skips all the tests, so a missing converter shows here and not
        // as a timeout later.
        QVERIFY(QFile::exists(converterProgram()));
        // The picture files the operator picks from.
        QImage png(8, 8, QImage::Format_RGB32);
        // A QImage of a given size starts with undefined pixels, so it is filled before being
        // saved.
        png.fill(Qt::red);
        QVERIFY(png.save(m_files.filePath("logo.png"), "PNG"));
        QVERIFY(png.save(m_files.filePath("photo.png"), "JPG")); // a JPEG under a ".png" name
    }

    void cleanupTestCase()
    {
        KelTest::cancelFileChoosers();
        m_win.reset();
    }

    void init()
    {
        resetEditingState();
        m_win->addPage(QStringLiteral("page"));
        // The mode decides which image folder receives a picture copy. Tests that need another
        // mode set it themselves after this.
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        m_reports.clear();
        // Only the text of a report is kept. The handler that was in place is remembered so that
        // cleanup can restore it.
        m_previousReporter = setErrorReportHandler([this](const QString&, const QString& text) { m_reports << text; });
        m_chosen.clear();
        m_captions.clear();
        Prompts::setFolderMemoryFile(QString());
        // The lambda reads m_chosen when the chooser is asked, not now, so a test can change the
        // answer between two imports. An empty m_chosen stands for a cancelled choice.
        KelTest::answerFiles([this](const QString& caption, const QString& dir, const QString& filter) {
            // Caption, start folder and filter are joined with bars, so one comparison checks all
            // three.
            m_captions << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
            return m_chosen;
        });
    }

    // Runs after a failed test too. Emptying both image folders matters for the naming tests: a
    // leftover logo.png would turn the next expected logo.png into logo(1).png.
    void cleanup()
    {
        setErrorReportHandler(m_previousReporter);
        for (const QString& folder : {g_strImageDir, g_strInstallImageDir})
            QDir(folder).removeRecursively();
    }

    void samePictureTwiceGetsANumber()
    {
        CArrangeScene* scene = m_win->scene();
        CArrangePixmap* a = scene->addPixmap(QPointF(100, 100));
        CArrangePixmap* b = scene->addPixmap(QPointF(300, 100));
        // The two starting paths differ, so undo has to give each item its own old value back and
        // not one shared value.
        a->m_strPicturePath = QStringLiteral("old-a");
        b->m_strPicturePath = QStringLiteral("old-b");
        a->setSelected(true);
        b->setSelected(true);

        m_chosen = m_files.filePath("logo.png");
        scene->sl_prop_loadpix();
        QCOMPARE(m_captions.value(0),
                 QStringLiteral("Import Members|") + KelTest::documentsFolder() + QStringLiteral("|All Supported Files (*.bmp *.jpg *.png *.gif *.svg);;"
                                "BMP Files (*.bmp);;SVG Files (*.svg);;PNG Files (*.png);;JPG Files (*.jpg);;"
                                "GIF Files (*.gif)"));
        // Both selected items point at the same single copy; the import does not make one file per
        // item.
        const QString first = g_strImageDir + QStringLiteral("logo.png");
        QCOMPARE(a->m_strPicturePath, first);
        QCOMPARE(b->m_strPicturePath, first);
        // Importing the same source again finds logo.png taken and uses logo(1).png. The first
        // file has to stay, because undo leads back to it.
        scene->sl_prop_loadpix();
        const QString second = g_strImageDir + QStringLiteral("logo(1).png");
        QCOMPARE(a->m_strPicturePath, second);
        QVERIFY(QFile::exists(first));
        QVERIFY(QFile::exists(second));

        CActionHistory& history = scene->m_history;
        // Two imports on two items give two steps, not four: one step covers the whole selection.
        QCOMPARE(history.count(), 2);
        QCOMPARE(history.actions().back()->m_strText, QStringLiteral("Picture Change"));
        // Item a goes from logo(1).png to logo.png with the first undo and to old-a with the
        // second.
        history.undo();
        QCOMPARE(a->m_strPicturePath, first);
        QCOMPARE(b->m_strPicturePath, first);
        history.undo();
        QCOMPARE(a->m_strPicturePath, QStringLiteral("old-a"));
        QCOMPARE(b->m_strPicturePath, QStringLiteral("old-b"));
        QVERIFY(m_reports.isEmpty());
    }

    // The copy column holds a folder key and a file name parted by a colon. In the last row the
    // suffix changes to .jpg because the content is JPEG, whatever the source name says.
    void copyLandsInTheModesFolderUnderItsContentSuffix_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("copy");
        QTest::newRow("scene layout") << int(USER_PROJECT) << "logo.png" << "install:logo.png";
        QTest::newRow("meeting edit") << int(USER_EDIT) << "logo.png" << "project:logo.png";
        QTest::newRow("meeting control") << int(USER_CONSUMER) << "logo.png" << "project:logo.png";
        QTest::newRow("jpeg named png") << int(USER_EDIT) << "photo.png" << "project:photo.jpg";
    }

    void copyLandsInTheModesFolderUnderItsContentSuffix()
    {
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(QString, copy);
        g_pUserMgr->m_nCurrentMode = mode;
        CArrangePixmap* item = m_win->scene()->addPixmap(QPointF(100, 100));
        item->setSelected(true);
        m_chosen = m_files.filePath(file);
        m_win->scene()->sl_prop_loadpix();
        const QString folder = copy.startsWith("install:") ? g_strInstallImageDir : g_strImageDir;
        // For "install:logo.png" the part after the colon is logo.png. It is appended without a
        // separator, so the folder globals have to end in one.
        const QString expected = folder + copy.section(QLatin1Char(':'), 1);
        QCOMPARE(item->m_strPicturePath, expected);
        QVERIFY(QFile::exists(expected));
        // Equal sizes indicate that the file was copied as it is and not encoded again, even where
        // its suffix changed.
        QCOMPARE(QFile(expected).size(), QFile(m_chosen).size());
    }

    void pictureThatCannotBeCopiedChangesNothing()
    {
        CArrangePixmap* item = m_win->scene()->addPixmap(QPointF(100, 100));
        item->m_strPicturePath = QStringLiteral("kept");
        item->setSelected(true);
        // No file of this name is ever created, so the choice succeeds and the copying fails.
        m_chosen = m_files.filePath("vanished.png");
        m_win->scene()->sl_prop_loadpix();
        QCOMPARE(item->m_strPicturePath, QStringLiteral("kept"));
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(m_reports.first().contains(QStringLiteral("vanished.png")));
        QCOMPARE(m_win->scene()->m_history.count(), 0);

        // A cancelled choice neither reports nor records.
        m_chosen.clear();
        m_win->scene()->sl_prop_loadpix();
        QCOMPARE(item->m_strPicturePath, QStringLiteral("kept"));
        // Still the one report from the failed copy above; the cancelled choice added none.
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_win->scene()->m_history.count(), 0);
    }

    void clearFolderEmptiesButKeepsFolders()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("17");
        // mkpath creates the parent folders as well, so this one call builds three nested levels,
        // with a file placed in each below.
        QDir().mkpath(folder + "/sub/deeper");
        QDir().mkpath(root.filePath("outside"));
        for (const QString& f : {folder + "/0001.ppm", folder + "/sub/a.txt", folder + "/sub/deeper/b",
                                 root.filePath("outside/keep.txt")}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A link in the folder goes, the folder it points at keeps its files.
        QVERIFY(QFile::link(root.filePath("outside"), folder + "/link"));
        CArrangeScene::clearFolder(folder);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList());
        QVERIFY(QDir(folder + "/sub/deeper").exists());
        QCOMPARE(QDir(folder + "/sub").entryList(QDir::Files), QStringList());
        QVERIFY(QFile::exists(root.filePath("outside/keep.txt")));
    }

    void pdfIntoTwoItemsFillsBothFolders()
    {
        CArrangeScene* scene = m_win->scene();
        CArrangePDF* first = scene->addPDF(QPointF(200, 300));
        CArrangePDF* second = scene->addPDF(QPointF(600, 300));
        // Pages of an older document and a stray sub-folder file go.
        QDir().mkpath(second->pageFolder() + "old");
        for (const QString& f : {second->pageFolder() + "0009.ppm", second->pageFolder() + "old/x.ppm"}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Both items are selected, but the converter gets a single output folder, which is the one
        // of second in the arguments checked below. The pages of first must therefore come from
        // there.
        second->setSelected(true);
        first->setSelected(true);

        const QString pdf = m_files.filePath("agenda.pdf");
        QVERIFY(writeTestPdf(pdf, 3));
        m_chosen = pdf;
        // The spy is attached before the import starts, so the end of the conversion cannot be
        // missed.
        QSignalSpy finished(&scene->m_pdfProcess, &QProcess::finished);
        scene->sl_prop_importPDF();
        QCOMPARE(m_captions.value(0), QStringLiteral("open pdf file|") + KelTest::documentsFolder() + QStringLiteral("|PDF File (*.pdf)"));
        // The slot returns while the converter is still running, so the progress dialog can be
        // checked here.
        QVERIFY(scene->pdfProgress().isVisible());
        QCOMPARE(scene->pdfProgress().labelText(), QStringLiteral("processing..."));
        QCOMPARE(scene->m_pdfProcess.arguments(),
                 QStringList({"-r", "180", "-cfg", g_strAppDir + "bmpRc", pdf, second->pageFolder()}));
        QVERIFY(finished.wait(60000));

        const QStringList pages{"0001.ppm", "0002.ppm", "0003.ppm"};
        // These checks follow the finished signal directly, so copying the pages and hiding the
        // dialog must be done while that signal is handled.
        QCOMPARE(pagesIn(first->pageFolder()), pages);
        QCOMPARE(pagesIn(second->pageFolder()), pages);
        QVERIFY(QDir(second->pageFolder() + "old").exists());
        QCOMPARE(pagesIn(second->pageFolder() + "old"), QStringList());
        QVERIFY(!scene->pdfProgress().isVisible());
        for (CArrangePDF* item : {first, second}) {
            QCOMPARE(item->m_strPdfFile, pdf);
            // Pages count from 1, and a new document puts every selected item on its first page.
            QCOMPARE(item->m_nPage, 1);
            QCOMPARE(item->m_strPagePicture, item->pageFile(1));
        }
        // The copies are the converter's pages, page by page.
        QCOMPARE(QImage(first->pageFile(2)), QImage(second->pageFile(2)));
        // Two images that failed to load would also compare equal above. Pages 2 and 3 differing
        // shows that real and distinct pages were read.
        QVERIFY(QImage(first->pageFile(2)) != QImage(first->pageFile(3)));
        QVERIFY(m_reports.isEmpty());
        // Unlike a picture import, a PDF import leaves no undo step.
        QCOMPARE(scene->m_history.count(), 0);
    }

    void brokenPdfIsReported()
    {
        CArrangeScene* scene = m_win->scene();
        CArrangePDF* item = scene->addPDF(QPointF(200, 300));
        item->setSelected(true);
        const QString pdf = m_files.filePath("broken.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the header looks like a PDF, so the converter starts normally and the failure comes
        // from the content.
        file.write("%PDF-1.4\nthis is not a document\n");
        // Closing flushes the text to disk before another process reads the file.
        file.close();
        m_chosen = pdf;
        QSignalSpy finished(&scene->m_pdfProcess, &QProcess::finished);
        scene->sl_prop_importPDF();
        QVERIFY(finished.wait(60000));
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(m_reports.first().contains(QStringLiteral("broken.pdf")));
        QVERIFY(!scene->pdfProgress().isVisible());
        QCOMPARE(pagesIn(item->pageFolder()), QStringList());
        // After a failed conversion the item shows the default picture, not a page file that was
        // never written.
        QCOMPARE(item->m_strPagePicture, CArrangePDF::defaultPicture());
    }

    void converterThatCannotStartIsReported()
    {
        CArrangeScene::setPdfConverter(m_files.filePath("no-such-converter"));
        CArrangeScene* scene = m_win->scene();
        CArrangePDF* item = scene->addPDF(QPointF(200, 300));
        item->setSelected(true);
        m_chosen = m_files.filePath("agenda.pdf");
        // The document is valid, so the missing program is the only cause left for a report.
        QVERIFY(writeTestPdf(m_chosen, 1));
        scene->sl_prop_importPDF();
        // A QProcess that fails to start does not emit finished, so the test polls for the report
        // instead of waiting on a spy.
        QTRY_COMPARE_WITH_TIMEOUT(m_reports.size(), 1, 10000);
        QVERIFY(m_reports.first().contains(QStringLiteral("no-such-converter")));
        QVERIFY(!scene->pdfProgress().isVisible());
        CArrangeScene::setPdfConverter(converterProgram());
    }

    // A conversion that is still running: the same document for the same
    // item lets it run on; another document ends it without a report and
    // starts its own.
    void runningConversionIsKeptOrReplaced()
    {
        const QString slow = m_files.filePath("slow-converter");
        QFile script(slow);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // exec makes the sleep take over the shell's process, so the id compared below and the
        // later kill both concern the sleep itself. Its 30 seconds outlast the steps that need it
        // running.
        script.write("#!/bin/sh\nexec sleep 30\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        CArrangeScene::setPdfConverter(slow);

        CArrangeScene* scene = m_win->scene();
        CArrangePDF* item = scene->addPDF(QPointF(200, 300));
        item->setSelected(true);
        // This document is never created; the script ignores its arguments, so only the path
        // matters.
        m_chosen = m_files.filePath("first.pdf");
        scene->sl_prop_importPDF();
        // The process id is 0 until the program has started, so it is read only after this wait.
        QVERIFY(scene->m_pdfProcess.waitForStarted(10000));
        const qint64 firstRun = scene->m_pdfProcess.processId();

        scene->sl_prop_importPDF();
        // An unchanged id shows that the first process was left alone and not restarted.
        QCOMPARE(scene->m_pdfProcess.processId(), firstRun);
        QCOMPARE(scene->m_pdfProcess.state(), QProcess::Running);

        m_chosen = m_files.filePath("second.pdf");
        scene->sl_prop_importPDF();
        QVERIFY(scene->m_pdfProcess.waitForStarted(10000));
        QVERIFY(scene->m_pdfProcess.processId() != firstRun);
        // Index 4 follows -r, 180, -cfg and the configuration path, which makes it the document.
        QCOMPARE(scene->m_pdfProcess.arguments().value(4), m_chosen);
        QCOMPARE(item->m_strPdfFile, m_chosen);
        QVERIFY(scene->pdfProgress().isVisible());
        QVERIFY(m_reports.isEmpty());

        // A converter killed from outside is a failed conversion.
        QSignalSpy finished(&scene->m_pdfProcess, &QProcess::finished);
        // Nothing in the scene asked for this end, so it counts as a failure and is reported,
        // unlike the replacement above.
        scene->m_pdfProcess.kill();
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(!scene->pdfProgress().isVisible());
        CArrangeScene::setPdfConverter(converterProgram());
    }

private:
    // Declared before m_win so that the folder outlives the window built on it.
    QTemporaryDir m_dir;
    // Holds the source files offered to the chooser. It is shared by all tests and not emptied
    // between them, so file names must not clash.
    QTemporaryDir m_files;
    std::unique_ptr<EditingWindow> m_win;
    QString m_chosen;
    QStringList m_captions;
    QStringList m_reports;
    // Valid between init and cleanup, which puts it back.
    ErrorReportHandler m_previousReporter;
};

QTEST_MAIN(TestImport)
#include "tst_import.moc"
