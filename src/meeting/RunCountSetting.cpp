/*
 * Builds the rows of a counting dialog, fills them from the one selected button and writes the
 * chosen values back to the selection. The caller's countingOf decides which items take part and
 * hands out pointers to their values, so a write lands in the button at once. The caller gets old
 * and new values to record the undo step itself.
 */
#include "meeting/RunCountSetting.h"

#include "platform/widgets/TextFit.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneGlobals.h"
#include "scene/SoleSelection.h"

#include <QComboBox>
#include <QDialog>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace RunCountSetting {

void layOut(QDialog* dialog, QLabel& typeLabel, QComboBox& type, int typeWidth, QLabel& countLabel,
            QSpinBox& count, QPushButton* ok, QPushButton* cancel)
{
    dialog->setFixedSize(200, 150);
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // Closing deletes the dialog, so it must be created with new.
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto* typeRow = new QHBoxLayout;
    setFixedWidthForText(&type, typeWidth);
    typeRow->addWidget(&typeLabel);
    typeRow->addWidget(&type);

    auto* countRow = new QHBoxLayout;
    // The range comes before the value: a spin box starts with 0 to 99 and would cut 1000 down to
    // 99.
    count.setRange(1, 4000);
    count.setValue(1000);
    count.setFixedWidth(120);
    count.setEnabled(false);
    countRow->addWidget(&countLabel);
    countRow->addWidget(&count);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);

    auto* mainLayout = new QVBoxLayout(dialog);
    mainLayout->addLayout(typeRow);
    mainLayout->addLayout(countRow);
    mainLayout->addLayout(buttonRow);
    setFixedSizeForLayout(dialog, QSize(200, 150));
    dialog->setModal(true);
}

void loadSelection(CountingOf countingOf, QComboBox& type, QSpinBox& count)
{
    QGraphicsItem* item = soleSelectedItem(currentScene());
    if (!item)
        return;
    const Counting counting = countingOf(item);
    if (!counting)
        return;
    count.setEnabled(false);
    // The box clamps to its range: a stored 0 shows as 1, and 5000 as 4000.
    count.setValue(*counting.customNum);
    // A change of entry enables the count box for a custom count.
    type.setCurrentIndex(*counting.type);
}

bool applyToSelection(CountingOf countingOf, int type, int count, Values& oldValues, Values& newValues)
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return false;
    // A scene of another class gives its selection in no particular order.
    auto* page = qobject_cast<CArrangeScene*>(scene);
    const QList<QGraphicsItem*> selection = page ? page->selectedItemsInOrder() : scene->selectedItems();
    for (QGraphicsItem* gi : selection) {
        const Counting counting = countingOf(gi);
        if (!counting)
            continue;
        // Taken before the writes below, which change the values counting points to.
        oldValues.insert(gi, qMakePair(*counting.type, *counting.customNum));
        *counting.type = type;
        *counting.customNum = count;
        newValues.insert(gi, qMakePair(*counting.type, *counting.customNum));
    }
    // True even when countingOf took no item; both maps then gain nothing.
    return true;
}

} // namespace RunCountSetting
