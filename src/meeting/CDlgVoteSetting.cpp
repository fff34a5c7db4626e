#include "meeting/CDlgVoteSetting.h"

#include "app/Globals.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeVote.h"
#include "scene/CArrangeScene.h"
#include "tools/CAction_DlgVoteSetting.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The counting type and custom count of a vote, election or rating button;
// null for any other item. The three buttons share no base of their own.
struct Counting
{
    int* type = nullptr;
    int* customNum = nullptr;
    explicit operator bool() const { return type; }
};

template <class Button>
bool countingAs(QGraphicsItem* gi, Counting& counting)
{
    auto* button = dynamic_cast<Button*>(gi);
    if (!button)
        return false;
    counting.type = &button->m_nType;
    counting.customNum = &button->m_nCustomNum;
    return true;
}

Counting countingOf(QGraphicsItem* gi)
{
    Counting counting;
    if (!countingAs<CArrangeVote>(gi, counting) && !countingAs<CArrangeElect>(gi, counting))
        countingAs<CArrangeRate>(gi, counting);
    return counting;
}

QList<QGraphicsItem*> selectionOf(QGraphicsScene* scene)
{
    if (auto* page = qobject_cast<CArrangeScene*>(scene))
        return page->selectedItemsInOrder();
    return scene->selectedItems();
}

}

CDlgVoteSetting::CDlgVoteSetting(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Voting Settings"));
    setFixedSize(200, 150);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* typeRow = new QHBoxLayout;
    m_labelType.setText(tr("Vote Type"));
    m_comboType.addItem(tr("All Senator"));
    m_comboType.addItem(tr("Sign-in Person Amount Select"));
    m_comboType.addItem(tr("Customize"));
    m_comboType.setFixedWidth(120);
    typeRow->addWidget(&m_labelType);
    typeRow->addWidget(&m_comboType);
    connect(&m_comboType, &QComboBox::currentIndexChanged, this, &CDlgVoteSetting::setShapeIndex);

    auto* countRow = new QHBoxLayout;
    m_labelCount.setText(tr("Customize"));
    m_spinCount.setRange(1, 4000);
    m_spinCount.setValue(1000);
    m_spinCount.setFixedWidth(120);
    m_spinCount.setEnabled(false);
    countRow->addWidget(&m_labelCount);
    countRow->addWidget(&m_spinCount);

    auto* buttonRow = new QHBoxLayout;
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    buttonRow->addWidget(m_pBtnOk);
    buttonRow->addWidget(m_pBtnCancel);
    // Both act when the mouse button goes down on them.
    connect(m_pBtnOk, &QPushButton::pressed, this, &CDlgVoteSetting::sl_ok);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &QDialog::close);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(typeRow);
    mainLayout->addLayout(countRow);
    mainLayout->addLayout(buttonRow);
    setModal(true);

    initFromSelection();
}

void CDlgVoteSetting::openModal(QWidget* parent)
{
    auto* dlg = new CDlgVoteSetting(parent);
    dlg->exec();
}

void CDlgVoteSetting::initFromSelection()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.size() != 1)
        return;
    const Counting counting = countingOf(selected.first());
    if (!counting)
        return;
    m_spinCount.setEnabled(false);
    m_spinCount.setValue(*counting.customNum);
    // A change of entry enables the count box for "Customize".
    m_comboType.setCurrentIndex(*counting.type);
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
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    QMap<QGraphicsItem*, QPair<int, int>> oldValues;
    QMap<QGraphicsItem*, QPair<int, int>> newValues;
    for (QGraphicsItem* gi : selectionOf(scene)) {
        const Counting counting = countingOf(gi);
        if (!counting)
            continue;
        oldValues.insert(gi, qMakePair(*counting.type, *counting.customNum));
        // The count is taken also when the box is disabled.
        *counting.type = m_comboType.currentIndex();
        *counting.customNum = m_spinCount.value();
        newValues.insert(gi, qMakePair(*counting.type, *counting.customNum));
    }
    // Every OK is one step, also when nothing changed; the values are set
    // already, so the command only records them.
    new CAction_DlgVoteSetting(oldValues, newValues);
    close();
}
