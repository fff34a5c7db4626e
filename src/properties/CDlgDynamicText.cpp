/*
 * Edits the caption and the type of the selected dynamic text items. The constructor fills the
 * controls from a sole selected item and only then starts watching them for changes. On OK, the
 * loaded flag and the two change flags decide which of the fields are written to each dynamic text
 * in the selection. The advanced button opens a separate text dialog whose result flows back into
 * the caption field.
 */
#include "properties/CDlgDynamicText.h"

#include "platform/prompts/Prompts.h"
#include "properties/CDlgSetText.h"
#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CFindData.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"
#include "tools/CAction_DynamicText.h"

#include <QGraphicsScene>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

CDlgDynamicText::CDlgDynamicText(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Dynamic Text Type"));
    setFixedSize(300, 150);
    setUpItemDialog(this);

    m_pCaptionLabel = new QLabel(tr("Label:"), this);
    m_pCaptionEdit = new QLineEdit(this);
    m_pAdvancedButton = new QPushButton(tr("Advanced"), this);
    m_typeLabel.setText(tr("Type:"));
    // The combo index is stored as the item's type, so the order of g_dynamicTypeNames gives the
    // stored numbers their meaning.
    for (const QString& caption : qAsConst(g_dynamicTypeNames))
        m_typeBox.addItem(caption);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* ok = new QPushButton(tr("OK"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pCaptionLabel, 0, 0);
    grid->addWidget(m_pCaptionEdit, 0, 1);
    grid->addWidget(m_pAdvancedButton, 0, 2);
    grid->addWidget(&m_typeLabel, 1, 0);
    grid->addWidget(&m_typeBox, 1, 1, 1, 2);
    grid->addWidget(cancel, 2, 1, Qt::AlignRight);
    grid->addWidget(ok, 2, 2);

    connect(ok, &QPushButton::pressed, this, &CDlgDynamicText::sl_ok);
    connect(cancel, &QPushButton::clicked, this, &CDlgDynamicText::sl_cancel);
    connect(m_pAdvancedButton, &QPushButton::clicked, this, &CDlgDynamicText::sl_AdvancedSetting);
    // Loading comes before the two connections below, so that neither filling the list nor loading
    // an item marks a field as changed.
    loadFromSelection();
    connect(&m_typeBox, &QComboBox::currentIndexChanged, this, [this]() { m_bTypeChanged = true; });
    connect(m_pCaptionEdit, &QLineEdit::textChanged, this, [this]() { m_bCaptionChanged = true; });
}

void CDlgDynamicText::openForSelection()
{
    auto* dlg = new CDlgDynamicText(WindowHooks::window());
    Prompts::runDialog(dlg);
}

void CDlgDynamicText::loadFromSelection()
{
    auto* item = soleSelected<CArrangeDynamicText>(currentScene());
    // Without a sole dynamic text m_bLoaded stays false, and OK then depends on the change flags
    // alone.
    if (!item)
        return;
    m_typeBox.setCurrentIndex(item->m_nDynamicType);
    m_pCaptionEdit->setText(item->m_strText);
    m_bLoaded = true;
}

void CDlgDynamicText::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    // With three texts selected and only the caption edited, setType is false and setCaption is
    // true: all three get the new caption and each keeps its own type.
    const bool setType = m_bLoaded || m_bTypeChanged;
    const bool setCaption = m_bLoaded || m_bCaptionChanged;
    const int type = m_typeBox.currentIndex();
    QMap<QGraphicsItem*, int> oldTypes, newTypes;
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* item = dynamic_cast<CArrangeDynamicText*>(gi);
        if (!item)
            continue;
        if (setType) {
            oldTypes[gi] = item->m_nDynamicType;
            newTypes[gi] = type;
            item->m_nDynamicType = type;
        }
        if (setCaption)
            item->m_strText = m_pCaptionEdit->text();
    }
    // The maps stay empty when no type was written, and no undo action is made for an empty
    // change.
    if (!newTypes.isEmpty())
        new CAction_DynamicText(oldTypes, newTypes);
    scene->update(QRectF());
    accept();
}

void CDlgDynamicText::sl_cancel()
{
    close();
}

void CDlgDynamicText::sl_AdvancedSetting()
{
    auto* dlg = new CDlgSetText(WindowHooks::window());
    // Setting the text emits textChanged when it differs, so a caption from the advanced dialog
    // counts as changed just like a typed one.
    connect(dlg, &CDlgSetText::si_setText, m_pCaptionEdit, &QLineEdit::setText);
    dlg->show();
}
