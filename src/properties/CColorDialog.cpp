/*
 * Dialog that sets the fill colour and alpha of the selected CArrangeColor items. The colour comes
 * from a separate colour window by way of sl_accept, the alpha from the spin box, and sl_ok joins
 * the two, applies them to each item and passes the old and new values to a CAction_FillColor.
 */
#include "properties/CColorDialog.h"

#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeColor.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_FillColor.h"

#include <QColorDialog>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CColorDialog::CColorDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Color Setting"));
    setFixedSize(200, 150);
    setUpItemDialog(this, Qt::WindowCloseButtonHint);

    m_pColorButton = new QPushButton(tr("Color"), this);
    m_pColorButton->setFixedWidth(180);
    m_pTransparencyBox = new QSpinBox(this);
    // The value is used directly as the alpha channel, so 0 is fully transparent and 255 opaque.
    m_pTransparencyBox->setRange(0, 255);
    m_pTransparencyBox->setValue(0);
    m_pTransparencyBox->setFixedWidth(100);
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pColorButton);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Transparency"), this));
    row->addWidget(m_pTransparencyBox);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Created without a parent, so no other object deletes it and the destructor has to.
    m_pColorWindow = new QColorDialog(nullptr);
    m_pColorWindow->setModal(true);
    connect(m_pColorButton, &QPushButton::pressed, m_pColorWindow, &QWidget::show);
    // colorSelected comes only when the colour window is confirmed; cancelling it keeps the
    // earlier choice.
    connect(m_pColorWindow, &QColorDialog::colorSelected, this, &CColorDialog::sl_accept);
    connect(ok, &QPushButton::pressed, this, &CColorDialog::sl_ok);
    connect(cancel, &QPushButton::pressed, this, &QWidget::close);
}

CColorDialog::~CColorDialog()
{
    delete m_pColorWindow;
}

void CColorDialog::openForSelection()
{
    openLoadedForSelection<CColorDialog>(nullptr);
}

void CColorDialog::loadFromSelection()
{
    auto* item = soleSelected<CArrangeColor>(currentScene());
    // Without a single matching item nothing is loaded, and m_chosenColor stays as it was.
    if (!item)
        return;
    m_pTransparencyBox->setValue(item->m_nFillOpacity);
    m_pColorWindow->setCurrentColor(item->m_fillColor);
    showColorOnButton(m_pColorButton, item->m_fillColor);
    m_chosenColor = item->m_fillColor;
}

void CColorDialog::sl_accept(QColor color)
{
    m_chosenColor = color;
    showColorOnButton(m_pColorButton, color);
}

void CColorDialog::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    // With no current scene the dialog stays open and nothing changes.
    if (!scene)
        return;
    const int alpha = m_pTransparencyBox->value();
    QMap<QGraphicsItem*, CFillColorValue> oldValues, newValues;
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* item = dynamic_cast<CArrangeColor*>(gi);
        if (!item)
            continue;
        // The old values must be taken before the item is written below, or undo would have
        // nothing to go back to.
        oldValues[gi] = CFillColorValue{item->m_nFillOpacity, item->m_fillColor};
        // With no colour chosen (several items, nothing picked) each item
        // keeps its own red, green and blue.
        const QColor rgb = m_chosenColor.isValid() ? m_chosenColor : item->m_fillColor;
        item->m_nFillOpacity = alpha;
        // Any alpha in the picked colour is replaced: (10, 20, 30) with a box value of 128 is
        // stored as (10, 20, 30, 128). The opacity field and the colour's alpha thus hold the same
        // number.
        item->m_fillColor = QColor(rgb.red(), rgb.green(), rgb.blue(), alpha);
        newValues[gi] = CFillColorValue{item->m_nFillOpacity, item->m_fillColor};
    }
    new CAction_FillColor(oldValues, newValues);
    // A null rectangle repaints the whole scene.
    scene->update(QRectF());
    close();
}
