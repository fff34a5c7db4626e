/*
 * Keeps a keypad's key rectangles in proportion to its size, turns points into keys and sends or
 * draws accordingly. The design rectangles stay fixed while m_keyAreas is worked out from them at
 * each resize; hit tests and painting read the scaled ones. Subclasses supply texts and pictures
 * through virtual methods, which clickAt and paint call with the key number. Press state affects
 * drawing only, and a click sends without looking at it.
 */
#include "devices/CArrangeKeypad.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "scene/CPictureCache.h"
#include "scene/SceneGlobals.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangeKeypad::CArrangeKeypad(double width, double height, int settingsProperty, const QList<QRectF>& designAreas)
    : m_dDesignWidth(width)
    , m_dDesignHeight(height)
    , m_designAreas(designAreas)
    , m_keyAreas(designAreas)
    , m_nComIndex(0)
{
    // One flag for each area, as paint reads both lists with the same index.
    m_pressed = QList<bool>(designAreas.size(), false);
    m_propertyMask[settingsProperty] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    setZValue(1.0);
    // Named with the class because an override in a subclass cannot run yet. The design tables
    // must already be filled, since both setters divide by the design size.
    CArrangeKeypad::setWidth(width);
    CArrangeKeypad::setHeight(height);
}

CArrangeKeypad::~CArrangeKeypad() = default;

void CArrangeKeypad::setWidth(double w)
{
    // The scene has to hear of the change before the size differs, or its index keeps the old
    // bounds.
    prepareGeometryChange();
    m_dWidth = w;
    for (int i = 0; i < m_designAreas.size(); ++i) {
        const QRectF& d = m_designAreas.at(i);
        // The product comes first, so the design size gives the table exactly.
        m_keyAreas[i].setX(d.x() * w / m_dDesignWidth);
        // Needed after setX, which moves the left edge and leaves the right one in place. At half
        // of a 226 design width, an area at 13 with width 50 moves to 6.5 and is 56.5 wide until
        // this sets 25.
        m_keyAreas[i].setWidth(d.width() * w / m_dDesignWidth);
    }
}

void CArrangeKeypad::setHeight(double h)
{
    prepareGeometryChange();
    m_dHeight = h;
    for (int i = 0; i < m_designAreas.size(); ++i) {
        const QRectF& d = m_designAreas.at(i);
        m_keyAreas[i].setY(d.y() * h / m_dDesignHeight);
        // As with the width: setY alone would stretch the area, so the height follows it.
        m_keyAreas[i].setHeight(d.height() * h / m_dDesignHeight);
    }
}

bool CArrangeKeypad::areaContains(const QRectF& area, const QPointF& p)
{
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    return p.x() >= area.x() && p.x() <= area.x() + area.width() && p.y() >= area.y()
        && p.y() <= area.y() + area.height();
}

int CArrangeKeypad::firstKeyAt(const QPointF& p) const
{
    for (int i = 0; i < m_keyAreas.size(); ++i) {
        if (areaContains(m_keyAreas.at(i), p))
            return i;
    }
    return -1;
}

// The position does not matter, so a key is lifted even when the pointer has left it.
void CArrangeKeypad::releaseAt(const QPointF&)
{
    clearPressed();
    update(QRectF());
}

void CArrangeKeypad::clickAt(const QPointF& pos)
{
    for (int key = 0; key < keyCount(); ++key) {
        if (areaContains(keyArea(key), pos))
            sendOnPort(m_nComIndex, keyText(key));
    }
}

void CArrangeKeypad::sendOnPort(int comIndex, const QString& text)
{
    // Without a host the click has no effect.
    if (!g_pHost)
        return;
    g_pHost->m_nComIndex = comIndex;
    g_pHost->sendCommand(text);
}

int CArrangeKeypad::artworkVariant(int language) const
{
    return language != 0 ? 1 : 0;
}

void CArrangeKeypad::setPressed(int key, bool on)
{
    // A key number out of range is ignored.
    if (key >= 0 && key < m_pressed.size())
        m_pressed[key] = on;
}

void CArrangeKeypad::clearPressed()
{
    for (bool& b : m_pressed)
        b = false;
}

void CArrangeKeypad::bindPosition(QSqlQuery* query) const
{
    query->addBindValue(pos().x());
    query->addBindValue(pos().y());
}

void CArrangeKeypad::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const int variant = artworkVariant(g_nLanguage);
    // A negative variant skips the keypad's own pictures; the base class still paints below.
    if (variant >= 0) {
        // The pictures are rendered once per size and kept by the cache.
        CPictureCache::draw(painter, QRectF(0, 0, width(), height()), backgroundPicture(variant));
        for (int i = 0; i < m_keyAreas.size(); ++i)
            CPictureCache::draw(painter, m_keyAreas.at(i), keyPicture(i, m_pressed.at(i), variant));
    }
    // Comes last, so whatever the base draws lies over the pictures.
    CArrangeItem::paint(painter, option, widget);
}
