/*
 * Lists history steps with the nearest on top and, on a click, takes each step from the top down
 * to that row before closing. Closing deletes the window, and its destructor reports back to the
 * owner button.
 */
#include "tools/CHistoryStepWnd.h"

#include "scene/CActionHistory.h"
#include "tools/CHistoryStepBtn.h"

#include <QGridLayout>
#include <QStandardItemModel>
#include <QUndoView>

CHistoryStepWnd::CHistoryStepWnd(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_pListView(new QUndoView)
    , m_pLayout(new QGridLayout)
    , m_pModel(new QStandardItemModel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pListView->setViewMode(QListView::ListMode);
    m_pListView->setSelectionMode(QAbstractItemView::MultiSelection);
    m_pListView->setAlternatingRowColors(true);
    m_pListView->setFixedSize(150, 300);
    connect(m_pListView, &QAbstractItemView::clicked, this, &CHistoryStepWnd::sl_clickItem);
    // Replaces the view's own model, so the rows come from fillSteps and not from an undo stack.
    m_pListView->setModel(m_pModel);
    m_pLayout->addWidget(m_pListView);
    setLayout(m_pLayout);
}

CHistoryStepWnd::~CHistoryStepWnd()
{
    if (m_pOwner) {
        m_pOwner->m_pPopup = nullptr;
        // click() also emits pressed, which restarts the owner's hold timer; when that fires with
        // the button up, steps are allowed again.
        m_pOwner->click();
    }
}

void CHistoryStepWnd::fillSteps(const QStringList& texts)
{
    const int n = int(texts.size());
    m_pModel->setRowCount(n);
    m_pModel->setColumnCount(1);
    for (int k = 0; k < n; ++k) {
        // The commands' own texts, as stored: not translated.
        auto* item = new QStandardItem(texts.at(k));
        item->setEditable(false);
        // With three texts, texts[0] lands in row 2 and texts[2] in row 0.
        m_pModel->setItem(n - 1 - k, 0, item);
    }
}

void CHistoryStepWnd::sl_clickItem(const QModelIndex& index)
{
    // A click on row 2 takes three steps, for n = 2, 1 and 0.
    for (int n = index.row(); n >= 0; --n) {
        // A step may change which page is current; ask again every time.
        if (CActionHistory* history = CHistoryStepBtn::currentHistory())
            step(*history);
    }
    close();
}
