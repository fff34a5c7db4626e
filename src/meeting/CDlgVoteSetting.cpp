#include "meeting/CDlgVoteSetting.h"

#include "meeting/CAction_DlgVoteSetting.h"
#include "meeting/RunButtonItem.h"
#include "meeting/RunCountSetting.h"
#include "platform/prompts/Prompts.h"

#include <QPushButton>

namespace {

// A vote, election or rating button.
RunCountSetting::Counting countingOf(QGraphicsItem* gi)
{
    RunCountSetting::Counting counting;
    auto* button = dynamic_cast<RunButtonItem*>(gi);
    if (button && !button->isSignButton())
        RunCountSetting::countingAs<RunButtonItem>(gi, counting);
    return counting;
}

}

CDlgVoteSetting::CDlgVoteSetting(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Voting Settings"));
    m_labelType.setText(tr("Vote Type"));
    m_comboType.addItem(tr("All Senator"));
    m_comboType.addItem(tr("Sign-in Person Amount Select"));
    m_comboType.addItem(tr("Customize"));
    m_labelCount.setText(tr("Customize"));
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    RunCountSetting::layOut(this, m_labelType, m_comboType, 120, m_labelCount, m_spinCount, m_pBtnOk, m_pBtnCancel);

    connect(&m_comboType, &QComboBox::currentIndexChanged, this, &CDlgVoteSetting::setShapeIndex);
    // Both act when the mouse button goes down on them.
    connect(m_pBtnOk, &QPushButton::pressed, this, &CDlgVoteSetting::sl_ok);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &QDialog::close);

    initFromSelection();
}

void CDlgVoteSetting::openModal(QWidget* parent)
{
    auto* dlg = new CDlgVoteSetting(parent);
    Prompts::runDialog(dlg);
}

void CDlgVoteSetting::initFromSelection()
{
    RunCountSetting::loadSelection(countingOf, m_comboType, m_spinCount);
}

void CDlgVoteSetting::setShapeIndex(int nIndex)
{
    if (nIndex == 0 || nIndex == 1)
        m_spinCount.setEnabled(false);
    else if (nIndex == 2)
        m_spinCount.setEnabled(true);
}

void CDlgVoteSetting::sl_ok()
{
    RunCountSetting::Values oldValues;
    RunCountSetting::Values newValues;
    // The count is taken also when the box is disabled.
    if (!RunCountSetting::applyToSelection(countingOf, m_comboType.currentIndex(), m_spinCount.value(), oldValues,
                                           newValues))
        return;
    // Every OK is one step, also when nothing changed; the values are set
    // already, so the command only records them.
    new CAction_DlgVoteSetting(oldValues, newValues);
    close();
}
