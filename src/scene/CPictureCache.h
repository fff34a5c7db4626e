#ifndef KEL_SCENE_CPICTURECACHE_H
#define KEL_SCENE_CPICTURECACHE_H

#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// Decoded pictures of the picture and PDF page items, kept by path and by the
// file's modification time and size: a live page repaints often, and a
// picture file is read again only after it has changed. GUI thread only.
class CPictureCache
{
public:
    // The whole picture of a raster file (format detected from the content);
    // a null pixmap when the file is missing or cannot be decoded.
    static QPixmap picture(const QString& path);

    // An SVG drawing rendered at the given size in device pixels.
    static QPixmap svgPicture(const QString& path, const QSize& pixelSize);

    // Stretches the picture over target. A path ending in "svg" is drawn as
    // SVG over exactly that rectangle, sharp at the painter's current scale;
    // anything else as a raster picture over the rectangle's whole pixels
    // (width and height cut toward zero). A picture that cannot be read
    // draws nothing.
    static void draw(QPainter* painter, const QRectF& target, const QString& path);

    // How many times a file was decoded, for checking that painting does not
    // read files again.
    static int decodeCount();
    static void clear();
};

#endif
