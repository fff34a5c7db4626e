#include "meeting/CDlgSignSetting.h"

#include "meeting/CAction_DlgMeetSetting.h"
#include "meeting/CArrangeSign.h"
#include "meeting/RunCountSetting.h"
#include "platform/prompts/Prompts.h"

#include <QPushButton>

namespace {

RunCountSetting::Counting countingOf(QGraphicsItem* gi)
{
    RunCountSetting::Counting counting;
    RunCountSetting::countingAs<CArrangeSign>(gi, counting);
    return counting;
}

}

CDlgSignSetting::CDlgSignSetting(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sign-in Settings"));
    m_labelType.setText(tr(" Person Amount Selection"));
    m_comboType.addItem(tr("Total Attendance"));
    m_comboType.addItem(tr("Customize"));
    m_labelCount.setText(tr("Customize Persons"));
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    RunCountSetting::layOut(this, m_labelType, m_comboType, 130, m_labelCount, m_spinCount, m_pBtnOk, m_pBtnCancel);

    connect(&m_comboType, &QComboBox::currentIndexChanged, this, &CDlgSignSetting::setDisabled);
    // Both act when the mouse button goes down on them.
    connect(m_pBtnOk, &QPushButton::pressed, this, &CDlgSignSetting::sl_ok);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &QDialog::close);

    initFromSelection();
}

void CDlgSignSetting::openModal(QWidget* parent)
{
    auto* dlg = new CDlgSignSetting(parent);
    Prompts::runDialog(dlg);
}

void CDlgSignSetting::initFromSelection()
{
    RunCountSetting::loadSelection(countingOf, m_comboType, m_spinCount);
}

void CDlgSignSetting::setDisabled(int index)
{
    m_spinCount.setEnabled(index != 0);
}

void CDlgSignSetting::sl_ok()
{
    RunCountSetting::Values oldValues;
    RunCountSetting::Values newValues;
    // The count is taken also when the box is disabled.
    if (!RunCountSetting::applyToSelection(countingOf, m_comboType.currentIndex(), m_spinCount.value(), oldValues,
                                           newValues))
        return;
    // Every OK is one step, also when nothing changed; the values are set
    // already, so the command only records them.
    new CAction_DlgMeetSetting(oldValues, newValues);
    close();
}
