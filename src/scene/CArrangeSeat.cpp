#include "scene/CArrangeSeat.h"

#include "scene/SceneGlobals.h"
#include "scene/SeatLabels.h"

#include "scene/DisplayText.h"

#include "scene/COneRenderTemp.h"
#include "scene/CPictureCache.h"
#include "scene/RowWriter.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace {

// Counts the changes of the application's translations, so that a text
// looked up by translation is looked up again only after one.
class LanguageChanges : public QObject
{
public:
    static int generation()
    {
        static LanguageChanges watcher;
        QCoreApplication* app = QCoreApplication::instance();
        if (watcher.m_app != app) {
            // First use, or another application object: watch that one.
            watcher.m_app = app;
            if (app)
                app->installEventFilter(&watcher);
            ++watcher.m_nGeneration;
        }
        return watcher.m_nGeneration;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == m_app)
            ++m_nGeneration;
        return false;
    }

private:
    QPointer<QCoreApplication> m_app;
    int m_nGeneration = 0;
};

// Fonts of the seat id label and the name under the seat, built once per
// family: thousands of seats paint a label on every repaint. The label painter
// loads the font engine, which a page whose labels were all made ahead never
// needs on this thread, so it is made on first need.
struct LabelFonts {
    int serial = 0; // counts the rebuilds, so seats know their label is stale
    int language = -1;
    bool built = false;
    QString family;
    QFont idFont;
    QFont nameFont;
    std::unique_ptr<SeatLabels::LabelPainter> painter;
};

LabelFonts& labelFontsHeld()
{
    static LabelFonts fonts;
    return fonts;
}

const LabelFonts& labelFonts()
{
    LabelFonts& fonts = labelFontsHeld();
    const int language = LanguageChanges::generation();
    if (fonts.language == language && fonts.built)
        return fonts;
    fonts.language = language;
    const QString family = QCoreApplication::translate("QObject", "宋体");
    if (fonts.family != family || !fonts.built) {
        ++fonts.serial;
        fonts.built = true;
        fonts.family = family;
        fonts.idFont = SeatLabels::idFont(family);
        fonts.nameFont = fonts.idFont;
        fonts.nameFont.setPointSize(8);
        fonts.painter.reset();
    }
    return fonts;
}

SeatLabels::LabelPainter& labelPainter()
{
    labelFonts();
    LabelFonts& fonts = labelFontsHeld();
    if (!fonts.painter)
        fonts.painter = std::make_unique<SeatLabels::LabelPainter>(fonts.idFont);
    return *fonts.painter;
}

// Labels paints drew themselves rather than adopting one made ahead.
int labelsDrawnAtPaint = 0;

// The view painting now, collecting the labels its seats drew straight onto
// the page; null outside a view's paint (a print, a grab of one seat).
CArrangeSeat::OwedLabels* owedLabels = nullptr;

// The conditions of the page's paint under way and its painter, read once by
// the scene for all its seats; null outside one.
const QPainter* pagePainter = nullptr;
const CArrangeSeat::PaintConditions* pageConditions = nullptr;

// Member pictures scaled to the size a close-up shows them at, by path, size
// and decoded picture (a changed file is decoded anew and so gets a new key).
QPixmap scaledPhoto(const QString& path, const QPixmap& photo, const QSize& size)
{
    static QCache<QString, QPixmap> scaled(32 * 1024); // KiB
    if (photo.size() == size)
        return photo;
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(photo.cacheKey());
    if (QPixmap* hit = scaled.object(key))
        return *hit;
    auto* fitted = new QPixmap(photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QPixmap result = *fitted;
    scaled.insert(key, fitted, qMax(1, int(qint64(size.width()) * size.height() * 4 / 1024)));
    return result;
}

// Gives the painter back the pen, brush and font it had, setting again only
// what changed (setting a font resolves it against the device each time).
// Taken only where a seat changes them: most seats of a page do not.
class KeptPainterState
{
public:
    explicit KeptPainterState(QPainter* painter)
        : m_painter(painter)
        , m_pen(painter->pen())
        , m_brush(painter->brush())
        , m_font(painter->font())
    {
    }
    ~KeptPainterState()
    {
        if (m_painter->pen() != m_pen)
            m_painter->setPen(m_pen);
        if (m_painter->brush() != m_brush)
            m_painter->setBrush(m_brush);
        if (m_painter->font() != m_font)
            m_painter->setFont(m_font);
    }
    KeptPainterState(const KeptPainterState&) = delete;
    KeptPainterState& operator=(const KeptPainterState&) = delete;

private:
    QPainter* m_painter;
    const QPen m_pen;
    const QBrush m_brush;
    const QFont m_font;
};

// Bytes held by the seats' merged icon and label pictures. A page looked at
// closely would otherwise keep a large picture for every seat it showed;
// past this bound a seat draws its icon and its label one by one.
constexpr qint64 kFaceBudgetBytes = 64 * 1024 * 1024;
qint64 faceBytesHeld = 0;

qint64 bytesOf(const QPixmap& pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * 4;
}

// Puts pictures of device pixels down at device places. Under a world
// transform that only moves, the place is given in world terms and lands on
// the same pixel without the two transform changes per seat; otherwise the
// transform is reset once for all of them.
void blitAtDevice(QPainter* painter, const QTransform& world, qreal dpr,
                  std::initializer_list<std::pair<QPointF, const QPixmap*>> pictures)
{
    if (dpr == 1.0 && world.type() <= QTransform::TxTranslate) {
        const QPointF shift(world.dx(), world.dy());
        for (const auto& [at, pixmap] : pictures)
            if (pixmap)
                painter->drawPixmap(at - shift, *pixmap);
        return;
    }
    painter->setWorldTransform(QTransform());
    for (const auto& [at, pixmap] : pictures)
        if (pixmap)
            painter->drawPixmap(at, *pixmap);
    painter->setWorldTransform(world);
}

}

CArrangeSeat::CArrangeSeat()
    : CArrangeItem(nullptr)
    , m_nSeatId(0)
    , m_nDisplayMode(SEAT_DISPLAY_MIC)
    , m_bTeaOverlay(false)
    , m_bMicOverlay(false)
{
    m_nType = ITEM_SEAT;
    setWidth(50);
    setHeight(50);
    for (int kind : {PROP_SEATID, PROP_SENDMSG, PROP_OPENMIC, PROP_CLOSEMIC, PROP_LINKMEMBER, PROP_SEATPARAM,
                     PROP_DOWNLOAD, PROP_PATCHSIGN, PROP_NAMEDISPLAY, PROP_ANSWERTEA, PROP_SEAT_TO_MIC,
                     PROP_SEAT_TO_SIGN, PROP_SEAT_TO_VOTE, PROP_SEAT_TO_TEA})
        m_propertyMask[kind] = true;
}

CArrangeSeat::~CArrangeSeat()
{
    dropFace();
}

CArrangeItem* CArrangeSeat::duplicate()
{
    CArrangeItem* copy = CArrangeItem::duplicate();
    // The copy is not in the seat table; it waits for an id of its own.
    if (auto* seat = qobject_cast<CArrangeSeat*>(copy))
        seat->m_nSeatId = 0;
    return copy;
}

void CArrangeSeat::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    if (auto* seat = qobject_cast<CArrangeSeat*>(target)) {
        seat->m_nSeatId = m_nSeatId;
        seat->m_nDisplayMode = m_nDisplayMode;
    }
}

CArrangeItem* CArrangeSeat::clone()
{
    auto* seat = new CArrangeSeat;
    copyTo(seat);
    return seat;
}

bool CArrangeSeat::sceneEvent(QEvent* event)
{
    // The tooltip names the member seated now; it is built when the pointer
    // comes over the seat, before the scene looks for a tooltip to show.
    if (event->type() == QEvent::GraphicsSceneHoverEnter)
        updateToolTip();
    return QGraphicsItem::sceneEvent(event);
}

CArrangeSeat::Feed::Feed()
    : state([](const CArrangeSeat& seat) {
        State s;
        s.displayMode = seat.m_nDisplayMode;
        s.hasTemplate = false;
        s.unitEnabled = s.micEnabled = false;
        return s;
    })
    , theme([]() -> COneRenderTemp* { return nullptr; })
    , photoPath([](int) { return g_strSeatTemplateDir + QStringLiteral("defaultMember.png"); })
    , name([](int) { return QString(); })
    , memberTexts([](int) { return MemberTexts(); })
    , showNames([] { return false; })
{
}

namespace {

CArrangeSeat::Feed& seatFeed()
{
    static CArrangeSeat::Feed feed;
    return feed;
}

} // namespace

void CArrangeSeat::setFeed(const Feed& feed)
{
    seatFeed() = feed;
}

const CArrangeSeat::Feed& CArrangeSeat::feed()
{
    return seatFeed();
}

CArrangeSeat::State CArrangeSeat::currentState() const
{
    return seatFeed().state(*this);
}

int CArrangeSeat::microphoneIcon(const State& s)
{
    if (!s.micEnabled)
        return COneRenderTemp::ICON_MIC_HALT;
    switch (s.micState) {
    case 0:
        return COneRenderTemp::ICON_MIC_RED;
    case 2:
        return COneRenderTemp::ICON_MIC_GREEN;
    default:
        return COneRenderTemp::ICON_MIC_NORMAL;
    }
}

int CArrangeSeat::teaIcon(const State& s)
{
    if (!s.teaEnabled)
        return COneRenderTemp::ICON_TEA_HALT;
    return s.teaState == 1 ? COneRenderTemp::ICON_TEA_GREEN : COneRenderTemp::ICON_TEA_NORMAL;
}

int CArrangeSeat::signIcon(const State& s)
{
    if (!s.signEnabled)
        return COneRenderTemp::ICON_SIGN_HALT;
    return s.isSigned ? COneRenderTemp::ICON_SIGN_GREEN : COneRenderTemp::ICON_SIGN_NORMAL;
}

int CArrangeSeat::voteIcon(const State& s, int* keyNumber)
{
    if (keyNumber)
        *keyNumber = 0;
    const int k = s.voteKey;
    if (!s.voteEnabled)
        return COneRenderTemp::ICON_VOTE_HALT;
    // A secret vote shows only that the seat voted.
    if (s.secretVote)
        return k != 0 ? COneRenderTemp::ICON_VOTE_BLUE : COneRenderTemp::ICON_VOTE_NORMAL;
    if (s.voteMode != 0) {
        if (k == 0)
            return COneRenderTemp::ICON_VOTE_NORMAL;
        if (keyNumber)
            *keyNumber = k;
        return COneRenderTemp::ICON_VOTE_BLUE;
    }
    switch (k) {
    case 1:
        return COneRenderTemp::ICON_VOTE_AGREE;
    case 2:
        return COneRenderTemp::ICON_VOTE_FORFAIL;
    case 3:
        return COneRenderTemp::ICON_VOTE_DISAGREE;
    default:
        return COneRenderTemp::ICON_VOTE_NORMAL;
    }
}

CArrangeSeat::Choice CArrangeSeat::choose(const State& s)
{
    Choice c;
    if (s.workMode == USER_PROJECT) {
        if (s.hasTemplate)
            c.icon = s.unitEnabled ? microphoneIcon(s) : int(COneRenderTemp::ICON_ALL_HALT);
        c.label = true;
        return c;
    }

    if (s.levelOfDetail >= 3.0) {
        c.closeUp = true;
        return c;
    }
    c.label = s.showSeatIdInMeeting;
    if (!s.hasTemplate)
        return c;
    if (s.workMode == USER_CONSUMER) {
        if (!s.unitEnabled) {
            c.icon = COneRenderTemp::ICON_ALL_HALT;
            return c;
        }
        if (s.unitType == 0) {
            c.icon = COneRenderTemp::ICON_NO_EXIT;
            return c;
        }
    }
    switch (s.displayMode) {
    case SEAT_DISPLAY_TEA:
        c.icon = teaIcon(s);
        break;
    case SEAT_DISPLAY_SIGN:
        c.icon = signIcon(s);
        break;
    case SEAT_DISPLAY_VOTE:
        c.icon = voteIcon(s, &c.keyNumber);
        break;
    case 5:
    case 6:
        break;
    default:
        c.icon = microphoneIcon(s);
        break;
    }
    c.micMark = s.micOverlay && s.displayMode != SEAT_DISPLAY_MIC;
    c.teaMark = s.teaOverlay && s.displayMode != SEAT_DISPLAY_TEA;
    return c;
}

void CArrangeSeat::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QTransform world = painter->worldTransform();
    State state = currentState();
    state.levelOfDetail = QStyleOptionGraphicsItem::levelOfDetailFromTransform(world);
    const Choice choice = choose(state);

    // Read once for a whole page when the scene paints one.
    const PaintConditions conditions =
        pageConditions && pagePainter == painter ? *pageConditions : paintConditions(painter);
    if (paintFromMemo(painter, world, choice, conditions)) {
        if (choice.label)
            paintName(painter);
        CArrangeItem::paint(painter, option, widget);
        return;
    }

    bool drawn = false;
    if (!choice.closeUp && world.type() <= QTransform::TxScale && choice.keyNumber == 0 && !choice.micMark
        && !choice.teaMark) {
        // The icon and the label are both pictures of device pixels: the
        // page's thousands of seats put them down at the same places as
        // drawn one by one, under one reset of the transform, or none when
        // the view only moves.
        const double w = width();
        const double h = height();
        const qreal dpr = conditions.dpr;
        COneRenderTemp* theme = seatFeed().theme();
        QPixmap icon;
        QPointF iconAt;
        bool vector = false;
        if (theme && choice.icon >= 0 && w > 0 && h > 0) {
            const QRectF device = world.mapRect(QRectF(0, 0, w, h));
            icon = theme->devicePicture(choice.icon, qRound(device.width() * dpr), qRound(device.height() * dpr), dpr,
                                        &vector);
            iconAt = QPointF(qRound(device.x() * dpr) / dpr, qRound(device.y() * dpr) / dpr);
        }
        LabelPlace labelPlace;
        const bool label = choice.label && prepareLabel(painter, world, dpr, &labelPlace);
        const QPointF labelAt = labelPlace.at;
        if (!vector && label == choice.label) {
            // A label drawn anew by this paint is not merged yet: a seat
            // shown at two sizes at once (two views) would otherwise merge
            // on every paint.
            if (!icon.isNull() && label && !labelPlace.direct && !m_label.redrawn && dpr == 1.0
                && prepareFace(icon, iconAt.toPoint(), labelAt.toPoint())) {
                blitAtDevice(painter, world, dpr, {{iconAt + QPointF(m_face.offset), &m_face.pixmap}});
                keepMemo(painter, world, choice, m_face.pixmap, m_face.offset);
            } else if (!icon.isNull() || label) {
                const bool picture = label && !labelPlace.direct;
                blitAtDevice(painter, world, dpr,
                             {{iconAt, icon.isNull() ? nullptr : &icon}, {labelAt, picture ? &m_label.pixmap : nullptr}});
                if (labelPlace.direct)
                    drawOwedLabel(painter, world, labelPlace);
                if (!label && !icon.isNull())
                    keepMemo(painter, world, choice, icon, QPoint());
            }
            if (choice.label)
                paintName(painter);
            drawn = true;
        }
    }

    if (drawn) {
    } else if (choice.closeUp) {
        const KeptPainterState kept(painter);
        paintCloseUp(painter);
    } else {
        const KeptPainterState kept(painter);
        const double w = width();
        const double h = height();
        COneRenderTemp* theme = seatFeed().theme();
        if (theme) {
            if (choice.icon >= 0)
                theme->drawIcon(painter, choice.icon, QRectF(0, 0, w, h));
            if (choice.keyNumber != 0)
                painter->drawText(QRectF(0, 0, w, h), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                                  QString::number(choice.keyNumber));
            if (choice.micMark)
                theme->drawIcon(painter, COneRenderTemp::ICON_MIC_RED, QRectF(3 * w / 5, 0, 2 * w / 5, 2 * h / 5));
            if (choice.teaMark)
                theme->drawIcon(painter, COneRenderTemp::ICON_TEA_GREEN,
                                QRectF(3 * w / 5, 3 * h / 5, 2 * w / 5, 2 * h / 5));
        }
        if (choice.label)
            paintLabel(painter);
    }

    CArrangeItem::paint(painter, option, widget);
}

bool CArrangeSeat::prepareLabel(QPainter* painter, const QTransform& world, qreal dpr, LabelPlace* place)
{
    const LabelFonts& fonts = labelFonts();
    // A label made ahead is looked at once: it fits the first paint or none.
    // One owed is looked at once it is made; until then it is drawn again.
    std::shared_ptr<SeatLabelsAhead> ahead;
    if (m_ahead && (!m_bAheadOwed || m_ahead->isMade(m_nAheadIndex)))
        ahead = std::exchange(m_ahead, nullptr);
    SeatLabelsAhead::Label* made = ahead ? ahead->wait(m_nAheadIndex) : nullptr;
    if (made && (made->seatId != m_nSeatId || ahead->fontSerial() != fonts.serial))
        made = nullptr;
    if (m_label.seatId != m_nSeatId || m_label.fontSerial != fonts.serial) {
        // The box depends only on the id and the font.
        m_label.box = made ? made->box : labelPainter().box(m_nSeatId);
        m_label.seatId = m_nSeatId;
        m_label.fontSerial = fonts.serial;
        m_label.pixmap = QPixmap();
    }
    if (world.type() > QTransform::TxScale)
        return false;
    const QRect box = m_label.box;
    const QRectF device = world.mapRect(QRectF(box));
    const QSize pixels(qRound(device.width() * dpr), qRound(device.height() * dpr));
    if (!SeatLabels::keptAsPicture(pixels, dpr))
        return false;
    const int hints = int(painter->renderHints());
    m_label.redrawn = false;
    place->at = QPointF(qRound(device.x() * dpr) / dpr, qRound(device.y() * dpr) / dpr);
    place->pixels = pixels;
    place->direct = false;
    if (m_label.pixmap.isNull() || m_label.pixels != pixels || m_label.dpr != dpr || m_label.hints != hints) {
        m_label.redrawn = true;
        QImage image;
        if (made && made->box == box && made->pixels == pixels && ahead->dpr() == dpr && ahead->hints() == hints) {
            image = std::move(made->image);
        } else if (owedLabels && dpr == 1.0) {
            // Drawn straight onto the page now; its picture is made beside
            // the window after this paint.
            ++labelsDrawnAtPaint;
            place->direct = true;
            if (!m_ahead) {
                owedLabels->seats.push_back(this);
                owedLabels->requests.push_back({m_nSeatId, world.m11(), world.m22()});
                owedLabels->hints = hints;
            }
            return true;
        } else {
            image = labelPainter().render(m_nSeatId, box, pixels, hints);
            ++labelsDrawnAtPaint;
        }
        m_label.pixmap = QPixmap::fromImage(std::move(image));
        m_label.pixmap.setDevicePixelRatio(dpr);
        m_label.pixels = pixels;
        m_label.dpr = dpr;
        m_label.hints = hints;
    }
    return true;
}

void CArrangeSeat::drawOwedLabel(QPainter* painter, const QTransform& world, const LabelPlace& place) const
{
    labelPainter().draw(painter, place.at.toPoint(), m_nSeatId, m_label.box, place.pixels);
    if (painter->worldTransform() != world)
        painter->setWorldTransform(world);
}

void CArrangeSeat::expectLabelAhead(std::shared_ptr<SeatLabelsAhead> ahead, int index, bool owed)
{
    m_ahead = std::move(ahead);
    m_nAheadIndex = index;
    m_bAheadOwed = owed;
}

void CArrangeSeat::collectOwedLabels(OwedLabels* owed)
{
    owedLabels = owed;
}

void CArrangeSeat::setPageConditions(const QPainter* painter, const PaintConditions* conditions)
{
    pagePainter = conditions ? painter : nullptr;
    pageConditions = conditions;
}

int CArrangeSeat::labelsDrawnByPaint()
{
    return labelsDrawnAtPaint;
}

int CArrangeSeat::labelFontSerial()
{
    return labelFonts().serial;
}

QString CArrangeSeat::labelFontFamily()
{
    return labelFonts().family;
}

bool CArrangeSeat::prepareFace(const QPixmap& icon, const QPoint& iconAt, const QPoint& labelAt)
{
    const QPixmap& label = m_label.pixmap;
    const QPoint labelOffset = labelAt - iconAt;
    if (!m_face.pixmap.isNull() && m_face.iconKey == icon.cacheKey() && m_face.labelKey == label.cacheKey()
        && m_face.labelOffset == labelOffset)
        return true;
    dropFace();
    if (icon.devicePixelRatio() != 1.0 || label.devicePixelRatio() != 1.0)
        return false;
    const QRect iconBox(QPoint(0, 0), icon.size());
    const QRect labelBox(labelOffset, label.size());
    const QRect box = iconBox.united(labelBox);
    if (faceBytesHeld + qint64(box.width()) * box.height() * 4 > kFaceBudgetBytes)
        return false;
    // One picture gives the pixels of the icon and then the label drawn in
    // turn only where the label hides what lies under it: every pixel of it
    // must be opaque.
    const QImage labelImage = label.toImage();
    if (labelImage.hasAlphaChannel()) {
        for (int y = 0; y < labelImage.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(labelImage.constScanLine(y));
            for (int x = 0; x < labelImage.width(); ++x)
                if (qAlpha(line[x]) != 255)
                    return false;
        }
    }
    QImage face(box.size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(iconBox.topLeft() - box.topLeft(), icon);
        p.drawImage(labelBox.topLeft() - box.topLeft(), labelImage);
    }
    m_face.pixmap = QPixmap::fromImage(std::move(face));
    m_face.offset = box.topLeft();
    m_face.iconKey = icon.cacheKey();
    m_face.labelKey = label.cacheKey();
    m_face.labelOffset = labelOffset;
    faceBytesHeld += bytesOf(m_face.pixmap);
    return true;
}

CArrangeSeat::PaintConditions CArrangeSeat::paintConditions(QPainter* painter)
{
    PaintConditions c;
    c.hints = int(painter->renderHints());
    c.dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    c.fontSerial = labelFonts().serial;
    if (const COneRenderTemp* theme = seatFeed().theme()) {
        c.hasTheme = true;
        c.theme = theme->serial();
    }
    return c;
}

bool CArrangeSeat::memoFits(const Choice& choice, const QTransform& world, const PaintConditions& c) const
{
    const PaintMemo& memo = m_memo;
    if (memo.picture.isNull() || choice.closeUp || choice.keyNumber != 0 || choice.micMark || choice.teaMark
        || choice.icon != memo.icon || choice.label != memo.label || world.type() > QTransform::TxScale
        || world.m11() != memo.m11 || world.m22() != memo.m22 || width() != memo.w || height() != memo.h
        || c.hints != memo.hints)
        return false;
    if (choice.label && (m_nSeatId != memo.seatId || c.fontSerial != memo.fontSerial))
        return false;
    if (!c.hasTheme || c.theme != memo.theme)
        return false;
    return c.dpr == memo.dpr;
}

QPointF CArrangeSeat::memoPlace(const QTransform& world, qreal dpr) const
{
    const QRectF device = world.mapRect(QRectF(0, 0, m_memo.w, m_memo.h));
    const QPointF iconAt(qRound(device.x() * dpr) / dpr, qRound(device.y() * dpr) / dpr);
    return iconAt + QPointF(m_memo.offset);
}

bool CArrangeSeat::paintFromMemo(QPainter* painter, const QTransform& world, const Choice& choice,
                                 const PaintConditions& conditions)
{
    if (!memoFits(choice, world, conditions))
        return false;
    blitAtDevice(painter, world, conditions.dpr, {{memoPlace(world, conditions.dpr), &m_memo.picture}});
    return true;
}

const QPixmap* CArrangeSeat::keptPicture(const QTransform& world, const PaintConditions& conditions, bool namesShown,
                                         QPointF* at) const
{
    if (m_memo.picture.isNull())
        return nullptr;
    State state = currentState();
    state.levelOfDetail = QStyleOptionGraphicsItem::levelOfDetailFromTransform(world);
    const Choice choice = choose(state);
    // The names are text drawn under the seat's own transform.
    if ((choice.label && namesShown) || !memoFits(choice, world, conditions))
        return nullptr;
    *at = memoPlace(world, conditions.dpr);
    return &m_memo.picture;
}

void CArrangeSeat::keepMemo(QPainter* painter, const QTransform& world, const Choice& choice, const QPixmap& picture,
                            const QPoint& offset)
{
    const COneRenderTemp* theme = seatFeed().theme();
    if (!theme) {
        m_memo = PaintMemo();
        return;
    }
    m_memo.picture = picture;
    m_memo.offset = offset;
    m_memo.icon = choice.icon;
    m_memo.label = choice.label;
    m_memo.seatId = m_nSeatId;
    m_memo.w = width();
    m_memo.h = height();
    m_memo.m11 = world.m11();
    m_memo.m22 = world.m22();
    m_memo.dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    m_memo.hints = int(painter->renderHints());
    m_memo.fontSerial = labelFonts().serial;
    m_memo.theme = theme->serial();
}

void CArrangeSeat::dropFace()
{
    // The memo may hold the face; it goes with it.
    m_memo = PaintMemo();
    if (m_face.pixmap.isNull())
        return;
    faceBytesHeld -= bytesOf(m_face.pixmap);
    m_face = FacePixmap();
}

void CArrangeSeat::paintLabel(QPainter* painter)
{
    const QTransform world = painter->worldTransform();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    LabelPlace place;
    if (prepareLabel(painter, world, dpr, &place)) {
        if (place.direct)
            drawOwedLabel(painter, world, place);
        else
            blitAtDevice(painter, world, dpr, {{place.at, &m_label.pixmap}});
    } else {
        const LabelFonts& fonts = labelFonts();
        painter->setFont(fonts.idFont);
        painter->fillRect(m_label.box, Qt::black);
        painter->setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawText(m_label.box, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(m_nSeatId));
    }
    paintName(painter);
}

// The name stands on one line just under the icon and no wider than the
// seat: wrapped over several lines it climbed into the icon above and ran
// into the labels below, and a long one reached the neighbouring seats.
QRectF CArrangeSeat::nameBox() const
{
    const QFontMetricsF fm(labelFonts().nameFont);
    return QRectF(0, height() + kNameGap, width(), fm.height());
}

QString CArrangeSeat::shownName() const
{
    const QFontMetricsF fm(labelFonts().nameFont);
    return fm.elidedText(displayName(), Qt::ElideRight, width());
}

void CArrangeSeat::paintName(QPainter* painter)
{
    if (seatFeed().showNames()) {
        const KeptPainterState kept(painter);
        painter->setFont(labelFonts().nameFont);
        painter->setPen(QPen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawText(nameBox(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shownName());
    }
}

void CArrangeSeat::paintCloseUp(QPainter* painter)
{
    const QString path = photoPath();
    const QPixmap photo = CPictureCache::picture(path);
    if (photo.isNull())
        return;
    const int w = int(width());
    const int h = int(height());
    const QSize scaled = photo.size().scaled(w, h, Qt::KeepAspectRatio);
    const int sw = scaled.width();
    const int sh = scaled.height();
    const QRect target((w - sw) / 2, 0, sw, sh);
    const QTransform world = painter->worldTransform();
    const QRectF device = world.mapRect(QRectF(target));
    if (world.type() <= QTransform::TxScale && device.width() <= 2048 && device.height() <= 2048) {
        // Scaled once per size and blitted: the close-up is what an operator
        // sees zoomed in, repainted on every report of the seats shown.
        const QPixmap fitted = scaledPhoto(path, photo, device.size().toSize());
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(device.topLeft().toPoint(), fitted);
        painter->setWorldTransform(world);
    } else {
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(target, photo);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }

    QFont font = painter->font();
    font.setPointSize(2);
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    painter->setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int th = QFontMetrics(font).height();
    const QRectF box((w - sw) / 2, sh - th - 2, sw, th + 2);
    painter->fillRect(box, QColor(0, 0, 0, 150));
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, displayName());
}

QString CArrangeSeat::photoPath() const
{
    return seatFeed().photoPath(m_nSeatId);
}

QString CArrangeSeat::displayName() const
{
    // Drawn with word wrap on every paint: a stored name of megabytes would
    // be laid out whole each time.
    return displayText(seatFeed().name(m_nSeatId));
}

QString CArrangeSeat::toolTipHtml() const
{
    const MemberTexts member = seatFeed().memberTexts(m_nSeatId);
    const bool chinese = g_nLanguage == 0;
    // Member texts come from spreadsheets and cards; they are shown as text,
    // never interpreted as markup.
    const auto text = [&member](const QString MemberTexts::*field) {
        return displayText(member.*field).toHtmlEscaped();
    };
    QString photo = photoPath().toHtmlEscaped();
    photo.replace(QLatin1Char('\''), QLatin1String("&#39;"));

    QString html = QStringLiteral("<table vspace=10><tr><td><img src='");
    html += photo;
    html += QStringLiteral("' width=80 height=110></td>");
    html += chinese ? QStringLiteral("<td valign=top><span>&nbsp;&nbsp;姓名：<font color=blue>")
                    : QStringLiteral("<td valign=top><span>&nbsp;&nbsp;Name:<font color=blue>");
    html += text(&MemberTexts::name);
    html += QStringLiteral("</font></span><br/><br/>");
    html += chinese ? QStringLiteral("<span>&nbsp;&nbsp;职位：<font color=blue>")
                    : QStringLiteral("<span>&nbsp;&nbsp;Post:<font color=blue>");
    html += text(&MemberTexts::career);
    html += QStringLiteral("</font></span><br/><br/>");
    html += chinese ? QStringLiteral("<span>&nbsp;&nbsp;座位信息：<font color=blue>")
                    : QStringLiteral("<span>&nbsp;&nbsp;Seat Info:<font color=blue>");
    html += text(&MemberTexts::other);
    html += QStringLiteral("</font></span></td>");
    html += QStringLiteral("</table>");
    return html;
}

void CArrangeSeat::updateToolTip()
{
    setToolTip(toolTipHtml());
}

void CArrangeSeat::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeSeat (DAS_ItemID, DAS_SeatID, DAS_X, DAS_Y, DAS_Width, DAS_Height, "
        "DAS_DisplayModel, DAS_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId << m_nSeatId;
    bindGeometry(row);
    row << m_nDisplayMode << sceneIdForRow();
    row.exec();
}
