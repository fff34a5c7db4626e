/*
 * Turns a plate's text into dots in two steps: render paints white glyphs on opaque red, and
 * packCabinet reads one 48-column slice of that image back as bits. Both must use exactly the same
 * red, because any other colour counts as lit.
 */
#include "devices/CEtextBitmap.h"

#include <QPainter>

#include <cstring>

QFont CEtextBitmap::plateFont(int pointSize, bool bold, bool italic, const QString& family)
{
    QFont font;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setFamily(family);
    // Antialiased glyph edges would come out as stray lit dots.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void CEtextBitmap::render(QImage& image, const QString& text, const QFont& font)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)), QColor(255, 0, 0, 255));
    painter.drawText(QRect(0, 0, image.width(), image.height()), Qt::AlignCenter, text);
}

void CEtextBitmap::packCabinet(const QImage& image, int cabinet, unsigned char* out)
{
    if (!out)
        return;
    // Bits are only ever ORed in below, so whatever the caller's buffer held must be cleared
    // first.
    std::memset(out, 0, kCabinetBytes);
    const QRgb background = qRgba(255, 0, 0, 255);
    const int left = kCabinetSide * cabinet;
    for (int y = 0; y < kCabinetSide; ++y) {
        for (int x = 0; x < kCabinetSide; ++x) {
            const int px = left + x;
            // Outside the image nothing is drawn: the dot stays dark.
            if (px < 0 || px >= image.width() || y >= image.height())
                continue;
            // The dot at x = 10, y = 2 lands in byte 6 * 2 + 1 = 13 under mask 0x80 >> 2 = 0x20.
            if (image.pixel(px, y) != background)
                out[kBytesPerRow * y + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    }
}
