/*
 * Lets the operator choose a meeting page by name and stores that name in the selected run
 * buttons. The selection is captured when the dialog is built. loadPages then fills the combo box
 * and the name map from the meeting's pages and preselects the page a button already has, so it
 * has to run before the dialog is shown. On OK the chosen name is checked against the map and
 * written to each captured run button.
 */
#include "properties/CDlgJumpView.h"

#include "meeting/RunButtonItem.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextFit.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/WindowHooks.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The data show page name of a run button, or null for other items.
QString* jumpViewOf(QGraphicsItem* gi)
{
    // The result points into the button itself: loadPages reads the current name through it and
    // sl_OK writes the new one. It is valid only as long as the button lives.
    auto* button = dynamic_cast<RunButtonItem*>(gi);
    return button ? &button->m_strJumpView : nullptr;
}

}

CDlgJumpView::CDlgJumpView(QWidget* parent, QGraphicsScene* scene)
    : QDialog(parent)
{
    setWindowTitle(tr("Data show setting"));
    setFixedSize(250, 120);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The dialog is shown without waiting and frees itself on close, so a pointer from
    // openForScene must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    m_pLabel = new QLabel(tr("show page："), this);
    setFixedWidthForText(m_pLabel, 50);
    m_pPageCombo = new QComboBox(this);
    m_pPageCombo->setFixedWidth(150);
    m_pPageCombo->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
        "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}QComboBox::drop-down{width:20px; "
        "border-left:1px solid rgb(180, 180, 180);}"));
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);
    m_pPageRow = new QHBoxLayout;
    m_pPageRow->addWidget(m_pLabel);
    m_pPageRow->addWidget(m_pPageCombo);
    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->addWidget(m_pOkButton);
    m_pButtonRow->addWidget(m_pCancelButton);
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->addLayout(m_pPageRow);
    m_pMainLayout->addLayout(m_pButtonRow);
    setLayout(m_pMainLayout);
    setFixedSizeForLayout(this, QSize(250, 120));
    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgJumpView::sl_OK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QWidget::close);
    // The items are remembered here and not looked up again on OK, so a later change of the
    // selection does not alter which buttons are set. They have to outlive the dialog.
    if (scene)
        m_selectedItems = scene->selectedItems();
}

CDlgJumpView* CDlgJumpView::openForScene(QGraphicsScene* scene)
{
    auto* dlg = new CDlgJumpView(WindowHooks::window(), scene);
    dlg->loadPages();
    dlg->show();
    return dlg;
}

void CDlgJumpView::loadPages()
{
    if (const QList<CArrangeView*>* pageList = WindowHooks::meetingPages()) {
        const QList<CArrangeView*>& pages = *pageList;
        for (int i = 0; i < pages.size(); ++i) {
            CArrangeView* view = pages.at(i);
            if (!view || !view->arrangeScene())
                continue;
            const QString name = view->arrangeScene()->m_strName;
            // Skipped pages make i run ahead of the entries in the box, and qMin then appends.
            // With pages A, null, C, the last has i = 2 while the box holds one entry, so C goes
            // in at 1.
            m_pPageCombo->insertItem(qMin(i, m_pPageCombo->count()), name);
            // Of two pages with the same name the map keeps the later one, though the box lists
            // both.
            m_pages[name] = view;
        }
    }
    for (QGraphicsItem* gi : qAsConst(m_selectedItems)) {
        // With several run buttons the last one decides the preselection. A name that matches no
        // page gives -1 and clears it.
        if (QString* jump = jumpViewOf(gi))
            m_pPageCombo->setCurrentIndex(m_pPageCombo->findText(*jump, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void CDlgJumpView::sl_OK()
{
    const QString name = m_pPageCombo->currentText();
    // The index is checked as well, because a page with an empty name would make the empty text of
    // a cleared box a valid key.
    if (!m_pages.contains(name) || m_pPageCombo->currentIndex() < 0) {
        Prompts::critical(this, tr("Error Tips"), tr("Cann't find view object"), QMessageBox::Ok);
        // The dialog stays open for another choice, and no button has been touched yet.
        return;
    }
    for (QGraphicsItem* gi : qAsConst(m_selectedItems)) {
        if (QString* jump = jumpViewOf(gi))
            *jump = name;
    }
    close();
}
