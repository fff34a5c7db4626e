// Pictures and PDF documents brought into the selected items of a scene.
// A chosen picture is copied into the image folder of the project being
// edited; a PDF document is turned into page pictures by the converter
// program, once, and the pages are copied into every selected PDF item.

#include "scene/CArrangeScene.h"

#include "platform/prompts/Prompts.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/PictureFiles.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneUndoSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalBlocker>

// Two imports run here: a picture is copied and assigned within one call, while a PDF document
// spans several calls because the converter is a separate process. sl_prop_importPDF() empties the
// page folders, remembers the targets in members and starts the converter, which writes into the
// first target's folder. The outcome arrives in sl_procFin() or, if the program never started, in
// pdfProcessError(). Both end in finishPdfImport(), which clears the remembered state, copies the
// pages to the other targets and reloads them. Since one process and one set of members serve the
// scene, a new import replaces a running one.
Q_LOGGING_CATEGORY(lcSceneImport, "kel.scene.import", QtWarningMsg)

namespace {

QString& converterOverride()
{
    // A function-local static exists from the first call on, whichever of the getter and the
    // setter comes first. It is returned by reference so that setPdfConverter() can assign through
    // it.
    static QString program;
    return program;
}

const QStringList& pageFilter()
{
    // Exactly four digits are matched: 0001.ppm and 0123.ppm are pages, while 1.ppm and 10000.ppm
    // are passed over.
    static const QStringList filter{QStringLiteral("[0-9][0-9][0-9][0-9].ppm")};
    return filter;
}

QList<CArrangePDF*> pdfItems(const QList<QPointer<CArrangeItem>>& items)
{
    QList<CArrangePDF*> list;
    for (const QPointer<CArrangeItem>& item : items) {
        // A guarded pointer whose item was deleted yields null, and the cast of null is null too,
        // so items removed during a conversion drop out here. The order of the rest is kept.
        if (auto* pdf = dynamic_cast<CArrangePDF*>(item.data()))
            list.append(pdf);
    }
    return list;
}

} // namespace

QString CArrangeScene::pdfConverter()
{
    // An empty override means the default program, so setting an empty string brings the default
    // back.
    return converterOverride().isEmpty() ? pdfConverterProgram() : converterOverride();
}

void CArrangeScene::setPdfConverter(const QString& program)
{
    converterOverride() = program;
}

QString CArrangeScene::pictureSuffix(const QString& path)
{
    return PictureFiles::pictureSuffix(path);
}

void CArrangeScene::clearFolder(QString folder)
{
    // Entry names are appended directly to the folder below, so "pages" has to become "pages/"
    // first.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Links are removed as files, never followed: a link in a page folder
    // must not empty a folder elsewhere.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            clearFolder(folder + entry.fileName());
        else
            QFile::remove(folder + entry.fileName());
    }
}

QString CArrangeScene::importPicture()
{
    const QString chosen = Prompts::openFile(
        nullptr, tr("Import Members"), QStringLiteral("./"),
        tr("All Supported Files (*.bmp *.jpg *.png *.gif *.svg);;")
            + tr("BMP Files (*.bmp);;SVG Files (*.svg);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)"));
    if (chosen.isEmpty())
        return QString();
    // The folder may not exist yet, and QFile::copy() does not create missing folders, hence
    // mkpath() before the copy.
    const QString folder = PictureFiles::currentImageFolder();
    QDir().mkpath(folder);
    const QString target = PictureFiles::freeCopyPath(folder, PictureFiles::baseName(chosen), pictureSuffix(chosen));
    if (!QFile::copy(chosen, target)) {
        // The items keep their pictures rather than point at a file that
        // does not exist.
        reportSceneError(tr("Warning"), tr("The picture \"%1\" could not be copied into \"%2\"; nothing was changed.")
                                            .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(folder)));
        return QString();
    }
    // A copy of a read-only file stays an ordinary file that packages and
    // clean-ups can replace.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return target;
}

void CArrangeScene::sl_prop_loadpix()
{
    const QList<QGraphicsItem*> selected = selectedItemsInOrder();
    const QString path = importPicture();
    if (path.isEmpty())
        return;
    QMap<QGraphicsItem*, QString> oldPaths;
    QMap<QGraphicsItem*, QString> newPaths;
    // All selected pixmaps share the one copied file. Other selected items are skipped and appear
    // in neither map, so the undo step covers just the pixmaps, with each one's former path.
    for (QGraphicsItem* gi : selected) {
        auto* pixmap = dynamic_cast<CArrangePixmap*>(gi);
        if (!pixmap)
            continue;
        oldPaths.insert(gi, pixmap->m_strPicturePath);
        pixmap->m_strPicturePath = path;
        newPaths.insert(gi, path);
        pixmap->update(QRectF());
    }
    SceneUndoSteps::recordPictures(oldPaths, newPaths);
}

void CArrangeScene::sl_prop_importPDF()
{
    const QString pdf = Prompts::openFile(nullptr, tr("open pdf file"), QStringLiteral("./"), tr("PDF File (*.pdf)"));
    if (pdf.isEmpty())
        return;
    QList<CArrangePDF*> items;
    for (QGraphicsItem* gi : selectedItemsInOrder()) {
        if (auto* item = dynamic_cast<CArrangePDF*>(gi))
            items.append(item);
    }
    if (items.isEmpty())
        return;

    // Read once, because the process is closed further down and both the early return and the
    // closing depend on the state at entry.
    const bool running = m_pdfProcess.state() != QProcess::NotRunning;
    // The same document for an item whose conversion still runs: that
    // conversion goes on.
    if (running && pdf == m_strPdfRunning) {
        for (CArrangePDF* item : qAsConst(items)) {
            if (m_pdfTargets.contains(item))
                return;
        }
    }

    QProgressDialog& progress = pdfProgress();
    progress.setFixedWidth(400);
    progress.setLabelText(tr("processing..."));
    progress.setRange(0, 10);
    progress.setModal(true);
    progress.setCancelButton(nullptr);

    if (running) {
        // The abandoned conversion reports nothing; its items keep what the
        // converter had written so far.
        const QSignalBlocker blocker(&m_pdfProcess);
        // This has to come before the folders are emptied, or the old converter could still write
        // pages into them, and before start(), which QProcess refuses while a program is running.
        m_pdfProcess.close();
    }

    m_pdfTargets.clear();
    for (CArrangePDF* item : qAsConst(items)) {
        item->m_strPdfFile = pdf;
        const QString folder = item->pageFolder();
        // Pages of an earlier document must go: if 12 pages were there and the new document has 5,
        // 0006.ppm to 0012.ppm would otherwise remain. finishPdfImport() needs empty targets as
        // well, since QFile::copy() does not overwrite.
        if (QFileInfo::exists(folder))
            clearFolder(folder);
        QDir().mkpath(folder);
        m_pdfTargets.append(item);
    }
    m_strPdfRunning = pdf;
    // The folder is kept as a string, so the pages can still be found if the first item is deleted
    // before the converter ends. With three items selected, the converter runs once into the first
    // folder and the other two receive copies.
    m_strPdfPageFolder = items.first()->pageFolder();

    progress.show();
    const QStringList arguments{QStringLiteral("-r"), QStringLiteral("180"), QStringLiteral("-cfg"),
                                g_strAppDir + QStringLiteral("bmpRc"), pdf, m_strPdfPageFolder};
    m_pdfProcess.start(pdfConverter(), arguments, QIODevice::ReadWrite);

    for (CArrangePDF* item : qAsConst(items))
        item->setFirstPage();
    update(QRectF());
}

void CArrangeScene::sl_procFin(int exitCode, QProcess::ExitStatus status)
{
    // The exit code means something only after a normal exit, so a crash counts as a failure
    // whatever the code says.
    if (status != QProcess::NormalExit || exitCode != 0) {
        QString detail = QString::fromLocal8Bit(m_pdfProcess.readAllStandardError()).trimmed();
        // Limits the converter's own output to 500 characters so that the message stays readable.
        // The text is built before finishPdfImport() clears m_strPdfRunning, which it quotes.
        detail.truncate(500);
        QString text = tr("The PDF document \"%1\" could not be converted.").arg(QDir::toNativeSeparators(m_strPdfRunning));
        if (!detail.isEmpty())
            text += QLatin1Char('\n') + detail;
        finishPdfImport(false, text);
        return;
    }
    finishPdfImport(true, QString());
}

void CArrangeScene::pdfProcessError(QProcess::ProcessError error)
{
    // Other errors end in the finished signal.
    if (error != QProcess::FailedToStart)
        return;
    // QProcess emits no finished signal for a program that did not start, so the import must be
    // ended here. Otherwise the modal progress window would stay open and the targets would remain
    // set.
    finishPdfImport(false, tr("The PDF converter \"%1\" could not be started.")
                               .arg(QDir::toNativeSeparators(m_pdfProcess.program())));
}

void CArrangeScene::finishPdfImport(bool converted, const QString& failure)
{
    if (m_pdfProgress)
        m_pdfProgress->hide();
    // Targets and folder are taken into locals before the members are cleared, so the scene holds
    // no running import while the items are updated and messages are shown.
    const QList<CArrangePDF*> items = pdfItems(m_pdfTargets);
    m_pdfTargets.clear();
    const QString source = m_strPdfPageFolder;
    m_strPdfRunning.clear();
    m_strPdfPageFolder.clear();

    QStringList failed;
    if (converted) {
        const QStringList pages = QDir(source).entryList(pageFilter(), QDir::Files, QDir::Name);
        for (CArrangePDF* item : items) {
            const QString target = item->pageFolder();
            // The converter wrote straight into this folder, so there is nothing to copy.
            if (target == source)
                continue;
            for (const QString& name : pages) {
                // Folder and name are joined without a separator, so pageFolder() has to end with
                // a slash. A failed page is noted and the loop goes on, leaving the item with the
                // pages that could be copied.
                if (!QFile::copy(source + name, target + name)) {
                    qCWarning(lcSceneImport) << "cannot copy PDF page" << source + name << "to" << target;
                    failed.append(QDir::toNativeSeparators(target + name));
                }
            }
        }
    }
    // Runs after a failure too, so each item shows what its folder now holds, starting at page 1.
    for (CArrangePDF* item : items) {
        item->m_nPage = 1;
        item->loadPage();
        item->update(QRectF());
    }
    update(QRectF());

    if (!converted)
        reportSceneError(tr("Warning"), failure);
    else if (!failed.isEmpty())
        reportSceneError(tr("Warning"), tr("Some pages could not be copied:\n%1").arg(failed.mid(0, 10).join(QLatin1Char('\n'))));
}
