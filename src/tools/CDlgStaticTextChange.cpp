/*
 * Edits one text and writes it to every static text selected in the current scene. The editor
 * starts with an existing text only when soleSelected finds one; otherwise it starts empty. On OK,
 * sl_setText copies the editor into m_strText, then sl_ok applies that to the selection as it is
 * at that moment and records the undo steps.
 */
#include "tools/CDlgStaticTextChange.h"

#include "scene/CArrangeStaticText.h"
#include "scene/SceneGlobals.h"
#include "scene/SoleSelection.h"
#include "tools/CAction_StaticTex.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

CDlgStaticTextChange::CDlgStaticTextChange(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Text Settings"));
    setFixedSize(350, 220);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    auto* editRow = new QHBoxLayout;
    m_pEdit = new QTextEdit(this);
    m_pEdit->setFixedSize(330, 150);
    editRow->addWidget(m_pEdit);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setFixedWidth(80);
    buttonRow->addWidget(ok);

    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->addLayout(editRow);
    m_pMainLayout->addLayout(buttonRow);
    setLayout(m_pMainLayout);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    loadSelection();

    // One click first takes the editor's plain text, then applies it.
    connect(ok, &QPushButton::clicked, this, &CDlgStaticTextChange::sl_setText);
    // Qt calls slots in the order they were connected; swapped, sl_ok would write the m_strText
    // left from before the click.
    connect(ok, &QPushButton::clicked, this, &CDlgStaticTextChange::sl_ok);
}

CDlgStaticTextChange* CDlgStaticTextChange::openModal(QWidget* parent)
{
    auto* dlg = new CDlgStaticTextChange(parent);
    dlg->show();
    return dlg;
}

void CDlgStaticTextChange::loadSelection()
{
    if (auto* text = soleSelected<CArrangeStaticText>(currentScene()))
        m_pEdit->setText(text->m_strText);
}

void CDlgStaticTextChange::sl_setText()
{
    m_strText = m_pEdit->document()->toPlainText();
}

void CDlgStaticTextChange::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    QMap<QGraphicsItem*, QString> oldTexts;
    QMap<QGraphicsItem*, QString> newTexts;
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* text = dynamic_cast<CArrangeStaticText*>(gi);
        if (!text)
            continue;
        // The old text must be saved before it is overwritten below. With A and B selected, the
        // first command gets A alone and the second gets A and B.
        oldTexts.insert(gi, text->m_strText);
        newTexts.insert(gi, m_strText);
        text->m_strText = m_strText;
        text->update(QRectF());
        // One step per item, each holding the items so far: undoing the last
        // step restores every text.
        new CAction_StaticTex(oldTexts, newTexts);
    }
    // Also reached when no static text is selected: no step is recorded, but the dialog closes.
    close();
}
