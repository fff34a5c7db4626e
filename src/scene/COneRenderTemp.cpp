#include "scene/COneRenderTemp.h"

#include "scene/SceneGlobals.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace {

// Beyond this size a picture is rendered straight to the painter: at such
// zoom levels only a handful of seats are visible and caching would only
// hold large bitmaps.
constexpr int kMaxCachedSide = 1024;

// Cost is counted in KiB of pixels; 48 MiB holds every icon at the sizes
// that several zoom levels and both monitors of a mirror ask for.
constexpr int kCacheCostKiB = 48 * 1024;

quint64 cacheKey(int index, int w, int h, qreal dpr)
{
    const quint64 ratio = quint64(qRound(dpr * 100)) & 0xffff;
    return (quint64(index) << 56) | (ratio << 32) | (quint64(w & 0xffff) << 16) | quint64(h & 0xffff);
}

}

COneRenderTemp::COneRenderTemp(const QString& name)
    : QObject(nullptr)
    , m_strName(name)
{
    static quint64 themes = 0;
    m_nSerial = ++themes;
    m_cache.setMaxCost(kCacheCostKiB);
    loadIcons();
}

COneRenderTemp::~COneRenderTemp() = default;

const QStringList& COneRenderTemp::fileNames()
{
    static const QStringList names = {
        QStringLiteral("mic_normal.svg"),   QStringLiteral("mic_red.svg"),      QStringLiteral("mic_green.svg"),
        QStringLiteral("mic_halt.svg"),     QStringLiteral("sign_normal.svg"),  QStringLiteral("sign_green.svg"),
        QStringLiteral("sign_halt.svg"),    QStringLiteral("tea_normal.svg"),   QStringLiteral("tea_green.svg"),
        QStringLiteral("tea_halt.svg"),     QStringLiteral("vote_normal.svg"),  QStringLiteral("vote_blue.svg"),
        QStringLiteral("vote_agree.svg"),   QStringLiteral("vote_forfail.svg"), QStringLiteral("vote_disagree.svg"),
        QStringLiteral("vote_halt.svg"),    QStringLiteral("all_halt.svg"),     QStringLiteral("no_exit.svg"),
    };
    return names;
}

void COneRenderTemp::loadIcons()
{
    const QString base = g_strSeatTemplateDir + m_strName + QLatin1Char('/');
    for (const QString& file : fileNames()) {
        const QString path = base + file;
        // A missing picture keeps its place with a renderer that draws
        // nothing, so the indexes of the others stay right.
        auto* renderer = QFile::exists(path) ? new QSvgRenderer(path, this) : new QSvgRenderer(this);
        m_renderers.append(renderer);
    }
}

QSvgRenderer* COneRenderTemp::renderer(int index) const
{
    if (index < 0 || index >= m_renderers.size())
        return nullptr;
    return m_renderers.at(index);
}

void COneRenderTemp::clearCache()
{
    m_cache.clear();
}

QPixmap COneRenderTemp::devicePicture(int index, int w, int h, qreal dpr, bool* vector)
{
    *vector = false;
    QSvgRenderer* svg = renderer(index);
    if (!svg || !svg->isValid() || w <= 0 || h <= 0)
        return QPixmap();
    if (w > kMaxCachedSide || h > kMaxCachedSide) {
        *vector = true;
        return QPixmap();
    }
    const quint64 key = cacheKey(index, w, h, dpr);
    if (QPixmap* pixmap = m_cache.object(key))
        return *pixmap;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg->render(&p, QRectF(0, 0, w, h));
    }
    auto* pixmap = new QPixmap(QPixmap::fromImage(std::move(image)));
    pixmap->setDevicePixelRatio(dpr);
    const QPixmap result = *pixmap;
    const int cost = qMax(1, (w * h * 4) / 1024);
    if (!m_cache.insert(key, pixmap, cost))
        return QPixmap();
    return result;
}

void COneRenderTemp::drawIcon(QPainter* painter, int index, const QRectF& target)
{
    QSvgRenderer* svg = renderer(index);
    if (!painter || !svg || !svg->isValid() || target.isEmpty())
        return;

    const QTransform world = painter->worldTransform();
    // Rotated or sheared views are rare; they get the exact vector drawing.
    if (world.type() > QTransform::TxScale) {
        svg->render(painter, target);
        return;
    }
    const QRectF device = world.mapRect(target);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    bool vector = false;
    const QPixmap pixmap = devicePicture(index, qRound(device.width() * dpr), qRound(device.height() * dpr), dpr, &vector);
    if (vector) {
        svg->render(painter, target);
        return;
    }
    if (pixmap.isNull())
        return;

    // Blit in device space: the picture already has the device size, so the
    // world transform would only resample it.
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(QPointF(qRound(device.x() * dpr) / dpr, qRound(device.y() * dpr) / dpr), pixmap);
    painter->setWorldTransform(world);
}
