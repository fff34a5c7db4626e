/*
 * Paints a test PDF page by page, each with a page number and a black mark whose place comes from
 * the same function that tests can call to look for it.
 */
#include "TestPdf.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace KelTest {

QRectF testPdfMarkRect(int page)
{
    // Page 3 has its mark from 0.3 to 0.38 of the height; from page 10 on the top edge is at 1.0
    // or more, so the mark falls off the page.
    return QRectF(0.1, 0.1 * page, 0.2, 0.08);
}

bool writeTestPdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int n = 1; n <= pages; ++n) {
        // The writer starts with page 1 already open.
        if (n > 1)
            writer.newPage();
        const QRect page = painter.viewport();
        const QRectF mark = testPdfMarkRect(n);
        painter.fillRect(QRectF(mark.x() * page.width(), mark.y() * page.height(), mark.width() * page.width(),
                                mark.height() * page.height()),
                         Qt::black);
        painter.drawText(QPointF(page.width() * 0.5, page.height() * 0.95), QStringLiteral("Page %1").arg(n));
    }
    return painter.end();
}

}
