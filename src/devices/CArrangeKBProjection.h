#ifndef KEL_DEVICES_CARRANGEKBPROJECTION_H
#define KEL_DEVICES_CARRANGEKBPROJECTION_H

#include "devices/CArrangeKeypadTexts.h"
#include "devices/CKBProjectionCmd.h"

// Key areas of the projector keypad, in drawing and hit-test order.
enum EProjectorKey {
    PROJECTOR_KEY_POWER = 0,
    PROJECTOR_KEY_UP,
    PROJECTOR_KEY_DOWN,
    PROJECTOR_KEY_STOP,
    PROJECTOR_KEY_AV,
    PROJECTOR_KEY_VGA,
    PROJECTOR_KEY_DVI,
    PROJECTOR_KEY_HDMI,
    PROJECTOR_KEY_COUNT
};

// The projector remote keypad: each key sends one of the operator's command
// texts to a projector through the conference host when it is clicked. The
// Off text is kept and stored, but no key sends it. The texts (m_strUp …
// m_strHDMI) are those of CKBProjectionTexts, which the loader writes
// directly.
class CArrangeKBProjection : public CArrangeKeypadTexts<CKBProjectionTexts, CKBProjectionCmd>
{
    Q_OBJECT
public:
    CArrangeKBProjection();
    ~CArrangeKBProjection() override;

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void pressAt(const QPointF& pos) override;
    void save(QSqlQuery* query) override;

    QString keyText(int key) const override;

protected:
    QString backgroundPicture(int variant) const override;
    QString keyPicture(int key, bool pressed, int variant) const override;
};

#endif
