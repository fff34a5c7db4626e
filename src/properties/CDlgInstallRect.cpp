/*
 * Edits the border of the selected shapes: thickness, line type, colour and transparency. The
 * constructor builds the controls, connects them to the change marks and then loads a sole
 * selected shape, in that order. On OK each shape in the selection gets the properties whose mark
 * is set and keeps the others. Its border before and after goes into one undo action. The colour
 * takes a path of its own, through a separate colour window and m_chosenColor.
 */
#include "properties/CDlgInstallRect.h"

#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextFit.h"
#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeShape.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"
#include "tools/CAction_BordAClor.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QIcon>
#include <QSlider>
#include <QVBoxLayout>

CDlgInstallRect::CDlgInstallRect(QWidget* parent)
    : QDialog(parent)
    , m_colorWindow(nullptr)
    , m_bOpacityChanged(false)
    , m_bColorChanged(false)
    , m_bStyleChanged(false)
    , m_bSizeChanged(false)
{
    setWindowTitle(tr("Frame and Color"));
    setFixedSize(220, 150);
    setUpItemDialog(this);

    m_thicknessLabel.setText(tr("Frame Thickness"));
    m_pSlider = new QSlider(Qt::Horizontal);
    m_pSlider->setSingleStep(1);
    m_pSlider->setRange(0, 6);
    m_pSlider->setValue(1);
    m_pSlider->setFixedWidth(65);
    m_thicknessBox.setRange(0, 6);
    m_thicknessBox.setValue(0);
    // Slider and box drive each other. The loop ends by itself, because setting a value that a
    // control already has emits no signal.
    connect(&m_thicknessBox, &QSpinBox::valueChanged, m_pSlider, &QSlider::setValue);
    connect(m_pSlider, &QSlider::valueChanged, &m_thicknessBox, &QSpinBox::setValue);

    m_typeLabel.setText(tr("Frame Type"));
    m_typeBox.setFixedWidth(120);
    // The position in this list is the number stored as the border style, so entries must not be
    // reordered or inserted in the middle. Picking "Dotted Line", for example, stores 2.
    const QString types[] = {tr("None"), tr("Continuous Line"), tr("Dotted Line"), tr("Dot Line"),
                             tr("Dot Dash Line"), tr("Dashed Line"), tr("Customize")};
    for (const QString& t : types)
        m_typeBox.addItem(QIcon(), t);

    m_colorLabel.setText(tr("Frame Color"));
    m_colorButton.setText(tr("Setting"));
    m_colorButton.setFixedWidth(120);
    // colorSelected comes only when the colour window is confirmed, not while the operator tries
    // colours or when loading sets the current one. Two slots listen to it: sl_accept keeps the
    // colour and sl_changeColor, connected further down, sets the mark.
    connect(&m_colorWindow, &QColorDialog::colorSelected, this, &CDlgInstallRect::sl_accept);
    connect(&m_colorButton, &QPushButton::pressed, &m_colorWindow, &QWidget::show);
    // The colour window has no parent and is a window of its own; being modal, it blocks this
    // dialog while it is open.
    m_colorWindow.setModal(true);

    m_transparencyLabel.setText(tr("Transparency"));
    m_transparencyBox.setRange(0, 255);
    m_transparencyBox.setValue(0);
    m_transparencyBox.setFixedWidth(100);

    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(ok, &QPushButton::pressed, this, &CDlgInstallRect::sl_ok);
    connect(cancel, &QPushButton::pressed, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(&m_thicknessLabel);
    r1->addWidget(m_pSlider);
    r1->addWidget(&m_thicknessBox);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(&m_typeLabel);
    r2->addWidget(&m_typeBox);
    auto* r3 = new QHBoxLayout;
    r3->addWidget(&m_colorLabel);
    r3->addWidget(&m_colorButton);
    auto* r4 = new QHBoxLayout;
    r4->addWidget(&m_transparencyLabel);
    r4->addWidget(&m_transparencyBox);
    auto* r5 = new QHBoxLayout;
    r5->addWidget(ok);
    r5->addWidget(cancel);
    // Adding the rows makes this dialog the parent of the widgets in them. Those held as members
    // are destroyed before the QDialog base deletes its remaining children, so none is deleted
    // twice.
    for (QHBoxLayout* r : {r1, r2, r3, r4, r5})
        layout->addLayout(r);
    setFixedSizeForLayout(this, QSize(220, 150));

    // The marks are connected before loading: a loaded value that differs
    // from a control's starting state counts as changed.
    connect(m_pSlider, &QSlider::valueChanged, this, &CDlgInstallRect::sl_changeSize);
    connect(&m_transparencyBox, &QSpinBox::valueChanged, this, &CDlgInstallRect::sl_changeOpacity);
    connect(&m_typeBox, &QComboBox::currentIndexChanged, this, &CDlgInstallRect::sl_changeStyle);
    connect(&m_colorWindow, &QColorDialog::colorSelected, this, &CDlgInstallRect::sl_changeColor);

    loadFromSelection();
}

void CDlgInstallRect::openForSelection()
{
    auto* dlg = new CDlgInstallRect(WindowHooks::window());
    Prompts::runDialog(dlg);
}

void CDlgInstallRect::loadFromSelection()
{
    auto* shape = soleSelected<CArrangeShape>(currentScene());
    // Without a sole shape the controls keep their starting values and no mark is set, so OK
    // applies only what the operator touches.
    if (!shape)
        return;
    m_thicknessBox.setValue(shape->borderSize());
    m_transparencyBox.setValue(shape->borderOpacity());
    // This only preselects the colour in the window. m_chosenColor stays unset until a colour is
    // confirmed, which is why sl_ok reads it only under m_bColorChanged.
    m_colorWindow.setCurrentColor(shape->borderColor());
    m_typeBox.setCurrentIndex(shape->borderStyle());
    showColorOnButton(&m_colorButton, shape->borderColor());
}

void CDlgInstallRect::sl_accept(QColor color)
{
    m_chosenColor = color;
    showColorOnButton(&m_colorButton, color);
}

void CDlgInstallRect::sl_changeSize()
{
    m_bSizeChanged = true;
}

void CDlgInstallRect::sl_changeColor()
{
    m_bColorChanged = true;
}

void CDlgInstallRect::sl_changeStyle()
{
    m_bStyleChanged = true;
}

void CDlgInstallRect::sl_changeOpacity()
{
    m_bOpacityChanged = true;
}

void CDlgInstallRect::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    QMap<QGraphicsItem*, CBorderValue> oldValues, newValues;
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* shape = dynamic_cast<CArrangeShape*>(gi);
        if (!shape)
            continue;
        // All four values are taken before any setter runs; taken later, the old state would
        // already contain the new values.
        oldValues[gi] = CBorderValue{shape->borderSize(), shape->borderOpacity(), shape->borderStyle(), shape->borderColor()};
        // With several shapes selected and only the line type picked, each shape keeps its own
        // thickness, transparency and colour.
        if (m_bOpacityChanged)
            shape->setBorderOpacity(m_transparencyBox.value());
        if (m_bSizeChanged)
            shape->setBorderSize(m_thicknessBox.value());
        if (m_bStyleChanged)
            shape->setBorderStyle(m_typeBox.currentIndex());
        // The colour is stored fully opaque, since transparency is a property of its own: a pick
        // of (10, 20, 30, 128) is stored as (10, 20, 30, 255).
        if (m_bColorChanged)
            shape->setBorderColor(QColor(m_chosenColor.red(), m_chosenColor.green(), m_chosenColor.blue(), 255));
        newValues[gi] = CBorderValue{shape->borderSize(), shape->borderOpacity(), shape->borderStyle(), shape->borderColor()};
    }
    new CAction_BordAClor(oldValues, newValues);
    scene->update(QRectF());
    close();
}
