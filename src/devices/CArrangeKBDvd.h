#ifndef KEL_DEVICES_CARRANGEKBDVD_H
#define KEL_DEVICES_CARRANGEKBDVD_H

#include "devices/CArrangeKeypadTexts.h"
#include "devices/CKBDvdCmd.h"

// Key areas of the DVD keypad, in drawing and hit-test order (which differs
// from the command order of the texts).
enum EDvdKey {
    DVD_KEY_POWER = 0,
    DVD_KEY_INOUT,
    DVD_KEY_MUTE,
    DVD_KEY_MENU,
    DVD_KEY_BACK,
    DVD_KEY_SET,
    DVD_KEY_NEXT,
    DVD_KEY_PREVIOUS,
    DVD_KEY_STOP,
    DVD_KEY_PAUSE,
    DVD_KEY_UP,
    DVD_KEY_DOWN,
    DVD_KEY_LEFT,
    DVD_KEY_RIGHT,
    DVD_KEY_OK,
    DVD_KEY_PLAY,
    DVD_KEY_COUNT
};

// The DVD player remote keypad: each of its sixteen keys sends one of the
// operator's command texts through the conference host when clicked. Its
// texts, m_strCommands in EDvdCommand order, are those of CKBDvdTexts.
class CArrangeKBDvd : public CArrangeKeypadTexts<CKBDvdTexts, CKBDvdCmd>
{
    Q_OBJECT
public:
    CArrangeKBDvd();
    ~CArrangeKBDvd() override;

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void pressAt(const QPointF& pos) override;
    // The row, then the Play column, which older tables lack and the first
    // save adds.
    void save(QSqlQuery* query) override;

    // The command position of a key.
    static int commandOfKey(int key);
    // The command text of a key.
    QString keyText(int key) const override;

protected:
    int artworkVariant(int language) const override;
    QString backgroundPicture(int variant) const override;
    QString keyPicture(int key, bool pressed, int variant) const override;
};

#endif
