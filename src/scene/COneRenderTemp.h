#ifndef KEL_SCENE_CONERENDERTEMP_H
#define KEL_SCENE_CONERENDERTEMP_H

#include <QCache>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QPainter;
class QSvgRenderer;

// One seat state icon theme: the 18 pictures of a folder under the seat
// template folder, parsed once. Painting goes through drawIcon, which keeps
// the rendered pictures by icon, device size and pixel ratio, so a repaint of
// thousands of seats never parses or rasterises an SVG again.
class COneRenderTemp : public QObject
{
    Q_OBJECT
public:
    enum EIcon {
        ICON_MIC_NORMAL = 0,
        ICON_MIC_RED = 1,
        ICON_MIC_GREEN = 2,
        ICON_MIC_HALT = 3,
        ICON_SIGN_NORMAL = 4,
        ICON_SIGN_GREEN = 5,
        ICON_SIGN_HALT = 6,
        ICON_TEA_NORMAL = 7,
        ICON_TEA_GREEN = 8,
        ICON_TEA_HALT = 9,
        ICON_VOTE_NORMAL = 10,
        ICON_VOTE_BLUE = 11,
        ICON_VOTE_AGREE = 12,
        ICON_VOTE_FORFAIL = 13,
        ICON_VOTE_DISAGREE = 14,
        ICON_VOTE_HALT = 15,
        ICON_ALL_HALT = 16,
        ICON_NO_EXIT = 17,
        ICON_COUNT = 18
    };

    explicit COneRenderTemp(const QString& name);
    ~COneRenderTemp() override;

    // The file names in icon order.
    static const QStringList& fileNames();

    QSvgRenderer* renderer(int index) const;
    const QString& name() const { return m_strName; }
    // Tells themes apart for as long as the process runs, also one made
    // where a deleted one lived.
    quint64 serial() const { return m_nSerial; }

    // Draws icon index into target (item coordinates). A missing theme file
    // or an index outside the theme draws nothing.
    void drawIcon(QPainter* painter, int index, const QRectF& target);

    // What drawIcon would put down for a target of w x h device pixels: the
    // picture to blit (null when nothing is drawn), or true in *vector when
    // the target is too large to keep and is drawn from the SVG instead.
    QPixmap devicePicture(int index, int w, int h, qreal dpr, bool* vector);

    // Drops the rendered pictures (the parsed SVGs stay).
    void clearCache();
    int cachedCount() const { return m_cache.count(); }

protected:
    void loadIcons();

private:
    QString m_strName;
    quint64 m_nSerial;
    QList<QSvgRenderer*> m_renderers;
    QCache<quint64, QPixmap> m_cache;
};

#endif
