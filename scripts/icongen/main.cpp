// Makes the program's icon pictures from its SVG drawing:
//
//   icongen <icon.svg> <hicolor folder> <size>...
//
// writes <hicolor folder>/<size>x<size>/apps/kel.png for each size. Run it
// with QT_QPA_PLATFORM=offscreen: it draws, it shows nothing.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Each size is checked, drawn and saved before the next is looked at, so a run stopped by a bad
// size or a failed write leaves the pictures of the earlier sizes in place.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: icongen <icon.svg> <hicolor folder> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icongen: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (int i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        // toInt gives 0 for text that is no number, and ok tells that apart.
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "icongen: bad size %s\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is saved below.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        // Both %2 marks take the one size: 48 gives <hicolor folder>/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        // mkpath also succeeds when the folder is already there, so a second run overwrites its
        // pictures.
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/kel.png"), "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s/kel.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
