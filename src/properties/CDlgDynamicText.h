#ifndef KEL_PROPERTIES_CDLGDYNAMICTEXT_H
#define KEL_PROPERTIES_CDLGDYNAMICTEXT_H

#include <QComboBox>
#include <QDialog>
#include <QLabel>

class QLineEdit;
class QPushButton;

// "Dynamic Text Type": the caption and the statistic of the selected
// dynamic texts.
class CDlgDynamicText : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgDynamicText(QWidget* parent = nullptr);

    // "Set Dynamic Text" of the meeting-edit context menu.
    static void openForSelection();

    void loadFromSelection();
    QLineEdit* captionEdit() const { return m_pCaptionEdit; }
    QComboBox* typeBox() { return &m_typeBox; }

public Q_SLOTS:
    void sl_ok();
    void sl_cancel();
    void sl_AdvancedSetting();

private:
    QLabel* m_pCaptionLabel;
    QLineEdit* m_pCaptionEdit;
    QPushButton* m_pAdvancedButton;
    QLabel m_typeLabel;
    QComboBox m_typeBox;
    // Loaded from one item: OK applies both fields. Otherwise (several
    // items) OK applies only the fields the operator changed.
    bool m_bLoaded = false;
    bool m_bTypeChanged = false;
    bool m_bCaptionChanged = false;
};

#endif
