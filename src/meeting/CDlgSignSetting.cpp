#include "meeting/CDlgSignSetting.h"

#include "app/Globals.h"
#include "meeting/CArrangeSign.h"
#include "scene/CArrangeScene.h"
#include "tools/CAction_DlgMeetSetting.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QList<QGraphicsItem*> selectionOf(QGraphicsScene* scene)
{
    if (auto* page = qobject_cast<CArrangeScene*>(scene))
        return page->selectedItemsInOrder();
    return scene->selectedItems();
}

}

CDlgSignSetting::CDlgSignSetting(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sign-in Settings"));
    setFixedSize(200, 150);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* typeRow = new QHBoxLayout;
    m_labelType.setText(tr(" Person Amount Selection"));
    m_comboType.addItem(tr("Total Attendance"));
    m_comboType.addItem(tr("Customize"));
    m_comboType.setFixedWidth(130);
    typeRow->addWidget(&m_labelType);
    typeRow->addWidget(&m_comboType);
    connect(&m_comboType, &QComboBox::currentIndexChanged, this, &CDlgSignSetting::setDisabled);

    auto* countRow = new QHBoxLayout;
    m_labelCount.setText(tr("Customize Persons"));
    m_spinCount.setRange(1, 4000);
    m_spinCount.setValue(1000);
    m_spinCount.setFixedWidth(120);
    // The combo starts at "Total Attendance", which uses no count.
    m_spinCount.setEnabled(false);
    countRow->addWidget(&m_labelCount);
    countRow->addWidget(&m_spinCount);

    auto* buttonRow = new QHBoxLayout;
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    buttonRow->addWidget(m_pBtnOk);
    buttonRow->addWidget(m_pBtnCancel);
    // Both act when the mouse button goes down on them.
    connect(m_pBtnOk, &QPushButton::pressed, this, &CDlgSignSetting::sl_ok);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &QDialog::close);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(typeRow);
    mainLayout->addLayout(countRow);
    mainLayout->addLayout(buttonRow);
    setModal(true);

    initFromSelection();
}

void CDlgSignSetting::openModal(QWidget* parent)
{
    auto* dlg = new CDlgSignSetting(parent);
    dlg->exec();
}

void CDlgSignSetting::initFromSelection()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.size() != 1)
        return;
    auto* button = dynamic_cast<CArrangeSign*>(selected.first());
    if (!button)
        return;
    m_spinCount.setEnabled(false);
    m_spinCount.setValue(button->m_nCustomNum);
    // A change of entry enables the count box for "Customize".
    m_comboType.setCurrentIndex(button->m_nType);
}

void CDlgSignSetting::setDisabled(int index)
{
    m_spinCount.setEnabled(index != 0);
}

void CDlgSignSetting::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    QMap<QGraphicsItem*, QPair<int, int>> oldValues;
    QMap<QGraphicsItem*, QPair<int, int>> newValues;
    for (QGraphicsItem* gi : selectionOf(scene)) {
        auto* button = dynamic_cast<CArrangeSign*>(gi);
        if (!button)
            continue;
        oldValues.insert(gi, qMakePair(button->m_nType, button->m_nCustomNum));
        // The count is taken also when the box is disabled.
        button->m_nType = m_comboType.currentIndex();
        button->m_nCustomNum = m_spinCount.value();
        newValues.insert(gi, qMakePair(button->m_nType, button->m_nCustomNum));
    }
    // Every OK is one step, also when nothing changed; the values are set
    // already, so the command only records them.
    new CAction_DlgMeetSetting(oldValues, newValues);
    close();
}
