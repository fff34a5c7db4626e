#ifndef KEL_DEVICES_CARRANGEKBCAMERA_H
#define KEL_DEVICES_CARRANGEKBCAMERA_H

#include "devices/CArrangeKeypadTexts.h"
#include "devices/CKBCameraCmd.h"

// Key areas of the camera keypad, in drawing and hit-test order.
enum ECameraKey {
    CAMERA_KEY_UP = 0,
    CAMERA_KEY_DOWN,
    CAMERA_KEY_LEFT,
    CAMERA_KEY_RIGHT,
    CAMERA_KEY_ALL,
    CAMERA_KEY_FAR,
    CAMERA_KEY_NEAR,
    CAMERA_KEY_ADD,
    CAMERA_KEY_REDUCE,
    CAMERA_KEY_COUNT
};

// The camera control keypad: its keys send the operator's command texts to a
// camera through the conference host. The motion texts hold the press and
// the release command joined by a comma: the camera moves while a key is
// held and stops when it is let go. The texts (m_strUp … m_strStop) are
// those of CKBCameraTexts, which the loader writes directly.
class CArrangeKBCamera : public CArrangeKeypadTexts<CKBCameraTexts, CKBCameraCmd>
{
    Q_OBJECT
public:
    CArrangeKBCamera();
    ~CArrangeKBCamera() override;

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void pressAt(const QPointF& pos) override;
    void releaseAt(const QPointF& pos) override;
    void clickAt(const QPointF& pos) override;
    void save(QSqlQuery* query) override;

    // The command before the first comma, and the one between the first and
    // the second comma (empty without a comma). Anything after a second
    // comma is never sent.
    static QString pressPart(const QString& text);
    static QString releasePart(const QString& text);
    // The text a key keeps: All whole, the motion keys in comma form.
    QString keyText(int key) const override;

protected:
    QString backgroundPicture(int variant) const override;
    QString keyPicture(int key, bool pressed, int variant) const override;

private:
    void sendRelease(int key);
};

#endif
