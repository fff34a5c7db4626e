#ifndef KEL_DEVICES_CETEXTBITMAP_H
#define KEL_DEVICES_CETEXTBITMAP_H

#include <QFont>
#include <QImage>
#include <QString>

// The pictures a name plate shows: the text rendered white on red into a
// row of 48 x 48 cabinets, and each cabinet packed into the 288-byte bitmap
// that a data frame carries (48 rows of 6 bytes, top row first, the
// leftmost dot of each byte in bit 7, 1 for a lit dot).
class CEtextBitmap
{
public:
    static constexpr int kCabinetSide = 48;
    static constexpr int kBytesPerRow = kCabinetSide / 8;
    static constexpr int kCabinetBytes = kBytesPerRow * kCabinetSide;

    // A default font with the plate's settings; a point size of 0 or less
    // keeps the default size. Glyphs are drawn without antialiasing, so every
    // dot is either lit or dark.
    static QFont plateFont(int pointSize, bool bold, bool italic, const QString& family);
    // Fills the whole image red and draws the text centred in it, one centred
    // line per line break, without word wrap and without antialiasing.
    static void render(QImage& image, const QString& text, const QFont& font);
    // Packs image columns 48 * cabinet .. 48 * cabinet + 47 into out (288
    // bytes): a dot is lit unless its pixel is exactly opaque red.
    static void packCabinet(const QImage& image, int cabinet, unsigned char* out);
};

#endif
