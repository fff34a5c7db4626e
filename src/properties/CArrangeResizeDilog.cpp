/*
 * Modal dialog that gives the selected items of a scene a typed width, height or both. It notes
 * the items' sizes on opening, tracks which box was edited, and on OK resizes the items and hands
 * the sizes before and after to a CAction_Size.
 */
#include "properties/CArrangeResizeDilog.h"

#include "platform/prompts/Prompts.h"
#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeItem.h"
#include "scene/WindowHooks.h"
#include "tools/CAction_Size.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Cuts fractions off instead of rounding: 120.7 by 80.2 becomes 120 by 80.
QSize truncatedSize(QGraphicsItem* item)
{
    const QRectF r = item->boundingRect();
    return QSize(int(r.width()), int(r.height()));
}
}

CArrangeResizeDilog::CArrangeResizeDilog(QWidget* parent, QGraphicsScene* scene)
    : QDialog(parent)
    , m_pScene(scene)
    , m_dNewWidth(-1.0)
    , m_dNewHeight(-1.0)
    , m_bWidthChanged(false)
    , m_bHeightChanged(false)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    auto* widthLabel = new QLabel(tr("Width"), this);
    auto* heightLabel = new QLabel(tr("Height"), this);
    m_pWidthBox = new QSpinBox(this);
    m_pHeightBox = new QSpinBox(this);
    // A spin box stops at 99 by default, which would clamp larger sizes as they are loaded.
    m_pWidthBox->setMaximum(5000);
    m_pHeightBox->setMaximum(5000);
    m_pOkButton = new QPushButton(tr("OK"), this);

    auto* layout = new QVBoxLayout(this);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(heightLabel);
    heightRow->addWidget(m_pHeightBox);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(widthLabel);
    widthRow->addWidget(m_pWidthBox);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_pOkButton);
    layout->addLayout(heightRow);
    layout->addLayout(widthRow);
    layout->addLayout(buttonRow);

    loadFromSelection();

    // Connected after loading, so the loaded values count as unchanged.
    connect(m_pOkButton, &QPushButton::clicked, this, &CArrangeResizeDilog::sl_prop_Resize);
    connect(m_pWidthBox, &QSpinBox::valueChanged, this, &CArrangeResizeDilog::sl_wValueChanged);
    connect(m_pHeightBox, &QSpinBox::valueChanged, this, &CArrangeResizeDilog::sl_hValueChanged);

    m_oldSizes.clear();
    if (m_pScene) {
        for (QGraphicsItem* item : m_pScene->selectedItems())
            m_oldSizes[item] = truncatedSize(item);
    }
}

void CArrangeResizeDilog::openForScene(QGraphicsScene* scene)
{
    auto* dlg = new CArrangeResizeDilog(WindowHooks::window(), scene);
    Prompts::runDialog(dlg);
}

void CArrangeResizeDilog::loadFromSelection()
{
    // Without a single matching item there is no size to show, so both boxes stay at 0.
    auto* item = soleSelected<CArrangeItem>(m_pScene);
    if (!item)
        return;
    m_pWidthBox->setValue(int(item->width()));
    m_pHeightBox->setValue(int(item->height()));
}

void CArrangeResizeDilog::sl_wValueChanged(int nValue)
{
    // The flag is set by any change of value and never taken back, so going from 120 to 130 and
    // back to 120 still applies 120. An untouched box leaves an item's 120.7 as it is, although it
    // shows 120.
    m_bWidthChanged = true;
    m_dNewWidth = nValue;
}

void CArrangeResizeDilog::sl_hValueChanged(int nValue)
{
    m_bHeightChanged = true;
    m_dNewHeight = nValue;
}

void CArrangeResizeDilog::sl_prop_Resize()
{
    // The same list serves both loops, so sizes are recorded for exactly the items that were
    // visited. Items that are not a CArrangeItem are not resized but still get an entry.
    const QList<QGraphicsItem*> selection = m_pScene ? m_pScene->selectedItems() : QList<QGraphicsItem*>();
    for (QGraphicsItem* gi : selection) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (!item)
            continue;
        if (m_bWidthChanged)
            item->setWidth(m_dNewWidth);
        if (m_bHeightChanged)
            item->setHeight(m_dNewHeight);
    }
    m_newSizes.clear();
    for (QGraphicsItem* gi : selection)
        m_newSizes[gi] = truncatedSize(gi);
    new CAction_Size(m_oldSizes, m_newSizes);
    // A null rectangle makes the whole scene repaint.
    if (m_pScene)
        m_pScene->update(QRectF());
    accept();
    close();
}
