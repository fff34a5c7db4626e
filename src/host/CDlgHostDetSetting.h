/*
 * Declares a dialog of paired sliders and spin boxes, check boxes and two language buttons, with
 * accessors that hand out the live widgets. The slots listen to the widgets' own signals, so a
 * level or check box changed through an accessor takes the same path as a change by the user. The
 * dialog owns the widgets, and the pointers end with it.
 */
#ifndef KEL_HOST_CDLGHOSTDETSETTING_H
#define KEL_HOST_CDLGHOSTDETSETTING_H

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSlider;
class QSpinBox;

// "CCU Advanced Settings": levels, switches and the host's language, each
// written to the host settings and sent the moment it changes.
class CDlgHostDetSetting : public QDialog
{
    Q_OBJECT
public:
    // The four level rows, top to bottom.
    enum Level { InputLevel, OutputLevel, BassLevel, TrebleLevel };

    explicit CDlgHostDetSetting(QWidget* parent = nullptr);

    // The level is used directly as an array index, so it must be one of the four enum values.
    QSlider* slider(Level level) const { return m_pSliders[level]; }
    QSpinBox* spinBox(Level level) const { return m_pSpins[level]; }
    QCheckBox* speakerBox() const { return m_pSpeaker; }
    QCheckBox* chairSignBox() const { return m_pChairSign; }
    QCheckBox* chairVoteBox() const { return m_pChairVote; }
    QCheckBox* teaBox() const { return m_pTea; }
    QCheckBox* cardCheckBox() const { return m_pCardCheck; }
    QCheckBox* needCardBox() const { return m_pNeedCard; }
    QCheckBox* versionBox() const { return m_pVersion; }
    // Calling setChecked on a language button changes only its look; the slots run on pressed,
    // which click() does emit.
    QPushButton* chineseButton() const { return m_pChinese; }
    QPushButton* englishButton() const { return m_pEnglish; }

private Q_SLOTS:
    void sl_clickInputVolSlider(int val);
    void sl_clickOutputVolSlider(int val);
    void sl_clickHighVolSlider(int val);
    void sl_clickLowVolSlider(int val);
    int sl_clickSpeakCheckBox(int state);
    int sl_clickRegCheckBox(int state);
    int sl_clickVoteCheckBox(int state);
    int sl_clickTeaApplayCheckBox(int state);
    int sl_clickCardCheckBox(int state);
    int sl_usedNeedCardBox(int state);
    int sl_clickVersionCheckBox(int state);
    void sl_clickChinaButton();
    void sl_clickEnglishButton();

private:
    QSlider* m_pSliders[4];
    QSpinBox* m_pSpins[4];
    QCheckBox* m_pSpeaker;
    QCheckBox* m_pChairSign;
    QCheckBox* m_pChairVote;
    QCheckBox* m_pTea;
    QCheckBox* m_pCardCheck;
    QCheckBox* m_pNeedCard;
    QCheckBox* m_pVersion;
    QButtonGroup* m_pLanguage;
    QPushButton* m_pChinese;
    QPushButton* m_pEnglish;
};

#endif
