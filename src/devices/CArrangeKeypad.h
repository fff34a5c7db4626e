#ifndef KEL_DEVICES_CARRANGEKEYPAD_H
#define KEL_DEVICES_CARRANGEKEYPAD_H

#include "scene/CArrangeItem.h"

#include <QList>
#include <QRectF>
#include <QString>

class RowWriter;

// What the camera, projector and DVD keypads share: a design size with key
// areas that scale with the item, pictures for every key at rest and
// pressed, the settings-dialog entry of their property mask and the host
// serial port their keys send on. Keypads keep the plain item type code.
class CArrangeKeypad : public CArrangeItem
{
    Q_OBJECT
public:
    ~CArrangeKeypad() override;

    // Both rescale every key area from its design rectangle, never from the
    // current one, so repeated resizes do not drift.
    void setWidth(double w) override;
    void setHeight(double h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isResizable() const override { return true; }
    // Letting go lifts every key.
    void releaseAt(const QPointF& pos) override;
    // A click sends, on the keypad's port, the text of every key whose area
    // holds the point, in key order.
    void clickAt(const QPointF& pos) override;

    int keyCount() const { return int(m_keyAreas.size()); }
    QRectF keyArea(int key) const { return m_keyAreas.value(key); }
    bool isKeyPressed(int key) const { return m_pressed.value(key); }

    // Edges count as inside; an area without width or height holds nothing.
    static bool areaContains(const QRectF& area, const QPointF& p);
    // The first key, in key order, whose area holds the point; -1 for none.
    int firstKeyAt(const QPointF& p) const;

    // What a keypad's key does: the keypad's own port, then the text. The
    // port is set right before each send, because other keypads and the
    // dialogs' Test buttons change it in between.
    static void sendOnPort(int comIndex, const QString& text);

protected:
    CArrangeKeypad(double width, double height, int settingsProperty, const QList<QRectF>& designAreas);

    // Which artwork to draw for the interface language: 0 the Chinese
    // pictures, 1 the English ones, -1 none.
    virtual int artworkVariant(int language) const;
    virtual QString backgroundPicture(int variant) const = 0;
    virtual QString keyPicture(int key, bool pressed, int variant) const = 0;
    // The command text a key keeps.
    virtual QString keyText(int key) const = 0;

    void setPressed(int key, bool on);
    void clearPressed();
    // The row of a keypad save: its position columns.
    void bindPosition(RowWriter& row) const;

    double m_dDesignWidth;
    double m_dDesignHeight;
    QList<QRectF> m_designAreas;
    QList<QRectF> m_keyAreas;
    QList<bool> m_pressed;

public:
    int m_nComIndex; // 0 COM1, 1 COM2
};

#endif
