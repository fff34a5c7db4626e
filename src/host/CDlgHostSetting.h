/*
 * Declares a dialog whose three button groups, check boxes, combo boxes and count boxes each lead
 * to a private slot. The accessors return the live controls, but these react differently to
 * changes made in code: check boxes and combo boxes run their slots, while checking a group button
 * or setting a count does not. The slots use the button ids and combo indexes as host values.
 */
#ifndef KEL_HOST_CDLGHOSTSETTING_H
#define KEL_HOST_CDLGHOSTSETTING_H

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

// "Host Settings": every control writes its host setting and sends its
// command at once; there is nothing to confirm or undo.
class CDlgHostSetting : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgHostSetting(QWidget* parent = nullptr);

    QButtonGroup* displayGroup() const { return m_pDisplayGroup; }
    QButtonGroup* micModeGroup() const { return m_pMicModeGroup; }
    QButtonGroup* maxSpeakGroup() const { return m_pMaxSpeakGroup; }
    QCheckBox* mustSignBox() const { return m_pMustSign; }
    QCheckBox* firstEnableBox() const { return m_pFirstEnable; }
    QCheckBox* anonymityBox() const { return m_pAnonymity; }
    QComboBox* voteTypeCombo() const { return m_pVoteType; }
    QComboBox* signTypeCombo() const { return m_pSignType; }
    QSpinBox* voteSumSpin() const { return m_pVoteSum; }
    QSpinBox* signSumSpin() const { return m_pSignSum; }

private Q_SLOTS:
    void sl_clickEVFDDisplayMode(int buttonid);
    void sl_clickMicGroupBtton(int buttonid);
    void sl_clickMaxSpeakBtton(int buttonid);
    void sl_setVoteLimit(int);
    void sl_setSignLimit(int nIndex);
    void sl_VoteUserEditingFinished();
    void sl_SignUserEditingFinished();
    int sl_clickMustSign(int state);
    int sl_clickFirstEnable(int state);
    int sl_clickAnonymityVote(int state);

private:
    // The apply helpers only adjust controls; storing the type in the host is left to the slots.
    void applyVoteType(int kind);
    void applySignType(int kind);
    QPushButton* addButton(QButtonGroup* group, const QString& text, int id);

    // Button groups are children of the dialog and are deleted with it.
    QButtonGroup* m_pDisplayGroup;
    QButtonGroup* m_pMicModeGroup;
    QButtonGroup* m_pMaxSpeakGroup;
    QCheckBox* m_pMustSign;
    QCheckBox* m_pFirstEnable;
    QCheckBox* m_pAnonymity;
    QComboBox* m_pVoteType;
    QComboBox* m_pSignType;
    QSpinBox* m_pVoteSum;
    QSpinBox* m_pSignSum;
};

#endif
