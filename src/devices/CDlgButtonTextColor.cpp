/*
 * Lets the user pick a text colour and a transparency value, and writes both to the selected
 * design buttons on OK. The choice is held in m_color and in the spin box until then; the Color
 * button shows it through its own text colour. Cancel closes without touching the buttons.
 */
#include "devices/CDlgButtonTextColor.h"

#include "devices/CAction_BtnTextColor.h"
#include "devices/CArrangeDesignButton.h"
#include "devices/SelectedItemEdit.h"
#include "platform/widgets/TextFit.h"
#include "scene/SceneGlobals.h"

#include <QColorDialog>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CDlgButtonTextColor::CDlgButtonTextColor(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Button Text Color"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(200, 150);
    setModal(true);

    m_pColor = new QPushButton(tr("Color"));
    m_pColor->setFixedWidth(180);
    m_pTransparency = new QSpinBox;
    // The number is read from and written to m_nTextOpacity unchanged, with no inversion or
    // scaling.
    m_pTransparency->setRange(0, 255);
    m_pTransparency->setFixedWidth(120);
    m_pOk = new QPushButton(tr("OK"));
    m_pCancel = new QPushButton(tr("Cancel"));
    m_pColorDialog = new QColorDialog;
    m_pColorDialog->setModal(true);

    auto* main = new QVBoxLayout;
    auto* r1 = new QHBoxLayout;
    r1->addWidget(m_pColor);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(tr("Transparency")));
    r2->addWidget(m_pTransparency);
    auto* r3 = new QHBoxLayout;
    r3->addWidget(m_pOk);
    r3->addWidget(m_pCancel);
    main->addLayout(r1);
    main->addLayout(r2);
    main->addLayout(r3);
    setLayout(main);
    setFixedSizeForLayout(this, QSize(200, 150));

    connect(m_pColor, &QPushButton::pressed, m_pColorDialog, &QColorDialog::show);
    // colorSelected fires only when the colour dialog is accepted, so dismissing it keeps the
    // earlier m_color.
    connect(m_pColorDialog, &QColorDialog::colorSelected, this, &CDlgButtonTextColor::sl_accept);
    connect(m_pOk, &QPushButton::pressed, this, &CDlgButtonTextColor::sl_ok);
    connect(m_pCancel, &QPushButton::pressed, this, &QDialog::close);
}

CDlgButtonTextColor::~CDlgButtonTextColor()
{
    // Qt deletes children with their parent, and this dialog has none.
    delete m_pColorDialog;
}

void CDlgButtonTextColor::showColorOnButton(const QColor& color)
{
    // Works on a copy of the palette, which takes effect only through setPalette.
    QPalette pal = m_pColor->palette();
    pal.setColor(QPalette::All, QPalette::ButtonText, color);
    m_pColor->setPalette(pal);
}

void CDlgButtonTextColor::loadFromSelection()
{
    auto* button = soleSelected<CArrangeDesignButton>(currentScene());
    // Leaving here keeps m_color invalid and the box at 0, and OK would write black and 0 unless
    // the user picks something else.
    if (!button)
        return;
    m_pTransparency->setValue(button->m_nTextOpacity);
    m_pColorDialog->setCurrentColor(button->m_textColor);
    // setCurrentColor does not emit colorSelected, so m_color must be set by hand. Without it, OK
    // would turn an untouched colour black.
    m_color = button->m_textColor;
    showColorOnButton(m_color);
}

void CDlgButtonTextColor::sl_accept(const QColor& color)
{
    showColorOnButton(color);
    m_color = color;
}

void CDlgButtonTextColor::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    // An invalid colour (none chosen) has red, green and blue 0.
    const QColor rgb(m_color.isValid() ? m_color.red() : 0, m_color.isValid() ? m_color.green() : 0,
                     m_color.isValid() ? m_color.blue() : 0);
    // Both values are read as a pair, so one undo step carries the two together.
    const auto change = changeSelectedItems<CArrangeDesignButton>(
        *scene, [](CArrangeDesignButton* button) { return qMakePair(button->m_nTextOpacity, button->m_textColor); },
        [this, rgb](CArrangeDesignButton* button) {
            // The colour was rebuilt from red, green and blue, so an alpha of its own is dropped:
            // red with alpha 128 is stored as opaque red. Transparency is kept in the separate
            // number.
            button->m_textColor = rgb;
            button->m_nTextOpacity = m_pTransparency->value();
            button->update(QRectF());
        });
    new CAction_BtnTextColor(change.before, change.after);
    close();
}
