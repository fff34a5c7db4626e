/*
 * Pages through a document kept as numbered picture files in a folder named by the item id. The
 * paging methods turn m_nPage into a file name, look for that file on disk and set
 * m_strPagePicture, which paint then draws. A press or release only recolours the arrows, while a
 * click turns the page. clone gives the copy a folder of its own, and save stores the page number
 * but no picture path. The free functions at the end prepare the external converter's settings and
 * locate its program.
 */
#include "scene/CArrangePDF.h"

#include "scene/PreparedOnce.h"

#include "platform/files/SafeFileWriter.h"
#include "scene/CPictureCache.h"
#include "scene/PictureFiles.h"
#include "scene/SceneGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

Q_LOGGING_CATEGORY(lcPdfItem, "kel.scene.pdf", QtWarningMsg)

namespace {
const QColor kArrowIdle(255, 0, 0, 100);
const QColor kArrowPressed(255, 100, 255, 100);

// Pads with zeros to four digits, so page 7 becomes "0007" and sorting by name is sorting by page.
// The file filter in clone expects exactly this form, so the two must change together.
QString pageName(int page)
{
    return QString::asprintf("%04d", page);
}
}

CArrangePDF::CArrangePDF()
    : CArrangeItem(nullptr)
    , m_prevArrowColor(kArrowIdle)
    , m_nextArrowColor(kArrowIdle)
    , m_nPage(1)
{
    setZValue(-1);
    setWidth(300);
    setHeight(500);
    m_nPage = 1;
    // The picture is chosen from the item id and page as they stand now. Code that changes either
    // one later has to call loadPage again.
    loadPage();
    m_propertyMask[PROP_PDF] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_nType = ITEM_PDF;
}

const QString& CArrangePDF::defaultPicture()
{
    static const QString path = QStringLiteral(":/images/skin/TP_Image.png");
    return path;
}

// The number is appended directly, so g_strPdfDir must already end in a slash.
QString CArrangePDF::pageFolder() const
{
    return g_strPdfDir + QString::number(m_nItemId) + QLatin1Char('/');
}

QString CArrangePDF::pageFile(int page) const
{
    return pageFolder() + pageName(page) + QStringLiteral(".ppm");
}

void CArrangePDF::loadPage()
{
    m_strPageName = pageName(m_nPage);
    const QString file = pageFile(m_nPage);
    m_strPagePicture = QFileInfo::exists(file) ? file : defaultPicture();
}

// Unlike loadPage, a missing first page leaves the current picture in place instead of switching
// to the default.
void CArrangePDF::setFirstPage()
{
    m_nPage = 1;
    m_strPageName = pageName(m_nPage);
    const QString file = pageFile(m_nPage);
    if (QFileInfo::exists(file))
        m_strPagePicture = file;
}

void CArrangePDF::previousPage()
{
    m_nPage = m_nPage <= 1 ? 1 : m_nPage - 1;
    m_strPageName = pageName(m_nPage);
    const QString file = pageFile(m_nPage);
    if (QFileInfo::exists(file))
        m_strPagePicture = file;
}

void CArrangePDF::nextPage()
{
    // No page count is stored: the next file's absence marks the end. With pages 1 to 3, a step
    // from 3 finds no 0004.ppm and m_nPage goes back to 3.
    const int previous = m_nPage;
    m_nPage = m_nPage + 1;
    m_strPageName = pageName(m_nPage);
    const QString file = pageFile(m_nPage);
    if (QFileInfo::exists(file))
        m_strPagePicture = file;
    else
        m_nPage = previous;
}

// The arrows hang from the bottom edge, so they are recomputed before each hit test and paint to
// follow a changed height. At height 500 the left tip is at (0, 480) and the right one at (70,
// 480), both spanning y 460 to 500; the strip between x 30 and 40 belongs to neither.
void CArrangePDF::rebuildArrows()
{
    const double h = height();
    m_prevArrow = QPolygonF({QPointF(0, h - 20), QPointF(30, h - 40), QPointF(30, h), QPointF(0, h - 20)});
    m_nextArrow = QPolygonF({QPointF(40, h - 40), QPointF(70, h - 20), QPointF(40, h), QPointF(40, h - 40)});
}

void CArrangePDF::pressAt(const QPointF& pos)
{
    rebuildArrows();
    if (m_prevArrow.containsPoint(pos, Qt::WindingFill))
        m_prevArrowColor = kArrowPressed;
    if (m_nextArrow.containsPoint(pos, Qt::WindingFill))
        m_nextArrowColor = kArrowPressed;
    update();
}

void CArrangePDF::releaseAt(const QPointF&)
{
    m_prevArrowColor = kArrowIdle;
    m_nextArrowColor = kArrowIdle;
    update();
}

void CArrangePDF::clickAt(const QPointF& pos)
{
    rebuildArrows();
    if (m_prevArrow.containsPoint(pos, Qt::WindingFill))
        previousPage();
    else if (m_nextArrow.containsPoint(pos, Qt::WindingFill))
        nextPage();
}

void CArrangePDF::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    const QFont oldFont = painter->font();

    CPictureCache::draw(painter, QRectF(0, 0, width(), height()), m_strPagePicture);

    rebuildArrows();
    painter->setPen(Qt::NoPen);
    painter->setOpacity(0.5);
    painter->setBrush(QBrush(m_prevArrowColor, Qt::SolidPattern));
    painter->drawConvexPolygon(m_prevArrow);
    painter->setBrush(QBrush(m_nextArrowColor, Qt::SolidPattern));
    painter->drawConvexPolygon(m_nextArrow);

    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    painter->setFont(oldFont);
    CArrangeItem::paint(painter, option, widget);
}

// The page is not carried over here; clone sets it once the copy's files are in place.
void CArrangePDF::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
}

CArrangeItem* CArrangePDF::clone()
{
    auto* copy = new CArrangePDF;
    copyTo(copy);
    // This check comes before the file work, so a refused clone leaves the disk untouched.
    if (m_strPagePicture.isEmpty()) {
        delete copy;
        return nullptr;
    }
    // The copy gets pages of its own, so it can be paged through like this
    // item and still has them after it was saved and loaded again. Pages
    // left in its folder by an earlier item of the same id belong to another
    // document: they go first, or paging would run on into them.
    const QString source = pageFolder();
    // The copy must have a different id from this item. With the same folder for both, the removal
    // below would delete the source pages before they are copied.
    const QString target = copy->pageFolder();
    const QStringList pageFilter{QStringLiteral("[0-9][0-9][0-9][0-9].ppm")};
    for (const QString& stale : QDir(target).entryList(pageFilter, QDir::Files))
        QFile::remove(target + stale);
    const QStringList pages = QDir(source).entryList(pageFilter, QDir::Files, QDir::Name);
    if (!pages.isEmpty()) {
        QDir().mkpath(target);
        for (const QString& name : pages) {
            // A failed page is logged and the rest are still copied, but paging forward in the
            // copy stops before the gap: without 0003.ppm it stays on page 2.
            if (!QFile::copy(source + name, target + name))
                qCWarning(lcPdfItem) << "cannot copy PDF page" << source + name << "to" << target;
        }
    }
    copy->m_nPage = m_nPage;
    // Must follow the copying, because loadPage falls back to the default picture when the page's
    // file is not there yet.
    copy->loadPage();
    return copy;
}

QString CArrangePDF::pictureSuffix(const QString& path)
{
    return PictureFiles::pictureSuffix(path);
}

void CArrangePDF::save(QSqlQuery* query)
{
    if (!query)
        return;
    prepareOnce(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangePDF (PDF_ID, PDF_X, PDF_Y, PDF_Weight, PDF_Height, PDF_ImgNum, "
        "PDF_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // Values bind by position, so id, geometry, page and scene id must keep the order of the
    // column list.
    query->addBindValue(m_nItemId);
    bindGeometry(query);
    query->addBindValue(m_nPage);
    query->addBindValue(sceneIdForRow());
    query->exec();
}

void writePdfConverterConfig()
{
    const QString path = g_strAppDir + QStringLiteral("bmpRc");
    if (QFileInfo::exists(path))
        return;
    static const char* const lines[] = {
        "cidToUnicode Adobe-GB1 %1chinese/Adobe-GB1.cidToUnicode",
        "unicodeMap ISO-2022-CN %1chinese/ISO-2022-CN.unicodeMap",
        "unicodeMap EUC-CN %1chinese/EUC-CN.unicodeMap",
        "unicodeMap GBK %1chinese/GBK.unicodeMap",
        "cMapDir Adobe-GB1 %1chinese/CMap",
        "toUnicodeDir %1chinese/CMap",
        "fontDir %1",
        "fontFileCC Adobe-GB1 %1simhei.ttf",
    };
    QByteArray text;
    for (const char* line : lines) {
        // Each %1 becomes the program folder, which must end in a slash: with "/opt/kel/" the font
        // line reads "fontFileCC Adobe-GB1 /opt/kel/simhei.ttf".
        text += QString::fromLatin1(line).arg(g_strAppDir).toUtf8();
        text += "\r\n";
    }
    QString reason;
    if (!SafeFileWriter::writeFile(path, text, &reason))
        qCWarning(lcPdfItem) << "cannot write" << path << reason;
}

QString pdfConverterProgram()
{
    return pdfConverterProgram(QCoreApplication::applicationDirPath());
}

QString pdfConverterProgram(const QString& programDir)
{
    // Beside the program in a build; installed, it is a helper of ours
    // alone and lives in the program's private folder, not on the path.
    const QString beside = programDir + QStringLiteral("/bmp");
    if (QFileInfo(beside).isExecutable())
        return beside;
    // cleanPath resolves any ".." in the relative part. This path is returned without a check that
    // the program exists, so the caller learns of a missing one only on starting it.
    return QDir::cleanPath(programDir + QStringLiteral("/" KEL_LIBEXEC_FROM_BIN "/bmp"));
}
