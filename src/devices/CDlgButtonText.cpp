/*
 * Edits one caption and writes it to the selected design buttons when OK is pressed. Each change
 * in the line edit is mirrored in m_strText, and that copy, not the widget, is what sl_ok stores.
 */
#include "devices/CDlgButtonText.h"

#include "devices/CAction_DlgText.h"
#include "devices/CArrangeDesignButton.h"
#include "devices/SelectedItemEdit.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDlgButtonText::CDlgButtonText(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Button Text"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeIncrement(300, 100);
    setModal(true);

    m_edit.setFixedHeight(40);
    m_edit.setFixedWidth(400);
    m_pOk = new QPushButton(tr("OK"));
    m_pOk->setFixedWidth(100);
    auto* main = new QVBoxLayout;
    // The layout makes the dialog the parent of m_edit, although it is a member. It is destroyed
    // before the QDialog part and leaves the child list then, so it is not deleted twice.
    main->addWidget(&m_edit);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pOk);
    main->addLayout(row);
    setLayout(main);

    connect(&m_edit, &QLineEdit::textChanged, this, &CDlgButtonText::sl_setText);
    connect(m_pOk, &QPushButton::pressed, this, &CDlgButtonText::sl_ok);
    // Has to follow the connect above: setText then fires textChanged, which fills m_strText.
    // Otherwise OK without typing would blank the caption.
    loadFromSelection();
}

CDlgButtonText::~CDlgButtonText() = default;

void CDlgButtonText::loadFromSelection()
{
    if (auto* button = soleSelected<CArrangeDesignButton>(currentScene()))
        m_edit.setText(button->m_strText);
}

void CDlgButtonText::sl_setText(const QString& text)
{
    m_strText = text;
}

void CDlgButtonText::sl_ok()
{
    // With no scene the dialog stays open and nothing is changed.
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    // No undo step when nothing at all is selected.
    const bool anySelected = !scene->selectedItems().isEmpty();
    const auto change = changeSelectedItems<CArrangeDesignButton>(
        *scene, [](CArrangeDesignButton* button) { return button->m_strText; },
        [this](CArrangeDesignButton* button) {
            button->m_strText = m_strText;
            button->update(QRectF());
        });
    if (anySelected)
        new CAction_DlgText(change.before, change.after);
    // Closing also frees the dialog, because of WA_DeleteOnClose.
    close();
}
